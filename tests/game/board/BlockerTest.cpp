// The blocker catalogue and the blockers that change between turns, built from their own pools.
#include <gtest/gtest.h>

#include <cmath>

#include "game/base/KestUtils.h"
#include "game/board/BlockerCatalogue.h"
#include "game/board/BlockerKinds.h"
#include "game/board/BlockerVFX_Light.h"
#include "game/board/BoardScene.h"
#include "game/board/TurnBlockers.h"
#include "platform/app/TestApp.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"

namespace Pellora {
namespace {
using Testing::BoardScene;
using Testing::MakeLevel;

class ShotLogic : public Testing::RecordingLogic {
public:
    int shotChange = 0;
    void ChangeShotsByBlocker(int delta) override { shotChange += delta; }
};

// Every kind comes from its own pool as its kind, with a sprite of its own.
TEST(Blockers, EveryKindHasItsPoolAndSprite) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build(MakeLevel({"r r r"}, {ColorType::Red}), 1);
    for (const auto& m : Members<BlockerType>()) {
        SCOPED_TRACE(std::string(m.name));
        Bubble* b = scene.factory->CreateBlockerBubble(m.value, 0, 0, 1);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->blockerBubble, nullptr);
        EXPECT_EQ(b->blockerBubble->Type, m.value);
        EXPECT_EQ(b->Pool(), scene.factory->BubblePool->GetBlockerBubblePool(m.value));
        ASSERT_NE(b->defaultSprite, nullptr);
        EXPECT_FALSE(b->defaultSprite->missing());
        EXPECT_NE(b->defaultSprite->name(), "Placeholder_Blocker");
        b->Pool()->ReturnObject(b->gameObject());
    }
    for (const auto& e : app.log().Entries()) EXPECT_EQ(e.message.find("no class"), std::string::npos) << e.message;
}

// Stones, black holes and null fillers never go, whatever their flag says; a fence clears its own.
TEST(Blockers, WhichKindsCanBeDestroyed) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build(MakeLevel({"r"}, {ColorType::Red}), 1);
    struct Case {
        BlockerType type;
        bool destroyable;
    };
    const Case cases[] = {{BlockerType::Blocker_Stone, false},         {BlockerType::Blocker_BlackHole, false},
                          {BlockerType::Blocker_SwitchBlackHole, false}, {BlockerType::Blocker_Null, false},
                          {BlockerType::Blocker_FireBomb, true},          {BlockerType::Blocker_Cannon, true},
                          {BlockerType::Blocker_MaskHalf, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        Bubble* b = scene.factory->CreateBlockerBubble(c.type, 0, 0, 1);
        ASSERT_NE(b, nullptr);
        b->canBeDestroyed = true;
        EXPECT_EQ(b->CanBeDestroyed(), c.destroyable);
    }
    Bubble* fence = scene.factory->CreateBlockerBubble(BlockerType::Blocker_Fence, 0, 0, 1);
    fence->main->SetLocalRotation(25);
    fence->CustomInit(3);
    EXPECT_FALSE(fence->CanBeDestroyed());
    EXPECT_FLOAT_EQ(fence->main->localEulerAngles().z, 25);  // 3 keeps the sprite's rotation
    fence->CustomInit(1);
    EXPECT_FLOAT_EQ(fence->main->localEulerAngles().z, -60);
}

// A capped sound gets quieter per instance already playing, counting no more than the cap and
// never below silence.
TEST(Blockers, CappedVolume) {
    EXPECT_FLOAT_EQ(BlockerCatalogue::CappedVolume(0.7f, 0.15f, 0, 3), 0.7f);
    EXPECT_FLOAT_EQ(BlockerCatalogue::CappedVolume(0.7f, 0.15f, 2, 3), 0.4f);
    EXPECT_FLOAT_EQ(BlockerCatalogue::CappedVolume(0.7f, 0.15f, 4, 3), 0.25f);  // one of four was stopped
    EXPECT_FLOAT_EQ(BlockerCatalogue::CappedVolume(0.4f, 0.1f, 9, 3), 0.1f);
    EXPECT_FLOAT_EQ(BlockerCatalogue::CappedVolume(0.2f, 0.15f, 3, 3), 0.0f);   // clamped, not negative
    EXPECT_FLOAT_EQ(BlockerCatalogue::CappedVolume(1.1f, 0, 5, 2), 1.1f);       // no step: as given
    const BlockerBurst* mask = BlockerCatalogue::Removal(BlockerType::Blocker_MaskFull);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->cap, 3);
    EXPECT_FLOAT_EQ(mask->volumePerPlaying, 0.15f);
    EXPECT_EQ(BlockerCatalogue::Removal(BlockerType::Blocker_MaskHalf), mask);
    EXPECT_EQ(BlockerCatalogue::Removal(BlockerType::Blocker_Stone), nullptr);
    const BlockerBurst* bomb = BlockerCatalogue::Removal(BlockerType::Blocker_HorizontalBomb);
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->centreRow);
    EXPECT_EQ(bomb->extra, BlockerBurst::Extra::Shake);
}

