// The daily lottery wheel reached from start-up through the map's wheel button and played by
// taps: a diamond spin stores its price and its prize together the moment it starts (the store
// reopened at every point of the spin holds both), the wheel's timeline and its stop, the payment
// a second later that adds nothing more, the controls locked meanwhile; the last of the price
// closing the panel after the fly-in while an ad spin never does; the cooldown, the speed-up
// advertisement and the first hammer win.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game/base/EnumNames.h"
#include "game/daily/TurntablePanel.h"
#include "game/daily/TurntableRewards.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/services/IpResolutionServerManager.h"
#include "app/GameRegistration.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/ActionsPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/app/StartUpGame.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora {
namespace {

using SpinEdition = TurntablePanel::Edition;

// The usual order is to write the save into Prefs, call ToMap, call Open and then tap through
// `driver`. Values put in Prefs before ToMap are there when the game starts; what the start-up
// itself sets has to be changed afterwards, through PlayerDataManager or Edition.
class TurntableFromMap : public test::StartUpGame {
protected:

    // Two global settings stand for three editions. Free turns the free flag on and leaves the
    // segment at Pay, because only Ad selects the Ad segment; Pay and Ad both turn the flag off
    // again, so one case does not inherit it from another.
    void SetEdition(SpinEdition e) {
        Pellora::Edition::SetFree(e == SpinEdition::Free);
        Pellora::Edition::SetSegment(e == SpinEdition::Ad ? PlayerSegment::Ad : PlayerSegment::Pay);
    }

