// The debug panel as a developer meets it after start-up: on the map its debug page applies the
// typed level, boosters, group, items and treasure-map zone and reloads the map; a level of -1
// closes it and still applies the rest; its bee-zone button starts a bee zone that the reloaded
// map shows; over a level its score page leaves the level playable. Drawn on both test phones.
#include <gtest/gtest.h>

#include <string>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/map/SelectLevelPanel.h"
#include "game/settings/DebugPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/app/StartUpSteps.h"

namespace Pellora {
namespace {

using test::Phone;

class DebugPanelFromStartUp : public test::PhoneStartUp {
protected:
    DebugPanel* OpenPanel() {
        BaseUIPanel::Instance()->LoadPref(PanelId::DebugPanel, false);
        app.RunFor(0.3, Frame);
        return DebugPanel::Instance();
    }
    platform::Transform* Page(const char* path) { return DebugPanel::Instance()->transform()->Find(std::string("bg/debug/") + path); }
    void Type(const char* field, const std::string& text) {
        Page(field)->gameObject()->GetComponent<platform::InputField>()->SetText(text);
    }
    void Choose(const char* selector, int option) { Page(selector)->gameObject()->GetComponent<platform::Dropdown>()->SetValue(option); }
    // The map after the panel's reload: the old map screen gone, a new one started.
    void BackOnTheMap(const platform::Ref<SelectLevelPanel>& before) {
        ASSERT_TRUE(RunUntil([&before] { return !before && SelectLevelPanel::Instance(); }, 10)) << "the map reloads";
        app.RunFor(0.5, Frame);
    }
};

TEST_P(DebugPanelFromStartUp, TheDebugPageAppliesItsFieldsAndReloadsTheMap) {
    pd()->SetCurUnlockLevel(20);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_TRUE(Page("")->gameObject()->activeInHierarchy()) << "the debug page on the map";
    Look("debug_page", DebugPanel::Instance()->transform());
    // A long selector opens as a list that scrolls.
    auto* seasonLevel = Page("seasonLevel")->gameObject()->GetComponent<platform::Dropdown>();
    Tap(Page("seasonLevel"));
    app.RunFor(0.2, Frame);
    ASSERT_TRUE(seasonLevel->IsExpanded());
    EXPECT_EQ(seasonLevel->OptionObjects().size(), seasonLevel->options.size());
    Look("debug_list", DebugPanel::Instance()->transform());
    seasonLevel->Hide();
    app.RunFor(0.1, Frame);
    Type("InputField", "37");
    Type("goods", "9");
    Type("group", "c");
    Choose("select_goods", 6);  // head fragments
    Type("suiPian1", "120");
    Choose("select_goods", 1);  // light fragments
    Type("suiPian1", "7");
    Choose("select_instanceZones", 3);  // the third treasure-map zone
    const platform::Ref<SelectLevelPanel> map(SelectLevelPanel::Instance());
    Tap(Page("btn_ok"));
    ASSERT_NO_FATAL_FAILURE(BackOnTheMap(map));
    EXPECT_EQ(pd()->CurUnlockLevel(), 37);
    EXPECT_EQ(pd()->OpenLevelStarCount(), 0);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(pd()->GetBoosterCount(static_cast<PropType>(b)), 9) << b;
    EXPECT_EQ(Common::UserGroup, "c");
    EXPECT_EQ(pd()->GetFragmentCount(PropType::Fragment_head), 120);
    EXPECT_EQ(pd()->GetFragmentCount(PropType::Fragment_light), 7);
    EXPECT_EQ(pd()->InstanceZones_treasureMap(), "TreasureMap2");
    EXPECT_NE(pd()->GetInstanceZoneTimeLimit(InstanceZoneId::TreasureMap2), "0") << "the zone runs";
}

// Level -1 with boosters typed: the panel closes, the boosters are set and the map reloads.
TEST_P(DebugPanelFromStartUp, LevelMinusOneClosesThePanelAndAppliesTheRest) {
    pd()->SetCurUnlockLevel(20);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_NE(OpenPanel(), nullptr);
    Type("InputField", "-1");
    Type("goods", "9");
    const platform::Ref<SelectLevelPanel> map(SelectLevelPanel::Instance());
    Tap(Page("btn_ok"));
    app.RunFor(Frame, Frame);
    EXPECT_EQ(DebugPanel::Instance(), nullptr) << "closed";
    ASSERT_NO_FATAL_FAILURE(BackOnTheMap(map));
    EXPECT_EQ(pd()->CurUnlockLevel(), 20);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Fire), 9);
}

// Below the bee zone's own level: the panel's button starts it, and the reloaded map shows its
// entry and announces it.
TEST_P(DebugPanelFromStartUp, StartBeeZoneNowStartsABeeZoneTheMapShows) {
    pd()->SetCurUnlockLevel(20);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    platform::Transform* entry = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->gameObject()->activeSelf()) << "no bee zone yet";
    ASSERT_EQ(pd()->GetInstanceZoneTimeLimit(InstanceZoneId::Bee), "0");
    ASSERT_NE(OpenPanel(), nullptr);
    const platform::Ref<SelectLevelPanel> map(SelectLevelPanel::Instance());
    Tap(Page("btn_activity"));
    ASSERT_NO_FATAL_FAILURE(BackOnTheMap(map));
    EXPECT_NE(pd()->GetInstanceZoneTimeLimit(InstanceZoneId::Bee), "0") << "started";
    entry = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones");
    EXPECT_TRUE(entry->gameObject()->activeSelf()) << "the map shows the bee zone";
    EXPECT_TRUE(RunUntil([] { return BaseUIPanel::Instance()->IsPanelOpen(PanelId::InstanceZonesPanel); }, 3))
        << "and announces it";
}

// Over a level: the score page, the level's controls free around it.
TEST_P(DebugPanelFromStartUp, OverALevelTheScorePageLeavesTheLevelPlayable) {
    pd()->SetCurUnlockLevel(20);
    pd()->SetCurSelectLevel(12);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_TRUE(test::StartLevelFromMap(app, driver, 12));
    // The start offer and banner go.
    for (int i = 0; i < 8 && !BaseUIPanel::Instance()->OpenPanels().empty(); ++i) {
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
    }
    app.RunFor(3, Frame);
    ASSERT_TRUE(BaseUIPanel::Instance()->OpenPanels().empty());
    BaseUIPanel::Instance()->LoadPref(PanelId::DebugPanel, false);
    app.RunFor(0.3, Frame);
    DebugPanel* panel = DebugPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->transform()->Find("bg/debug")->gameObject()->activeSelf());
    EXPECT_TRUE(panel->transform()->Find("bg/score")->gameObject()->activeSelf());
    EXPECT_FALSE(panel->gameObject()->GetComponent<platform::Image>()->enabled()) << "no backdrop over the level";
    platform::GameObject* booster = InGameBoosterButton::Find(PropType::Booster_Light) ? InGameBoosterButton::Find(PropType::Booster_Light)->gameObject() : nullptr;
    ASSERT_NE(booster, nullptr);
    EXPECT_TRUE(driver.IsTopmostAt(booster)) << "the booster bar takes taps beneath";
    Look("debug_score", panel->transform());
}

INSTANTIATE_TEST_SUITE_P(Phones, DebugPanelFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone),
                         [](const ::testing::TestParamInfo<Phone>& info) { return info.param.name; });

}  // namespace
}  // namespace Pellora