// Arrows: 6 is fixed at up-left; a turning arrow takes a new direction every step.
TEST(Blockers, ArrowDirections) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build(MakeLevel({"Blocker_Arrow#6 Blocker_Arrow#1 Blocker_Arrow r"}, {ColorType::Red}), 5);
    auto* fixed = dynamic_cast<BlockerBubble_Arrow*>(scene.grid->GetBubble(0, 0, false));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->ParamA, 1);
    EXPECT_FLOAT_EQ(fixed->main->localEulerAngles().z, 30);
    EXPECT_NEAR(fixed->LastDir.x, std::cos(120 * 3.14159265f / 180), 1e-5);
    EXPECT_NEAR(fixed->LastDir.y, std::sin(120 * 3.14159265f / 180), 1e-5);
    EXPECT_TRUE(fixed->transform()->Find("main/static")->gameObject()->activeSelf());
    fixed->CustomUpdate(false);
    EXPECT_EQ(fixed->ParamA, 1);

    auto* turning = dynamic_cast<BlockerBubble_Arrow*>(scene.grid->GetBubble(0, 1, false));
    ASSERT_NE(turning, nullptr);
    EXPECT_EQ(turning->ParamA, 0);
    EXPECT_FALSE(turning->transform()->Find("main/static")->gameObject()->activeSelf());
    platform::Random::InitState(77);
    for (int i = 0; i < 60; ++i) {
        int before = turning->ParamA;
        turning->CustomUpdate(true);
        EXPECT_NE(turning->ParamA, before);
        EXPECT_FLOAT_EQ(turning->main->localEulerAngles().z, turning->Angle());
    }
    // Animated: the direction follows when the 0.3 s turn ends.
    turning->CustomUpdate(false);
    app.RunFor(0.4);
    EXPECT_NEAR(turning->LastDir.x, KestUtils::GetVectorByDegree(turning->Angle()).x, 1e-5);
}

// Censer 1 starts without smoke and smokes after one step; switching holes and lucky faces keep
// a pooled state for a parameter they do not know.
TEST(Blockers, StatesFromTheirParameter) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build(MakeLevel({"Blocker_Censer#1 Blocker_SwitchBlackHole#1 Blocker_LuckyUnlucky#2 r"}, {ColorType::Red}), 5);
    auto* censer = scene.grid->GetBubble(0, 0, false);
    auto* smoke = censer->transform()->Find("vfx/smoke")->gameObject()->GetComponent<platform::ParticleSystem>();
    EXPECT_EQ(censer->CurState, 1);
    EXPECT_FALSE(smoke->isEmitting());
    censer->CustomUpdate(true);
    EXPECT_EQ(censer->CurState, 0);
    EXPECT_TRUE(smoke->isEmitting());

    Bubble* hole = scene.grid->GetBubble(0, 1, false);
    EXPECT_EQ(hole->CurState, 1);
    EXPECT_TRUE(hole->mainRenderer->flipY());
    hole->CustomInit(3);
    EXPECT_EQ(hole->CurState, 1);
    hole->CustomUpdate(false);
    EXPECT_EQ(hole->CurState, 0);
    EXPECT_FALSE(hole->mainRenderer->flipY());

    Bubble* lucky = scene.grid->GetBubble(0, 2, false);
    EXPECT_EQ(lucky->CurState, 0);
    EXPECT_FLOAT_EQ(lucky->transform()->Find("main/on")->localScale().y, 0);
    lucky->CustomInit(3);
    EXPECT_EQ(lucky->CurState, 0);
    lucky->CustomUpdate(false);
    EXPECT_EQ(lucky->CurState, 1);
    app.RunFor(0.5);
    EXPECT_FLOAT_EQ(lucky->transform()->Find("main/on")->localScale().y, 1);
    EXPECT_FLOAT_EQ(lucky->transform()->Find("main/off")->localScale().y, 0);
}

