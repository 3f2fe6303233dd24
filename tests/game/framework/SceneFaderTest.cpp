// The scene fader of every later scene change, and the self-contained scene loader.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/ScriptedPorts.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/LocalSettings.h"
#include "game/framework/Loading.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/TransitionComponents.h"
#include "platform/core/NodeLookup.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Pellora {
namespace {

// Steps a test app through time and watches what the scene fader and the scene loader do. The
// fixture runs the startup code, registers the scene "Next" and an ad port that counts its calls,
// and puts a fader under a canvas. Its tests call ChangScene with a mode, then read the fader's
// active state, alpha and sibling index and the counters filled by the callbacks. The loader test
// uses no fixture: it builds its own app and scenes and follows one load through the intermediate
// scene.
class SceneFader : public ::testing::Test {
protected:
    void SetUp() override {
        CoreStartup::Run();
        RegisterTransitionComponents();
        platform::SceneManager::Register("Next");
        // An ad is reported as ready each time, so a count of zero later means that nobody asked,
        // not that there was nothing to show.
        ads.available = [this] {
            ++adPolls;
            return true;
        };
        // The callback captures the fixture, so its id is kept and TearDown removes it before the
        // fixture is gone.
        handler = platform::SceneManager::sceneLoaded().Add([this](platform::Scene* s) {
            if (s->name() == "Next") ++loads;
        });
        canvas = platform::GameObject::Create("UICanvas");
        canvas->AddComponent<platform::Canvas>();
        fader = platform::Ref<Loading>(Loading::Create(canvas->transform()));
        ASSERT_TRUE(fader);
        // With this sibling behind it in the order, InFront can hold only if ChangScene moves the
        // fader to the last place.
        platform::GameObject::Create("SomePanel", canvas->transform());  // opened after the fader
    }
    void TearDown() override { platform::SceneManager::sceneLoaded().Remove(handler); }
    // False both for a hidden fader and for a destroyed one, as the Ref tests false once its
    // object is gone. Alpha and InFront need a living fader.
    bool Shown() const { return fader && fader->gameObject()->activeSelf(); }
    float Alpha() const { return fader->fader()->alpha(); }
    bool InFront() const {
        return fader->transform()->GetSiblingIndex() == canvas->transform()->childCount() - 1;
    }

    platform::TestApp app;
    platform::GameObject* canvas = nullptr;
    platform::Ref<Loading> fader;
    test::ScriptedOpenAds ads;
    // Must stay below ads: members are built in the order of declaration and destroyed in reverse,
    // so the override never outlives the object it is given.
    PortOverride<OpenAdPort> adsOverride{OpenAdPortSlot(), ads};
    int adPolls = 0, loads = 0, handler = 0;
};

TEST_F(SceneFader, IsHiddenUntilAskedAndRightAfterTheLogoInHidesAtOnce) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Loading::Instance(), fader.get());
    Common::CurScene = SceneName::Logo;
    fader->ChangScene("in");
    EXPECT_FALSE(Shown());
}

TEST_F(SceneFader, InAndFastInFadeFromOpaqueThenHide) {
    struct Case {
        const char* mode;
        double delay, duration;
    };
    Common::CurScene = SceneName::LevelScreen;
    for (Case c : {Case{"in", 0.3, 0.5}, Case{"fastin", 0.2, 0.4}}) {
        SCOPED_TRACE(c.mode);
        fader->ChangScene(c.mode);
        EXPECT_TRUE(Shown());
        EXPECT_TRUE(InFront());
        // Checks three moments. For "in" they are 0.25 s, before the delay of 0.3 ends; 0.55 s,
        // halfway through the fade of 0.5; and 0.9 s, past its end at 0.8.
        app.RunFor(c.delay - 0.05, 0.05);
        EXPECT_FLOAT_EQ(Alpha(), 1);
        app.RunFor(c.duration / 2 + 0.05, 0.05);
        EXPECT_GT(Alpha(), 0);
        EXPECT_LT(Alpha(), 1);
        app.RunFor(c.duration / 2 + 0.1, 0.05);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(SceneFader, OutFadesToOpaqueThenLoadsTheSceneOnceWithoutAnAd) {
    fader->ChangScene("out", "Next");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(InFront());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // The two runs bracket the load: not yet at 0.45 s, done by 0.75 s.
    app.RunFor(0.45, 0.05);
    EXPECT_EQ(loads, 0);
    app.RunFor(0.3, 0.05);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(adPolls, 0);
    app.RunFor(1, 0.05);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(fader);  // it went with the old scene
}

TEST_F(SceneFader, OutWithoutASceneAndFastOutStayOpaque) {
    fader->ChangScene("out", "");
    app.RunFor(0.6, 0.05);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(loads, 0);

    // A new fade starts from clear at once, even though the last one left the fader opaque.
    fader->ChangScene("fastout");
    EXPECT_FLOAT_EQ(Alpha(), 0);
    app.RunFor(0.4, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    fader->ChangScene("sideways", "Next");  // any other mode changes nothing
    app.RunFor(1, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(loads, 0);
}

TEST(SceneLoaderFlow, GoesThroughTheIntermediateSceneToTheTarget) {
    platform::TestApp app;
    CoreStartup::Run();
    // Progress reads 1 while nothing is loading, the same as after a finished load.
    EXPECT_FLOAT_EQ(SceneLoader::GetLoadingProgress(), 1);
    auto withCanvas = [](const char* extra) {
        return [extra](platform::Scene&) {
            platform::GameObject::Create("Canvas")->AddComponent<platform::Canvas>();
            if (std::string(extra) == "callback") platform::GameObject::Create("cb")->AddComponent<LoaderCallback>();
        };
    };
    platform::SceneManager::Register("Loading", withCanvas("callback"));
    platform::SceneManager::Register("Game", withCanvas(""));
    platform::GameObject::Create("Canvas")->AddComponent<platform::Canvas>();
    int started = 0;
    int id = SceneLoader::LoadingStarted().Add([&](const void*, const void*) { ++started; });

    SceneLoader::LoadScene(SceneLoader::SceneId::Game, false, 0.2f, "Black");
    app.RunFor(0.15, 0.05);
    EXPECT_EQ(started, 0);  // still fading to black
    // Waits for the scene's name, with a limit, since the way through the intermediate scene has
    // no fixed length. The active scene may be null, hence the test of s.
    EXPECT_TRUE(app.RunUntil([] {
        auto* s = platform::SceneManager::GetActiveScene();
        return s && s->name() == "Game";
    }, 2));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(LocalSettings::Data()->inGameScene);
    EXPECT_FLOAT_EQ(SceneLoader::GetLoadingProgress(), 1);
    // The clear overlay of the arrival fades out and goes.
    EXPECT_NE(platform::GameObject::Find("Canvas/Loading Game Object"), nullptr);
    app.RunFor(0.5, 0.05);
    // From here to the end of the test a lookup may find nothing; the next line wants just that.
    platform::OptionalLookup gone;
    EXPECT_EQ(platform::GameObject::Find("Canvas/Loading Game Object"), nullptr);
    // The callback refers to the local counter, so it has to go before the test returns.
    SceneLoader::LoadingStarted().Remove(id);
}

}  // namespace
}  // namespace Pellora
