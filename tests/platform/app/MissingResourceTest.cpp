// A clip, sprite or template that the code asks for and that does not exist fails the test,
// unless the test named it as expected.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/audio/AudioClip.h"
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
