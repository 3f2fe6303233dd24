// The level start dialog: goal, rocket slot and streak, the play buttons by unlock level, the
// advertisement play with its start bonus, and what Play hands to the level.
#include <gtest/gtest.h>

#include "game/ScriptedPorts.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PreData.h"
#include "game/base/KestUtils.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/LevelPlayPanel2.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/IpResolutionServerManager.h"
#include "LevelMapTestSupport.h"
#include "platform/core/Format.h"
#include "platform/core/Objects.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Slider.h"

namespace Pellora {
namespace {

// Drives the level start dialog through a running app and checks what it shows and what its
// buttons change. A test first writes the player data it needs, then calls OpenFor, which opens
// the map, starts a level and hands back the dialog. Checks read parts by path below the dialog's
// transform, while clicks go through the input driver by full UI path. The dialog is reached
// through LevelPlayPanel::Instance() each time, so the helpers need one to be open. Loops over
// cases remove the dialog before the next round. Results are read from the player data,
// LevelAttempt::Current(), the panel registry and the recorded SDK calls.
class StartDialog : public test::LevelMapTest {
protected:
    // Analytics start only from the logo scene, as in the game; its country lookup stays off
    // the network.
    StartDialog() {
        // Has to come before the Logo scene loads, because that scene's start-up runs the country
        // lookup step and would otherwise find the ordinary settings.
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
        platform::SceneManager::LoadScene("Logo");
        app.Step(1.0 / 60);
        // Released at quit, as the start-up does it.
        AnalyticsServerManager::Instance()->Init(true);
    }
    // The settings are static and outlive the fixture, so nullopt takes the test's override away
    // again before the next test.
    ~StartDialog() override { IpResolutionServerManager::SetSettingsForTests(std::nullopt); }
    // A negative level means the unlocked one: OpenFor(12) starts level 12, OpenFor(30, 15) starts
    // level 15 with 30 unlocked. The 0.3 s lets the dialog come up and counts in tests that
    // measure time. The result is null when no dialog opened, so callers assert on it before using
    // Part or Click.
    LevelPlayPanel* OpenFor(int unlock, int level = -1) {
        pd().SetCurUnlockLevel(unlock);
        OpenMap();
        map()->StartGame(level < 0 ? unlock : level);
        Run(0.3);
        return LevelPlayPanel::Instance();
    }
    platform::Transform* Part(const char* path) { return LevelPlayPanel::Instance()->transform()->Find(path); }
    bool Active(const char* path) { return Part(path)->gameObject()->activeSelf(); }
    std::string TextOf(const char* path) { return Part(path)->gameObject()->GetComponent<platform::Text>()->text(); }
    // The object's own name goes into the path because more than one dialog class can be the
    // current instance, so a fixed name would not fit both.
    bool Click(const std::string& path) {
        return driver.Click("UICanvas/" + LevelPlayPanel::Instance()->gameObject()->name + "/" + path);
    }
};

TEST_F(StartDialog, StreakOfSevenWithARocketShowsSixRockets) {
    pd().SetContinuityPass(7);
    pd().SetBoosterCount(PropType::Booster_Rocket, 2);
    pd().SetIsSelect_Rocket(true);
    ASSERT_NE(OpenFor(12), nullptr);
    // The cast checks which dialog came up: starting the newest level, 12 with 12 unlocked, must
    // give a LevelPlayPanel2.
    auto* panel = dynamic_cast<LevelPlayPanel2*>(LevelPlayPanel::Instance());
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(Part("bg/jindus/jindu")->gameObject()->GetComponent<platform::Image>()->fillAmount(), 1);
    // The streak of seven fills the bar and gives five rockets, and the selected one from the
    // stock adds the sixth: 5 + 1 = 6. Deselecting it below drops the text to x5, and selecting it
    // again brings x6 back.
    EXPECT_EQ(TextOf("bg/show/Text"), "x6");
    EXPECT_FALSE(Active("bg/shandian1/Button/Text")) << "a selected rocket hides its count";
    ASSERT_TRUE(Click("bg/shandian1"));
    EXPECT_FALSE(pd().IsSelect_Rocket());
    EXPECT_EQ(TextOf("bg/show/Text"), "x5");
    EXPECT_TRUE(Active("bg/shandian1/Button/Text"));
    ASSERT_TRUE(Click("bg/shandian1"));
    EXPECT_EQ(TextOf("bg/show/Text"), "x6");
}

TEST_F(StartDialog, PlayButtonsByUnlockLevel) {
    struct Case { int unlock; bool adPlay; float playScale; };
    // 25 and 26 lie on either side of the step where the advertisement button appears. Level 3 is
    // started in each round, so the title must follow the started level and not the unlocked one.
    for (auto c : {Case{5, false, 1.3f}, Case{25, false, 1}, Case{26, true, 1}}) {
        SCOPED_TRACE(c.unlock);
        ASSERT_NE(OpenFor(c.unlock, 3), nullptr);
        EXPECT_EQ(Active("bg/plays/btn_play2"), c.adPlay);
        EXPECT_FLOAT_EQ(Part("bg/plays/btn_play")->localScale().x, c.playScale);
        EXPECT_EQ(TextOf("bg/plays/btn_play/Text"), PreData::Instance()->GetText(10008));
        EXPECT_EQ(TextOf("bg/title/Text"), platform::Format(PreData::Instance()->GetText(10001), 3));
        // OpenFor returns whatever Instance() holds, so a dialog left over from this round could
        // pass for the next one.
        platform::Destroy(LevelPlayPanel::Instance()->gameObject());
        Run(0.05);
    }
}

TEST_F(StartDialog, BeforeTheRocketLevelTheSlotOnlyFlashesItsTip) {
    // With three rockets in stock, the locked picture can come only from the unlock level, not
    // from an empty stock.
    pd().SetBoosterCount(PropType::Booster_Rocket, 3);
    ASSERT_NE(OpenFor(5), nullptr);
    EXPECT_EQ(Part("bg/shandian1")->gameObject()->GetComponent<platform::Image>()->sprite(),
              LevelPlayPanel::Instance()->RocketPngs[1]);
    EXPECT_EQ(TextOf("bg/shandian1/tip/Text"), platform::Format(PreData::Instance()->GetText(10025), 8));
    ASSERT_TRUE(Click("bg/shandian1"));
    EXPECT_TRUE(Active("bg/shandian1/tip"));
    Run(1.0);
    ASSERT_TRUE(Click("bg/shandian1")) << "a second click restarts the 1.5 s";
    Run(1.0);
    // 2.0 s after the first click but 1.0 s after the second: without the restart the tip would
    // have gone at 1.5 s. The next 0.6 s bring it to 1.6 s after the second click, just past the
    // end.
    EXPECT_TRUE(Active("bg/shandian1/tip"));
    Run(0.6);
    EXPECT_FALSE(Active("bg/shandian1/tip"));
    EXPECT_FALSE(pd().IsSelect_Rocket());
}

TEST_F(StartDialog, NoRocketsShowsAPlusAndForcesTheSelectionOff) {
    pd().SetBoosterCount(PropType::Booster_Rocket, 0);
    // The selection is stored as on although no rocket is left. Opening the dialog must clear it,
    // so that Play does not start with a rocket the player does not have.
    pd().SetIsSelect_Rocket(true);
    ASSERT_NE(OpenFor(9, 4), nullptr);
    EXPECT_EQ(TextOf("bg/shandian1/Button/Text"), "+");
    EXPECT_FALSE(pd().IsSelect_Rocket());
    EXPECT_EQ(LevelPlayPanel::Instance()->BoosterNums, std::vector<int>{0});
}

// With the rocket open but none left, the slot leads to the rocket offer, from either start dialog.
TEST_F(StartDialog, NoRocketLeftLeadsToTheRocketOffer) {
    // Level 12 is the newest one and level 10 an earlier one, which brings up the two different
    // dialogs with the same unlock level.
    for (int level : {12, 10}) {
        SCOPED_TRACE(level);
        pd().SetBoosterCount(PropType::Booster_Rocket, 0);
        ASSERT_NE(OpenFor(12, level), nullptr);
        ASSERT_TRUE(Click("bg/shandian1"));
        Run(0.3);
        EXPECT_EQ(LevelPlayPanel::Instance(), nullptr) << "the dialog gives way to the offer";
        EXPECT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::BuyLightningPanel));
        // The offer must be closed before the next round, or its open state would satisfy that
        // round's check without a click.
        BaseUIPanel::Instance()->CloseAllPanel();
        Run(0.1);
    }
}

