// The replay offer as a player meets it: the newest level started from the map is lost, and the
// lost result's replay button (or the pause's confirmed replay), on a retry whose draw comes out
// under the chance, offers a booster for a video. Watched through the test ad network, the restarted level gets the booster; declined,
// it restarts bare. The draw is the meta game's generator's, so the test seeds it with a seed whose
// draw it knows before the replay is tapped. Drawn on both test phones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../ingame/LevelBot.h"
#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/LosePanel2.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/GetPropPanel.h"
#include "game/settings/SetPanel.h"
#include "game/settings/SurePanel.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora {
namespace {

using test::Phone;

// Past the tutorial levels, which never offer it; no level's layout is leaned on beyond its
// needing more than one shot.
constexpr int kLevel = 14;
// Seeds of the meta game's generator and the offer's draw (0-99) they give first: above every
// chance there is; under every chance of a third retry (40, 60 free) and above the others'.
constexpr int kDrawAbove = 26;  // 90
constexpr int kDrawUnder = 18;  // 27

class ReplayOfferFromStartUp : public test::PhoneStartUp {
protected:
    ReplayOfferFromStartUp() {
        pd()->SetCurUnlockLevel(kLevel);
        pd()->SetCurSelectLevel(kLevel);
    }

    static std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    static bool LevelReady() {
        return Scene() == "GameScreen" && GameScreen::Instance() && GameLogic::Instance() &&
               GameLogic::Instance()->GameStarted;
    }
    static platform::Transform* Under(platform::Component* panel, const char* path) {
        return panel ? panel->transform()->Find(path) : nullptr;
    }
    void Look(const char* step, platform::Transform* panel) { PhoneStartUp::Look(std::string("offer_") + step, panel); }

    void StartTheLevelFromTheMap() {
        SelectLevelPanel::Instance()->StartGame(kLevel);
        ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5)) << "the start dialog";
        app.RunFor(0.5, Frame);
        ASSERT_NO_FATAL_FAILURE(Tap(Under(LevelPlayPanel::Instance(), "bg/plays/btn_play")));
        ASSERT_TRUE(RunUntil(LevelReady, 10)) << "the level";
    }
    // The bot plays the level's last shot; the continue and bundle offers are declined, and the
    // lost result screen waits.
    void LoseTheLevel() {
        const Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 60,
            [](PlayerBubbles& launcher) { launcher.NumBubblesLeft = 1; });
        ASSERT_TRUE(played.lost) << played.blockedBy;
        ASSERT_TRUE(RunUntil([] { return LosePanel1::Instance() != nullptr; }, 5)) << "the continue offer";
        app.RunFor(0.5, Frame);
        ASSERT_NO_FATAL_FAILURE(Tap(Under(LosePanel1::Instance(), "bg/btn_close")));
        ASSERT_TRUE(RunUntil([] { return LosePanel2::Instance() || ResultPanel::Instance(); }, 3));
        if (LosePanel2::Instance()) {
            app.RunFor(0.5, Frame);
            ASSERT_NO_FATAL_FAILURE(Tap(Under(LosePanel2::Instance(), "bg/btn_close")));
        }
        ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() != nullptr; }, 3)) << "the lost result";
        ASSERT_EQ(ResultPanel::Instance()->result(), "lose");
        app.RunFor(0.5, Frame);
    }
    // The replay of `dialog` (the lost result or the pause's confirm dialog) tapped with the meta
    // game's generator seeded with `seed`: true when the offer opened.
    template <class Dialog>
    bool ReplayAt(int seed, const char* button) {
        bool opened = false;
        [&] {
            MetaRandom::Seed(seed);
            ASSERT_NO_FATAL_FAILURE(Tap(Under(Dialog::Instance(), button)));
            opened = RunUntil([] { return GetPropPanel::Instance() || !Dialog::Instance(); }, 10) &&
                     RunUntil([] { return GetPropPanel::Instance() || LevelReady(); }, 5) && GetPropPanel::Instance();
        }();
        return opened;
    }
    bool ReplayTheLostLevelAt(int seed) { return ReplayAt<ResultPanel>(seed, "bg/Lose/rePlays/btn_replay"); }
    // Mid-level: the pause panel's replay asks the confirm dialog first.
    void AskToReplayFromThePause() {
        ASSERT_NO_FATAL_FAILURE(Tap(Under(GameUIManager::Instance(), "TopBar/Normal/Btn_setting")));
        ASSERT_TRUE(RunUntil([] { return SetPanel::Instance() != nullptr; }, 2)) << "the pause panel";
        app.RunFor(0.5, Frame);
        ASSERT_NO_FATAL_FAILURE(Tap(Under(SetPanel::Instance(), "bg/btn_replay")));
        ASSERT_TRUE(RunUntil([] { return SurePanel::Instance() != nullptr; }, 2)) << "the confirm dialog";
        app.RunFor(0.5, Frame);
    }
    // The restarted level has shown its start banner and the banner is gone.
    bool RestartedPastItsBanner() {
        return RunUntil([] { return StartEndTipPanel::Instance() != nullptr; }, 5) &&
               RunUntil([] { return StartEndTipPanel::Instance() == nullptr && LevelReady(); }, 5);
    }
    static bool AnyTemporaryBooster(const PlayerBubbles& l) {
        return l.isTempBoosterOn_Bomb || l.isTempBoosterOn_Thunder || l.isTempBoosterOn_Wind || l.isTempBoosterOn_Lazer;
    }
    static bool TemporaryBoosterOn(const PlayerBubbles& l, int index) {
        switch (index) {
            case 0: return l.isTempBoosterOn_Bomb;
            case 1: return l.isTempBoosterOn_Thunder;
            case 2: return l.isTempBoosterOn_Wind;
            case 3: return l.isTempBoosterOn_Lazer;
            default: return false;
        }
    }
};

