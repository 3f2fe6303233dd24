// A clip, sprite or template that the code asks for and that does not exist fails the test,
// unless the test named it as expected.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"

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
