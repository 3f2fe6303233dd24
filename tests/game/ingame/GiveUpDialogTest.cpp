// The give-up / replay dialog of a lost level: what it lists as lost, backing out to the
// continue offer, giving up to the lost result, and the two replays (the one that keeps a rocket
// only after a completed advertisement). Pictures of both modes go to $PELLORA_LEVEL_SHOT_DIR,
// else to "level-shots" in the working directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "LevelSceneFixture.h"
#include "game/data/LevelAttempt.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/SurePanel2.h"
#include "game/services/AdServerManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/TestAdMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class GiveUpDialog : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        AdServerManager::Instance();
        app.RunFor(7);  // the advertisements load
        Open(1);
        ASSERT_TRUE(WaitForInput());
    }
    void TearDown() override {
        LevelAttempt::Current().RocketItemCount = 0;
        LevelScene::TearDown();
    }
    SurePanel2* OpenDialog(const std::string& mode) {
        BaseUIPanel::Instance()->OpenPanel(PanelId::SurePanel2, {mode}, true);
        app.Step(Frame);
        return SurePanel2::Instance();
    }
    platform::Transform* Node(SurePanel2* panel, const std::string& path) { return panel->transform()->Find(path); }
    void Press(SurePanel2* panel, const std::string& path) {
        platform::Transform* t = Node(panel, path);
        ASSERT_TRUE(t) << path;
        t->gameObject()->GetComponent<platform::Button>()->Press();
    }
    // Frame steps until the dialog has gone.
    bool Gone() {
        return app.RunUntil([] { return SurePanel2::Instance() == nullptr; }, 1, Frame) &&
               (app.Step(Frame), true);
    }
    void Shot(const std::string& name) {
        const std::filesystem::path dir = LevelShotDir();
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / (name + ".png")).string()));
    }
};

// The rockets and the map pieces at stake each take an entry ("x{n}"); the rest are hidden.
TEST_F(GiveUpDialog, TheLossListShowsWhatIsAtStake) {
    struct Case {
        int rockets, pieces;
        std::vector<std::string> shown;
    };
    for (const std::string mode : {"loseSure", "loseReplay"}) {
        for (const Case& c : {Case{0, 0, {}}, Case{3, 0, {"x3"}}, Case{0, 2, {"x2"}}, Case{5, 1, {"x5", "x1"}}}) {
            SCOPED_TRACE(testing::Message() << mode << " rockets " << c.rockets << " pieces " << c.pieces);
            LevelAttempt::Current().RocketItemCount = c.rockets;
            Common::MapPiecesToPlace = c.pieces;
            SurePanel2* panel = OpenDialog(mode);
            ASSERT_TRUE(panel);
            EXPECT_EQ(panel->LossList().size(), c.shown.size());
            EXPECT_TRUE(Node(panel, "bg/" + mode)->gameObject()->activeSelf());
            platform::Transform* icons = Node(panel, "bg/" + mode + "/tip/icons");
            ASSERT_TRUE(icons);
            for (int i = 0; i < icons->childCount(); ++i) {
                platform::Transform* entry = icons->GetChild(i);
                bool shown = i < static_cast<int>(c.shown.size());
                EXPECT_EQ(entry->gameObject()->activeSelf(), shown) << i;
                if (shown) { EXPECT_EQ(entry->Find("Text")->gameObject()->GetComponent<platform::Text>()->text(), c.shown[i]); }
            }
            panel->OnClose2();
            app.Step(Frame);
        }
    }
}

