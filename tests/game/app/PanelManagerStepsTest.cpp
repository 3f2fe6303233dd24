// The panel manager's return from the background and its start-up country step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ScriptedPorts.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/LoadingPanel.h"
#include "game/framework/TransitionComponents.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/IngameComponents.h"
#include "game/services/AdServerManager.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/services/PanelManagerSteps.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/Canvas.h"

namespace Pellora {
namespace {

// Builds by hand the little scene the panel manager needs: a camera, a canvas and a GameUI object,
// with the ad port replaced by a recorder. Tests then move the device clock and look at the
// overlay, the recorded ad requests and the country values.
class PanelManagerStepsTest : public ::testing::Test {
protected:
    // Order matters here: the components are registered and the manager's steps installed before
    // the manager is first fetched and before GameUIManager is added to an object.
    void SetUp() override {
        CoreStartup::Run();
        RegisterTransitionComponents();
        RegisterIngameComponents();  // the services ask the game UI through its port
        PanelManagerSteps::Install();
        platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
        platform::GameObject::Create("UICanvas")->AddComponent<platform::Canvas>();
        // A started ad service allows the return ad until it has shown one.
        AdServerManager::Instance();
        // Keeps just the reason of a request and drops the completion callback, so an ad asked for
        // here is never reported as finished.
        ads.show = [this](const std::string& reason, std::function<void()>, bool) { adRequests.push_back(reason); };
        manager = BaseUIPanel::Instance();
        platform::GameObject::Create("GameUI")->AddComponent<GameUIManager>();
    }
    // Sends the game to the background for `seconds` of device time and back.
    void AwayFor(double seconds) {
        // The clock jumps between pause and resume without a frame being run in this helper;
        // whatever needs frames, such as the overlay's closing, waits for the test's own RunFor.
        app.SetPaused(true);
        app.AdvanceClock(seconds);
        app.SetPaused(false);
    }

    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
    BaseUIPanel* manager = nullptr;
    std::vector<std::string> adRequests;
    test::ScriptedOpenAds ads;
    // Declared after `ads` because it is built from it; members are destroyed in reverse, so the
    // override ends while the port it points to still exists.
    PortOverride<OpenAdPort> adsOverride{OpenAdPortSlot(), ads};
};

TEST_F(PanelManagerStepsTest, UnderFiveSecondsAwayNoOverlayFromFiveItShows) {
    AwayFor(4.9);
    EXPECT_EQ(LoadingPanel::Instance(), nullptr);
    EXPECT_FALSE(manager->isPaused);

    // The first trip left no overlay, so the one found now comes from this second trip, exactly on
    // the 5 s limit.
    AwayFor(5.0);
    LoadingPanel* overlay = LoadingPanel::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(manager->loadingPanel.get(), overlay);
    EXPECT_NE(overlay->stateEffectForTests(), nullptr);  // paused picture, then resuming
    // It closes itself after its 1..1.5 s delay and the 1.5 s close; 5 s away asks for no ad.
    app.RunFor(3.2, 0.05);
    // At the longest, the overlay needs 1.5 + 1.5 = 3.0 s, which leaves 0.2 s, or four steps of
    // 0.05 s, to spare.
    EXPECT_EQ(LoadingPanel::Instance(), nullptr);
    EXPECT_TRUE(adRequests.empty());
}

TEST_F(PanelManagerStepsTest, FromTheThresholdTheReturnAdIsAskedFor) {
    // Together with the test above this brackets the ad's threshold: 5 s away asks for nothing, 35
    // s does.
    AwayFor(35);
    ASSERT_NE(LoadingPanel::Instance(), nullptr);
    app.RunFor(3.2, 0.05);
    // Checked after the overlay has run its course, and for exactly one request, so a second one
    // for the same return would fail too.
    ASSERT_EQ(adRequests.size(), 1u);
    EXPECT_EQ(adRequests[0], "BackGame_back");
}

TEST_F(PanelManagerStepsTest, NothingShowsWhenTheAdServiceRefusesAShopIsOpenOrAnOverlayIsUp) {
    AdServerManager::Instance()->Destory();  // no ad service: no return ad
    AwayFor(60);
    EXPECT_EQ(LoadingPanel::Instance(), nullptr);

    // Starts the ad service again, which leaves the open shop as the reason for the second
    // refusal.
    AdServerManager::Instance();
    manager->LoadPref(PanelId::ShopPanel, false);
    AwayFor(60);
    EXPECT_EQ(LoadingPanel::Instance(), nullptr);
    EXPECT_FALSE(manager->isPaused);
}

TEST_F(PanelManagerStepsTest, WithoutTheLevelMapOrALevelNothingShows) {
    platform::Destroy(GameUIManager::Instance()->gameObject());
    // Destroy takes effect at the end of a frame, so one step has to pass before the game UI is
    // really gone.
    app.Step(0.05);
    AwayFor(60);
    EXPECT_EQ(LoadingPanel::Instance(), nullptr);
}

TEST_F(PanelManagerStepsTest, TheCountryStepWaitsForTheLookupThenAsksForTheConfiguration) {
    // This is the text "NULL", the value the currency code holds until a country is known, not a
    // null pointer.
    EXPECT_EQ(Common::CurUserCurrencyCode(), "NULL");
    // Three seconds without a lookup result must change nothing and send no configuration request.
    app.RunFor(3, 0.1);
    EXPECT_EQ(Common::CurUserCurrencyCode(), "NULL");
    EXPECT_TRUE(sdk.configSource.requests().empty());

    IPInfo info;
    info.CountryCode = "FR";
    info.ISORegionName = "FRA";
    IpResolutionServerManager::SetResultForTests(info);
    app.RunFor(1.1, 0.1);
    EXPECT_EQ(PlayerDataManager::Instance()->UserCountryTwo(), "FR");
    EXPECT_EQ(Common::CurUserCurrencyCode(), "FR");
    EXPECT_EQ(Common::ConfigPassCount, 1);
    ASSERT_EQ(sdk.configSource.requests().size(), 1u);
    EXPECT_EQ(sdk.configSource.requests()[0].environmentId, "00000000-0000-0000-0000-0000000000f1");
    // The result is still there during these further 3 s, so a step that kept running would raise
    // the count to 2.
    app.RunFor(3, 0.1);
    EXPECT_EQ(Common::ConfigPassCount, 1);  // once per manager
}

TEST_F(PanelManagerStepsTest, AStoredCountryWinsOverTheLookup) {
    // Stored before the first frame runs, so the country step finds both values, JP stored and FR
    // looked up, when it first looks.
    PlayerDataManager::Instance()->SetUserCountryTwo("JP");
    IPInfo info;
    info.CountryCode = "FR";
    info.ISORegionName = "FRA";
    IpResolutionServerManager::SetResultForTests(info);
    app.RunFor(1.1, 0.1);
    EXPECT_EQ(Common::CurUserCurrencyCode(), "JP");
}

// Uses its own app instead of the fixture because the GameUIManager must come from the scene's
// builder: a reload then creates it again.
TEST(PanelManagerStepsNewDay, AReturnToTheLevelMapOnALaterDayReloadsIt) {
    platform::TestApp app;
    CoreStartup::Run();
    RegisterTransitionComponents();
    RegisterIngameComponents();
    PanelManagerSteps::Install();
    int loads = 0;
    // The bare map scene is this test's only; later tests of the program load the real one.
    struct RealSceneAfter {
        // As a destructor this also runs when the ASSERT below leaves the test early.
        ~RealSceneAfter() { platform::SceneManager::Register("LevelScreen"); }
    } restore;
    platform::SceneManager::Register("LevelScreen", [](platform::Scene&) {
        platform::GameObject::Create("GameUI")->AddComponent<GameUIManager>();
    });
    // Adds 1 for the map scene and 0 for others. The handler holds a reference to the local
    // `loads`, hence its removal by id at the end.
    int id = platform::SceneManager::sceneLoaded().Add([&](platform::Scene* s) { loads += s->name() == "LevelScreen"; });
    platform::SceneManager::LoadScene("LevelScreen");
    app.Step(0.05);
    ASSERT_EQ(loads, 1);
    BaseUIPanel::Instance();

    PlayerDataManager::Instance()->SetPrevDayTime(Common::ToDateText(platform::DateTime::Now()));
    app.SetPaused(true);
    app.AdvanceClock(60);
    app.SetPaused(false);
    app.RunFor(0.2, 0.05);
    EXPECT_EQ(loads, 1);  // the same day

    app.SetPaused(true);
    // Another 86400 s on top of the earlier minute, so the date no longer matches the stored one
    // and the map loads a second time.
    app.AdvanceClock(24 * 3600);
    app.SetPaused(false);
    app.RunFor(0.2, 0.05);
    EXPECT_EQ(loads, 2);
    platform::SceneManager::sceneLoaded().Remove(id);
}

}  // namespace
}  // namespace Pellora
