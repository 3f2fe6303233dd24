// GameLogic: a bubble popped off the board (or only hit, while it keeps a life), destroying a
// list as one step, and the blockers that go off when a bubble next to them pops.
#include <algorithm>

#include "game/board/BlockerBehaviour.h"
#include "game/board/BlockerBubble.h"
#include "game/board/BoosterBubble.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/FxPool.h"
#include "game/board/LevelUtils.h"
#include "game/board/ScoreText.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/HudPort.h"
#include "game/framework/AutoKillPooled.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {
// A bubble that came from a pool goes back to it; one without a pool is switched off, not
// destroyed.
void ReturnToPool(Bubble* bubble) {
    if (ObjectPool* pool = bubble->Pool())
        pool->ReturnObject(bubble->gameObject());
    else
        bubble->gameObject()->SetActive(false);
}
}  // namespace

// True for a colour bubble with two or more colours and Life 0 or 1. DestoryBubble uses it so that
// an isSPExplode hit pops such a bubble outright at Life 1, while the same bubble at Life 2 still
// takes an ordinary layer hit.
bool GameLogic::IsPureMixBubble(const Bubble* bubble) {
    return bubble && bubble->bubbleType == BubbleType::ColorBubble && bubble->colorBubble &&
           bubble->colorBubble->ColorTypes.size() >= 2 && bubble->Life < 2;
}

