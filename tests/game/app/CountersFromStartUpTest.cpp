// Gold and diamonds granted while a screen is open, reached from start-up: the home screen, the
// lottery wheel, the season pass and a zone's map. The reward panel stores the goods when it
// shows them and flies them when they are collected; the screen's counters keep what they
// showed until the goods land on them (the panel that granted writes none of them), then show
// the stored values. The overlay's counter copies lie over the counters that show.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/daily/TurntablePanel.h"
#include "game/data/Common.h"
#include "game/events/InstanceZonesManager.h"
#include "game/events/InstanceZonesPanel.h"
#include "game/events/SeasonPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Transform.h"
#include "tests/game/app/PhoneStartUp.h"

namespace Pellora {
namespace {

// Each value picks a branch of Open() and so the node whose gold and lottery children the test
// reads. Home and SeasonPass end at the same node.
enum class Screen { Home, Wheel, SeasonPass, ZoneMap };

class CountersFromStartUp : public test::PhoneStartUp {
protected:
    // A Friday: a weekend zone is open at level 100, as are the wheel and the season pass.
    CountersFromStartUp() : PhoneStartUp({.clock = platform::DateTime(2026, 12, 25, 10, 0, 0)}) {
        pd()->SetCurUnlockLevel(100);
        pd()->SetCurSelectLevel(100);
        pd()->SetGuideOnceStrs_finish("TreasureMap1,InstanceZones_First,Head_First");
        // Counted back from Now() and not written as a fixed day, so the stored time lies two days
        // in the past whatever Now() gives.
        platform::Prefs::SetString("seasonTime", Common::ToDateText(platform::DateTime::Now().AddDays(-2)));
    }

    // Opens `screen` over the map; the node holding its gold and diamond counters.
    platform::Transform* Open(Screen screen) {
        // A null result means that a step on the way failed or a node was not found.
        // GrantWhileOpen asserts on it, so a branch can give up early without reporting anything
        // itself.
        BaseUIPanel* panels = BaseUIPanel::Instance();
        switch (screen) {
            case Screen::Home: return NewSelectLevelPanel::Instance()->transform()->Find("TopUI/top");
            case Screen::Wheel:
                panels->LoadPref(PanelId::TurntablePanel, true);
                if (!RunUntil([] { return TurntablePanel::Instance() != nullptr; }, 2)) return nullptr;
                app.RunFor(0.6, Frame);
                return TurntablePanel::Instance()->transform()->Find("Content/top");
            case Screen::SeasonPass:
                // The pass shows no counters of its own: the home screen's stay in view above it.
                panels->LoadPref(PanelId::SeasonPanel, true);
                if (!RunUntil([] { return SeasonPanel::Instance() != nullptr; }, 2)) return nullptr;
                app.RunFor(1.5, Frame);
                {
                    platform::Transform* top = NewSelectLevelPanel::Instance()->transform()->Find("TopUI/top");
                    platform::Transform* title = SeasonPanel::Instance()->transform()->Find("bg/title");
                    // Heights grow upwards here: the title's top edge must be strictly below the
                    // gold counter's bottom edge, so boxes that just touch fail.
                    EXPECT_LT(test::WorldBox(title).y1, test::WorldBox(top->Find("gold")).y0)
                        << "the pass's title lies under the home's counters, clear of the goods' landing";
                    return top;
                }
            case Screen::ZoneMap: {
                platform::Transform* button =
                    SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones_weekend");
                if (!button) return nullptr;
                driver.Click(button->gameObject());
                if (!RunUntil([] { return InstanceZonesPanel::Instance() != nullptr; }, 2)) return nullptr;
                app.RunFor(0.8, Frame);
                platform::Transform* enter = InstanceZonesPanel::Instance()->transform()->Find("bg/btn_enter");
                if (!enter) return nullptr;
                driver.Click(enter->gameObject());
                if (!RunUntil([] { return InstanceZonesManager::Instance() != nullptr; }, 6)) return nullptr;
                app.RunFor(1.5, Frame);
                // Closes whatever popups the zone map opens on arrival. The open panels are
                // checked before each key press because Back with none open would run the map's
                // own close step and leave the screen under test. The limit of six keeps a panel
                // that refuses to close from hanging the run.
                for (int i = 0; i < 6 && !panels->OpenPanels().empty(); ++i) {
                    driver.Back();
                    app.RunFor(0.5, Frame);
                }
                return InstanceZonesManager::Instance()->transform()->Find("TopUI/top");
            }
        }
        return nullptr;
    }
    // Reads the text on screen, not the stored number. The comparison is by string, so 1500 drawn
    // as 1,500 would not match.
    std::string Shown(platform::Transform* counters, const char* which) { return TextAt(counters, std::string(which) + "/Text"); }

