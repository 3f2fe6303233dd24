// GameLogic: special explosions and chain reactions. A list of targets goes as one resolve step,
// at once or one by one on per-target delays; a bomb-like blocker that is hit picks the cells it
// affects, goes, and after a short delay destroys them as the next link of the chain under a
// fresh step id, in which further bombs start their own links. What each kind does is its own
// (BlockerBehaviour); this sequences it.
#include <algorithm>
#include <cmath>
#include <memory>

#include "game/board/BlockerBehaviour.h"
#include "game/board/BlockerBubble.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleGrid.h"
#include "game/board/LevelUtils.h"
#include "game/engine/GameLogic.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/engine/ShotFlight.h"
#include "game/base/KestUtils.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Pellora {
using platform::Ref;
using platform::Vector3;

namespace {
constexpr const char* FallCheckTag = "DelayCheckFall";

// Gives Blocker_Null for a null bubble and for one with no blocker part, so KindRules can be asked
// about anything found on the board.
BlockerType KindOf(const Bubble* b) {
    return b && b->blockerBubble ? b->blockerBubble->Type : BlockerType::Blocker_Null;
}

// Wants both the type and the blocker part, so code behind this check can rely on blockerBubble
// being set.
bool IsBlocker(const Bubble* b) { return b && b->bubbleType == BubbleType::BlockerBubble && b->blockerBubble; }

bool FallCheckPending() { return KestUtils::Instance()->CheckDoBeforeTimeIsPlaying(FallCheckTag); }

const BlockerBehaviour& KindRules(const Bubble* b) { return BlockerBehaviour::Of(KindOf(b)); }
}  // namespace

// ---------------------------------------------------------------- landing neighbours

void GameLogic::ResolveLandingNeighbours(Bubble* bubble, int postHash, bool skipCoin, int& triggeredCount) {
    // Cleared before the guard, so the caller reads 0 and not a stale count when there is no
    // bubble or no board.
    triggeredCount = 0;
    BubbleGrid* grid = Level();
    if (!bubble || !grid) return;
    auto chain = [&](Bubble* x) {
        // The count rises for each chain asked for, even when ResolveContinuousTypeBubble turns
        // the bubble away at its own guard.
        ResolveContinuousTypeBubble(x, postHash, 0.02f, ColorType::Null, GamePlayVFXType::GamePlayVFX_Remove_Null);
        ++triggeredCount;
    };
    for (Bubble* n : LevelUtils::GetRing(*grid, bubble, 1, false)) {
        if (!n || n == bubble || !n->CheckHashAble(postHash)) continue;
        // Covers react before the blocker test, because a neighbour of another type can carry a
        // cover too.
        if (!n->CoverTypes.empty()) HitReactiveCovers(n, postHash, true);
        if (!IsBlocker(n)) continue;
        if (Bubble* x = KindRules(n).NextToLanding(*n, skipCoin)) chain(x);
    }
}

// ---------------------------------------------------------------- one step over a list

namespace {
// One timed step: the entries still waiting, served strictly from the front.
struct TimedStep {
    // tiles and durs run in parallel: entry i of one belongs to entry i of the other, so both are
    // erased together and count drops with them.
    std::vector<Ref<Bubble>> tiles;
    std::vector<float> durs;
    int count = 0;
    int index = 0;
    int max = 0;
    float curDur = 0;
    float step = 0;
};
}  // namespace

// Destroys one entry and returns how long the resolve must wait for it: the longest of 0.2 s, the
// destruction itself and, if asked for, the fall check. A null entry still costs the 0.2 s and
// still schedules that check, so a last target that has gone does not cancel the fall.
float GameLogic::DestroyTileStep(Bubble* b, int postHash, bool isCheckBubbleFall, bool isSPExplode, int singeScore,
                                 bool isTriggerNeighbour, ColorType removeColor, bool _isCombo,
                                 GamePlayVFXType _removeType) {
    float result = 0.2f;
    if (b) {
        if (IsBlocker(b)) {
            // A kind that hits pass by stays on the board; only its covers take the hit.
            if (KindRules(b).PassedByHits())
                HitReactiveCovers(b, postHash, false);
            else
                result = std::max(result, DestoryBubble(b, postHash, singeScore, false, false, false, isTriggerNeighbour,
                                                        _isCombo, ColorType::Null, false, _removeType));
        } else if (b->bubbleType == BubbleType::ColorBubble) {
            result = std::max(result, DestoryBubble(b, postHash, singeScore, false, false, false, isTriggerNeighbour,
                                                    _isCombo, removeColor, isSPExplode, _removeType));
        }
    }
    if (isCheckBubbleFall) result = std::max(result, ScheduleFallCheck(0.1f));
    return result;
}