    // From the logo to the map, its greeting popups closed.
    void ToMap(SpinEdition edition, int level = 30) {
        platform::Prefs::SetInt("unlock_level", level);  // the wheel opens past level 20
        auto scene = [] { return platform::SceneManager::GetActiveScene()->name(); };
        platform::SceneManager::LoadScene("Logo");
        // The logo is waited for on its own because a test may call ToMap again with the map still
        // on screen. Otherwise the next wait could accept the old map as the new arrival.
        ASSERT_TRUE(app.RunUntil([&] { return scene() == "Logo"; }, 5, Frame));
        ASSERT_TRUE(app.RunUntil([&] { return scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 60, Frame));
        app.RunFor(2, Frame);
        // The greeting chain stops: the wheel is opened by its button here.
        ASSERT_NE(SelectLevelPanel::Instance(), nullptr);
        // The queue is emptied before the open popups are closed, so closing one leaves no next
        // one waiting to come up.
        SelectLevelPanel::Instance()->PanelShowArr.clear();
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
        SetEdition(edition);  // after the start-up, which sets the player's group
    }

    // Taps the map's wheel button.
    TurntablePanel* Open() {
        // Returns null when the button is missing or no panel appears within two seconds, so
        // callers assert on the result. EXPECT is used inside because the ASSERT macros work only
        // in functions that return void.
        SelectLevelPanel* map = SelectLevelPanel::Instance();
        platform::Transform* button = map ? map->transform()->Find("Content/UI1/u2/left/btn_turn") : nullptr;
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << "the wheel button shows";
        EXPECT_TRUE(driver.Click(button->gameObject())) << "the wheel button is uncovered";
        app.RunUntil([] { return TurntablePanel::Instance() != nullptr; }, 2, Frame);
        app.RunFor(0.6, Frame);  // popped in
        return TurntablePanel::Instance();
    }

    platform::Transform* Under(TurntablePanel* panel, const char* path) { return panel->transform()->Find(path); }
    // False means either that the path leads to nothing or that the click did not succeed; a
    // missing object is not reported as a failure by itself.
    bool Tap(TurntablePanel* panel, const char* path) {
        platform::Transform* t = Under(panel, path);
        return t && driver.Click(t->gameObject());
    }
    // A missing object or a missing CanvasGroup also gives false. A check that a button is locked
    // therefore needs a check that the same path blocks raycasts at another moment, as the
    // cooldown test makes before and after.
    bool Blocks(TurntablePanel* panel, const char* path) {
        platform::Transform* t = Under(panel, path);
        auto* group = t ? t->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
        return group && group->blocksRaycasts();
    }

    // What a kill would leave: the store closed and opened again, read by its keys.
    static int StoredAfterReopen(const std::string& key) {
        // The folder is taken from the store's file path before the store is closed. After the
        // call the reopened store stays in use, so the game can go on from here, even in the
        // middle of a spin. A key that was never written reads as 0.
        const std::string dir = std::filesystem::path(platform::Prefs::FilePath()).parent_path().string();
        platform::Prefs::Close();
        EXPECT_TRUE(platform::Prefs::Open(dir));
        return platform::Prefs::GetInt(key, 0);
    }
    // Turns a prize kind into the key its count is saved under. Boosters are shifted by one, so
    // kind 6 is num_boosters_5. Kinds from 11 count up from Fragment_light, so 13 is the second
    // type after it, while 17 is taken out of that run and means HP.
    static std::string PrizeKey(int kind) {
        if (kind == 0) return "curGold";
        if (kind == 7) return "lotteryNums";
        if (kind >= 1 && kind <= 6) return platform::Format("num_boosters_{0}", kind - 1);
        PropType type = kind == 17 ? PropType::HP : static_cast<PropType>(static_cast<int>(PropType::Fragment_light) + kind - 11);
        return "Fragment_" + std::string(EnumName(type));
    }

    platform::TestDriver driver{app};
};

// The draw is left to chance. The test asks the panel at the tap where the wheel will stop,
// derives the prize from that angle, and then holds the store, the wheel, the events and the
// report to that one answer through the whole spin.
TEST_F(TurntableFromMap, ADiamondSpinStoresPriceAndPrizeAtOnceAndTheMotionOnlyShowsThem) {
    const SpinEdition edition = SpinEdition::Pay;
    platform::Prefs::SetInt("lotteryNums", 25);
    ASSERT_NO_FATAL_FAILURE(ToMap(edition));
    TurntablePanel* panel = Open();
    ASSERT_NE(panel, nullptr) << "the map's wheel button opens the wheel";
    EXPECT_EQ(panel->RewardRows().size(), 8u);
    const int price = Tuning::Get().SpinTicketPrice;
    ASSERT_GT(price, 0);
    std::vector<int> before;
    // The counts are kept in row order, so the winning sector indexes them directly. They have to
    // be read before the tap, because the tap already stores the prize.
    for (const PrizeEntry& row : panel->RewardRows()) before.push_back(platform::Prefs::GetInt(PrizeKey(row.kind), 0));

    ASSERT_TRUE(Tap(panel, "bg/btns/btn_spin"));
    // Straight after the tap: paid and won, whatever happens next.
    ASSERT_TRUE(panel->ControlsLocked());
    // The end angle is known as soon as the tap returns, before the wheel has moved. SectorAt
    // turns it into the index of a reward row, and the checks after the stop compare against these
    // same two values.
    const float end = panel->EndAngle();
    const int sector = TurntableRewards::SectorAt(end);
    const PrizeEntry prize = panel->RewardRows()[static_cast<size_t>(sector)];
    const int diamondsAfter = 25 - price + (prize.kind == 7 ? prize.amount : 0);
    const int prizeAfter = before[static_cast<size_t>(sector)] + prize.amount;
    // The expected numbers are fixed once and checked at four points: at the tap, mid-spin, at the
    // payment and after the fly-in. Paying twice would show at once: at a price of 10, 25 diamonds
    // would have gone down to 5 instead of 15, and lotteryCount would be 2.
    auto storedBoth = [&] {
        EXPECT_EQ(StoredAfterReopen("lotteryNums"), diamondsAfter);
        EXPECT_EQ(StoredAfterReopen(PrizeKey(prize.kind)), prizeAfter);
        EXPECT_EQ(StoredAfterReopen("lotteryCount"), 1);
        EXPECT_EQ(StoredAfterReopen("isNextTurn"), 1) << "the next opening draws new rows";
    };
    {
        SCOPED_TRACE("at the tap");
        storedBoth();
    }
    // Storing and reporting happen at different times. The store is complete at the tap, while the
    // analytics event is still absent here and is counted once after the payment.
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "Track", "spintable_start"), 0) << "reported when paid";

