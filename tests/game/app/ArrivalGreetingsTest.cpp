// The greetings of a new day as a player meets them from start-up: one at a time, each opening
// only once the one before (and the reward box and fly-in it raised) has gone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/data/Common.h"
#include "game/framework/BaseUIPanel.h"
#include "game/data/PlayerDataManager.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpGame.h"
#include "tests/game/app/StartUpSteps.h"

namespace Pellora {
namespace {

// What belongs to whichever greeting is up, and what comes and goes by itself.
bool IsGreeting(PanelId id) {
    switch (id) {
        case PanelId::RewardPanel:
        case PanelId::ActionsPanel:
        case PanelId::MsgPanel:
        case PanelId::InfoShowPanel:
        case PanelId::AdLoadingPanel:
        case PanelId::LoadingPanel: return false;
        default: return true;
    }
}

// The first shown close button under a panel, nearest the root first.
platform::Transform* CloseButtonOf(platform::Transform* root) {
    std::vector<platform::Transform*> level{root};
    while (!level.empty()) {
        std::vector<platform::Transform*> next;
        for (platform::Transform* t : level) {
            if (!t->gameObject()->activeInHierarchy()) continue;
            if (t != root && t->gameObject()->name == "btn_close") return t;
            for (int i = 0; i < t->childCount(); ++i) next.push_back(t->GetChild(i));
        }
        level = std::move(next);
    }
    return nullptr;
}

class ArrivalGreetings : public test::StartUpGame, public ::testing::WithParamInterface<int> {
protected:
    // New Year's Eve: the festival offer is on too.
    ArrivalGreetings() { app.SetNow(platform::DateTime(2026, 12, 31, 10, 0, 0)); }

    // A player at `level` whose last day on the map was yesterday.
    void PlayerAt(int level) {
        platform::Prefs::SetInt("unlock_level", level);
        platform::Prefs::SetInt("last_selected_level", level);
        for (int i = 1; i < level; ++i) {
            platform::Prefs::SetInt("Level" + std::to_string(i) + "_Star", 3);
            platform::Prefs::SetInt("Level" + std::to_string(i) + "_Score", 5000);
        }
        platform::Prefs::SetString("prevDayTime", Common::ToDateText(app.Now().AddDays(-1)));
    }

    platform::TestDriver driver{app};
};
INSTANTIATE_TEST_SUITE_P(Levels, ArrivalGreetings, ::testing::Values(21, 41));

TEST_P(ArrivalGreetings, OneAtATimeEachAfterTheLastClosed) {
    PlayerAt(GetParam());
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 40, Frame));

    std::vector<PanelId> shown;  // the greetings in the order they opened
    std::set<const platform::GameObject*> seen;
    double upFor = 0, quietFor = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        app.Step(Frame);
        std::vector<std::pair<PanelId, platform::GameObject*>> greetings;
        bool raised = false;  // a reward box or fly-in is up
        for (const auto& [id, root] : BaseUIPanel::Instance()->OpenPanels()) {
            if (IsGreeting(id)) greetings.emplace_back(id, root);
            else raised = raised || id == PanelId::RewardPanel || id == PanelId::ActionsPanel;
        }
        ASSERT_LE(greetings.size(), 1u) << "two greetings open at " << frame * Frame << " s: "
                                        << EnumName(greetings[0].first) << " and " << EnumName(greetings[1].first);
        if (greetings.empty()) {
            upFor = 0;
            quietFor = raised ? 0 : quietFor + Frame;
            if (quietFor > 3 && !shown.empty()) break;  // the chain has ended
            continue;
        }
        quietFor = 0;
        auto [id, root] = greetings.front();
        if (seen.insert(root).second) {
            EXPECT_FALSE(raised) << EnumName(id) << " opened over the last greeting's reward";
            shown.push_back(id);
            upFor = 0;
        }
        upFor += Frame;
        if (upFor < 1.5) continue;
        upFor = 0;
        // The player takes what a reward box offers, then closes the greeting with its cross.
        BaseUIPanel* panels = BaseUIPanel::Instance();
        if (RewardPanel* box = RewardPanel::Instance(); box && panels->IsPanelOpen(PanelId::RewardPanel)) {
            test::CollectReward(driver, box);
        } else if (platform::Transform* close = CloseButtonOf(root->transform())) {
            driver.Click(close->gameObject());
        } else {
            driver.Back();
        }
    }
    EXPECT_TRUE(SelectLevelPanel::Instance()->CatchesInput()) << "the map never took taps again";
    std::string order;
    for (PanelId id : shown) order += std::string(EnumName(id)) + " ";
    SCOPED_TRACE(order);
    // Every greeting of the day came, the calendar and the festival's offer among them.
    for (PanelId expected : {PanelId::FreeGold2Panel, PanelId::SignPanel, PanelId::FestivalPanel})
        EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << EnumName(expected);
    EXPECT_GE(shown.size(), 4u);
}

// The New Year pack bought from its greeting: the store confirms, the goods show and fly to the
// counters, and only when the flight has landed does the map take taps again.
TEST_F(ArrivalGreetings, APurchaseFliesItsGoodsHomeBeforeTheChainGoesOn) {
    PlayerAt(41);
    platform::Prefs::SetInt("isFirstOpenSign", 1);
    platform::Prefs::SetString("freeGold2GetCount", "1;0;0;0;0;0;0;0");
    platform::Prefs::SetInt("seasonCount", 2);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 40, Frame));
    BaseUIPanel* panels = nullptr;
    auto greeting = [&](PanelId id) {
        panels = BaseUIPanel::Instance();
        return panels && panels->IsPanelOpen(id);
    };
    // The other greetings of the day go first.
    for (int i = 0; i < 20 && !greeting(PanelId::FestivalPanel); ++i) {
        app.RunFor(1.5, Frame);
        if (!greeting(PanelId::FestivalPanel)) driver.Back();
    }
    ASSERT_TRUE(greeting(PanelId::FestivalPanel));
    app.RunFor(0.5, Frame);
    platform::Transform* buy = nullptr;
    for (auto& [id, root] : panels->OpenPanels())
        if (id == PanelId::FestivalPanel) buy = root->transform()->Find("bg/btn_buy");
    ASSERT_TRUE(buy && driver.Click(buy->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return RewardPanel::Instance() != nullptr; }, 5, Frame)) << "the store never confirmed";
    const int gold = PlayerDataManager::Instance()->CurGold();
    app.RunFor(3, Frame);
    ASSERT_TRUE(test::CollectReward(driver, RewardPanel::Instance()));
    ASSERT_TRUE(app.RunUntil([&] { return panels->IsPanelOpen(PanelId::ActionsPanel); }, 1, Frame)) << "nothing flew";
    platform::Transform* counter = NewSelectLevelPanel::Instance()->transform()->Find("TopUI/top/gold/Text");
    ASSERT_NE(counter, nullptr);
    while (panels->IsPanelOpen(PanelId::ActionsPanel)) {
        EXPECT_FALSE(SelectLevelPanel::Instance()->CatchesInput()) << "the map took taps under the flight";
        app.Step(Frame);
    }
    app.RunFor(1, Frame);
    EXPECT_EQ(counter->gameObject()->GetComponent<platform::Text>()->text(), std::to_string(gold));
    EXPECT_TRUE(SelectLevelPanel::Instance()->CatchesInput());
}

}  // namespace
}  // namespace Pellora
