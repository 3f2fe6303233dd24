// GameLogic: the blockers' end-of-turn steps. The black hole swallows the shot that stopped next
// to it, switching holes open or close, cannons fire down their column, discs turn their ring,
// arrows turn, lucky faces flip and censers switch their smoke. Each answers the time it needs.
#include <algorithm>
#include <cmath>

#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/BlockerCatalogue.h"
#include "game/board/BlockerVFX_Light.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/FxPool.h"
#include "game/board/LevelUtils.h"
#include "game/board/TurnBlockers.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameLogicScan.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {
// Calls CustomUpdate(flag) on the living blockers of class T after a delay. The field is searched
// when the delay is over, not when the call is made, so blockers destroyed meanwhile are left out
// and the row limits are the current ones.
template <class T>
void UpdateLater(float delay, bool flag, bool visibleOnly, Ref<GameLogic> logic) {
    KestUtils::Instance()->DoBeforeTime_Once(delay, [flag, visibleOnly, logic] {
        if (!logic) return;
        for (auto& b : LivingOfClass<T>(visibleOnly, logic->top, logic->bottom))
            if (b) b->CustomUpdate(flag);
    });
}
}  // namespace

// ---------------------------------------------------------------- hooks the blockers use

void GameLogic::ChangeShotsByBlocker(int delta) {
    // Positive values add shots and negative ones take them away, passed on as a positive number:
    // -2 asks the launcher to subtract 2. Without a launcher, or with 0, nothing happens.
    PlayerBubblesSeam* launcher = playerBubbles.get();
    if (!launcher || delta == 0) return;
    if (delta > 0)
        launcher->AddShootBubbleByBooster(delta);
    else
        launcher->SubShootBubbleNum(-delta, true);
}

// ---------------------------------------------------------------- black holes

