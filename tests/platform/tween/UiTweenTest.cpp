// Tween shortcuts on UI and render components.
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/fx/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

// Starts shortcut tweens on images, sprites, groups, texts, rects and materials, steps the clock
// to a simple fraction of their length, and compares the components with the linear value at that
// moment. The last test covers targets that are destroyed or null.
TEST(UiTweens, ColourFadeAndFill) {
    TestApp app;
    GameObject* go = GameObject::Create("img");
    auto* image = go->AddComponent<Image>();
    image->SetColor({1, 0, 0, 1});
    image->SetFillAmount(0);
    DOFade(image, 0, 1).SetEase(Ease::Linear);
    // The goal itself is clamped, not just the result: halfway the fill is 0.5, whereas a tween
    // towards 2 would already have reached 1.
    DOFillAmount(image, 2, 1).SetEase(Ease::Linear);  // clamped to 1
    auto* sr = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    DOColor(sr, Color::black(), 1).SetEase(Ease::Linear);
    auto* group = GameObject::Create("group")->AddComponent<CanvasGroup>();
    // Starts from the group's full alpha, so halfway between 1 and 0.5 is 0.75.
    DOFade(group, 0.5f, 1).SetEase(Ease::Linear);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(image->color().r, 1);  // only the alpha moves
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(sr->color().g, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_TRUE(Tweens::IsTweening(image));
}

TEST(UiTweens, TextTypingAndCounting) {
    TestApp app;
    auto* label = GameObject::Create("label")->AddComponent<Text>();
    auto* score = GameObject::Create("score")->AddComponent<Text>();
    label->SetText("");
    // Two visible characters in 2 s, so one is shown after 1 s; the tag takes no time and is
    // closed at once.
    DOText(label, "<color=#ff0000>ab</color>", 2).SetEase(Ease::Linear);
    DOCounter(score, 0, 12000, 1).SetEase(Ease::Linear);
    app.Step(1.0);
    EXPECT_EQ(label->text(), "<color=#ff0000>a</color>");
    // The counter writes whole numbers with a separator between thousands.
    EXPECT_EQ(score->text(), "12,000");
}

TEST(UiTweens, RectTransformMoves) {
    TestApp app;
    GameObject* go = GameObject::Create("panel");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({100, 100});
    // Moves y alone; x is checked below to stay at 0.
    DOAnchorPosY(rt, 200, 1).SetEase(Ease::Linear);
    DOSizeDelta(rt, {300, 100}, 1).SetEase(Ease::Linear);
    app.Step(0.5);
    EXPECT_NEAR(rt->anchoredPosition().y, 100, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().x, 200, 1e-3f);
    app.Step(0.5);
    // Started once the move has reached 200, so that is the position the punch must return to.
    Tween punch = DOPunchAnchorPos(rt, {0, 50}, 0.5f);
    app.RunFor(1.0, 1.0 / 60);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_NEAR(rt->anchoredPosition().y, 200, 1e-3f);
}

TEST(UiTweens, MaterialFloatsAndDestroyedComponents) {
    TestApp app;
    auto mat = std::make_shared<Material>();
    mat->SetFloat("_Fade", 1);
    DOFloat(mat, 0, "_Fade", 1).SetEase(Ease::Linear);
    GameObject* go = GameObject::Create("img");
    auto* image = go->AddComponent<Image>();
    int calls = 0;
    // Counts updates and the kill together. The first step gives the single expected call; the
    // destroyed image adds none.
    DOColor(image, Color::black(), 1).OnUpdate([&] { ++calls; }).OnKill([&] { ++calls; });
    app.Step(0.5);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Fade"), 0.5f);
    DestroyImmediate(go);
    app.Step(0.5);
    EXPECT_EQ(calls, 1);
    mat.reset();  // a material that went away leaves the tween harmless
    app.Step(0.5);
    // The cast selects the overload for graphics, since a bare nullptr names no component type.
    EXPECT_FALSE(DOFade(static_cast<Graphic*>(nullptr), 0, 1).IsActive());
}
