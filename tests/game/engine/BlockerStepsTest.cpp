// The blockers' end-of-turn steps: holes swallowing the shot, switching holes, cannons, discs,
// arrows, lucky faces and censers, with the times they hand to the resolve clock.
#include <gtest/gtest.h>

#include <set>

#include "EngineScene.h"
#include "game/board/BlockerVFX_Light.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/TurnBlockers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"

namespace Pellora::test {
namespace {

// The active effect objects whose name starts with `name`.
std::vector<platform::GameObject*> ActiveEffects(const std::string& name) {
    std::vector<platform::GameObject*> out;
    for (auto* ps : platform::FindObjectsOfType<platform::ParticleSystem>())
        if (ps->gameObject()->name.rfind(name, 0) == 0 && ps->gameObject()->activeInHierarchy())
            out.push_back(ps->gameObject());
    return out;
}

// The shot next to an open switching hole is swallowed (0.5 s), next to a closed one it stays;
// a plain hole always swallows.
TEST(BlockerSteps, HolesSwallowTheShotNextToThem) {
    struct Case {
        const char* hole;
        float wait;
    };
    for (Case c : {Case{"Blocker_SwitchBlackHole#1", 0.5f}, Case{"Blocker_SwitchBlackHole#2", 0},
                   Case{"Blocker_BlackHole", 0.5f}}) {
        SCOPED_TRACE(c.hole);
        platform::TestApp app;
        EngineScene scene;
        scene.Build({std::string(c.hole) + " r y b", "y b r y"});
        Bubble* shot = scene.At(0, 1);
        scene.logic->lastShotBubble = platform::Ref<Bubble>(shot);
        EXPECT_FLOAT_EQ(scene.logic->ResolveBlocker_BlackHole(), c.wait);
        app.RunFor(1.3);
        EXPECT_EQ(scene.At(0, 1) == nullptr, c.wait > 0);
        EXPECT_NE(scene.At(0, 0), nullptr);  // the hole stays
    }
}

// In a combo turn the first pass leaves the hole alone.
TEST(BlockerSteps, NoSwallowInAComboTurn) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"Blocker_BlackHole r y b", "y b r y"});
    scene.logic->lastShotBubble = platform::Ref<Bubble>(scene.At(0, 1));
    scene.logic->SetIsCombo(true);
    scene.logic->Resolve_OverReady(0.1f, false);
    app.RunFor(1.3);
    EXPECT_NE(scene.At(0, 1), nullptr);
}

// Every switching hole toggles 0.3 s after its step.
TEST(BlockerSteps, SwitchingHolesToggleLater) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"Blocker_SwitchBlackHole#1 r Blocker_SwitchBlackHole#2 y"});
    scene.logic->ResolveBlocker_SwitchBlackHole();
    app.RunFor(0.25);
    EXPECT_EQ(scene.At(0, 0)->CurState, 1);
    app.RunFor(0.1);
    EXPECT_EQ(scene.At(0, 0)->CurState, 0);
    EXPECT_EQ(scene.At(0, 2)->CurState, 1);
}

// A cannon with nothing below still fires: (8 - 0.79) x 0.08 s, a small burst, nothing hit.
TEST(BlockerSteps, CannonWithoutTarget) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r Blocker_Cannon r y"});
    scene.logic->top = 0;
    scene.logic->bottom = 0;
    EXPECT_NEAR(scene.logic->ResolveBlocker_Cannon(0), 0.5768f + 0.05f, 1e-5);
    app.RunFor(0.5);
    EXPECT_TRUE(ActiveEffects("GamePlayVFX_Bomb").empty());
    app.RunFor(0.1);
    auto bursts = ActiveEffects("GamePlayVFX_Bomb");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0]->transform()->localScale().x, 0.09f, 1e-5);
    EXPECT_NE(scene.At(0, 0), nullptr);
}

// Below a row shifted against the cannon's, two bubbles are hit at once; a cannon outside the
// visible rows does not fire.
TEST(BlockerSteps, CannonHitsWhatIsBelow) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r Blocker_Cannon r y", "y b r y", "r r r r"});
    scene.logic->top = 0;
    scene.logic->bottom = 2;
    GameLogic::CannonScan scan = scene.logic->ScanCannon(0, 1, scene.At(0, 1)->transform()->position().y, false);
    ASSERT_EQ(scan.targets.size(), 2u);
    EXPECT_EQ(scan.targets[0].get(), scene.At(1, 1));
    EXPECT_EQ(scan.targets[1].get(), scene.At(1, 0));
    float t = scene.logic->ResolveBlocker_Cannon(0);
    EXPECT_GT(t, 0.05f);
    EXPECT_LT(t, 0.5f);
    app.RunFor(1.0);
    EXPECT_EQ(scene.At(1, 0), nullptr);
    EXPECT_EQ(scene.At(1, 1), nullptr);
    EXPECT_NE(scene.At(1, 2), nullptr);

    scene.logic->top = 1;
    EXPECT_FLOAT_EQ(scene.logic->ResolveBlocker_Cannon(0.2f), 0.25f);
}