    // The timeline, frame by frame.
    const int frame0 = platform::Time::frameCount();
    // Each time stays at -1 until its moment is first seen, so a phase that never comes fails its
    // check below instead of passing with a stale value.
    double t = 0, started = -1, prepared = -1, braking = -1, stopped = -1;
    int shown = -1;
    double shownAt = -1;
    bool flownIn = false;
    // The handler runs while a frame is being stepped, before the loop updates `t`, so the time it
    // records is that of the frame before. The tolerance on the payment time leaves room for this.
    panel->SpinPaid.Add([&](int s) {
        shown = s;
        shownAt = t;
    });
    // This event comes later than SpinPaid: the loop ends at the payment, and the fly-in is waited
    // for separately after it.
    panel->PrizeShown.Add([&](int) { flownIn = true; });
    float last = 0;
    bool first = true, tapped = false;
    // The limit of 15 seconds keeps a spin that never pays from looping forever; `shown` would
    // then still be -1 and fail the sector check.
    while (t < 15 && shownAt < 0) {
        app.Step(Frame);
        t = (platform::Time::frameCount() - frame0) * Frame;  // taps below step frames too
        TurnState state = panel->CurState();
        if (state == TurnState::Start && started < 0) started = t;
        if (state == TurnState::Prepared && prepared < 0) prepared = t;
        if (state == TurnState::End && braking < 0) braking = t;
        // None is also the state of a wheel at rest before the spin, so it counts as the stop only
        // once the braking has been seen.
        if (state == TurnState::None && braking >= 0 && stopped < 0) stopped = t;
        // A window of half a frame on either side of two seconds picks the frame nearest to it,
        // and `tapped` keeps the block from running twice. Two seconds lies between the start at
        // 0.5 and the braking at 3.5, so the wheel is turning.
        if (std::fabs(t - 2.0) < Frame / 2 && !tapped) {
            tapped = true;
            SCOPED_TRACE("mid-spin");
            storedBoth();
            // The tap may be refused or may land without effect; both are accepted. The check
            // fails only if the tap went through and the panel is gone.
            EXPECT_FALSE(Tap(panel, "bg/btn_close") && TurntablePanel::Instance() == nullptr);
            // The back key gets no check of its own here. If it closed the panel, the instance
            // check at the end of the next pass would fail.
            driver.Back();
            first = true;  // the taps turned the wheel over frames of their own
            continue;
        }
        // Clockwise all the way: the turn per frame stays within a frame at full speed.
        float angle = Under(panel, "bg/turn/table")->localRotation();
        // A clockwise turn makes the angle smaller, so the difference is taken as last minus
        // current and wrapped into 0 to 360. Going from 10 to 330 gives -320 and then 40, which
        // passes. A turn back from 10 to 15 gives -5 and then 355, far over the limit, so one
        // bound catches both a jump and a reversal.
        if (!first && started >= 0) {
            float d = std::fmod(last - angle, 360.0f);
            if (d < 0) d += 360.0f;
            EXPECT_LE(d, 51.0f) << "at " << t;
        }
        first = false;
        last = angle;
        ASSERT_EQ(TurntablePanel::Instance(), panel) << "closing mid-spin does nothing, at " << t;
    }
    EXPECT_NEAR(started, 0.5, 2 * Frame);
    EXPECT_NEAR(prepared, 3.0, 2 * Frame);
    // The stop delay runs from the start of the turning and not from the tap: 0.5 + 3 = 3.5
    // seconds. Two frames of tolerance cover the rounding to whole frames.
    EXPECT_NEAR(braking, 3.5, 2 * Frame) << "the slow-down starts after the 3 s stop delay from the start";
    ASSERT_GT(stopped, braking);
    // The wheel has to rest at the angle that was announced at the tap; otherwise the player would
    // see another prize than the one stored.
    EXPECT_NEAR(Under(panel, "bg/turn/table")->localRotation(), end, 1.0f);
    EXPECT_NEAR(shownAt - stopped, 1.0, 0.05 + 2 * Frame) << "paid a second after the stop";
    EXPECT_EQ(shown, sector);
    EXPECT_EQ(panel->WonSector(), sector);
    // The controls come free with the payment, while the prize is still flying in.
    EXPECT_FALSE(panel->ControlsLocked());
    {
        SCOPED_TRACE("as it pays");
        storedBoth();
    }
    ASSERT_TRUE(app.RunUntil([&] { return flownIn; }, 5, Frame));
    {
        SCOPED_TRACE("after the fly-in");
        storedBoth();
    }
    ASSERT_EQ(sdk.calls.Count("EventAnalytics", "Track", "spintable_start"), 1);
    std::string result;
    // The report carries its properties as a list of pairs, so the one wanted is searched for by
    // key. If it is absent, `result` stays empty and the comparison below fails.
    for (const auto& [key, value] : sdk.calls.Last("EventAnalytics", "Track", "spintable_start")->props)
        if (key == "result") result = value.ToText();
    EXPECT_EQ(result, TurntableRewards::Label(prize.kind) + ":" + std::to_string(prize.amount));
    EXPECT_EQ(TurntablePanel::Instance(), panel) << "15 diamonds left pay for another spin";
}