void GameLogic::DestroyTiles_Customize(const BubbleList& tiles, int postHash, const std::vector<float>* destroyDurData,
                                       bool isSPExplode, bool isCheckBubbleFall, bool isTriggerNeighbour, bool isForce,
                                       ColorType removeColor, bool isReduceLife, bool _isCombo,
                                       GamePlayVFXType _removeType) {
    // Life is taken from the whole list up front, before any delay runs, so TryChainBlocker
    // already sees the reduced value.
    if (isReduceLife)
        for (const auto& t : tiles)
            if (Bubble* b = t.get(); b && b->CanBeDestroyed() && b->CheckHashAble(postHash)) b->Life -= 1;
    // Fixed at the time of the call: with a combo of 3 each entry scores 30, even if the combo
    // changes before a delayed entry is served.
    const int singeScore = 10 * CurComboCount;

    // Timing per target needs exactly one delay for each entry; any other non-empty delay list
    // falls through to the single delay further down.
    if (destroyDurData && destroyDurData->size() == tiles.size() && !tiles.empty()) {
        // The ticks run after this call has returned, so they share their own copy of the list and
        // delays; the caller's vectors need not live that long.
        auto st = std::make_shared<TimedStep>();
        st->tiles = tiles;
        st->durs = *destroyDurData;
        st->count = static_cast<int>(tiles.size());
        SetWaitResolveTime(0.1f);
        // A frame of 0 s (a paused or first frame) would give a tick of 0 and no tick at all.
        st->step = std::max(platform::Time::unscaledDeltaTime(), MinChainTick);
        // The last delay sets the number of ticks, so delays are expected in rising order. With a
        // step of 0.25 and delays 0, 0.5 and 1.0, max is 4; the entries go at ticks 0, 1 and 3,
        // since curDur starts one step ahead.
        double ticks = std::ceil(static_cast<double>(st->durs.back()) / st->step);
        // The cast to int needs a finite, bounded value. With max at 0 the single tick serves the
        // whole list.
        st->max = std::isfinite(ticks) ? static_cast<int>(std::clamp(ticks, 0.0, 1.0e6)) : 0;
        st->curDur = st->step;
        Ref<GameLogic> self(this);
        auto serve = [self, st, postHash, isSPExplode, isCheckBubbleFall, isTriggerNeighbour, removeColor, singeScore,
                      _isCombo, _removeType](size_t i, bool last) {
            GameLogic* logic = self.get();
            Bubble* b = st->tiles[i].get();
            // A blocker that starts its own link must not be destroyed here as well. It also skips
            // DestroyTileStep, so when it is the last entry the fall check is scheduled in this
            // branch.
            if (isSPExplode && IsBlocker(b) && logic->TryChainBlocker(b, postHash, _removeType)) {
                if (last) st->curDur += logic->ScheduleFallCheck(0.1f);
                return;
            }
            logic->SetWaitResolveTime(logic->DestroyTileStep(b, postHash, isCheckBubbleFall && last, isSPExplode,
                                                             singeScore, isTriggerNeighbour, removeColor, _isCombo,
                                                             _removeType));
        };
        // Runs max + 1 times because index counts from 0 up to and including max.
        KestUtils::Instance()->DoBeforeTime_Repeat(
            st->step,
            [self, st, serve, _removeType] {
                if (!self) return;
                if (st->count < 1 || st->durs.empty()) return;
                if (st->index <= st->max) {
                    // One shake per tick while entries remain, not one per entry.
                    if (_removeType == GamePlayVFXType::GamePlayVFX_Remove_Fire)
                        Hud().Shake(0.16f, 1.4f, 50, 0, ShakeType::ShakeAdd, {}, {});
                    // A loop, because several entries can fall due within one tick. An entry
                    // behind a longer delay waits for the one in front of it.
                    while (st->count >= 1 && st->curDur >= st->durs.front()) {
                        serve(0, st->count == 1);
                        st->tiles.erase(st->tiles.begin());
                        st->durs.erase(st->durs.begin());
                        st->count -= 1;
                    }
                    // The final tick sweeps up whatever is left. With delays 1.0 and 0.25 and a
                    // step of 0.25, max is 1 and curDur only reaches 0.5, so both entries are
                    // served here.
                    if (st->index == st->max)
                        for (size_t i = 0; i < st->tiles.size(); ++i) serve(i, i + 1 == st->tiles.size());
                }
                st->index += 1;
                st->curDur += st->step;
            },
            st->max + 1);
        return;
    }

    std::vector<Bubble*> nextToExplode;
    for (const auto& t : tiles) {
        Bubble* b = t.get();
        if (!b) continue;
        // Blockers that chain leave the list at once, even when the rest waits for a delay.
        if (isSPExplode && IsBlocker(b) && TryChainBlocker(b, postHash, _removeType)) continue;
        nextToExplode.push_back(b);
    }
    if (destroyDurData && !destroyDurData->empty()) {
        // Delays that do not line up with the list: the first one serves the whole list.
        const float first = destroyDurData->front();
        SetWaitResolveTime(first + 0.05f);
        std::vector<Ref<Bubble>> later(nextToExplode.begin(), nextToExplode.end());
        KestUtils::Instance()->DoBeforeTime_Once(first, [self = Ref<GameLogic>(this), later, postHash, isCheckBubbleFall,
                                                         isSPExplode, singeScore, isTriggerNeighbour, isForce, _isCombo,
                                                         _removeType] {
            if (!self) return;
            std::vector<Bubble*> list;
            // Bubbles that went away during the delay are dropped here.
            for (const auto& r : later)
                if (r) list.push_back(r.get());
            self->SetWaitResolveTime(self->DestroyTileList(list, postHash, isCheckBubbleFall, isSPExplode, singeScore,
                                                           isTriggerNeighbour, isForce, ColorType::Null, _isCombo,
                                                           _removeType));
        });
        return;
    }
    SetWaitResolveTime(DestroyTileList(nextToExplode, postHash, isCheckBubbleFall, isSPExplode, singeScore,
                                       isTriggerNeighbour, isForce, removeColor, _isCombo, _removeType));
}

