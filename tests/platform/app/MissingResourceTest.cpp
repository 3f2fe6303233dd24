// A clip, sprite or template that the code asks for and that does not exist fails the test,
// unless the test named it as expected.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"

using namespace platform;

TEST(MissingResources, FailTheRunningTest) {
    TestApp app;
    EXPECT_NONFATAL_FAILURE(Sprite::Load("Tests/not_there_at_all"), "sprite 'Sprites/Tests/not_there_at_all'");
    EXPECT_NONFATAL_FAILURE(AudioClip::Load("nothing_here"), "audio clip 'nothing_here'");
    EXPECT_NONFATAL_FAILURE(Resources::LoadTemplate("Prefabs/Nowhere"), "template 'Prefabs/Nowhere'");
    app.ExpectMissing("Prefabs/Expected");
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Expected"), nullptr);
    EXPECT_EQ(app.missingResources().size(), 3u);
    // What exists passes quietly, and a probe that only asks whether something exists is fine.
    EXPECT_NE(AudioClip::Load("sound_click"), nullptr);
    EXPECT_EQ(Sprite::TryLoad("Tests/also_not_there"), nullptr);
    EXPECT_EQ(app.missingResources().size(), 3u);
}

// A node looked up by path from the scene that is not there at all fails the test too, and the error
// says how far the path got; a lookup made inside an OptionalLookup may miss.
TEST(MissingResources, ANodeLookedUpByPathIsNamedWithWhereThePathStops) {
    TestApp app;
    GameObject* canvas = GameObject::Create("UICanvas");
    GameObject::Create("GameUI", canvas->transform());
    EXPECT_NONFATAL_FAILURE(GameObject::Find("UICanvas/BottomBar/Content/PropA"),
                            "node 'UICanvas/BottomBar/Content/PropA' in scene");
    EXPECT_TRUE(app.log().Contains("where 'UICanvas' has no 'BottomBar'"));
    EXPECT_NONFATAL_FAILURE(GameObject::Find("Nowhere/At/All"), "which has no root 'Nowhere'");
    EXPECT_EQ(app.missingResources().size(), 2u);
    {
        OptionalLookup probe;
        EXPECT_EQ(GameObject::Find("UICanvas/Launcher"), nullptr);
    }
    EXPECT_NE(GameObject::Find("UICanvas/GameUI"), nullptr);
    canvas->transform()->Find("GameUI")->gameObject()->SetActive(false);
    EXPECT_EQ(GameObject::Find("UICanvas/GameUI"), nullptr);  // there, but switched off
    EXPECT_EQ(GameObject::Find("NoSuchName"), nullptr);  // a bare name is a search, not a path
    EXPECT_EQ(app.missingResources().size(), 2u);
}

// A path looked up below a node names the template that node was built from (a copy keeps it)
// and how far the path got; a node made in code is named by its own path.
TEST(MissingResources, APathBelowANodeNamesItsTemplate) {
    TestApp app;
    auto tpl = Template::Parse(R"({"name": "Panel", "children": [{"name": "bg", "children": [{"name": "btns"}]}]})",
                               "Prefabs/UI/Probe");
    GameObject* panel = tpl->Instantiate();
    Transform* bg = panel->transform()->Find("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_NONFATAL_FAILURE(bg->Find("btns/btn_cost"), "node 'btns/btn_cost' in template 'Prefabs/UI/Probe' below 'Panel/bg'");
    EXPECT_TRUE(app.log().Contains("where 'Panel/bg/btns' has no 'btn_cost'"));
    GameObject* copy = Instantiate(panel);
    EXPECT_NONFATAL_FAILURE(copy->transform()->Find("title"), "in template 'Prefabs/UI/Probe', where 'Panel(Clone)' has no 'title'");
    GameObject* made = GameObject::Create("root");
    GameObject::Create("bg", made->transform());
    EXPECT_NONFATAL_FAILURE(made->transform()->Find("bg/icon"), "node 'bg/icon' in object 'root', where 'root/bg' has no 'icon'");
    EXPECT_EQ(app.missingResources().size(), 3u);
    {
        OptionalLookup probe;
        EXPECT_EQ(bg->Find("btns/btn_cost"), nullptr);
    }
    EXPECT_NE(bg->Find("btns"), nullptr);
    EXPECT_EQ(app.missingResources().size(), 3u);
}