float GameLogic::ResolveBlocker_BlackHole() {
    // The step needs a running game, a shot that is still alive and a level that uses one of the
    // two hole kinds; otherwise it answers 0 and the turn does not wait for it.
    Bubble* shot = lastShotBubble.get();
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    if (!GameStarted || !Living(shot) || !level_) return 0;
    if (!LevelUses(factory, BlockerType::Blocker_BlackHole) && !LevelUses(factory, BlockerType::Blocker_SwitchBlackHole)) return 0;

    Bubble* hole = nullptr;
    // The first fitting neighbour wins, so a shot between two holes goes into one of them only. A
    // switching hole swallows only while its CurState is 1.
    for (Bubble* b : LevelUtils::GetNeighboursInRadius(*level_, shot, true)) {
        if (!b || !b->blockerBubble || b == shot) continue;
        BlockerType t = b->blockerBubble->Type;
        if (t == BlockerType::Blocker_BlackHole || (t == BlockerType::Blocker_SwitchBlackHole && b->CurState == 1)) {
            hole = b;
            break;
        }
    }
    if (!hole) return 0;

    BlockerCatalogue::PlaySound("sound_blocker_hole", -1, 0, 0, 0.7f, 0.7f, 0, 1, 1, 0.25f, 0.25f);
    Ref<Transform> orgParent(shot->transform()->parent());
    // The shot hangs on a pivot placed at the hole's centre. Turning the pivot while the shot
    // moves to the pivot's origin gives a spiral inwards, which one straight move could not do.
    // The old parent is remembered for the way back.
    GameObject* pivot = GameObject::Create("BlackHolePivot");
    pivot->transform()->SetPosition(hole->transform()->position());
    shot->transform()->SetParent(pivot->transform(), true);
    // The turn is more than one full circle, between 600 and 720 degrees, so FastBeyond360 is
    // needed to keep it from being cut to the shortest way round.
    platform::DOLocalRotate(pivot->transform(), Vector3{0, 0, static_cast<float>(platform::Random::Range(600, 720))},
                            0.45f, platform::RotateMode::FastBeyond360)
        .SetEase(platform::Ease::InSine);

    // The callbacks below run later, when the engine, the shot or the hole may be gone; each is
    // therefore held as a reference and checked before use.
    Ref<GameLogic> self(this);
    Ref<Bubble> shotRef(shot), holeRef(hole);
    Ref<GameObject> pivotRef(pivot);
    // Zero in local space is the hole's centre, because the shot is now a child of the pivot.
    platform::DOLocalMove(shot->transform(), Vector3{}, 0.4f)
        .SetEase(platform::Ease::InOutSine)
        .OnStart([self, holeRef] {
            if (self && holeRef)
                BlockerCatalogue::TakeEffect(self->fxPool.get(), BlockerType::Blocker_BlackHole, 0.4f,
                                             holeRef->transform()->position());
        })
        .OnComplete([self, shotRef, holeRef, pivotRef, orgParent] {
            if (!self || !shotRef) return;
            platform::DOScale(shotRef->transform(), 0.25f, 0.45f);
            Transform* holeT = holeRef ? holeRef->transform() : nullptr;
            // Closes the swallowing: the hole grows back to full size, the shot's tweens stop, and
            // the shot returns to its old parent before the pivot is destroyed, so that it is not
            // a child of the object being removed.
            auto finish = [self, shotRef, holeRef, pivotRef, orgParent] {
                if (holeRef) platform::DOScale(holeRef->transform(), 1.0f, 0.2f);
                if (!self || !shotRef) return;
                platform::Tweens::Kill(shotRef->transform(), false);
                shotRef->transform()->SetParent(orgParent.get(), true);
                if (pivotRef) platform::Destroy(pivotRef.get());
                // The life is taken here, before the removal. The shot then goes without points,
                // without setting off its neighbours and without counting as a combo.
                shotRef->Life -= 1;
                self->DestoryBubble(shotRef.get(), -1, 0, true, true, false, false, false, ColorType::Null, false,
                                    GamePlayVFXType::GamePlayVFX_Remove_Null);
            };
            // The hole shrinks to 0.77 in the same 0.45 s in which the shot shrinks to 0.25, and
            // its tween ends the step. If the hole is gone, the shot's own shrinking carries the
            // ending instead, so the removal still takes place.
            if (holeT)
                platform::DOScale(holeT, 0.77f, 0.45f).OnComplete(finish);
            else
                platform::DOScale(shotRef->transform(), 0.25f, 0.45f).OnComplete(finish);
        });
    return 0.5f;
}

void GameLogic::ResolveBlocker_SwitchBlackHole() {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), BlockerType::Blocker_SwitchBlackHole)) return;
    // Every living switching hole on the field is updated, those outside the visible rows too. The
    // step answers no time of its own.
    UpdateLater<BlockerBubble_SwitchBlackHole>(0.3f, false, false, Ref<GameLogic>(this));
}

// ---------------------------------------------------------------- cannons