// True means the chain has taken the blocker over and the caller must leave it alone, even if the
// target was then refused by the guard in ResolveContinuousTypeBubble.
bool GameLogic::TryChainBlocker(Bubble* blocker, int postHash, GamePlayVFXType _removeType) {
    if (!blocker) return false;
    // A blocker with life left takes an ordinary hit instead: one going from 2 to 1 does not
    // chain, one going from 1 to 0 may.
    if (blocker->Life >= 1 && !blocker->IsNull) return false;
    Bubble* target = KindRules(blocker).InSpecialExplosion(*blocker);
    if (!target) return false;
    ResolveContinuousTypeBubble(target, postHash, 0.02f, ColorType::Null, _removeType);
    return true;
}

// ---------------------------------------------------------------- one link of a chain

void GameLogic::ResolveContinuousTypeBubble(Bubble* bubble, int postHash, float delay, ColorType colorType,
                                            GamePlayVFXType _removeType) {
    if (!bubble || !bubble->CanBeDestroyed() || !bubble->CheckHashAble(postHash)) return;
    const BlockerBehaviour& kind = KindRules(bubble);
    // A bubble already on its way out, or without a valid cell, cannot be kept, so it skips the
    // next branch and goes straight to Chain.
    const bool offBoard = bubble->IsBeingDestroyed || !bubble->IsRowAndColAvailable();
    const int s = 10 * CurComboCount;
    if (!offBoard && kind.KeepsAfterChainHit(*bubble)) {
        UpdateScore(s);
        DestoryBubble(bubble, postHash, s, false, false, false, false, true, ColorType::Null, false, _removeType);
        return;
    }
    auto link = std::make_shared<ChainLink>();
    link->removeType = _removeType;
    link->colour = colorType;
    // Row, position and score are read before the kind acts, so it can still use them once the
    // bubble has left its cell.
    kind.Chain({*this, bubble, postHash, delay, colorType, _removeType, offBoard, bubble->Row(),
                bubble->transform()->position(), s, link});
}

