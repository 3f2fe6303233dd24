// One world per App: what the first App made (objects, kept objects, systems, frame hooks, scene
// code, routines, delayed calls, scene events) is gone when the second starts. And the App's own
// systems are all made with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/fx/FxBehaviour.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/Sdk.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/UiDrawSource.h"

using namespace platform;

namespace {
// Shared by every Ticker, so the count must go back to 0 once the second App exists: the first
// App's step has already raised it, and only from 0 does a later rise show a surviving Ticker.
int updates = 0;
struct Ticker : Component {
    void Update() override { ++updates; }
};
struct Marker : AppSystem {
    explicit Marker(AppHost&) {}
};
}  // namespace

TEST(AppWorld, NothingOfTheFirstAppReachesTheSecond) {
    updates = 0;
    // These counters and the Refs below are declared outside the inner block because the callbacks
    // capture the counters by reference. A callback that outlived the first App would then still
    // count into a live variable, and the checks at the end would see it.
    int hookRuns = 0, invokes = 0, loads = 0;
    Ref<GameObject> plain, kept;
    Engine* firstEngine = nullptr;
    {
        TestApp first;
        firstEngine = &first.engine();
        EXPECT_EQ(&Engine::Get(), firstEngine);
        plain = Ref(GameObject::Create("plain"));
        plain->AddComponent<Ticker>();
        kept = Ref(GameObject::Create("kept"));
        kept->AddComponent<Ticker>();
        DontDestroyOnLoad(kept.get());
        // Due after 5 seconds, while the first App runs for only 0.1, so the call is still waiting
        // when that App ends.
        kept->AddComponent<Ticker>()->Invoke("late", 5, [&] { ++invokes; });
        first.System<Marker>();
        first.AddHook(FramePhase::Tweens, [&] { ++hookRuns; });
        SceneManager::Register("OnlyFirst", [](Scene&) { GameObject::Create("fromFirst"); });
        SceneManager::sceneLoaded().Add([&](Scene*) { ++loads; });
        first.Step(0.1);
        EXPECT_EQ(hookRuns, 1);
        EXPECT_GT(updates, 0);
    }
    // Both objects are gone with the App, even the one marked to survive scene loads.
    EXPECT_FALSE(plain);
    EXPECT_FALSE(kept);

    TestApp second;
    EXPECT_EQ(&Engine::Get(), &second.engine());
    updates = 0;
    EXPECT_EQ(second.FindSystem<Marker>(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Ticker>(true).empty());
    EXPECT_EQ(GameObject::Find("kept"), nullptr);
    EXPECT_FALSE(SceneManager::IsRegistered("OnlyFirst"));
    EXPECT_EQ(Time::frameCount(), 0);
    // Ten seconds go well past the 5-second delay, so a call carried over from the first App would
    // have fired by now.
    second.RunFor(10);
    EXPECT_EQ(updates, 0);
    // Still the single run from the first App's only step.
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(invokes, 0);
    SceneManager::Register("Next");
    // A real scene load is needed here: the first App's listener could raise loads only when a
    // scene is loaded.
    SceneManager::LoadScene("Next");
    second.Step(0.1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(GameObject::Find("fromFirst"), nullptr);
}

namespace {
// Both's callbacks and the phase hooks append to this one list, so it holds their order relative
// to each other.
std::vector<std::string> frame;
struct Both : Component {
    void Update() override { frame.push_back("update"); }
    void LateUpdate() override { frame.push_back("late update"); }
};
}  // namespace

// Every platform system is there before anything asks for one, so which code touches a system
// first cannot change the order of the frame hooks; the phases run in the order the frame states.
TEST(AppWorld, SystemsStartWithTheAppAndPhasesRunInTheFrameOrder) {
    TestApp app;
    EXPECT_NE(app.FindSystem<InputSystem>(), nullptr);
    EXPECT_NE(app.FindSystem<RenderSystem>(), nullptr);
    EXPECT_NE(app.FindSystem<EventSystem>(), nullptr);
    EXPECT_NE(app.FindSystem<AudioSystem>(), nullptr);
    EXPECT_NE(app.FindSystem<Sdk>(), nullptr);
    EXPECT_NE(app.FindSystem<FxSystem>(), nullptr);
    EXPECT_NE(app.FindSystem<TweenRunner>(), nullptr);
    EXPECT_NE(app.FindSystem<LayoutSystem>(), nullptr);
    EXPECT_NE(app.FindSystem<UiDrawSource>(), nullptr);

    frame.clear();
    GameObject::Create("both")->AddComponent<Both>();
    // Listed out of frame order on purpose, so the expected sequence can come only from the phases
    // and not from the order of registration.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::EndOfFrame, "end of frame"}, {FramePhase::Render, "render"}, {FramePhase::Layout, "layout"},
        {FramePhase::Tweens, "tweens"}, {FramePhase::AfterRoutines, "after routines"}, {FramePhase::Input, "input"}};
    for (auto [phase, name] : phases) app.AddHook(phase, [name] { frame.push_back(name); });
    app.Step(1.0 / 60);
    // Six hooks give nine entries: the one layout hook runs twice, before and after the late
    // update, and the component adds its two updates.
    EXPECT_EQ(frame, (std::vector<std::string>{"input", "update", "after routines", "tweens", "layout", "late update",
                                               "layout", "render", "end of frame"}));
}
