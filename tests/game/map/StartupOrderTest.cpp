// The start-up object: the services come up in their fixed order, and the camera is sized from
// the bubble and the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapTestSupport.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/AudioController.h"
#include "game/map/InitManager.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/LocalNotificationManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/SdkCall.h"
#include "platform/core/NodeLookup.h"

namespace Pellora {
namespace {

class StartupOrder : public test::MapTest {};

// The order as one list: each step's name, then the SDK calls it made (set-up calls only).
TEST_F(StartupOrder, ServicesStartInTheirFixedOrder) {
    std::vector<std::string> seen;
    size_t logged = 0;
    auto flush = [&] {
        const auto& all = sdk.calls.All();
        for (; logged < all.size(); ++logged) {
            const platform::SdkCall& c = all[logged];
            if (c.method == "Init" || c.method == "Initialize" || c.method == "CancelAll" || c.method == "ActivateApp")
                seen.push_back(c.sdk + "." + c.method);
        }
    };
    int handler = InitManager::StepStarted().Add([&](std::string_view step) {
        flush();
        seen.push_back("> " + std::string(step));
    });
    platform::SceneManager::LoadScene("Logo");
    Advance(0.1);  // the social SDK answers its set-up on a later frame
    flush();
    InitManager::StepStarted().Remove(handler);

    // The logo panel's copy of the settings reports through analytics when the scene is made,
    // which sets the analytics hub up before the start-up object's first step.
    std::vector<std::string> expected{
        "EventAnalytics.Init",
        "> LocalSettings", "> PlayerData", "> IpResolution", "> Audio", "> Analytics",
        "> Notifications", "Notifications.Init", "Notifications.CancelAll",
        "> AdServices", "Ads.Initialize", "Store.Initialize",  // the store learns every product
        "> Attribution", "Attribution2.Init", "Attribution.Init",
        "> Social", "Social.Init", "Social.ActivateApp"};
    EXPECT_EQ(seen, expected);

    EXPECT_EQ(platform::Application::targetFrameRate(), InitManager::FrameRate);
    EXPECT_TRUE(PlayerDataManager::Instance()->ReleaseOnQuit());
    EXPECT_TRUE(AnalyticsServerManager::Instance()->ReleaseOnQuit());
    EXPECT_TRUE(LocalNotificationManager::Instance()->ReleaseOnQuit());
    EXPECT_TRUE(AdServerManager::Instance()->ReleaseOnQuit());
    ASSERT_NE(AudioController::Instance(), nullptr);
    EXPECT_TRUE(AudioController::Instance()->ReleaseOnQuit());
}

// A social SDK that is already up only hears the app activation.
TEST_F(StartupOrder, AnInitialisedSocialSdkIsOnlyActivated) {
    sdk.social.Init();
    app.Step(1.0 / 60.0);
    sdk.calls.Clear();
    platform::OptionalLookup bare;  // no bubble to size the camera by: this start-up has no scene
    platform::GameObject::Create("InitManager")->AddComponent<InitManager>();
    app.Step(1.0 / 60.0);
    EXPECT_EQ(sdk.calls.Count("Social", "Init"), 0);
    EXPECT_EQ(sdk.calls.Count("Social", "ActivateApp"), 1);
}

// Camera size = bubble width x 1.024 x 11.5 x max(1.7774886, height / width) x 0.5: a taller
// screen than the reference grows it, a wider one keeps the reference's.
TEST(StartupCamera, SizeFollowsTheBubbleAndTheAspect) {
    struct Case { int width, height; float expected; };
    for (Case c : {Case{1080, 1920, 1 * 1.024f * 11.5f * 1.7777778f * 0.5f}, Case{1080, 2340, 1 * 1.024f * 11.5f * 2.1666667f * 0.5f},
                   Case{1536, 2048, 1 * 1.024f * 11.5f * 1.7774886f * 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        platform::TestApp::Settings s;
        s.width = c.width;
        s.height = c.height;
        platform::TestApp app(s);
        auto* cam = platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
        auto* go = platform::GameObject::Create("InitManager");
        auto* ball = platform::GameObject::Create("BaseBall");
        ball->transform()->SetParent(go->transform(), false);
        auto* main = platform::GameObject::Create("main");
        main->transform()->SetParent(ball->transform(), false);
        main->transform()->SetLocalScale({0.37f, 0.37f, 1});
        main->AddComponent<platform::SpriteRenderer>()->SetSprite(platform::Sprite::Load("Bubbles/Color_Blue"));
        go->AddComponent<InitManager>();
        EXPECT_NEAR(Common::CameraSize, c.expected, 0.01f);
        EXPECT_NEAR(cam->orthographicSize(), c.expected, 0.01f);
    }
}

}  // namespace
}  // namespace Pellora