// The panel closes only when a diamond spin leaves less than one price. With a price of 10: 10
// leaves 0 and 11 leaves 1, and both close it; 20 leaves 10 and it stays. The two ad cases start
// with 0 and 10 diamonds, and the panel stays in both, however little is there.
TEST_F(TurntableFromMap, SpendingTheLastOfThePriceClosesItAfterTheFlyInAnAdSpinNever) {
    const SpinEdition edition = SpinEdition::Pay;
    struct Case {
        const char* how;
        int prices, extra;  // diamonds: so many prices and some over
        bool closes;
    };
    for (const Case c : {Case{"btn_spin", 1, 0, true}, Case{"btn_spin", 1, 1, true}, Case{"btn_spin", 2, 0, false},
                         Case{"btn_ad", 0, 0, false}, Case{"btn_ad", 1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.how << " with " << c.prices << " prices and " << c.extra);
        ASSERT_NO_FATAL_FAILURE(ToMap(edition));
        const int price = Tuning::Get().SpinTicketPrice;
        ASSERT_GT(price, 0);
        PlayerDataManager* pd = PlayerDataManager::Instance();
        const int diamonds = c.prices * price + c.extra;
        // These go through the manager after the arrival, since the game is already running. The
        // ad count and the cooldown are reset in each round because the fourth case leaves both
        // behind, and the fifth again expects a count of 1 and a free button.
        pd->SetLotteryNums(diamonds);
        pd->SetTurnAdsCount(0);
        pd->SetTurnStartCountTime("-1");
        TurntablePanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        std::optional<PrizeEntry> won;
        // The row is copied out while the panel is still there. By the time the result is checked
        // the panel may have closed, and its rows could no longer be asked for.
        panel->PrizeShown.Add([&won, panel](int s) { won = panel->RewardRows()[static_cast<size_t>(s)]; });
        ASSERT_TRUE(Tap(panel, std::string("bg/btns/").append(c.how).c_str()));
        ASSERT_TRUE(app.RunUntil([&] { return won.has_value(); }, 15, Frame));
        // The closing follows the fly-in, so it gets a second to happen, or to be seen not to
        // happen.
        app.RunFor(1.0, Frame);
        const int left = diamonds - (std::string(c.how) == "btn_spin" ? price : 0);
        // A prize of diamonds fills the purse again, so in that draw the panel is expected to stay
        // even in the cases marked as closing.
        const bool diamondPrize = won && won->kind == 7;
        EXPECT_EQ(TurntablePanel::Instance() == nullptr, c.closes && !diamondPrize)
            << (won ? won->kind : -1) << " won, " << left << " left";
        if (std::string(c.how) == "btn_ad") EXPECT_EQ(PlayerDataManager::Instance()->TurnAdsCount(), 1);
        // Open waits for a panel instance, so a wheel left over from this round would be taken for
        // the newly opened one in the next.
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
    }
}

TEST_F(TurntableFromMap, OutsideTheFreeEditionAnAdSpinCoolsDownForTenSeconds) {
    const SpinEdition edition = SpinEdition::Pay;
    platform::Prefs::SetInt("lotteryNums", 0);
    ASSERT_NO_FATAL_FAILURE(ToMap(edition));
    // Set thirty times longer than the ten seconds tested here. If the wheel followed this value,
    // the button would still be locked at the last check.
    TuningOverride tuning([](Tuning& t) { t.AdSpinCountdownSeconds = 300; });  // the table's value; the wheel keeps its own
    TurntablePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Blocks(panel, "bg/btns/btn_ad"));
    bool paid = false;
    panel->SpinPaid.Add([&](int) { paid = true; });
    ASSERT_TRUE(Tap(panel, "bg/btns/btn_ad"));
    ASSERT_TRUE(app.RunUntil([&] { return paid; }, 15, Frame));
    PlayerDataManager* pd = PlayerDataManager::Instance();
    EXPECT_EQ(pd->LotteryAdCount(), 1);
    EXPECT_EQ(pd->LotteryNums(), 0) << "an ad spin costs no diamonds";
    ASSERT_NE(pd->TurnStartCountTime(), "-1") << "the cooldown starts with the payment";
    EXPECT_FALSE(Blocks(panel, "bg/btns/btn_ad"));
    // A start time cut to whole seconds can lie up to a second too early. After 8 seconds and the
    // 0.2 of frames, the cooldown can look about 9.2 seconds old, still under ten; nine seconds on
    // the clock could already have passed the limit.
    app.AdvanceClock(8);  // the stored time keeps whole seconds
    app.RunFor(0.2, Frame);
    EXPECT_FALSE(Blocks(panel, "bg/btns/btn_ad")) << "eight seconds in";
    app.AdvanceClock(2);
    // Moving the clock runs no frames. The panel needs these few to notice the time, clear the
    // stored start and free the button.
    app.RunFor(0.2, Frame);
    EXPECT_EQ(pd->TurnStartCountTime(), "-1");
    EXPECT_TRUE(Blocks(panel, "bg/btns/btn_ad")) << "free again after ten seconds";
}