GameLogic::CannonScan GameLogic::ScanCannon(int r, int c, float cannonY, bool countAir) const {
    // Walks down from the cannon's row and stops at the first row with a hit. With nothing found
    // the result keeps its default distance of 8 units, which sets how far a missed shot flies.
    CannonScan scan;
    if (!level_) return scan;
    const BubbleGrid& grid = *level_;
    const int rows = static_cast<int>(grid.Rows.size());
    // Answers null for a cell outside the grid, for a dead bubble and, unless countAir is set, for
    // an air placeholder. Rows may differ in length, so the column is checked against its own row.
    auto living = [&](int row, int col) -> Bubble* {
        if (row < 0 || row >= rows || col < 0 || col >= static_cast<int>(grid.Rows[row].size())) return nullptr;
        Bubble* b = grid.GetBubble(row, col, false);
        if (!b || !b->IsAlive()) return nullptr;
        if (!countAir && b->IsNull && b->IsAir) return nullptr;
        return b;
    };
    auto take = [&](Bubble* b) {
        scan.targets.emplace_back(b);
        // The distance is target minus cannon, so it is negative for a target below; the callers
        // take its absolute value.
        scan.disY = b->transform()->position().y - cannonY;
        scan.isFound = true;
    };
    for (int k = r + 1; k < rows; ++k) {
        // A row whose parity differs from the cannon's is shifted by half a tile, so two cells lie
        // under the barrel there. For a cannon at row 3, column 4, row 4 is tried at columns 4 and
        // 5 and row 5 at column 4 alone; from an even row the second cell is column 3 instead.
        // Both cells of a shifted row can be hit by one shot.
        if (((k ^ r) & 1) != 0) {
            if (Bubble* b = living(k, c)) take(b);
            int second = (r & 1) ? c + 1 : c - 1;
            Bubble* other = nullptr;
            if (second >= 0 && second < static_cast<int>(grid.Rows[k].size())) {
                Bubble* o = grid.GetBubble(k, second, false);
                if (o && o->IsAlive()) other = o;
            }
            if (other) {
                take(other);
                break;
            }
            if (scan.isFound) break;
        } else if (Bubble* b = living(k, c)) {
            take(b);
            break;
        }
    }
    return scan;
}

float GameLogic::CannonFlightTime(const CannonScan& scan) {
    // A target 3 units below gives 3 - 0.79 = 2.21 units, so about 0.28 s. A miss covers 8 - 0.79
    // = 7.21 units at the quicker 0.08 s a unit, about 0.58 s. The floor of 0.1 keeps a target
    // right under the cannon from giving no flight at all.
    float d = std::max(std::fabs(scan.disY) - 0.79f, 0.1f);
    return d * (scan.isFound ? 0.125f : 0.08f);
}