// The second slot asks for a count the dialog does not keep: nothing happens.
TEST_F(StartDialog, TheSecondSlotOfAOneRocketListDoesNothing) {
    pd().SetBoosterCount(PropType::Booster_Rocket, 2);
    ASSERT_NE(OpenFor(9, 4), nullptr);
    LevelPlayPanel* panel = LevelPlayPanel::Instance();
    bool selected = pd().IsSelect_Rocket();
    // Index 1 lies past the single entry of the count list. Two rockets are in stock and the slot
    // is open, so a mix-up with slot 0 would show as a changed selection. The pointer comparison
    // below also catches a dialog that was closed and opened anew.
    panel->ShanDianBuy(1);
    Run(0.3);
    EXPECT_EQ(LevelPlayPanel::Instance(), panel);
    EXPECT_FALSE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::BuyLightningPanel));
    EXPECT_EQ(pd().IsSelect_Rocket(), selected);
}

TEST_F(StartDialog, GoalTextByTheLevelsGoal) {
    struct Case { int level; int text; };
    // The unlock level stays at 30, so the started level alone decides the goal text. Comparing
    // with GetText keeps the check independent of the language.
    for (auto c : {Case{15, 20031}, Case{5, 20032}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(OpenFor(30, c.level), nullptr);
        EXPECT_EQ(TextOf("bg/Text_g2"), PreData::Instance()->GetText(c.text));
        EXPECT_EQ(TextOf("bg/Text_g1"), PreData::Instance()->GetText(20030));
        platform::Destroy(LevelPlayPanel::Instance()->gameObject());
        Run(0.05);
    }
}

TEST_F(StartDialog, HardLevelMarkByItsKind) {
    struct Case { int level; bool shown; bool secondChild; };
    for (auto c : {Case{10, true, false}, Case{15, true, true}, Case{9, false, false}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(OpenFor(30, c.level), nullptr);
        EXPECT_EQ(Active("bg/boss"), c.shown);
        // The child tells the two hard kinds apart, so it is read only where the mark is shown;
        // level 9 has no mark.
        if (c.shown) {
            EXPECT_EQ(Part("bg/boss")->GetChild(1)->gameObject()->activeSelf(), c.secondChild);
        }
        platform::Destroy(LevelPlayPanel::Instance()->gameObject());
        Run(0.05);
    }
}

// Taking a rocket in spends one and reports the count before and after the use.
TEST_F(StartDialog, PlayWithARocketSpendsItAndLoadsTheLevel) {
    pd().SetBoosterCount(PropType::Booster_Rocket, 3);
    pd().SetIsSelect_Rocket(true);
    pd().SetShowFragmentLevels("9,12");
    ASSERT_NE(OpenFor(9), nullptr);
    ASSERT_TRUE(Click("bg/plays/btn_play"));
    EXPECT_EQ(pd().GetBoosterCount(PropType::Booster_Rocket), 2);
    EXPECT_EQ(LevelAttempt::Current().RocketItemCount, 1);
    // The started level, 9, is taken out of the stored list "9,12" and the other entry stays.
    EXPECT_EQ(pd().ShowFragmentLevels(), "12");
    const platform::SdkCall* use = sdk.calls.Last("EventAnalytics", "Track", "use_booster");
    ASSERT_NE(use, nullptr);
    std::string shape;
    // Joining the properties in their recorded order lets one search check three values and their
    // sequence: the change of -1 takes the count from 3 to 2.
    for (auto& [name, value] : use->props) shape += name + "=" + value.ToText() + " ";
    EXPECT_NE(shape.find("change_num=-1 change_before=3 change_after=2"), std::string::npos) << shape;
    ASSERT_TRUE(app.RunUntil([] { return platform::SceneManager::GetActiveScene()->name() == "GameScreen"; }, 3));
    EXPECT_EQ(Common::SelectedLevel, 9);
    EXPECT_EQ(LevelAttempt::Current().RealLevel, 9);
}

TEST_F(StartDialog, AdvertisementPlayGrantsOneWeightedStartBonus) {
    pd().SetCurUnlockLevel(30);
    ASSERT_NE(OpenFor(30, 28), nullptr);
    LevelPlayPanel* panel = LevelPlayPanel::Instance();
    // The rows of "Data/Play+" for the player's segment replace the built-in table.
    ASSERT_EQ(panel->PlayRewards.size(), 5u);
    EXPECT_FLOAT_EQ(panel->PlayRewards[0][2], Edition::Get().Segment == PlayerSegment::Ad ? 40 : 45);
    std::string placement;
    {
        test::ScriptedRewardedAds ads;
        // The scripted ad answers inside the call, so the reward has been handled by the time the
        // click returns.
        ads.answer = [&](const std::string&, RewardedAdPort::RewardCallback cb, const std::string& where) {
            placement = where;
            cb(RewardResultType::Completed);
        };
        // Declared after ads, the override is destroyed first and so does not outlive the object
        // it refers to.
        PortOverride<RewardedAdPort> scoped(RewardedAdPortSlot(), ads);
        ASSERT_TRUE(Click("bg/plays/btn_play2"));
    }
    EXPECT_EQ(placement, "jili_ewai");
    // One completed ad adds exactly one bonus, an entry of three values.
    ASSERT_EQ(LevelAttempt::Current().LevelItems.size(), 1u);
    EXPECT_EQ(LevelAttempt::Current().LevelItems[0].size(), 3u);
    ASSERT_TRUE(app.RunUntil([] { return platform::SceneManager::GetActiveScene()->name() == "GameScreen"; }, 20));
}

// A level of the hardest kind offers its help once; Play skips the offer on a level already
// scored, the advertisement play does not look at the score.
TEST_F(StartDialog, TheHardLevelHelpOfferComesOncePerLevel) {
    // The offer comes when it was not shown before and the level is either unscored or played
    // through the ad button. So a scored level gives no offer with Play (row 2) but does with the
    // ad (row 3), and an earlier showing rules it out in both ways (rows 4 and 5).
    struct Case { bool scored; bool shownBefore; bool withAd; bool offer; };
    const Case cases[] = {
        {false, false, false, true},
        {true, false, false, false},
        {true, false, true, true},
        {false, true, false, false},
        {false, true, true, false},
    };
    int adsShown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scored << c.shownBefore << c.withAd);
        pd().SetLevelScore(15, c.scored ? 900 : 0);
        pd().SetHard2LevelHelpShown(15, c.shownBefore ? 1 : 0);
        adsShown = 0;
        ASSERT_NE(OpenFor(30, 15), nullptr);
        ASSERT_EQ(LevelBossData::GetCurLevelBoss(LevelAttempt::Current().RealLevel), 1) << "level 15 is of the hardest kind";
        // The ad service is up once the map has started; a skipped ad grants nothing.
        {
            test::ScriptedRewardedAds ads;
            ads.answer = [&](const std::string&, RewardedAdPort::RewardCallback cb, const std::string&) {
                ++adsShown;
                cb(RewardResultType::Skipped);
            };
            PortOverride<RewardedAdPort> scoped(RewardedAdPortSlot(), ads);
            ASSERT_TRUE(Click(c.withAd ? "bg/plays/btn_play2" : "bg/plays/btn_play"));
            Run(0.1);
        }
        EXPECT_EQ(BaseUIPanel::Instance()->IsPanelOpen(PanelId::SpecialHelpPanel), c.offer);
        // The condition groups as (offer or shownBefore) ? 1 : 0: showing the offer sets the mark,
        // and an existing mark stays.
        EXPECT_EQ(pd().GetHard2LevelHelpShown(15), c.offer || c.shownBefore ? 1 : 0);
        // The offer takes the ad's place: in row 3 the ad button opens the offer and no ad runs,
        // while in row 5 one ad runs.
        EXPECT_EQ(adsShown, c.withAd && !c.offer ? 1 : 0);
        if (!c.offer && !c.withAd) {
            EXPECT_TRUE(app.RunUntil([] { return platform::SceneManager::GetActiveScene()->name() == "GameScreen"; }, 3))
                << "without the offer Play loads the level";
        }
        BaseUIPanel::Instance()->CloseAllPanel();
        // The dialog may already be gone, since Play without an offer has changed the scene. Going
        // back to Logo gives the next round the same starting point.
        if (LevelPlayPanel* d = LevelPlayPanel::Instance()) platform::Destroy(d->gameObject());
        platform::SceneManager::LoadScene("Logo");
        Run(0.1);
    }
}