// Starts the pop and returns its length in seconds; scoring and the return to the pool come later,
// in tween callbacks, except on the recycle path. The caller takes the life beforehand, as
// DestroyTiles does: Life 1 or more here means the bubble survives this hit, Life 0 means it goes.
// A refused call returns 0.
float GameLogic::DestoryBubble(Bubble* bubble, int postHash, int score, bool isRecycle, bool isFast,
                               bool isForceShowFX, bool isTriggerNeighbour, bool _isCombo, ColorType removeColor,
                               bool isSPExplode, GamePlayVFXType _removeType) {
    if (!bubble || bubble->IsWaitToDrop) return 0;
    // The combo flag is raised before the next test, so a hit that is then refused for its hash
    // still counts as combo. This line can turn the flag on but not off.
    if (!bubble->IsAir) SetIsCombo(IsCombo() || _isCombo);
    // The order matters: for a bubble already going, the short circuit leaves CheckHashAbleAdd
    // uncalled.
    if (bubble->IsBeingDestroyed || !bubble->CheckHashAbleAdd(postHash)) return 0;

    if (bubble->Life >= 1 && !(isSPExplode && IsPureMixBubble(bubble))) {
        Hud().Hapic(HapticType::Touch, 0.65f, 0, 1, 1);
        return HitBubbleLayers(bubble, bubble->Life, score, postHash, removeColor);
    }

    // From here on a second call is turned away, and both callbacks below test the flag again
    // before they touch the bubble.
    bubble->IsBeingDestroyed = true;
    TotalDestroyBubbleCount += 1;
    bubble->CloseCollider();
    // The score is 0 here because finish awards the points, and coverTime counts only towards the
    // recycle path's return value.
    float coverTime = HitBubbleLayers(bubble, 0, 0, postHash, ColorType::Null);
    // Taken before the row and column are set to -1 below; the grid, the neighbour triggers and
    // the push effect still need the old cell.
    const int r = bubble->OrgRow();
    const int c = bubble->OrgColumn();

    const bool isBooster = bubble->bubbleType == BubbleType::BoosterBubble;
    const float delay = isBooster ? 0.1f : 0.0f;
    ColorType colour = ColorType::Null;
    if (bubble->bubbleType == BubbleType::ColorBubble && bubble->colorBubble) {
        colour = bubble->colorBubble->FirstColor();
        // A mixed bubble counts once, under its first colour. Pops before the game has started are
        // left out here, though TotalDestroyBubbleCount includes them.
        if (GameStarted) DestroyColorBubbleCount[colour] += 1;
    }

    BubbleGrid* grid = level_.get();
    // The size test comes on top of the validity check so that the write stays within rows that
    // exist.
    if (grid && r >= 0 && c >= 0 && grid->IsValidCellOrNewRow(r, c) && r < static_cast<int>(grid->Rows.size()))
        grid->SetBubble(r, c, nullptr);
    bubble->SetRow(-1);
    bubble->SetColumn(-1);

    if (Bubble* parent = bubble->ParentBubble.get()) {
        Pellora::BubbleFactory* factory = bubbleFactory.get();
        auto& kids = parent->ChildrenBubbles;
        // A disc keeps its slots: when a child pops, an air placeholder takes the cell and the
        // place among the children, and HandleMatches later swaps it for a shot that lands there.
        // A popped placeholder is excluded, or it would be replaced by another one. This must
        // follow the clearing of the cell above, which would otherwise wipe the new placeholder.
        if (LevelUses(factory, BlockerType::Blocker_Disc) && parent->blockerBubble &&
            parent->blockerBubble->Type == BlockerType::Blocker_Disc && !(bubble->IsNull && bubble->IsAir) && grid) {
            if (Bubble* air = factory->CreateBlockerBubble(BlockerType::Blocker_Air, r, c, 0)) {
                grid->SetBubble(r, c, air);
                air->SetRow(r);
                air->SetColumn(c);
                if (r < static_cast<int>(TilePositions.size()) && c < static_cast<int>(TilePositions[r].size()))
                    air->transform()->SetPosition({TilePositions[r][c].x, TilePositions[r][c].y, 0});
                air->ParentBubble = Ref<Bubble>(parent);
                kids.emplace_back(air);
            }
            kids.erase(std::remove_if(kids.begin(), kids.end(), [&](const Ref<Bubble>& k) { return k.get() == bubble; }),
                       kids.end());
        }
        bubble->ParentBubble.Reset();
    }

    // Recycling ends here, after the counters and links are updated but before neighbours, effects
    // and score. The bubble is already in its pool when the caller gets the time back.
    if (isRecycle) {
        CheckRemoveDestory(bubble);
        ReturnToPool(bubble);
        return delay + coverTime;
    }

    // The saved cell is passed because the bubble's own row and column are -1 by now.
    if (isTriggerNeighbour) TriggerNeighbourBlockers(postHash, r, c, colour);
    if (!bubble->IsAir) HitSilkAround(postHash, r, c);
    bubble->ShowExplosionFxPre(fxPool.get());

    const float d = isFast ? 0.05f : 0.145f;
    // The body and cover swell before they vanish. With IsStaticScale the growth is 0 but the
    // tweens still run, because finish depends on their completion. A normal colour bubble shows
    // its effect at 0.0725 s and finishes at 0.145 s; a booster finishes at 0.1 + 0.145 = 0.245 s.
    const float s1 = bubble->IsStaticScale ? 0.0f : (isFast ? 0.05f : 0.165f);
    const float s2 = bubble->IsStaticScale ? 0.0f : (isFast ? 0.1f : 0.165f);
    Ref<GameLogic> self(this);
    Ref<Bubble> target(bubble);

    if (Transform* body = bubble->main)
        platform::DOScale(body, body->localScale() + Vector3::one() * s1, isBooster ? 0.1f : d)
            .SetEase(platform::Ease::InOutSine);

    // The pop effect comes halfway through the body's pop.
    auto popEffect = [self, target, r, c, isForceShowFX, _removeType] {
        if (!self || !target || !target->IsBeingDestroyed) return;
        GameLogic* logic = self.get();
        Bubble* b = target.get();
        // A pop outside the visible zone skips the burst, the push and the haptics unless the
        // effect is forced; finish still runs for it.
        if (!isForceShowFX && !logic->IsInVisibleZone(r, true)) return;
        if (logic->GameWon) {
            // After a win: a booster's closing effect, a colour bubble's plain burst; no push,
            // no haptics.
            if (b->boosterBubble)
                b->boosterBubble->ShowExplosionEndFx(logic->fxPool.get());
            else if (b->bubbleType == BubbleType::ColorBubble)
                b->ShowExplosionFx(logic->fxPool.get(), GamePlayVFXType::GamePlayVFX_Remove_Null);
            return;
        }
        b->ShowExplosionFx(logic->fxPool.get(), _removeType);
        if (GameScreenSeam* screen = logic->gameScreen.get())
            screen->MoveNeighbours(b->transform()->position(), r, c, 0.12f, true, 0.18f);
        if (!b->IsAir) {
            if (_removeType == GamePlayVFXType::GamePlayVFX_Remove_Fire)
                Hud().Hapic(HapticType::Medium, 1, 0, 1, 1);
            else
                Hud().Hapic(HapticType::Touch, 0.75f, 0, 1, 1);
        }
    };
    // Scores when the pop is over, then back to the pool.
    auto finish = [self, target, score] {
        if (!self || !target || !target->IsBeingDestroyed) return;
        Bubble* b = target.get();
        // Points and label come before the return to the pool, while the bubble still stands where
        // it popped. Air bubbles give no points.
        if (score > 0 && !b->IsAir) {
            self->UpdateScore(score);
            self->ShowScoreLabel(score, b->transform()->position());
        }
        self->CheckRemoveDestory(b);
        ReturnToPool(b);
    };

    // Both plain timers are tied to the bubble's own node rather than running free.
    Transform* timerNode = bubble->destory ? bubble->destory : bubble->transform();
    platform::Tweens::Float(0, 1, d * 0.5f, nullptr).SetTarget(timerNode).OnComplete(popEffect);
    // Exactly one of the two branches carries finish, and both last delay + d, so a bubble without
    // a cover node is scored and pooled at the same moment as one with it.
    if (Transform* covers = bubble->cover)
        platform::DOScale(covers, covers->localScale() + Vector3::one() * s2, d)
            .SetDelay(delay)
            .SetEase(platform::Ease::InOutSine)
            .OnComplete(finish);
    else
        platform::Tweens::Float(0, 1, delay + d, nullptr).SetTarget(timerNode).OnComplete(finish);
    return delay + d;
}