float GameLogic::ResolveBlocker_Cannon(float delay) {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), BlockerType::Blocker_Cannon)) return 0;
    float longest = 0;
    Ref<GameLogic> self(this);
    // Only cannons in the visible rows fire. They all fire together, so the turn waits for the
    // longest flight and not for the sum.
    for (auto& cannon : LivingOfClass<BlockerBubble_Cannon>(true, top, bottom)) {
        const int r = cannon->Row(), c = cannon->Column();
        // This scan runs at once, even when the shot comes later, because the step has to answer
        // its time before any cannon fires.
        CannonScan first = ScanCannon(r, c, cannon->transform()->position().y, false);
        float dur = CannonFlightTime(first);
        longest = std::max(longest, dur);
        auto fire = [self, cannon, r, c, delay, first, dur]() mutable {
            if (!self || !cannon) return;
            CannonScan scan = first;
            float flight = dur;
            float disY = std::max(std::fabs(first.disY) - 0.79f, 0.1f);
            // Up to a delay of 0.1 s the first scan still stands. After a longer one the target
            // and the distance are taken anew, this time counting air placeholders, and the time
            // is kept from going below 0.
            if (delay > 0.1f) {
                // The field may have changed while the earlier steps played: look again.
                scan = self->ScanCannon(r, c, cannon->transform()->position().y, true);
                disY = std::fabs(scan.disY) - 0.79f;
                flight = std::max(0.0f, disY * (scan.isFound ? 0.125f : 0.08f));
            }
            cannon->CustomUpdate(true);
            Pellora::FxPool* fx = self->fxPool.get();
            ObjectPool* trailPool = fx ? fx->GetTrailVFXParticlePool(TrailVFXType::Trail_Cannon) : nullptr;
            GameObject* trail = trailPool ? trailPool->GetObject(0.5f) : nullptr;
            // The shot leaves half a unit below the cannon's centre and flies straight down.
            Vector3 start = cannon->transform()->position() - Vector3{0, 0.5f, 0};
            Ref<GameObject> trailRef(trail);
            Ref<ObjectPool> poolRef(trailPool);
            const bool found = scan.isFound;
            BubbleList targets = scan.targets;
            Vector3 end = start - Vector3{0, disY, 0};
            // Runs when the shot arrives, hit or miss. The targets go as one step under a fresh
            // step id, lose a life and do not set off their neighbours. A fall check is asked for
            // only when none named "DelayCheckFall" is already waiting.
            auto land = [self, trailRef, poolRef, found, targets, end] {
                if (!self) return;
                if (!targets.empty())
                    self->DestroyTiles_Customize(targets, self->CurPostHash(), nullptr, true,
                                                 !KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("DelayCheckFall"),
                                                 false, false, ColorType::Null, true, false,
                                                 GamePlayVFXType::GamePlayVFX_Remove_Fire);
                // The trail's position is read before the trail goes back to its pool, since the
                // burst has to appear where the shot ended. Without a trail the computed end point
                // is used.
                Vector3 at = trailRef ? trailRef->transform()->position() : end;
                if (trailRef && poolRef) poolRef->ReturnObject(trailRef.get());
                if (Pellora::FxPool* pools = self->fxPool.get())
                    if (ObjectPool* bomb = pools->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_Bomb))
                        if (GameObject* burst = bomb->GetObject(found ? 0.1f : 0.09f)) burst->transform()->SetPosition(at);
                BlockerCatalogue::PlaySound("sound_boom_little", 2, 0.01f, 0.04f, found ? 1.1f : 0.8f,
                                            found ? 1.1f : 0.8f);
            };
            // The landing must happen whether or not a trail could be had: at the end of the
            // trail's move, after a timer of the same length, or at once when there is no time to
            // fly.
            if (trail) {
                trail->transform()->SetPosition(start);
                platform::DOMove(trail->transform(), end, flight).SetEase(platform::Ease::Linear).OnComplete(land);
            } else if (flight > 0) {
                KestUtils::Instance()->DoBeforeTime_Once(flight, land);
            } else {
                land();
            }
        };
        if (delay > 0)
            KestUtils::Instance()->DoBeforeTime_Once(delay, fire);
        else
            fire();
    }
    // With a delay of 0.2 s and a longest flight of 0.58 s the turn waits 0.83 s; the last 0.05 s
    // is a margin after the landing.
    return longest + delay + 0.05f;
}

// ---------------------------------------------------------------- discs

float GameLogic::ResolveBlocker_Disc(float delay) {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), BlockerType::Blocker_Disc)) return 0;
    // The turn starts 0.05 s after the delay and its moves take 0.3 s, so the 0.45 s answered
    // leaves 0.1 s to spare.
    KestUtils::Instance()->DoBeforeTime_Once(delay + 0.05f, [self = Ref<GameLogic>(this)] {
        if (self) self->TurnDiscs();
    });
    return delay + 0.45f;
}