// A lucky face popped gives a shot, an unlucky one takes one.
TEST(Blockers, LuckyFaceChangesTheShots) {
    platform::TestApp app;
    BoardScene scene;
    auto* logic = platform::GameObject::Create("ShotLogic")->AddComponent<ShotLogic>();
    scene.factory->GameLogic = platform::Ref<BoardLogic>(logic);
    logic->fxPool = scene.factory->FxPool;
    scene.Build(MakeLevel({"Blocker_LuckyUnlucky#1 Blocker_LuckyUnlucky#2 r"}, {ColorType::Red}), 5);
    scene.grid->GetBubble(0, 0, false)->ShowExplosionFx(logic->fxPool.get(), GamePlayVFXType::GamePlayVFX_Remove_Null);
    EXPECT_EQ(logic->shotChange, 1);
    scene.grid->GetBubble(0, 1, false)->ShowExplosionFx(logic->fxPool.get(), GamePlayVFXType::GamePlayVFX_Remove_Null);
    EXPECT_EQ(logic->shotChange, 0);
}

// Footballs: one with two lives becomes active without its aim showing; a kicked ball that was
// not burning spins with a real duration.
TEST(Blockers, Football) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build(MakeLevel({"Blocker_Football Blocker_Football#1 r"}, {ColorType::Red}), 5);
    auto* ball = dynamic_cast<BlockerBubble_Football*>(scene.grid->GetBubble(0, 0, false));
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(ball->IsBurning());
    EXPECT_TRUE(dynamic_cast<BlockerBubble_Football*>(scene.grid->GetBubble(0, 1, false))->IsBurning());
    ball->Life = 2;
    ball->CustomUpdate(true);
    EXPECT_EQ(ball->CurState, 1);
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(ball->transform()->Find("vfx/aim/arrow")->gameObject()->GetComponent<platform::SpriteRenderer>()->color().a, 0);
    ball->SetArrowDir(-90);
    EXPECT_NEAR(ball->LastDir.x, 1, 1e-5);
    platform::Random::InitState(3);
    for (int i = 0; i < 300; ++i) {
        float d = BlockerBubble_Football::KickedSpinDuration();
        EXPECT_GE(d, 0.5f);
        EXPECT_LE(d, 2.0f);
    }
}

// The beam: full strength down to 1 below the view centre, gone from 2.2; after Remove() it no
// longer follows.
TEST(Blockers, LightBeamFadesWithDistance) {
    platform::TestApp app;
    RegisterBoardComponents();
    auto tpl = platform::Resources::LoadTemplate("Prefabs/Board/Effects/BlockerVFX_Light");
    ASSERT_TRUE(tpl);
    auto* beam = tpl->Instantiate(nullptr)->GetComponent<BlockerVFX_Light>();
    ASSERT_NE(beam, nullptr);
    EXPECT_FLOAT_EQ(beam->Top->color().a, 0.4f);
    EXPECT_FLOAT_EQ(beam->VFX->localScale().x, 2);
    beam->transform()->SetPosition({0, -1.6f, 0});
    beam->Follow(0);
    EXPECT_FLOAT_EQ(beam->Top->color().a, 0.2f);
    EXPECT_FLOAT_EQ(beam->VFX->localScale().x, 1);
    beam->Follow(1.0f);  // 2.6 below: gone
    EXPECT_FLOAT_EQ(beam->Bottom->color().a, 0);
    EXPECT_LT(beam->Strength(0.5f), 0);  // near the centre the pulse drives it
    beam->Remove();
    app.RunFor(0.8);
    beam->Follow(-1.6f);
    EXPECT_FLOAT_EQ(beam->Top->color().a, 0);
    EXPECT_FLOAT_EQ(beam->VFX->localScale().x, 0);
}

}  // namespace
}  // namespace Pellora
