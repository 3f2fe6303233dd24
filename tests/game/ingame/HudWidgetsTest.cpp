// Small widgets of the level screen: the pooled score label, the colour-blind art swap and the
// sound that follows a particle effect's start.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "game/base/ObjectPool.h"
#include "game/framework/AudioController.h"
#include "game/board/ColorBlindController.h"
#include "game/ingame/FXSoundPlayer.h"
#include "game/ingame/GoalItem.h"
#include "game/board/ScoreText.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// The fixture adds nothing to HudTest: each test builds its own small object from components, lets
// it run or activates it, and reads the result from the text, sprite or sound. The order of
// building matters, as children and fields are in place before the widget is put to use. The
// colour-blind and sound settings are shared state, so a test sets them itself before the step
// that depends on them.
class HudWidgets : public test::HudTest {
protected:
};

// A label is back in its pool about textDuration + fadeDuration after it was enabled.
TEST_F(HudWidgets, AScoreLabelGoesBackToItsPoolAfterItsFade) {
    platform::GameObject* label = platform::GameObject::Create("ScoreLabel");
    // Nothing here assigns the label's scoreText and scoreTextBorder fields; the children carry
    // those names and are attached before ScoreText is added.
    for (const char* name : {"scoreText", "scoreTextBorder"}) {
        platform::GameObject* child = platform::GameObject::Create(name);
        child->AddComponent<platform::Text>();
        child->transform()->SetParent(label->transform(), false);
    }
    label->AddComponent<ScoreText>();
    label->SetActive(false);
    platform::GameObject* poolObject = platform::GameObject::Create("ScorePool");
    auto* pool = poolObject->AddComponent<ObjectPool>();
    pool->TemplateObject = platform::Ref<platform::GameObject>(label);
    platform::GameObject* shown = pool->GetObject();
    ASSERT_TRUE(shown);
    auto* text = shown->GetComponent<ScoreText>();
    ASSERT_TRUE(text);
    text->Initialize(1250);
    EXPECT_EQ(text->scoreText->text(), "1250");
    EXPECT_EQ(text->scoreTextBorder->text(), "1250");
    EXPECT_FLOAT_EQ(text->scoreText->color().a, 1);
    // The label is still out at 1.1 s and back by 1.3 s, which brackets the sum of its two
    // durations.
    Run(1.1);
    EXPECT_FALSE(pool->IsQueued(shown));
    Run(0.2);
    EXPECT_TRUE(pool->IsQueued(shown));
    // Taken again, it shows fully once more.
    platform::GameObject* again = pool->GetObject();
    // The pool hands out the returned object and not a new copy. Its text has been faded, so the
    // alpha of 1 below has to be restored on reuse.
    EXPECT_EQ(again, shown);
    app.Step(test::kFrame);
    EXPECT_FLOAT_EQ(again->GetComponent<ScoreText>()->scoreText->color().a, 1);
}

TEST_F(HudWidgets, ColourBlindArtFollowsTheSetting) {
    platform::Sprite* normalArt = platform::Sprite::Load("Bubbles/Color_Red");
    platform::Sprite* blindArt = platform::Sprite::Load("Bubbles/Mix_Red");
    platform::Sprite* otherArt = platform::Sprite::Load("Bubbles/Color_Blue");
    // Built inactive, so that the renderer and both sprites are set before the controller is first
    // enabled. It starts with blue, which is neither of the two arts, so a swap to either one
    // shows.
    auto make = [&] {
        platform::GameObject* go = platform::GameObject::Create("Bubble");
        go->SetActive(false);
        auto* sr = go->AddComponent<platform::SpriteRenderer>();
        sr->SetSprite(otherArt);
        auto* c = go->AddComponent<ColorBlindController>();
        c->TargetSR = platform::Ref<platform::SpriteRenderer>(sr);
        c->SpritesNormal = normalArt;
        c->SpritesBlind = blindArt;
        return go;
    };
    platform::GameObject* clear = make();
    Common::IsColorBlind = false;
    clear->SetActive(true);
    EXPECT_EQ(clear->GetComponent<platform::SpriteRenderer>()->sprite(), otherArt) << "kept while the setting is off";
    platform::GameObject* on = make();
    // The setting is changed before the activation, since that is when the controller picks its
    // art.
    Common::IsColorBlind = true;
    on->SetActive(true);
    EXPECT_EQ(on->GetComponent<platform::SpriteRenderer>()->sprite(), blindArt);
    // This reaches every live controller: the first bubble, which kept its blue until now, turns
    // to the normal art as well.
    ColorBlindController::ApplyToScene(false);
    EXPECT_EQ(on->GetComponent<platform::SpriteRenderer>()->sprite(), normalArt);
    EXPECT_EQ(clear->GetComponent<platform::SpriteRenderer>()->sprite(), normalArt);
}

TEST_F(HudWidgets, AnEffectSoundsEachTimeItStarts) {
    platform::GameObject* go = platform::GameObject::Create("Sparkle");
    auto* fx = go->AddComponent<platform::ParticleSystem>();
    go->AddComponent<FXSoundPlayer>()->FXSoundName = "sound_win";
    AudioController* audio = AudioController::Instance();
    ASSERT_TRUE(audio);
    fx->Play();
    Run(0.12);
    EXPECT_TRUE(audio->isSoundPlaying("sound_win"));
    // 0.82 s after the start the sound has ended, and the effect has not set it off again.
    Run(0.7);
    EXPECT_FALSE(audio->isSoundPlaying("sound_win")) << "a running effect sounds once";
    fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Time passes between Stop and Play, so that the effect is seen stopped and the next Play
    // counts as a new start.
    Run(0.1);
    fx->Play();
    Run(0.12);
    EXPECT_TRUE(audio->isSoundPlaying("sound_win")) << "a restart sounds again";
    // Lets the second sound run out; otherwise it could still be heard in the check made with
    // sound switched off.
    Run(0.7);
    pd()->SetIsSound(false);
    fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    Run(0.1);
    fx->Play();
    Run(0.12);
    EXPECT_FALSE(audio->isSoundPlaying("sound_win"));
    pd()->SetIsSound(true);
}

// A goal drawn small, as a template names it: its icon and its count as a plain number.
TEST_F(HudWidgets, AGoalItemShowsItsIconAndCount) {
    platform::GameObject* item = platform::GameObject::Create("Goal");
    // As with the score label, the children are named for the parts they play and are attached
    // before the component is added.
    platform::GameObject* icon = platform::GameObject::Create("bubbleImage");
    icon->AddComponent<platform::Image>();
    icon->transform()->SetParent(item->transform(), false);
    platform::GameObject* count = platform::GameObject::Create("amountText");
    // A placeholder, so that "1200" can only come from Initialize.
    count->AddComponent<platform::Text>()->SetText("?");
    count->transform()->SetParent(item->transform(), false);
    // Added by its registered name, not by its type. The cast gives null if that name yields no
    // GoalItem, and the assertion stops the test before the pointer is used.
    auto* goal = dynamic_cast<GoalItem*>(platform::ComponentRegistry::Add(item, "GoalItem"));
    ASSERT_NE(goal, nullptr) << "templates reach it by its name";
    platform::Sprite* blue = platform::Sprite::Load("Bubbles/Color_Blue");
    goal->Initialize(blue, 1200);
    EXPECT_EQ(icon->GetComponent<platform::Image>()->sprite(), blue);
    EXPECT_EQ(count->GetComponent<platform::Text>()->text(), "1200") << "a plain integer, no grouping";
}

}  // namespace
}  // namespace Pellora
