// One world per App: what the first App made (objects, kept objects, systems, frame hooks, scene
// code, routines, delayed calls, scene events) is gone when the second starts.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {
// Lives outside both apps, so a Ticker leaking from the first would still be counted while the
// second runs.
int updates = 0;
struct Ticker : Component {
    void Update() override { ++updates; }
};
struct Marker : AppSystem {
    explicit Marker(App&) {}
};
}  // namespace

TEST(AppWorld, NothingOfTheFirstAppReachesTheSecond) {
    updates = 0;
    int hookRuns = 0, invokes = 0, loads = 0;
    Ref<GameObject> plain, kept;
    Engine* firstEngine = nullptr;
    {
        TestApp first;
        firstEngine = &first.engine();
        EXPECT_EQ(&Engine::Get(), firstEngine);
        // A Ref tests false once its object is gone, so both can be checked after the block
        // without touching a dead object.
        plain = Ref(GameObject::Create("plain"));
        plain->AddComponent<Ticker>();
        kept = Ref(GameObject::Create("kept"));
        kept->AddComponent<Ticker>();
        DontDestroyOnLoad(kept.get());
        // Due after 5 s while the first app steps only 0.1 s, so this call is still pending when
        // its app ends.
        kept->AddComponent<Ticker>()->Invoke("late", 5, [&] { ++invokes; });
        first.System<Marker>();
        first.AddHook(FramePhase::Tweens, [&] { ++hookRuns; });
        SceneManager::Register("OnlyFirst", [](Scene&) { GameObject::Create("fromFirst"); });
        SceneManager::sceneLoaded().Add([&](Scene*) { ++loads; });
        first.Step(0.1);
        EXPECT_EQ(hookRuns, 1);
        EXPECT_GT(updates, 0);
    }
    EXPECT_FALSE(plain);
    EXPECT_FALSE(kept);

    TestApp second;
    EXPECT_EQ(&Engine::Get(), &second.engine());
    // The first app left this above 0; from here only a surviving Ticker could raise it.
    updates = 0;
    EXPECT_EQ(second.FindSystem<Marker>(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Ticker>(true).empty());
    EXPECT_EQ(GameObject::Find("kept"), nullptr);
    EXPECT_FALSE(SceneManager::IsRegistered("OnlyFirst"));
    EXPECT_EQ(Time::frameCount(), 0);
    // Runs past the 5 s due time, so a surviving delayed call would show in invokes.
    second.RunFor(10);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(invokes, 0);
    SceneManager::Register("Next");
    // A listener left in sceneLoaded would raise loads only when a scene really loads, hence this
    // load and the step after it.
    SceneManager::LoadScene("Next");
    second.Step(0.1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(GameObject::Find("fromFirst"), nullptr);
}