// An ad spin is stored with the ad's reward, but the wheel turns only once the player has closed
// the ad: nothing of the spin happens behind it.
TEST_F(TurntableFromMap, AnAdSpinTurnsOnlyAfterTheAdHasClosed) {
    platform::Prefs::SetInt("lotteryNums", 0);
    ASSERT_NO_FATAL_FAILURE(ToMap(SpinEdition::Pay));
    TurntablePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // With this outcome the ad stays open until FinishShow is called, so the test can hand out the
    // reward and close the ad as two separate steps.
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Pending);
    ASSERT_TRUE(Tap(panel, "bg/btns/btn_ad"));
    ASSERT_TRUE(app.RunUntil([&] { return sdk.calls.Count("Ads", "ShowAd") > 0; }, 10, Frame)) << "the ad never showed";
    // The unit is taken from the recorded call, so the reward and the close go to the very ad that
    // the wheel asked for.
    const std::string unit = sdk.calls.Last("Ads", "ShowAd")->name;
    sdk.ads.EarnReward(unit);
    app.RunFor(6, Frame);  // long enough for a whole spin
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // The spin is already saved while the ad still covers the game, so quitting during the ad
    // would not lose it. Only the motion waits.
    EXPECT_EQ(pd->LotteryAdCount(), 1) << "stored with the reward";
    EXPECT_EQ(pd->TurnAdsCount(), 1);
    EXPECT_EQ(panel->CurState(), TurnState::None) << "the wheel turned behind the ad";
    bool paid = false;
    panel->SpinPaid.Add([&](int) { paid = true; });
    EXPECT_FALSE(paid);

    // The reward has been earned before this, so the close does nothing but release the wheel.
    sdk.ads.FinishShow(unit, false);
    ASSERT_TRUE(app.RunUntil([&] { return panel->CurState() != TurnState::None; }, 2, Frame)) << "no spin after the close";
    ASSERT_TRUE(app.RunUntil([&] { return paid; }, 15, Frame));
    EXPECT_EQ(pd->LotteryAdCount(), 1) << "the spin is paid once";
}