// A running treasure map shows its bar in the dialog, started where the explore time has got to
// and counting down what is left; offline, or with no timer running, the group stays hidden.
TEST_F(StartDialog, TheTreasureBarFollowsTheRunningExplore) {
    struct Case { bool running; bool online; bool shown; };
    Common::CurDigSeconds = 295;  // with the five excavate seconds the bar runs 300 s
    for (auto c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.running << c.online);
        platform::Net::ForceReachability(c.online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                  : platform::NetworkReachability::NotReachable);
        // The timer is stored as its starting moment: 60 s ago out of 300 s leaves 240 s. The text
        // "-1" stands for no timer, and the excavate time is set to it so that the explore time
        // alone drives the bar.
        pd().SetTreasureMapExploreTime(Common::CurLevelMap,
                                       c.running ? Common::ToDateText(platform::DateTime::Now().AddSeconds(-60)) : "-1");
        pd().SetTreasureMapExcavateTime(Common::CurLevelMap, "-1");
        ASSERT_NE(OpenFor(12, 10), nullptr);
        EXPECT_EQ(Active("bg/treasureMap"), c.shown);
        if (c.shown) {
            auto* slider = Part("bg/treasureMap/progress/progress")->gameObject()->GetComponent<platform::Slider>();
            // About 60 s of 300 s gives 0.2. The tolerance of 0.01 equals 3 s, so the second spent
            // on opening the map does not matter here, while the countdown text is checked to the
            // second.
            EXPECT_NEAR(slider->value(), 60.3f / 300, 0.01f);
            EXPECT_EQ(TextOf("bg/treasureMap/tip/Text"), PreData::Instance()->GetText(20207));
            // Opening the map and the dialog took another 1.3 s of the 240 left.
            EXPECT_EQ(TextOf("bg/treasureMap/progress/Text_time"), "00:03:58");
            Run(10);
            // About 238.7 s were left, shown as 3:58; ten seconds later it is 228.7 s, shown as
            // 3:48.
            EXPECT_EQ(TextOf("bg/treasureMap/progress/Text_time"), "00:03:48");
            EXPECT_NEAR(slider->value(), 70.6f / 300, 0.01f);
            // The info button pops the tip up for a moment.
            ASSERT_TRUE(Click("bg/treasureMap/progress/btn_tip"));
            EXPECT_TRUE(Active("bg/treasureMap/tip"));
            Run(2);
            EXPECT_FALSE(Active("bg/treasureMap/tip"));
            // The excavation's end opens the treasure map; short of pieces, the bar goes.
            LevelPlayPanel::Instance()->TreasureMapTimeEnd("Excavate");
            Run(0.1);
            EXPECT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::TreasureMapPanel));
            EXPECT_FALSE(Active("bg/treasureMap"));
            BaseUIPanel::Instance()->CloseAllPanel();
        }
        platform::Destroy(LevelPlayPanel::Instance()->gameObject());
        Run(0.05);
    }
}

