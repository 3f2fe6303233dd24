// The play effects on the real level scene: a wall bounce flashes where the shot turns, a
// booster gift bursts in its booster's colour when it opens, and a pop shows its points over each
// bubble in labels that go back to their pool.
#include <gtest/gtest.h>

#include <string>

#include "LevelSceneFixture.h"
#include "game/base/ObjectPool.h"
#include "game/base/PooledObject.h"
#include "game/board/FxPool.h"
#include "game/board/ScoreText.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/engine/ShotFlight.h"
#include "game/engine/ShooterData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class PlayEffects : public LevelScene {
protected:
    // The effects out of their pool whose name starts with `name`.
    std::vector<platform::GameObject*> Shown(const std::string& name) {
        std::vector<platform::GameObject*> found;
        for (PooledObject* p : platform::FindObjectsOfType<PooledObject>(false))
            if (p->gameObject()->activeInHierarchy() && p->gameObject()->name.rfind(name, 0) == 0) found.push_back(p->gameObject());
        return found;
    }
};

TEST_F(PlayEffects, AWallBounceTakesAReboundFlashWhereTheShotTurns) {
    Open(5);
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(Shown("GamePlayVFX_ReboundVFX").empty());
    Bubble* shot = logic->BubbleFactory()->CreateColorBubble(ColorType::Red);
    ASSERT_TRUE(shot);
    // From the launcher up to the right wall and back out to the left: a shot that lands nowhere.
    const platform::Vector3 from = platform::FindObjectOfType<PlayerBubbles>()->Shooter->transform()->position();
    shot->transform()->SetPosition(from);
    const float wall = 2.4f;
    ShooterData path;
    path.PathPoint = {from, {wall, from.y + 3, 0}, {-wall, from.y + 6, 0}};
    path.PathLength = 2 * 5.0f;
    path.HitTouched = false;
    const int before = logic->TotalReboundCount;
    const float t = ShotFlight::Shoot(shot, path, false, false);
    ASSERT_GT(t, 0);
    ASSERT_TRUE(app.RunUntil([&] { return logic->TotalReboundCount > before; }, t));
    app.RunFor(0.05);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((LevelShotDir() / "rebound_flash.png").string()));
    app.RunFor(t * 0.75 - 0.05);
    EXPECT_EQ(logic->TotalReboundCount, before + 1);
    auto flashes = Shown("GamePlayVFX_ReboundVFX");
    ASSERT_EQ(flashes.size(), 1u);
    const platform::Vector3 at = flashes[0]->transform()->position();
    EXPECT_NEAR(at.x, wall + 0.1f, 0.01f);  // a little inside the wall's side of the turn, and above it
    EXPECT_NEAR(at.y, from.y + 3.1f, 0.01f);
    app.RunFor(1);
    EXPECT_TRUE(Shown("GamePlayVFX_ReboundVFX").empty()) << "the flash goes back to its pool";
}

// Each booster gift has a burst of its own; the other gifts share the gift bubble's.
TEST_F(PlayEffects, ABoosterGiftBurstsInItsBoostersColourWhenItOpens) {
    struct Case {
        int param;
        const char* burst;
    };
    for (const Case& c : {Case{50, "OnceVFX_PropsCollect_Fire"}, Case{40, "OnceVFX_PropsCollect_Wind"},
                          Case{30, "OnceVFX_PropsCollect_Thunder"}}) {
        SCOPED_TRACE(c.burst);
        Open(1);
        ASSERT_TRUE(WaitForInput());
        Play({"r r r . . y y b b y y", "Blocker_GiftBubble#" + std::to_string(c.param) + " . . y y b b y y b b",
              ". . . y y b b y y b b"});
        ASSERT_TRUE(Shoot(ColorType::Red, 0, 3));
        EXPECT_TRUE(app.RunUntil([&] { return !Shown(c.burst).empty(); }, 4)) << "no burst";
    }
}

// Each bubble of a popped group shows its points where it was; the labels go back after their fade.
TEST_F(PlayEffects, AMatchedGroupShowsItsScoreLabels) {
    Open(5);
    ASSERT_TRUE(WaitForInput());
    Play({"r r r y y b b y y b b", ". . y y b b y y b b .", "y y b b y y b b y y b"});
    ASSERT_TRUE(Shoot(ColorType::Red, 1, 0));  // beside the three reds of the top row
    ASSERT_TRUE(app.RunUntil([&] { return Shown("GamePlayVFX_ScoreVFX").size() >= 4; }, 3)) << "no score labels";
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((LevelShotDir() / "pop_score_labels.png").string()));
    for (platform::GameObject* label : Shown("GamePlayVFX_ScoreVFX")) {
        auto* score = label->GetComponent<ScoreText>();
        ASSERT_NE(score, nullptr);
        EXPECT_GT(std::stoi(score->scoreText->text()), 0);
        EXPECT_GT(label->transform()->position().y, -1.0f) << "over the field, not at the origin";
    }
    app.RunFor(3);
    EXPECT_TRUE(Shown("GamePlayVFX_ScoreVFX").empty()) << "the labels go back to their pool";
}

TEST_F(PlayEffects, TheScoreLabelPoolShowsThePointsAndTakesTheLabelBack) {
    Open(5);
    ASSERT_TRUE(WaitForInput());
    ObjectPool* pool = logic->FxPool()->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_ScoreVFX);
    ASSERT_NE(pool, nullptr);
    platform::GameObject* label = pool->GetObject(1);
    ASSERT_NE(label, nullptr);
    auto* score = label->GetComponent<ScoreText>();
    ASSERT_NE(score, nullptr);
    score->Initialize(120);
    if (Bubble* b = At(0, 5)) label->transform()->SetPosition(b->transform()->position());
    app.Step(Frame);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((LevelShotDir() / "score_label.png").string()));
    EXPECT_EQ(score->scoreText->text(), "120");
    EXPECT_EQ(score->scoreTextBorder->text(), "120");
    app.RunFor(score->textDuration + score->fadeDuration + 0.1);
    EXPECT_TRUE(pool->IsQueued(label));
}

}  // namespace
}  // namespace Pellora::test