// With the count at its daily maximum, 3 of 3, the ad button no longer spins but shortens the
// wait. The recovery began 60 seconds ago; moved back by 21600 it is 21660 seconds old. That falls
// short of 86400, so the count stays at 3, but passes 20000, so the count returns to 0 and the
// recovery time to "-1".
TEST_F(TurntableFromMap, ASpeedUpMovesTheRecoveryStartBackSixHours) {
    const SpinEdition edition = SpinEdition::Ad;
    struct Case {
        int recoverSeconds;
        bool recovered;
    };
    for (const Case c : {Case{86400, false}, Case{20000, true}}) {
        SCOPED_TRACE(c.recoverSeconds);
        ASSERT_NO_FATAL_FAILURE(ToMap(edition));
        PlayerDataManager* pd = PlayerDataManager::Instance();
        // The moment is taken once and used both for the stored start and for the expected shift,
        // so the time spent opening the panel does not enter the result.
        const platform::DateTime now = platform::DateTime::Now();
        pd->SetTurnAdsCount(3);
        pd->SetTurnCountRecoverTime(Common::ToDateText(now.AddSeconds(-60)));
        // No cooldown may be running before the tap. The wait below recognises the finished ad by
        // this value changing.
        pd->SetTurnStartCountTime("-1");
        TuningOverride tuning([&](Tuning& t) {
            t.DailyAdSpinMax = 3;
            t.AdSpinCooldownSeconds = c.recoverSeconds;
        });
        TurntablePanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Tap(panel, "bg/btns/btn_ad"));
        // The ad's loading overlay waits up to a second.
        EXPECT_TRUE(app.RunUntil([&] { return pd->TurnStartCountTime() != "-1"; }, 2, Frame)) << "the cooldown starts";
        EXPECT_EQ(panel->CurState(), TurnState::None) << "a speed-up spins nothing";
        if (c.recovered) {
            EXPECT_EQ(pd->TurnCountRecoverTime(), "-1");
            EXPECT_EQ(pd->TurnAdsCount(), 0);
        } else {
            platform::DateTime moved;
            ASSERT_TRUE(Common::TryParseDateText(pd->TurnCountRecoverTime(), moved));
            // The dates are stored as text and lose their fractions of a second, hence the
            // tolerance of a second and a half.
            EXPECT_NEAR(now.AddSeconds(-60).Subtract(moved).TotalSeconds(), 21600, 1.5);
            EXPECT_EQ(pd->TurnAdsCount(), 3);
        }
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
    }
}