// A disc moves every bubble around it one place along its ring.
TEST(BlockerSteps, DiscTurnsItsRing) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r y b r", "y Blocker_Disc r y", "b r y b"});
    Bubble* disc = scene.At(1, 1);
    ASSERT_GE(disc->ChildrenBubbles.size(), 5u);
    std::map<Bubble*, std::pair<int, int>> before;
    std::set<std::pair<int, int>> cells;
    for (auto& k : disc->ChildrenBubbles) {
        before[k.get()] = {k->Row(), k->Column()};
        cells.insert({k->Row(), k->Column()});
    }
    EXPECT_FLOAT_EQ(scene.logic->ResolveBlocker_Disc(0.1f), 0.55f);
    app.RunFor(0.6);
    std::set<std::pair<int, int>> after;
    for (auto& [b, cell] : before) {
        std::pair<int, int> now{b->Row(), b->Column()};
        EXPECT_NE(now, cell);
        EXPECT_EQ(scene.At(now.first, now.second), b);
        after.insert(now);
    }
    EXPECT_EQ(after, cells);
}

// Arrows turn at once, only in the visible rows; lucky faces flip 0.3 s later, censers 0.05 s.
TEST(BlockerSteps, ArrowsLuckyFacesAndCensers) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"Blocker_Arrow#1 Blocker_LuckyUnlucky#1 Blocker_Censer#1 r", "Blocker_Arrow#1 r y b"});
    scene.logic->top = 0;
    scene.logic->bottom = 0;
    scene.logic->ResolveBlocker_Arrow();
    EXPECT_NE(scene.At(0, 0)->ParamA, 0);
    EXPECT_EQ(scene.At(1, 0)->ParamA, 0);  // below the bottom bound
    scene.logic->ResolveBlocker_LuckyUnlucky();
    scene.logic->ResolveBlocker_Censer();
    app.RunFor(0.1);
    EXPECT_EQ(scene.At(0, 2)->CurState, 0);
    EXPECT_EQ(scene.At(0, 1)->CurState, 1);
    app.RunFor(0.25);
    EXPECT_EQ(scene.At(0, 1)->CurState, 0);
}

// A won level fades its light beams out 0.3 s after the win; they stop following the view.
TEST(BlockerSteps, LightBeamsFadeAfterTheWin) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"Blocker_Light#2 r y b", "y b r y"});
    auto beams = platform::FindObjectsOfType<BlockerVFX_Light>();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_TRUE(beams[0]->following);
    scene.logic->CheckGoals(true);
    app.RunFor(0.25);
    EXPECT_TRUE(beams[0]->following);
    app.RunFor(0.1);
    EXPECT_FALSE(beams[0]->following);
    app.RunFor(0.6);
    EXPECT_FLOAT_EQ(beams[0]->Top->color().a, 0);
}

// A paint blocker going off shows its burst in the colour it paints its neighbours.
TEST(BlockerSteps, PaintBurstTakesThePaintColour) {
    platform::TestApp app;
    EngineScene scene;
    scene.Build({"r y b r y b", "y Blocker_PaintBubble r y b r", "b r y b r y"});
    Bubble* paint = scene.At(1, 1);
    scene.logic->ResolveContinuousTypeBubble(paint, scene.logic->CurPostHash(), 0, ColorType::Null,
                                             GamePlayVFXType::GamePlayVFX_Remove_Null);
    auto bursts = ActiveEffects("Blocker_PaintBubble");
    ASSERT_EQ(bursts.size(), 1u);
    platform::Color c = bursts[0]->GetComponent<platform::ParticleSystem>()->main().startColor;
    bool known = false;
    for (ColorType t : {ColorType::Red, ColorType::Yellow, ColorType::Blue}) {
        platform::Color want = BubbleSettingColor::GetColor(t);
        known = known || (std::abs(c.r - want.r) < 1e-4f && std::abs(c.g - want.g) < 1e-4f && std::abs(c.b - want.b) < 1e-4f);
    }
    EXPECT_TRUE(known);
    app.RunFor(0.5);
    ColorType painted = scene.At(0, 1)->FirstColorOrNull();
    EXPECT_NE(painted, ColorType::Null);
}

}  // namespace
}  // namespace Pellora::test