// Opened by id (the --open-panel look at a dialog), the start dialog shows the level it is
// given, or the selected one when the argument is no level.
TEST_F(StartDialog, OpenedByIdItShowsTheGivenLevel) {
    struct Case { std::vector<std::string> args; int shown; };
    for (const Case& c : {Case{{"15"}, 15}, Case{{"x"}, 7}, Case{{}, 7}}) {
        SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
        pd().SetCurUnlockLevel(30);
        // The selected level 7 differs from the unlocked 30, so the title shows which of the two
        // the fallback used.
        pd().SetCurSelectLevel(7);
        OpenMap();
        ASSERT_NE(BaseUIPanel::Instance()->OpenPanel(PanelId::LevelPlayPanel1, c.args, true), nullptr);
        Run(0.3);
        ASSERT_NE(LevelPlayPanel::Instance(), nullptr);
        EXPECT_EQ(TextOf("bg/title/Text"), platform::Format(PreData::Instance()->GetText(10001), c.shown));
        platform::Destroy(LevelPlayPanel::Instance()->gameObject());
        Run(0.05);
    }
    // Read once after the loop, so it shows that a round logged the message, not which one.
    EXPECT_TRUE(app.log().Contains("is no level"));
}

TEST_F(StartDialog, CloseAndBackKeyLeaveTheMapAsItWas) {
    ASSERT_NE(OpenFor(6), nullptr);
    ASSERT_TRUE(Click("bg/btn_close"));
    Run(0.1);
    EXPECT_EQ(LevelPlayPanel::Instance(), nullptr);
    // Started again on the same map without OpenMap, which shows that closing the dialog left the
    // map able to start a level.
    map()->StartGame(6);
    Run(0.3);
    ASSERT_NE(LevelPlayPanel::Instance(), nullptr);
    driver.Back();
    Run(0.1);
    EXPECT_EQ(LevelPlayPanel::Instance(), nullptr);
    // Neither way of closing may leave an entry behind, or a later back key would be spent on a
    // dialog that is gone.
    EXPECT_EQ(BaseUIPanel::Instance()->BackStackCount(), 0);
}

}  // namespace
}  // namespace Pellora