TEST_F(TurntableFromMap, TheFirstHammerWinUnlocksTheControlsAndMakesTheHammerRare) {
    const SpinEdition edition = SpinEdition::Pay;
    platform::Prefs::SetInt("lotteryNums", 100);
    platform::Prefs::SetString("infoData", "10000000000000000000");
    // With this flag at 0 the opening keeps the stored rows; at 1 it would draw new ones and the
    // fixed table below would be lost.
    platform::Prefs::SetInt("isNextTurn", 0);
    // Eight rows, each starting with the kind and the amount. Only the first, one hammer, has a
    // third number above zero, 100, so the wheel has to stop at sector 0 and the test needs no
    // luck.
    platform::Prefs::SetString("turnRewardArr", "6,1,100;0,25,0;2,1,0;0,25,0;13,44,0;17,1,0;12,10,0;4,1,0");
    ASSERT_NO_FATAL_FAILURE(ToMap(edition));
    TurntablePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->HammerSectorIndex(), 0);
    const int hammers = platform::Prefs::GetInt(PrizeKey(6), 0);
    bool paid = false;
    panel->PrizeShown.Add([&](int) { paid = true; });
    ASSERT_TRUE(Tap(panel, "bg/btns/btn_spin"));
    // As with any diamond spin here, the win is in the store right after the tap, before the wheel
    // has turned.
    EXPECT_EQ(StoredAfterReopen("getHammerCount"), 1);
    EXPECT_EQ(StoredAfterReopen(PrizeKey(6)), hammers + 1);
    ASSERT_TRUE(app.RunUntil([&] { return paid; }, 15, Frame));
    EXPECT_EQ(panel->WonSector(), 0);
    EXPECT_FALSE(panel->ControlsLocked());
    EXPECT_TRUE(Blocks(panel, "bg/btn_close"));
    // After the win the hammer's third number falls from 100 to 2, and the 98 taken away goes to
    // the fourth row. The sum stays 100, and the second row, which also reads 0,25, is left alone.
    EXPECT_EQ(PlayerDataManager::Instance()->TurnRewardArr(), "6,1,2;0,25,0;2,1,0;0,25,98;13,44,0;17,1,0;12,10,0;4,1,0");
    app.RunFor(2, Frame);
    ASSERT_TRUE(Tap(panel, "bg/btn_close"));
    ASSERT_TRUE(app.RunUntil([] { return TurntablePanel::Instance() == nullptr; }, 2, Frame)) << "the close button works";
}

// ToMap is not used because it empties the greeting queue, which is what is tested here. Level 21
// is the first one past the limit.
TEST_F(TurntableFromMap, TheGreetingOpensItOnTheFirstDayPastLevelTwenty) {
    platform::Prefs::SetInt("unlock_level", 21);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 60, Frame));
    // The greetings come one after another; each other one is dismissed.
    for (int i = 0; i < 12 && !TurntablePanel::Instance(); ++i) {
        app.RunFor(1.5, Frame);
        if (!TurntablePanel::Instance()) driver.Back();
    }
    ASSERT_NE(TurntablePanel::Instance(), nullptr) << "the map's popups open the wheel once past level 20";
    EXPECT_EQ(PlayerDataManager::Instance()->LotteryOpenNums(), 1);
}

TEST_F(TurntableFromMap, TheFreeEditionSpinsForAdsOnlyAndADamagedStoreDrawsNewRows) {
    platform::Prefs::SetInt("lotteryNums", 50);
    // The flag is 0, so new rows can only come from the damaged text and not from a turn that was
    // due for a new draw.
    platform::Prefs::SetInt("isNextTurn", 0);
    // The first row is well formed and the second is not. One bad row is enough to have the whole
    // table drawn again: afterwards there are eight rows, and the text in the save can be read.
    platform::Prefs::SetString("turnRewardArr", "11,20,30;broken");
    ASSERT_NO_FATAL_FAILURE(ToMap(SpinEdition::Free));
    TurntablePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->RewardRows().size(), 8u);
    std::vector<PrizeEntry> stored;
    EXPECT_TRUE(TurntableRewards::FromText(PlayerDataManager::Instance()->TurnRewardArr(), stored)) << "drawn again";
    EXPECT_FALSE(Under(panel, "bg/btns/btn_ad")->gameObject()->activeSelf()) << "no separate ad button";
    // In this edition the spin button does the work of the ad button: it shows the ad mark in
    // place of the ticket.
    EXPECT_TRUE(Under(panel, "bg/btns/btn_spin/content/ad")->gameObject()->activeSelf());
    EXPECT_FALSE(Under(panel, "bg/btns/btn_spin/Ticket")->gameObject()->activeSelf());
    EXPECT_EQ(test::TextsThatDoNotFit(panel->transform()), std::vector<std::string>{});
    // An empty variable counts as unset, and the picture then goes to the temporary folder of the
    // test framework.
    const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(
        (std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / "turntable_free_540x960_en.png").string()));
    bool paid = false;
    panel->PrizeShown.Add([&](int) { paid = true; });
    ASSERT_TRUE(Tap(panel, "bg/btns/btn_spin"));
    ASSERT_TRUE(app.RunUntil([&] { return paid; }, 15, Frame));
    PlayerDataManager* pd = PlayerDataManager::Instance();
    EXPECT_EQ(pd->LotteryNums(), 50) << "no diamonds are spent";
    EXPECT_EQ(pd->TurnAdsCount(), 1);
    EXPECT_NE(pd->TurnStartCountTime(), "-1") << "the cooldown runs from the ad";
    EXPECT_EQ(TurntablePanel::Instance(), panel);
}

