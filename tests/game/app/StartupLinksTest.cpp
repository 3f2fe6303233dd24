// The game's own start-up registration installs every port a lower folder declares for a higher
// one and subscribes every event a lower folder raises for one. Ports name themselves; the events
// are listed here.
#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "game/base/Port.h"
#include "game/data/PlayerDataManager.h"
#include "game/events/InstanceZonesManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"
#include "platform/core/NodeLookup.h"

namespace Pellora {
namespace {

struct Slot {
    const char* name;
    bool installed;
};

void ExpectInstalled(std::initializer_list<Slot> slots) {
    for (const Slot& s : slots) EXPECT_TRUE(s.installed) << s.name << " is not installed";
}

class StartupLinks : public ::testing::Test {
protected:
    StartupLinks() { RegisterGame(); }
    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
};

// Every port a lower folder declares registers itself; the start-up registration must install
// each one, or its calls fall to the null implementation.
TEST_F(StartupLinks, EveryPortIsInstalled) {
    for (const std::string& name : PortRegistry::Uninstalled()) ADD_FAILURE() << "port not installed: " << name;
}

TEST_F(StartupLinks, EveryEventOfALowerFolderHasItsListener) {
    ExpectInstalled({{"BaseUIPanel.Created", !BaseUIPanel::Created().Empty()},
                     {"BaseUIPanel.Destroying", !BaseUIPanel::Destroying().Empty()},
                     {"BaseUIPanel.PauseChanged", !BaseUIPanel::PauseChanged().Empty()},
                     {"PlayerDataManager.VersionUpgraded", !PlayerDataManager::VersionUpgraded().Empty()},
                     {"PlayerDataManager.StoreDamaged", !PlayerDataManager::StoreDamaged().Empty()},
                     {"PlayerDataManager.StoreNotSaving", !PlayerDataManager::StoreNotSaving().Empty()}});
}

// Each screen with a back-key fallback sets it when it wakes.
TEST_F(StartupLinks, EachScreenSetsItsBackKeyFallback) {
    int before = BaseUIPanel::ScreenBackKeyCount();
    platform::OptionalLookup bareScreens;  // the screens stand without their templates
    platform::GameObject::Create("SelectLevelPanel")->AddComponent<SelectLevelPanel>();
    platform::GameObject::Create("GameScreen")->AddComponent<GameScreen>();
    platform::GameObject::Create("InstanceZonesManager")->AddComponent<InstanceZonesManager>();
    EXPECT_EQ(BaseUIPanel::ScreenBackKeyCount(), before + 3);
}

// The version upgrade reaches the analytics hub as the "update" report with both versions; a
// first start upgrades from "0.0.0".
TEST_F(StartupLinks, AVersionUpgradeSendsTheUpdateReport) {
    platform::Application::SetIdentity("2.6.0", "Pellora", "com.pellora.bubble");
    platform::SceneManager::LoadScene("Logo");
    app.Step(1.0 / 60.0);
    ASSERT_TRUE(AnalyticsServerManager::Instance()->IsInited());
    PlayerDataManager::Instance();
    app.RunFor(2.5);
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "Track", "update"), 0) << "three seconds after the load";
    app.RunFor(1.0);

    ASSERT_EQ(sdk.calls.Count("EventAnalytics", "Track", "update"), 1);
    const platform::SdkCall* report = sdk.calls.Last("EventAnalytics", "Track", "update");
    ASSERT_EQ(report->props.size(), 2u);
    EXPECT_EQ(report->props[0].first, "update_before");
    EXPECT_EQ(report->props[0].second.ToText(), "0.0.0");
    EXPECT_EQ(report->props[1].first, "update_after");
    EXPECT_EQ(report->props[1].second.ToText(), "2.6.0");
    EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "update"), 1);
}

}  // namespace
}  // namespace Pellora
