// The gift bubble: kind and size from its parameter, and what its reveal hands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/board/BoardScene.h"
#include "game/board/Blocker_GiftBubble.h"
#include "game/board/BubbleGrid.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/fx/Material.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace Pellora {
namespace {
using Testing::BoardScene;
using Testing::MakeLevel;

class GiftLogic : public Testing::RecordingLogic {
public:
    std::vector<GiftType> handed;
    std::vector<std::vector<platform::Ref<Bubble>>> rings;
    const BubbleGrid* grid = nullptr;
    int bottom = 0;
    void GiftFallCallBackFun(GiftType type, Blocker_GiftBubble*) override { handed.push_back(type); }
    const BubbleGrid* LevelGrid() const override { return grid; }
    int BottomRow() const override { return bottom; }
    void DestroyTiles_Customize(const std::vector<platform::Ref<Bubble>>& tiles, int, const std::vector<float>*, bool,
                                bool, bool, bool, ColorType, bool, bool, GamePlayVFXType) override {
        rings.push_back(tiles);
    }
};

struct GiftScene {
    platform::TestApp app;
    BoardScene scene;
    GiftLogic* logic = nullptr;
    GiftScene() {
        logic = platform::GameObject::Create("GiftLogic")->AddComponent<GiftLogic>();
        logic->fxPool = scene.factory->FxPool;
        scene.factory->GameLogic = platform::Ref<BoardLogic>(logic);
    }
    Blocker_GiftBubble* Make(int param) {
        Bubble* b = scene.factory->CreateBlockerBubble(BlockerType::Blocker_GiftBubble, 0, 0, 1);
        auto* gift = dynamic_cast<Blocker_GiftBubble*>(b);
        if (gift) {
            gift->GameLogic = platform::Ref<BoardLogic>(logic);
            gift->CustomInit(param);
        }
        return gift;
    }
};

// Parameter = kind * 10 + size; sizes 1 and 2 enlarge the body, others keep the template's.
TEST(GiftBubble, KindAndSizeFromTheParameter) {
    GiftScene s;
    struct Case {
        int param;
        GiftType kind;
        float scale;  // 0: the template's own
    } cases[] = {
        {21, GiftType::Gift_BoosterLight, 0.54f},
        {60, GiftType::Gift_Empty, 0},
        {2, GiftType::Gift_GuidePet, 0.89f},
        {113, GiftType::Gift_RewardTicket, 0},
        {999, GiftType::Gift_Empty, 0},  // no such kind: an empty gift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        Blocker_GiftBubble* gift = s.Make(c.param);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->curGiftType, c.kind);
        ASSERT_NE(gift->GiftObject(), nullptr);  // every kind has its visual
        const float expected = c.scale > 0 ? c.scale : gift->baseScale.x;
        EXPECT_NEAR(gift->main->localScale().x, expected, 1e-5);
        EXPECT_NEAR(gift->ResolveScale, expected * 1.79f, 1e-5);
        EXPECT_EQ(gift->main->childCount(), 1);  // the old gift object went
    }
}

// The pet asks for help at 0.65 speed; its reveal turns happy and hands the pet over after 0.4 s.
TEST(GiftBubble, PetBlinksAndIsHandedOver) {
    GiftScene s;
    Blocker_GiftBubble* gift = s.Make(0);
    ASSERT_NE(gift->PetAnimation(), nullptr);
    s.app.RunFor(0.3);
    EXPECT_EQ(gift->PetAnimation()->AnimationName(), "Help");
    EXPECT_NEAR(gift->PetAnimation()->timeScale, 0.65f, 1e-5);
    gift->ShowGiftAndFade();
    s.app.RunFor(0.3);
    EXPECT_TRUE(s.logic->handed.empty());
    EXPECT_EQ(gift->PetAnimation()->AnimationName(), "happy");
    s.app.RunFor(0.2);
    ASSERT_EQ(s.logic->handed.size(), 1u);
    EXPECT_EQ(s.logic->handed[0], GiftType::Gift_GuidePet);
    s.app.RunFor(1.0);
    EXPECT_FALSE(gift->gameObject()->activeSelf());  // back in its pool
}

// What the player sees of the pet: the blinks and the fade reach its sprite, it sways while it
// calls for help and hops once it is rescued.
TEST(GiftBubble, ThePetShowsItsAnimations) {
    GiftScene s;
    Blocker_GiftBubble* gift = s.Make(0);
    platform::Transform* pet = gift->GiftObject()->transform()->GetChild(0);
    auto* sprite = pet->GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    const float restY = pet->localPosition().y;
    s.app.RunFor(0.05);
    EXPECT_LT(sprite->color().a, 0.9f);  // blinking out
    s.app.RunFor(0.3);
    EXPECT_NEAR(sprite->color().a, 1, 1e-3);
    float sway = 0;
    for (int i = 0; i < 60; ++i) {
        s.app.Step(1.0 / 60);
        sway = std::max(sway, std::fabs(pet->localRotation()));
    }
    EXPECT_GT(sway, 5);

    gift->ShowGiftAndFade();
    s.app.RunFor(0.5);
    EXPECT_EQ(gift->PetAnimation()->AnimationName(), "happy");
    EXPECT_GT(pet->localPosition().y, restY + 0.1f);  // in the air
    EXPECT_NEAR(pet->localRotation(), 0, 1e-3);
    s.app.RunFor(0.25);
    EXPECT_LT(sprite->color().a, 0.5f);  // fading away
}

// Empty gifts and treasure boxes hand over after 0.2 s; every kind returns to its pool.
TEST(GiftBubble, PlainKindsHandOverAndGoBack) {
    for (int param : {60, 70, 80, 90}) {
        SCOPED_TRACE(param);
        GiftScene s;
        Blocker_GiftBubble* gift = s.Make(param);
        gift->ShowGiftAndFade();
        s.app.RunFor(0.1);
        EXPECT_TRUE(s.logic->handed.empty());
        s.app.RunFor(0.2);
        ASSERT_EQ(s.logic->handed.size(), 1u);
        EXPECT_FALSE(gift->gameObject()->activeSelf());
    }
}

// A prize blows the field away ring by ring from its cell, after 1.29 + 0.11 r seconds, and is
// handed over after 1.5 s; a gift whose visual has no icon is still handed over.
TEST(GiftBubble, PrizeRingsAndHandOver) {
    GiftScene s;
    s.scene.Build(MakeLevel({"r r r r r", "r r r r", "r r r r r"}, {ColorType::Red}), 1);
    s.logic->grid = s.scene.grid.get();
    s.logic->bottom = 2;
    Blocker_GiftBubble* gift = s.Make(100);
    gift->SetRow(1);
    gift->SetColumn(1);
    gift->ShowGiftAndFade();
    s.app.RunFor(1.28);
    EXPECT_TRUE(s.logic->rings.empty());
    s.app.RunFor(0.05);
    EXPECT_EQ(s.logic->rings.size(), 1u);  // radius 0 is the gift's own cell, which holds a bubble
    s.app.RunFor(0.25);
    ASSERT_EQ(s.logic->handed.size(), 1u);
    EXPECT_EQ(s.logic->handed[0], GiftType::Gift_RewardCoin);
    EXPECT_GE(s.logic->rings.size(), 2u);
    s.app.RunFor(1.0);
    EXPECT_FALSE(gift->gameObject()->activeSelf());

    GiftScene bare;
    Blocker_GiftBubble* noIcon = bare.Make(20);
    platform::Destroy(noIcon->GiftObject());
    bare.app.RunFor(0.05);
    noIcon->ShowGiftAndFade();
    bare.app.RunFor(0.3);
    ASSERT_EQ(bare.logic->handed.size(), 1u);
    EXPECT_EQ(bare.logic->handed[0], GiftType::Gift_BoosterLight);
}

// With the bottom row at 10 every radius 0..10 around the gift holds bubbles: eleven ring
// steps, the last 1.29 + 1.1 s after the reveal starts, before the gift leaves.
TEST(GiftBubble, RingsReachTheBottomRow) {
    GiftScene s;
    std::vector<std::string> rows;
    for (int r = 0; r < 12; ++r) rows.push_back(r % 2 ? "r r r r r r r r r r" : "r r r r r r r r r r r");
    s.scene.Build(MakeLevel(rows, {ColorType::Red}), 1);
    s.logic->grid = s.scene.grid.get();
    s.logic->bottom = 10;
    Blocker_GiftBubble* gift = s.Make(100);
    gift->SetRow(1);
    gift->SetColumn(1);
    gift->ShowGiftAndFade();
    s.app.RunFor(2.37);
    EXPECT_EQ(s.logic->rings.size(), 10u);
    s.app.RunFor(0.03);
    EXPECT_EQ(s.logic->rings.size(), 11u);
    s.app.RunFor(1.0);
    EXPECT_EQ(s.logic->rings.size(), 11u);
}

}  // namespace
}  // namespace Pellora
