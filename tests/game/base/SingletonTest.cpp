#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/ManagerSingleton.h"
#include "game/base/SceneSingleton.h"
#include "platform/app/TestApp.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"

namespace Pellora {
namespace {

std::vector<std::string> g_steps;

class CountingManager : public ManagerSingleton<CountingManager> {
public:
    void PreInit() override { g_steps.push_back("PreInit"); }
    void Init() override { g_steps.push_back("Init"); }
    void Destory() override {
        g_steps.push_back("Destory");
        ManagerSingleton::Destory();
    }
    using ManagerSingleton::Init;
};

class SelfAskingManager : public ManagerSingleton<SelfAskingManager> {
public:
    void PreInit() override { ManagerSingleton<SelfAskingManager>::Instance(); }
};

class SceneService : public SceneSingleton<SceneService> {
public:
    using SceneSingleton::Init;
    void Init() override { ++inits; }
    int inits = 0;
};

class ManagerSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { g_steps.clear(); }
    platform::TestApp app;
};

// Creation runs both set-up steps once, in order; Destory makes the next Instance a new one.
TEST_F(ManagerSingletonTest, StepsRunOncePerInstance) {
    CountingManager* first = CountingManager::Instance();
    EXPECT_EQ(CountingManager::Instance(), first);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"PreInit", "Init"}));

    first->Destory();
    EXPECT_FALSE(CountingManager::HasInstance());
    CountingManager::Instance();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"PreInit", "Init", "Destory", "PreInit", "Init"}));
}

// Release at quit: the quit request runs Destory once however often Init(true) was called, and
// Init(false) on a manager that never switched it on registers nothing.
TEST_F(ManagerSingletonTest, ReleaseAtQuit) {
    CountingManager::Instance()->Init(false);
    CountingManager::Instance()->Init(true);
    CountingManager::Instance()->Init(true);
    platform::Application::Quit();
    EXPECT_TRUE(platform::Application::quitRequested());
    EXPECT_FALSE(CountingManager::HasInstance());
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "Destory"), 1);
}

TEST_F(ManagerSingletonTest, ReleaseSwitchedOffAgainKeepsTheManager) {
    CountingManager::Instance()->Init(true);
    CountingManager::Instance()->Init(false);
    platform::Application::Quit();
    EXPECT_TRUE(CountingManager::HasInstance());
}

// An App's end counts as the end of the process: the next App starts without the manager.
TEST(ManagerSingletonLifetime, ForgottenWhenTheAppEnds) {
    {
        platform::TestApp app;
        CountingManager::Instance();
        EXPECT_TRUE(CountingManager::HasInstance());
    }
    EXPECT_FALSE(CountingManager::HasInstance());
}

// A manager that asks for itself while it is being set up is a start-up ordering fault.
TEST(ManagerSingletonDeathTest, AskingForItselfDuringSetUpFailsLoudly) {
#ifndef NDEBUG
    EXPECT_DEATH(SelfAskingManager::Instance(), "start-up order is wrong");
#else
    platform::LogCapture log;
    EXPECT_NE(SelfAskingManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("start-up order is wrong"));
#endif
}

class SceneSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SceneManager::Register("A");
        platform::SceneManager::Register("B");
        platform::SceneManager::LoadScene("A");
        app.Step(0.1);
    }
    void LoadAndStep(const char* scene) {
        platform::SceneManager::LoadScene(scene);
        app.Step(0.1);
    }
    platform::TestApp app;
};

TEST_F(SceneSingletonTest, FirstInstanceMakesAnObjectThatSurvivesSceneLoads) {
    SceneService* service = SceneService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->name, "SceneService");
    EXPECT_EQ(service->inits, 1);
    platform::Ref<SceneService> ref(service);
    LoadAndStep("B");
    ASSERT_TRUE(ref);
    EXPECT_EQ(SceneService::Instance(), ref.get());
    EXPECT_EQ(ref->inits, 1);
}

// A second component in a scene is left alone: not the instance, no Init; when it dies with its
// scene the service stays.
TEST_F(SceneSingletonTest, DuplicateInASceneIsNotAdopted) {
    platform::Ref<SceneService> service(SceneService::Instance());
    auto* extra = platform::GameObject::Create("Extra")->AddComponent<SceneService>();
    EXPECT_EQ(extra->inits, 0);
    EXPECT_EQ(SceneService::Instance(), service.get());

    LoadAndStep("B");  // the duplicate dies with scene A
    ASSERT_TRUE(service);
    EXPECT_EQ(SceneService::Instance(), service.get());
    EXPECT_EQ(service->inits, 1);
}

// A duplicate that goes while another is still around must not unseat the service: the next
// Instance would find two components and replace both, the service's state with them.
TEST_F(SceneSingletonTest, ADuplicateGoingLeavesTheServiceInPlace) {
    platform::Ref<SceneService> service(SceneService::Instance());
    platform::GameObject::Create("Extra1")->AddComponent<SceneService>();
    auto* extra2 = platform::GameObject::Create("Extra2")->AddComponent<SceneService>();
    platform::DestroyImmediate(extra2->gameObject());
    EXPECT_EQ(SceneService::Instance(), service.get());
    app.Step(0.1);
    ASSERT_TRUE(service);
    EXPECT_EQ(SceneService::Instance(), service.get());
    EXPECT_EQ(service->inits, 1);
}

// Two components that nobody has adopted (the one that adopted itself is gone): the first
// Instance replaces both with a fresh object.
TEST_F(SceneSingletonTest, TwoUnadoptedComponentsAreReplaced) {
    auto* adopted = platform::GameObject::Create("A")->AddComponent<SceneService>();
    platform::Ref<SceneService> b(platform::GameObject::Create("B")->AddComponent<SceneService>());
    platform::Ref<SceneService> c(platform::GameObject::Create("C")->AddComponent<SceneService>());
    EXPECT_EQ(adopted->inits, 1);  // adopted itself in its creation step
    EXPECT_EQ(b->inits, 0);
    EXPECT_EQ(c->inits, 0);
    platform::DestroyImmediate(adopted->gameObject());

    platform::Ref<SceneService> fresh(SceneService::Instance());
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), b.get());
    EXPECT_NE(fresh.get(), c.get());
    EXPECT_EQ(fresh->inits, 1);
    app.Step(0.1);  // the two go at the end of the frame
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_EQ(SceneService::Instance(), fresh.get());
}

TEST_F(SceneSingletonTest, ReleasedServiceAnswersNothing) {
    SceneService::Instance()->ReleaseInstance();
    EXPECT_EQ(SceneService::Instance(), nullptr);
    EXPECT_TRUE(platform::FindObjectsOfType<SceneService>(true).empty());
}

TEST_F(SceneSingletonTest, ReleaseAtQuitDestroysTheObjectAtOnce) {
    platform::Ref<SceneService> service(SceneService::Instance());
    service->Init(true);
    service->Init(true);
    platform::Application::Quit();
    EXPECT_FALSE(service);
    EXPECT_EQ(SceneService::Instance(), nullptr);
}

}  // namespace
}  // namespace Pellora