// The close buttons of both modes, "btn_no" and the back key all lead back to the continue offer.
TEST_F(GiveUpDialog, BackingOutReturnsToTheContinueOffer) {
    struct Case {
        std::string mode, path;  // empty path: the back key
    };
    for (const Case& c : {Case{"loseSure", "bg/loseSure/btns/btn_no"}, Case{"loseSure", "bg/loseSure/btn_close"},
                          Case{"loseReplay", "bg/loseReplay/btn_close"}, Case{"loseSure", ""}, Case{"loseReplay", ""}}) {
        SCOPED_TRACE(c.mode + " " + c.path);
        SurePanel2* panel = OpenDialog(c.mode);
        ASSERT_TRUE(panel);
        if (c.path.empty()) BaseUIPanel::Instance()->OnBackKey();
        else Press(panel, c.path);
        ASSERT_TRUE(Gone());
        ASSERT_NE(LosePanel1::Instance(), nullptr);
        EXPECT_EQ(ResultPanel::Instance(), nullptr);
        LosePanel1::Instance()->OnClose2();
        app.Step(Frame);
    }
}

TEST_F(GiveUpDialog, GivingUpEndsTheStreakAndShowsTheLostResult) {
    PlayerDataManager::Instance()->SetContinuityPass(4);
    SurePanel2* panel = OpenDialog("loseSure");
    ASSERT_TRUE(panel);
    Press(panel, "bg/loseSure/btns/btn_yes");
    Press(panel, "bg/loseSure/btns/btn_yes");
    ASSERT_TRUE(Gone());
    EXPECT_EQ(PlayerDataManager::Instance()->ContinuityPass(), 0);
    ASSERT_NE(ResultPanel::Instance(), nullptr);
    EXPECT_EQ(ResultPanel::Instance()->result(), "lose");
    EXPECT_EQ(LosePanel1::Instance(), nullptr);
}

// "btn_replay" replays without rockets; "btn_replayAd" keeps exactly one, and only once its
// advertisement has completed: a skipped one changes nothing and leaves the dialog up.
TEST_F(GiveUpDialog, TheReplaysSetTheRockets) {
    struct Case {
        std::string button;
        platform::AdShowOutcome ad;
        int rockets, after;
        bool replays;
    };
    for (const Case& c : {Case{"btn_replay", platform::AdShowOutcome::Completed, 3, 0, true},
                          Case{"btn_replay", platform::AdShowOutcome::Completed, 0, 0, true},
                          Case{"btn_replayAd", platform::AdShowOutcome::Completed, 0, 1, true},
                          Case{"btn_replayAd", platform::AdShowOutcome::Completed, 6, 1, true},
                          Case{"btn_replayAd", platform::AdShowOutcome::Skipped, 4, 4, false},
                          Case{"btn_replayAd", platform::AdShowOutcome::Skipped, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.button << " rockets " << c.rockets << " ad " << static_cast<int>(c.ad));
        sdk.ads.SetShowOutcome(c.ad);
        LevelAttempt::Current().RocketItemCount = c.rockets;
        int retries = Common::LevelRetryCount;
        int shows = sdk.calls.Count("Ads", "ShowAd");
        SurePanel2* panel = OpenDialog("loseReplay");
        ASSERT_TRUE(panel);
        Press(panel, "bg/loseReplay/btns/" + c.button);
        app.RunFor(3);  // the advertisement's loading screen, the advertisement and the close
        EXPECT_EQ(LevelAttempt::Current().RocketItemCount, c.after);
        EXPECT_EQ(sdk.calls.Count("Ads", "ShowAd"), shows + (c.button == "btn_replayAd" ? 1 : 0));
        EXPECT_EQ(SurePanel2::Instance() == nullptr, c.replays);
        EXPECT_EQ(Common::LevelRetryCount, retries + (c.replays ? 1 : 0)) << "the level restarts";
        if (SurePanel2* open = SurePanel2::Instance()) open->OnClose2();
        app.Step(Frame);
        ASSERT_TRUE(WaitForInput());
    }
}

TEST_F(GiveUpDialog, Pictures) {
    LevelAttempt::Current().RocketItemCount = 3;
    Common::MapPiecesToPlace = 2;
    for (const std::string mode : {"loseSure", "loseReplay"}) {
        SurePanel2* panel = OpenDialog(mode);
        ASSERT_TRUE(panel);
        app.RunFor(0.6);
        Shot("give_up_" + mode);
        panel->OnClose2();
        app.Step(Frame);
    }
}

}  // namespace
}  // namespace Pellora::test