void GameLogic::TurnDiscs() {
    BubbleGrid* grid = level_.get();
    if (!grid) return;
    // Discs outside the visible rows turn as well. The gear moves even when there are too few
    // bubbles around it to shift.
    for (auto& disc : LivingOfClass<BlockerBubble_Disc>(false, 0, 0)) {
        disc->CustomUpdate(true);
        std::vector<Bubble*> rest;
        for (const auto& k : disc->ChildrenBubbles)
            if (k) rest.push_back(k.get());
        if (rest.size() < 2) continue;
        // The children come in no order that can be relied on here, so the ring is built by
        // position, starting from the rightmost bubble.
        auto first = std::max_element(rest.begin(), rest.end(), [](Bubble* a, Bubble* b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        std::vector<Bubble*> ring{*first};
        rest.erase(first);
        // The second bubble fixes the direction of the turn: a neighbour of the first that lies
        // higher when CurState is not 0, or lower when it is 0. If there is none, the ring stays
        // at one bubble and the disc shifts nothing.
        const bool upwards = disc->CurState != 0;
        for (auto it = rest.begin(); it != rest.end(); ++it) {
            Bubble* b = *it;
            float dy = b->transform()->position().y - ring[0]->transform()->position().y;
            if (LevelUtils::IsNeighbours(b, ring[0]) && (upwards ? dy > 0 : dy < 0)) {
                ring.push_back(b);
                rest.erase(it);
                break;
            }
        }
        // From there each next bubble is a neighbour of the last one added, searched from the back
        // of the remaining list. A gap ends the chain, and bubbles beyond it keep their cells. The
        // cap of 64 bounds the loop.
        for (int n = 0; n < 64 && ring.size() > 1 && !rest.empty(); ++n) {
            auto it = std::find_if(rest.rbegin(), rest.rend(), [&](Bubble* b) { return LevelUtils::IsNeighbours(b, ring.back()); });
            if (it == rest.rend()) break;
            ring.push_back(*it);
            // Erasing needs a forward iterator; the base of the next reverse position points at
            // the very element that was found.
            rest.erase(std::next(it).base());
        }
        if (ring.size() < 2) continue;
        // All cells are noted before any bubble moves, because the loop below overwrites rows and
        // columns as it goes.
        std::vector<CellIndex> cells;
        for (Bubble* b : ring) cells.push_back({b->Row(), b->Column()});
        for (size_t i = 0; i < ring.size(); ++i) {
            Bubble* b = ring[i];
            // Each bubble takes the cell of the next one and the last takes the first's. With A at
            // (2,3), B at (1,3) and C at (1,2), A goes to (1,3), B to (1,2) and C to (2,3). The
            // same cells stay filled, so none has to be emptied.
            CellIndex to = cells[(i + 1) % ring.size()];
            // A move still running on the bubble would pull against the new one, so it is stopped
            // first.
            platform::Tweens::Kill(b->transform(), false);
            platform::Vector2 p = LevelUtils::CalculatePosition(to.x, to.y);
            platform::DOMove(b->transform(), Vector3{p.x, p.y, 0}, 0.3f);
            // Row, column and grid entry change at once, while the picture needs 0.3 s to follow.
            // Whatever reads the grid in the meantime already sees the turned ring.
            b->SetRow(to.x);
            b->SetColumn(to.y);
            grid->SetBubble(to.x, to.y, b);
        }
    }
}

// ---------------------------------------------------------------- light beams

void GameLogic::ClearLightBeamsAfterWin() {
    if (!GameWon || !LevelUses(bubbleFactory.get(), BlockerType::Blocker_Light)) return;
    // The beams are looked up when the 0.3 s are over, so those that appear in between are removed
    // too.
    KestUtils::Instance()->DoBeforeTime_Once(0.3f, [] {
        for (BlockerVFX_Light* beam : platform::FindObjectsOfType<BlockerVFX_Light>()) beam->Remove();
    });
}

// ---------------------------------------------------------------- arrows, lucky faces, censers

void GameLogic::ResolveBlocker_Arrow() {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), BlockerType::Blocker_Arrow)) return;
    // Arrows turn within this call, with no delay, and only those in the visible rows.
    for (auto& arrow : LivingOfClass<BlockerBubble_Arrow>(true, top, bottom)) arrow->CustomUpdate(false);
}

void GameLogic::ResolveBlocker_LuckyUnlucky() {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), BlockerType::Blocker_LuckyUnlucky)) return;
    // Only faces in the visible rows flip, judged by the rows visible 0.3 s from now.
    UpdateLater<Blocker_LuckyUnlucky>(0.3f, false, true, Ref<GameLogic>(this));
}

void GameLogic::ResolveBlocker_Censer() {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), BlockerType::Blocker_Censer)) return;
    // Censers switch over the whole field after a short 0.05 s, and unlike the holes and the lucky
    // faces they are updated with the flag set.
    UpdateLater<BlockerBubble_Censer>(0.05f, true, false, Ref<GameLogic>(this));
}

}  // namespace Pellora