TEST_P(ReplayOfferFromStartUp, AWatchedVideoRestartsTheLostLevelWithABooster) {
    pd()->SetLevelStat(kLevel, LevelStat::RePlayCount, 2);  // this replay is the third
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_NO_FATAL_FAILURE(StartTheLevelFromTheMap());
    ASSERT_NO_FATAL_FAILURE(LoseTheLevel());
    int boosters[4];
    for (int i = 0; i < 4; ++i) boosters[i] = pd()->GetBoosterCount(static_cast<PropType>(i));

    ASSERT_TRUE(ReplayTheLostLevelAt(kDrawUnder)) << "a third retry whose draw is under the chance is offered a booster";
    EXPECT_EQ(pd()->GetLevelStat(kLevel, LevelStat::RePlayCount), 3);
    app.RunFor(0.6, Frame);
    platform::Transform* offer = GetPropPanel::Instance()->transform();
    PreData* pre = PreData::Instance();
    EXPECT_EQ(TextAt(offer, "bg/Text"), pre->GetText(20125));
    EXPECT_EQ(TextAt(offer, "bg/btn_ad/Text"), pre->GetText(31500));
    EXPECT_EQ(TextAt(offer, "bg/btn_no/Text"), pre->GetText(10126));
    Look("replay", offer);

    const int shown = sdk.calls.Count("Ads", "ShowAd");
    ASSERT_NO_FATAL_FAILURE(Tap(offer->Find("bg/btn_ad")));
    ASSERT_TRUE(RunUntil([] { return GetPropPanel::Instance() == nullptr; }, 5)) << "the watched video closes the offer";
    EXPECT_EQ(sdk.calls.Count("Ads", "ShowAd"), shown + 1) << "one video through the ad network";
    const int picked = Common::ReplayPropIndex;
    ASSERT_GE(picked, 0);
    ASSERT_LE(picked, 3);

    ASSERT_TRUE(RestartedPastItsBanner()) << "the level restarts";
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(RunUntil([&] { return TemporaryBoosterOn(*launcher, picked); }, 3))
        << "booster " << picked << " reaches the restarted level";
    EXPECT_EQ(Common::ReplayPropIndex, -1) << "handed over once";
    EXPECT_TRUE(LevelAttempt::Current().LevelItems.empty());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pd()->GetBoosterCount(static_cast<PropType>(i)), boosters[i]) << "lent for this play, not stored";
}

// A retry whose draw is above the chance restarts at once; the next one, asked from the pause
// with the draw under the chance, is offered the booster, declined, and restarts with none.
TEST_P(ReplayOfferFromStartUp, AMissedDrawAndADeclinedOfferRestartWithoutABooster) {
    pd()->SetLevelStat(kLevel, LevelStat::RePlayCount, 1);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_NO_FATAL_FAILURE(StartTheLevelFromTheMap());
    ASSERT_NO_FATAL_FAILURE(LoseTheLevel());
    EXPECT_FALSE(ReplayTheLostLevelAt(kDrawAbove)) << "a draw above the chance offers nothing";
    ASSERT_TRUE(RestartedPastItsBanner());
    EXPECT_EQ(pd()->GetLevelStat(kLevel, LevelStat::RePlayCount), 2);

    app.RunFor(0.5, Frame);
    ASSERT_NO_FATAL_FAILURE(AskToReplayFromThePause());
    ASSERT_TRUE(ReplayAt<SurePanel>(kDrawUnder, "bg/replay/rePlays/btn_replay")) << "the confirmed replay is offered it";
    EXPECT_EQ(pd()->GetLevelStat(kLevel, LevelStat::RePlayCount), 3);
    app.RunFor(0.6, Frame);
    const int shown = sdk.calls.Count("Ads", "ShowAd");
    ASSERT_NO_FATAL_FAILURE(Tap(GetPropPanel::Instance()->transform()->Find("bg/btn_no")));
    ASSERT_TRUE(RunUntil([] { return GetPropPanel::Instance() == nullptr; }, 5));
    EXPECT_EQ(Common::ReplayPropIndex, -1);
    ASSERT_TRUE(RestartedPastItsBanner()) << "declined, the level restarts";
    app.RunFor(2, Frame);
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_NE(launcher, nullptr);
    EXPECT_FALSE(AnyTemporaryBooster(*launcher));
    EXPECT_EQ(sdk.calls.Count("Ads", "ShowAd"), shown) << "no video";
}

INSTANTIATE_TEST_SUITE_P(Phones, ReplayOfferFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const ::testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