// Display only: the callers have already added the points, so a missing pool, label or ScoreText
// costs nothing but the text.
void GameLogic::ShowScoreLabel(int points, Vector3 at) {
    ObjectPool* pool = fxPool ? fxPool->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_ScoreVFX) : nullptr;
    platform::GameObject* label = pool ? pool->GetObject(1) : nullptr;
    if (!label) return;
    label->transform()->SetPosition(at);
    if (auto* text = label->GetComponent<ScoreText>()) text->Initialize(points);
}

// Removes the bubble at once, without looking at Life, hash, IsBeingDestroyed or IsWaitToDrop.
// That is why DropFloatingBubbles uses it for bubbles it has already flagged, which DestoryBubble
// would refuse. The time returned is for the caller's wait; nothing here runs later.
float GameLogic::ForceDestroyBubble(Bubble* bubble, int score, bool isNoEffect, bool isFast) {
    if (!bubble) return 0;
    const float t = isFast ? 0.05f : 0.145f;
    BubbleGrid* grid = level_.get();
    if (bubble->Row() >= 0 && bubble->Column() >= 0) {
        // The cell is cleared only if it still holds this bubble, so another bubble placed there
        // meanwhile is not wiped out.
        if (grid && bubble->Row() < static_cast<int>(grid->Rows.size()) &&
            grid->GetBubble(bubble->Row(), bubble->Column(), false) == bubble)
            grid->SetBubble(bubble->Row(), bubble->Column(), nullptr);
        bubble->SetRow(-1);
        bubble->SetColumn(-1);
    }
    if (score > 0) {
        UpdateScore(score);
        ShowScoreLabel(score, bubble->transform()->position());
    }
    if (!isNoEffect) bubble->ShowExplosionFx(fxPool.get(), GamePlayVFXType::GamePlayVFX_Remove_Null);
    CheckRemoveDestory(bubble);
    ReturnToPool(bubble);
    return t;
}

void GameLogic::CheckRemoveDestory(Bubble* bubble) {
    if (!bubble || !bubble->destory) return;
    bubble->ParentBubble.Reset();
    bubble->ChildrenBubbles.clear();
    Transform* container = bubble->destory;
    // The loop ends when the container is empty, so each branch has to take the first child out of
    // it. The branch without a pool therefore detaches the child before destroying it.
    while (container->childCount() > 0) {
        platform::GameObject* child = container->GetChild(0)->gameObject();
        ObjectPool* pool = PoolOf(child);
        if (!pool) {
            // Nothing to go back to: it would stay on the pooled bubble for ever.
            platform::Log::Warning("'" + child->name + "' under a popped bubble has no pool; destroyed");
            child->transform()->SetParent(nullptr, true);
            platform::Destroy(child);
            continue;
        }
        if (child->GetComponent<AutoKillPooled>())
            pool->BackToPoolTransform(child);
        else
            pool->ReturnObject(child);
    }
}