    // The whole scenario for one screen: note the counters, grant, collect, watch the flight, then
    // read the counters again. The name only labels the picture, while the source is handed to the
    // reward panel.
    void GrantWhileOpen(Screen screen, const char* name, const char* source) {
        // A fatal failure inside a helper only leaves that helper. The wrapper ends this function
        // too, before it uses a map that never came up.
        ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
        platform::Transform* counters = Open(screen);
        ASSERT_NE(counters, nullptr) << "the screen did not open";
        // Taken before the grant, since Actions() changes the stored values. With 500 gold and 20
        // diamonds stored, the counters must read 500 and 20 until the landing, then 650 and 26.
        const std::string gold = std::to_string(pd()->CurGold()), diamonds = std::to_string(pd()->LotteryNums());
        const std::string goldAfter = std::to_string(pd()->CurGold() + 150);
        const std::string diamondsAfter = std::to_string(pd()->LotteryNums() + 6);
        ASSERT_EQ(Shown(counters, "gold"), gold);
        ASSERT_EQ(Shown(counters, "lottery"), diamonds);

        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
        auto* reward = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
        ASSERT_NE(reward, nullptr);
        // Each goods string is a kind and an amount: 0;150 adds the 150 gold and 7;6 the 6
        // diamonds expected above, so the amounts must change together.
        reward->Actions(RewardBoxType::box, source, std::nullopt, "noBox", {"0;150", "7;6"}, true, "Free",
                        platform::Vector3::zero());
        // No frame runs between the grant and this check, so the values have to be stored within
        // Actions() itself and not at collection.
        EXPECT_EQ(std::to_string(pd()->CurGold()), goldAfter) << "stored as the goods are shown";
        EXPECT_EQ(std::to_string(pd()->LotteryNums()), diamondsAfter);
        app.RunFor(1.5, Frame);
        EXPECT_EQ(Shown(counters, "gold"), gold) << "the counter waits for the goods";
        EXPECT_EQ(Shown(counters, "lottery"), diamonds);
        reward->OnCollectButton();
        ASSERT_TRUE(RunUntil([] { return ActionsPanel::Instance() != nullptr; }, 1)) << "nothing flew";
        ActionsPanel* overlay = ActionsPanel::Instance();
        app.Step(Frame);
        for (const char* which : {"gold", "lottery"}) {
            SCOPED_TRACE(which);
            // The two nodes sit under different parents, so their positions are compared in the
            // shared space, not relative to each parent.
            const platform::Vector3 copy = overlay->transform()->Find(std::string("Content/top/") + which)->position();
            const platform::Vector3 theirs = counters->Find(which)->position();
            EXPECT_NEAR(copy.x, theirs.x, 0.5f) << "the copy lies over the counter that shows";
            EXPECT_NEAR(copy.y, theirs.y, 0.5f);
        }
        ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() == nullptr; }, 2));
        // Read while the overlay is still due to deliver the goods: a new value here would have
        // come from the reward panel.
        EXPECT_EQ(Shown(counters, "gold"), gold) << "the panel that granted has gone and wrote no counter";
        app.RunFor(0.6, Frame);
        Look(std::string("counters_flying_") + name, counters);
        // The overlay's end marks the end of the flight. The further second lets the counters
        // reach their final text before it is read.
        ASSERT_TRUE(RunUntil([] { return ActionsPanel::Instance() == nullptr; }, 6)) << "the fly-in never ended";
        app.RunFor(1, Frame);
        EXPECT_EQ(Shown(counters, "gold"), goldAfter);
        EXPECT_EQ(Shown(counters, "lottery"), diamondsAfter);
    }
};

TEST_P(CountersFromStartUp, TheHomeScreen) { GrantWhileOpen(Screen::Home, "home", "level_box"); }
TEST_P(CountersFromStartUp, TheLotteryWheel) { GrantWhileOpen(Screen::Wheel, "wheel", "level_box"); }
TEST_P(CountersFromStartUp, TheSeasonPass) { GrantWhileOpen(Screen::SeasonPass, "season", "season_free"); }
TEST_P(CountersFromStartUp, AZoneMap) { GrantWhileOpen(Screen::ZoneMap, "zone", "level_box"); }

// Runs each of the four tests on both phones, eight runs in all, with the phone's name as the
// suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Phones, CountersFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