void GameLogic::StartChainLink(std::shared_ptr<ChainLink> link, float wait) {
    // The link takes its step id when it is scheduled, not when it fires; bombs found inside it
    // read theirs later, in their own callback.
    link->postHash = CurPostHash();
    SetWaitResolveTime(wait);
    KestUtils::Instance()->DoBeforeTime_Once(wait, [self = Ref<GameLogic>(this), link] {
        if (!self) return;
        GameLogic* logic = self.get();
        BubbleGrid* g = logic->Level();
        BubbleList list;
        for (auto ref : link->targets) {
            Bubble* b = ref.get();
            // With checkReplace the hit belongs to the cell, not the bubble: if the target from
            // row 4, column 7 is gone, whatever stands there now is hit. A null target has no cell
            // to look up and is skipped.
            if (link->checkReplace && (!b || !b->IsAlive()) && g) {
                // A target taken since: the bubble that now stands in its cell.
                int r = b ? b->OrgRow() : -1, c = b ? b->OrgColumn() : -1;
                b = (r >= 0 && c >= 0 && r < g->RowCount) ? g->GetBubble(r, c, false) : nullptr;
            }
            if (!b || b->IsWaitToDrop || b->bubbleType == BubbleType::BoosterBubble) continue;
            // Life is taken here, so the call below passes false for isReduceLife; passing true
            // would charge each target twice.
            if (b->CanBeDestroyed()) b->Life -= 1;
            if (IsBlocker(b) && KindRules(b).ChainsOn()) {
                // Slightly longer than the 0.06 s timer, so the wait asked for covers the start of
                // the next link.
                logic->SetWaitResolveTime(0.065f);
                KestUtils::Instance()->DoBeforeTime_Once(0.06f, [self, next = Ref<Bubble>(b), link] {
                    if (!self || !next) return;
                    self->ResolveContinuousTypeBubble(next.get(), self->CurPostHash(), 0, link->colour,
                                                      link->removeType);
                });
                continue;
            }
            list.emplace_back(b);
        }
        if (list.empty()) return;
        // The delays hold only if no target was filtered out. With 5 delays and one bomb split
        // off, 4 entries remain, the sizes differ and the first delay serves them all. The fall
        // check is left out when one is already pending as the link fires.
        logic->DestroyTiles_Customize(list, link->postHash, link->durs.empty() ? nullptr : &link->durs, true,
                                      !FallCheckPending(), false, false, ColorType::Null, false, true,
                                      link->removeType);
    });
}

// Empty unless the wind booster is the active special bubble and has shoot data; the targets are
// those resolved before the shot.
GameLogic::BubbleList GameLogic::PendingWindTargets() const {
    PlayerBubblesSeam* launcher = playerBubbles.get();
    if (launcher && launcher->IsSpecialBubbleActive() && launcher->curSpecialBubbleType == PropType::Booster_Wind)
        if (Bubble* up = launcher->SpecialBubble())
            if (const ShooterData* data = ShotFlight::ShootData(up)) return data->PreResolveBubbles;
    return {};
}

void GameLogic::PutInCell(Bubble* bubble) {
    BubbleGrid* grid = Level();
    // Row and column are checked before the write because a bubble can be without a cell, marked
    // by negative values.
    if (!bubble || !grid || bubble->Row() < 0 || bubble->Column() < 0 || bubble->Row() >= grid->RowCount) return;
    grid->SetBubble(bubble->Row(), bubble->Column(), bubble);
}

void GameLogic::Shake(float duration, float strength, int times, float delay, ShakeType type, Vector3 position,
                      Vector3 direction) {
    Hud().Shake(duration, strength, times, delay, type, position, direction);
}

void GameLogic::Hapic(HapticType type, float intensity, float duration, float amplitude, float frequency) {
    Hud().Hapic(type, intensity, duration, amplitude, frequency);
}

}  // namespace Pellora