float GameLogic::DestroyTileList(const std::vector<Bubble*>& tiles, int postHash, bool isCheckBubbleFall,
                                 bool isSPExplode, int singeScore, bool isTriggerNeighbour, bool isForce,
                                 ColorType removeColor, bool _isCombo, GamePlayVFXType _removeType) {
    float result = 0.2f;
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
        Bubble* b = *it;
        if (!b) continue;
        float t = 0;
        if (b->bubbleType == BubbleType::ColorBubble) {
            t = isForce ? ForceDestroyBubble(b, singeScore, false, false)
                        : DestoryBubble(b, postHash, singeScore, false, false, false, isTriggerNeighbour, _isCombo,
                                        removeColor, isSPExplode, _removeType);
        } else if (b->bubbleType == BubbleType::BlockerBubble) {
            BlockerType kind = b->blockerBubble ? b->blockerBubble->Type : BlockerType::Blocker_Air;
            // RemoveBubbleFromGrid sets IsWaitToDrop, so the test below keeps a gift already on
            // its way from being dropped twice.
            if (isForce && kind == BlockerType::Blocker_GiftBubble) {
                // A gift swept away with the field still opens and reaches the player.
                if (!b->IsWaitToDrop) RemoveBubbleFromGrid(b, false);
            } else if (isForce) {
                t = ForceDestroyBubble(b, singeScore, false, false);
            } else if (BlockerBehaviour::Of(kind).PassedByHits()) {
                // Kinds that hits pass through stay on the board: only their covers react, and
                // they add no time.
                HitReactiveCovers(b, postHash, false);
            } else {
                t = DestoryBubble(b, postHash, singeScore, false, false, false, isTriggerNeighbour, _isCombo,
                                  ColorType::Null, false, _removeType);
            }
        }
        result = std::max(result, t);
    }
    if (isCheckBubbleFall) result = std::max(result, ScheduleFallCheck(0.1f));
    return result;
}

// Each wait is 0.01 s longer than its delay, for example 0.21 against 0.2, so the wait asked for
// outlasts the delayed call.
void GameLogic::TriggerNeighbourBlockers(int postHash, int row, int column, ColorType colorType) {
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    if (!factory) return;
    struct Kind {
        BlockerType type;
        float wait, delay, startDelay;
        bool eye;
    };
    const Kind kinds[] = {
        {BlockerType::Blocker_Firefly, 0.21f, 0.2f, 0.02f, false},
        {BlockerType::Blocker_Coin, 0.11f, 0.1f, 0.02f, false},
        {BlockerType::Blocker_Light, 0.21f, 0.2f, 0.02f, false},
        {BlockerType::Blocker_Eye, 0.16f, 0.15f, 0.0f, true},
    };
    for (const Kind& k : kinds) {
        if (!GameStarted || !LevelUses(factory, k.type)) continue;
        const OnceList once = BlockerBehaviour::Of(k.type).Once(*factory, *this);
        const size_t n = once.placed->size();
        for (size_t i = 0; i < n; ++i) {
            // The spent list holds indices into placed, not bubbles, so the position in placed
            // identifies a blocker.
            if (std::find(once.spent->begin(), once.spent->end(), static_cast<int>(i)) != once.spent->end())
                continue;
            Bubble* b = (*once.placed)[i].get();
            if (!b || !LevelUtils::IsNeighbours(row, column, b->Row(), b->Column()) || !b->IsAlive()) continue;
            if (k.eye && b->IsWaitToDrop) continue;
            SetWaitResolveTime(k.wait);
            // Only the eye is told which colour popped beside it; the other kinds get Null.
            ColorType colour = k.eye ? colorType : ColorType::Null;
            KestUtils::Instance()->DoBeforeTime_Once(
                k.delay, [self = Ref<GameLogic>(this), target = Ref<Bubble>(b), postHash, k, colour] {
                    // The tests are repeated because the blocker may have gone during the delay.
                    // The lambda holds its own copy of k, since the table is local to this call.
                    if (!self || !target || !target->IsAlive()) return;
                    if (k.eye && target->IsWaitToDrop) return;
                    self->ResolveContinuousTypeBubble(target.get(), postHash, k.startDelay, colour,
                                                      GamePlayVFXType::GamePlayVFX_Remove_Null);
                });
        }
    }
}

}  // namespace Pellora
