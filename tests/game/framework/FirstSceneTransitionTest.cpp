// The loading effect over the first scene change: when the scene loads, and the app-open
// advertisement polls from the second launch on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ScriptedPorts.h"
#include "game/data/CoreStartup.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/LoadingVFX.h"
#include "game/framework/TransitionComponents.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Pellora {
namespace {

constexpr double kFrame = 0.05;

class FirstSceneTransition : public ::testing::Test {
protected:
    void SetUp() override {
        CoreStartup::Run();
        RegisterTransitionComponents();
        platform::SceneManager::Register("Target", [](platform::Scene&) {
            platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
        });
        loadedAt = -1;
        loadedHandler = platform::SceneManager::sceneLoaded().Add([this](platform::Scene* s) {
            if (s->name() == "Target") {
                loadedAt = platform::Time::timeAsDouble();
                ++loads;
            }
        });
        ads.available = [this] {
            ++polls;
            return adReadyFromPoll > 0 && polls >= adReadyFromPoll;
        };
        ads.show = [this](const std::string& reason, std::function<void()> closed, bool isForce) {
            shownAt = platform::Time::timeAsDouble();
            shownReason = reason;
            EXPECT_TRUE(isForce);
            adClosed = std::move(closed);
        };
        auto tpl = platform::Resources::LoadTemplate(LoadingVFX::TemplatePath);
        ASSERT_TRUE(tpl);
        effect = platform::Ref<LoadingVFX>(tpl->Instantiate()->GetComponent<LoadingVFX>());
        ASSERT_TRUE(effect);
    }
    void TearDown() override { platform::SceneManager::sceneLoaded().Remove(loadedHandler); }
    void Launch(int startTimes, bool adFree = false) {
        PlayerDataManager::Instance()->SetGameStartTimes(startTimes);
        PlayerDataManager::Instance()->SetIsRemoveAdsPlayer(adFree);
        effect->LoadScene("Target");
    }
    void RunTo(double t) { app.RunUntil([&] { return platform::Time::timeAsDouble() >= t - 1e-9; }, t + 1, kFrame); }

    platform::TestApp app;
    platform::Ref<LoadingVFX> effect;
    double loadedAt = -1, shownAt = -1;
    std::string shownReason;
    int polls = 0, loads = 0, loadedHandler = 0;
    int adReadyFromPoll = 0;  // 0: never
    std::function<void()> adClosed;
    test::ScriptedOpenAds ads;
    PortOverride<OpenAdPort> adsOverride{OpenAdPortSlot(), ads};
};

// The async load activates at the end of a frame or two after it was asked for.
#define EXPECT_LOADED_AT(at) EXPECT_NEAR(loadedAt, (at), 2.5 * kFrame)

TEST_F(FirstSceneTransition, FirstLaunchLoadsAfterTwoAndAHalfSecondsWithoutPolling) {
    Launch(1);
    EXPECT_EQ(effect->phase(), 1);
    EXPECT_FLOAT_EQ(effect->speed(), 1);
    RunTo(2.4);
    EXPECT_LT(loadedAt, 0);
    RunTo(3);
    EXPECT_LOADED_AT(2.5);
    EXPECT_EQ(polls, 0);
    EXPECT_LT(shownAt, 0);
    // The effect came over with the scene and closes over it, its logo fading out first.
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->phase(), 2);
    auto* logo = effect->transform()->Find("UI/Canvas/Logo")->gameObject()->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(logo, nullptr);
    RunTo(3.1);
    EXPECT_NEAR(logo->alpha(), 0, 0.01f);
}

// The dimming behind the logo comes with the effect and stays while the loading text is still
// readable: the text never stands bare over the new scene.
TEST_F(FirstSceneTransition, TheVeilLiftsTogetherWithTheLoadingText) {
    auto alphaOf = [&](const char* path) {
        return effect->transform()->Find(path)->gameObject()->GetComponent<platform::Graphic>()->color().a;
    };
    EXPECT_NEAR(alphaOf("UI/Canvas/veil"), 0, 0.01f) << "hidden until the effect opens";
    Launch(1);
    RunTo(0.5);
    const float dim = alphaOf("UI/Canvas/veil");
    EXPECT_GT(dim, 0.4f);
    RunTo(3.1);  // loaded at 2.5; the logo is gone, the text is still up
    ASSERT_TRUE(effect);
    EXPECT_GT(alphaOf("UI/Canvas/Text"), 0.5f);
    EXPECT_NEAR(alphaOf("UI/Canvas/veil"), dim, 0.01f);
    for (double t = 3.15; t < 3.8; t += 0.1) {
        RunTo(t);
        SCOPED_TRACE(t);
        // Both fade on the same clock: the veil holds the text's share of its dimming.
        EXPECT_NEAR(alphaOf("UI/Canvas/veil") / dim, alphaOf("UI/Canvas/Text") / 0.9f, 0.05f);
    }
    RunTo(4);
    EXPECT_NEAR(alphaOf("UI/Canvas/veil"), 0, 0.01f);
    EXPECT_NEAR(alphaOf("UI/Canvas/Text"), 0, 0.01f);
}

TEST_F(FirstSceneTransition, AnAdFreePlayerIsNeverShownTheAd) {
    adReadyFromPoll = 1;
    Launch(5, true);
    RunTo(3);
    EXPECT_LOADED_AT(2.5);
    EXPECT_EQ(polls, 0);
}

TEST_F(FirstSceneTransition, AnAdReadyAtTheFirstPollShowsThenTheSceneLoadsAfterItCloses) {
    adReadyFromPoll = 1;
    Launch(2);
    EXPECT_FLOAT_EQ(effect->speed(), 1.2f);
    RunTo(1.6);
    EXPECT_NEAR(shownAt, 1.5, 1.5 * kFrame);
    EXPECT_EQ(shownReason, "BackGame_logo");
    RunTo(10);
    EXPECT_LT(loadedAt, 0);  // the ad is still up
    EXPECT_EQ(polls, 1);     // later polls do nothing
    ASSERT_TRUE(adClosed);
    adClosed();
    RunTo(10.5);
    EXPECT_LOADED_AT(10.1);
}

TEST_F(FirstSceneTransition, WithoutAnAdTheSceneLoadsAtTheFourthPoll) {
    Launch(3);
    RunTo(5.9);
    EXPECT_LT(loadedAt, 0);
    RunTo(7);
    EXPECT_LOADED_AT(6.0);
    EXPECT_EQ(polls, 4);
    EXPECT_TRUE(app.log().Contains("kest开屏拉取到最后也没拉取到"));
}

TEST_F(FirstSceneTransition, AnAdReadyOnlyAtTheFourthPollStillWaitsForItsEnd) {
    adReadyFromPoll = 4;
    Launch(2);
    RunTo(7);
    EXPECT_NEAR(shownAt, 6.0, 1.5 * kFrame);
    EXPECT_LT(loadedAt, 0);
    adClosed();
    adClosed();  // an ad service that answers twice still loads the scene once
    RunTo(8);
    EXPECT_LOADED_AT(7.1);
    EXPECT_EQ(loads, 1);
}

TEST_F(FirstSceneTransition, TheEffectRemovesItselfAfterItsClose) {
    Launch(1);
    RunTo(3);
    ASSERT_TRUE(effect);
    // Played backwards 1.6 times as fast to its start, then 2.5 s more.
    RunTo(9);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace Pellora
