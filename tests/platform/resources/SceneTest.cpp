// Scenes from templates plus code, scene changes, objects kept across loads, templates.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"

using namespace platform;

namespace {
// Records what a template hands it, so a test can read back both the properties and the moment
// Awake ran. The count starts at -1 because 0 would be a real answer for a node without children,
// while -1 can only mean Awake has not run.
struct Tagged : Component {
    std::string label;
    int awakeSawChildren = -1;
    void Deserialize(const Properties& p) override {
        Component::Deserialize(p);
        label = p.GetString("label", label);
    }
    void Awake() override { awakeSawChildren = transform()->childCount(); }
};
}  // namespace

TEST(Scenes, KeptObjectSurvivesLoadOthersDoNot) {
    TestApp app;
    SceneManager::Register("Alpha", [](Scene&) { GameObject::Create("fromCode"); });
    auto* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    // Held by Ref because the load destroys one of the two, and a Ref then tests false where a raw
    // pointer would dangle.
    Ref<GameObject> rKept(kept), rLost(GameObject::Create("lost"));
    int loaded = 0;
    // The handler captures a local by reference, so the id is kept to remove it before the test
    // returns.
    auto id = SceneManager::sceneLoaded().Add([&](Scene* s) {
        if (s->name() == "Alpha") ++loaded;
    });
    SceneManager::LoadScene("Alpha");
    EXPECT_TRUE(rLost);  // loads happen at the end of the frame
    app.Step(0.1);
    EXPECT_TRUE(rKept);
    EXPECT_FALSE(rLost);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
    EXPECT_NE(GameObject::Find("fromCode"), nullptr);
    SceneManager::sceneLoaded().Remove(id);
}

TEST(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
    TestApp app;
    SceneManager::Register("Beta");
    auto op = SceneManager::LoadSceneAsync("Beta");
    // Set before the first Step, so the scene cannot become active before the checks below.
    op->allowSceneActivation = false;
    bool done = false;
    op->completed.Add([&](AsyncOperation*) { done = true; });
    app.Step(0.1);
    app.Step(0.1);
    // Progress rests at 0.9 while activation is held back; the last tenth comes with activation,
    // one Step after the flag is set.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    app.Step(0.1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(done);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
}

TEST(Scenes, LogoSceneTemplateBuilds) {
    TestApp app;
    // Nothing is registered under this name here, so the camera has to come from the scene's
    // template.
    SceneManager::LoadScene("Logo");
    app.Step(0.1);
    EXPECT_NE(GameObject::Find("Main Camera"), nullptr);
}

TEST(Templates, UnknownComponentIsReportedAndTheRestBuilds) {
    TestApp app;
    ComponentRegistry::Register<Tagged>("Tagged");
    // The unknown type stands before Tagged, so a build that gave up at the first bad component
    // would lose the label too.
    auto tpl = Template::Parse(R"({
        "name": "Panel",
        "components": [{"type": "NoSuchThing"}, {"type": "Tagged", "label": "hello"}],
        "children": [
            {"name": "bg", "components": [{"type": "Transform", "position": [1, 2, 0]}],
             "children": [{"name": "btn_close", "active": false}]},
            {"name": "title"}
        ]})",
                               "test");
    ASSERT_TRUE(tpl);
    GameObject* go = tpl->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(app.log().Contains("NoSuchThing"));
    auto* t = go->GetComponent<Tagged>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->label, "hello");
    // The two are bg and title; btn_close is a grandchild and does not count.
    EXPECT_EQ(t->awakeSawChildren, 2);  // Awake runs once the whole tree exists
    // The path is followed by name through bg, and it reaches btn_close although that object is
    // inactive.
    Transform* btn = go->transform()->Find("bg/btn_close");
    ASSERT_NE(btn, nullptr);
    EXPECT_FALSE(btn->gameObject()->activeSelf());
    EXPECT_EQ(go->transform()->Find("bg")->localPosition(), Vector3(1, 2, 0));
}

TEST(Templates, BrokenTextIsADiagnosticNotACrash) {
    TestApp app;
    EXPECT_EQ(Template::Parse("{not json", "broken"), nullptr);
    app.ExpectMissing("Prefabs/DoesNotExist");
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/DoesNotExist"), nullptr);
    EXPECT_EQ(Resources::LoadText("../etc/passwd"), std::nullopt);
    // A lower bound: each of the three failed loads above has to leave its trace in the log.
    EXPECT_GE(app.log().Count(LogLevel::Warning), 3);
}