// The wheel as a player sees it, turning and paying, on a plain phone in English and a notched
// one in Russian: every text fits, and the pictures are kept to look at.
class TurntableLook : public test::PhoneStartUp {
protected:
    // The phone's name is part of the file name, so the runs on different phones do not overwrite
    // each other's pictures.
    void Shoot(const std::string& what) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) /
                    ("turntable_" + what + "_" + GetParam().name + ".png");
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(file.string()));
    }

};

// Text fit is measured twice, on the open panel and again with the prize on show. The way to the
// map is written out here because this fixture has another base than the one that holds ToMap.
TEST_P(TurntableLook, TurningAndPayingEveryTextFits) {
    platform::Prefs::SetInt("unlock_level", 30);
    platform::Prefs::SetInt("lotteryNums", 40);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return SelectLevelPanel::Instance() && platform::SceneManager::GetActiveScene()->name() == "LevelScreen"; }, 60, Frame));
    app.RunFor(2, Frame);
    SelectLevelPanel::Instance()->PanelShowArr.clear();
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(1, Frame);
    // The language and the segment are set on the map before the button is tapped, so the panel
    // opens with them already in force.
    PlayerDataManager::Instance()->SetSelectLanguage(GetParam().language);
    Pellora::Edition::SetSegment(PlayerSegment::Pay);
    platform::Transform* button = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/left/btn_turn");
    ASSERT_TRUE(button && driver.Click(button->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return TurntablePanel::Instance() != nullptr; }, 2, Frame));
    app.RunFor(0.6, Frame);
    TurntablePanel* panel = TurntablePanel::Instance();
    EXPECT_EQ(test::TextsThatDoNotFit(panel->transform()), std::vector<std::string>{});
    // The expected title comes from the game's own text table in the language just set, so one
    // check serves every phone.
    EXPECT_EQ(panel->transform()->Find("bg/title/Text")->gameObject()->GetComponent<platform::Text>()->text(),
              PreData::Instance()->GetText(10160));
    Shoot("open");
    bool paid = false;
    panel->SpinPaid.Add([&](int) { paid = true; });
    ASSERT_TRUE(driver.Click(panel->transform()->Find("bg/btns/btn_spin")->gameObject()));
    // Two seconds after the tap the wheel is turning and has not begun to slow down, which it does
    // at 3.5.
    app.RunFor(2, Frame);
    Shoot("spinning");
    ASSERT_TRUE(app.RunUntil([&] { return paid; }, 10, Frame));
    app.RunFor(1.3, Frame);  // the prize shown in the middle
    ASSERT_NE(ActionsPanel::Instance(), nullptr) << "the fly-in shows the prize";
    EXPECT_EQ(test::TextsThatDoNotFit(panel->transform()), std::vector<std::string>{});
    Shoot("prize");
}

// Googletest accepts only letters, digits and underscores in these names, so everything else in a
// phone's name becomes an underscore. The cast is needed because isalnum is undefined for negative
// char values.
INSTANTIATE_TEST_SUITE_P(Phones, TurntableLook, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const ::testing::TestParamInfo<test::Phone>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace Pellora
