// GameLogic: a shot lands, pops its colour group in waves or resolves its booster; the other
// shot-time operations and the reposition routine.
#include <algorithm>
#include <memory>

#include "game/board/BlockerBubble.h"
#include "game/board/BoosterBubbles.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelUtils.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/engine/ShotFlight.h"
#include "game/base/KestUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {
constexpr float WaveInterval = 0.052f;
// These two limits bound the search in BuildExplodeWaves, in number of waves and in distance from
// a bubble.
constexpr int MaxWaves = 200;
constexpr int MaxRingRadius = 200;

}  // namespace

// Puts the shot into its cell, records where it landed and resolves it. The grid and bottom each
// grow by one row at most, so the landing row may lie no more than one beyond either: with
// RowCount 12, row 12 adds one row.
void GameLogic::HandleMatches(Bubble* bubble, int row, int column, bool isKeepPosition) {
    BubbleGrid* grid = level_.get();
    if (!bubble || !grid) return;
    lastShotBubble = Ref<Bubble>(bubble);
    if (row >= grid->RowCount) grid->AddRow();
    if (bottom < row) bottom = bottom + 1;

    Pellora::BubbleFactory* factory = bubbleFactory.get();
    // On a disc level the landing cell may hold an air placeholder. The shot takes over its parent
    // and its place among the disc's children, without being listed twice, and the placeholder
    // goes without score or effect.
    if (LevelUses(factory, BlockerType::Blocker_Disc)) {
        Bubble* placeholder = grid->GetBubble(row, column, false);
        if (placeholder && placeholder->IsNull && placeholder->IsAir) {
            if (Bubble* disc = placeholder->ParentBubble.get()) {
                bubble->ParentBubble = Ref<Bubble>(disc);
                auto& kids = disc->ChildrenBubbles;
                kids.erase(std::remove_if(kids.begin(), kids.end(), [&](const Ref<Bubble>& k) { return k.get() == placeholder; }),
                           kids.end());
                if (std::none_of(kids.begin(), kids.end(), [&](const Ref<Bubble>& k) { return k.get() == bubble; }))
                    kids.emplace_back(bubble);
            }
            ForceDestroyBubble(placeholder, 0, true, false);
            grid->SetBubble(row, column, nullptr);
        }
    }

    grid->SetBubble(row, column, bubble);
    bubble->SetRow(row);
    bubble->SetColumn(column);

    if (isKeepPosition) {
        landPoint = bubble->transform()->position();
    } else {
        platform::Vector2 p = LevelUtils::CalculatePosition(row, column);
        landPoint = {p.x, p.y, 0};
    }
    // The landing point and cell must be set before ResolveLanding, because PushNeighbours reads
    // them. The bubble itself may still be sliding to its cell for 0.05 s, so its transform is not
    // yet the landing point.
    landRow = bubble->Row();
    landColumn = bubble->Column();
    if (!isKeepPosition) platform::DOMove(bubble->transform(), landPoint, 0.05f);
    ResolveLanding(bubble);
}

// Returns false when a booster or special bubble landed and true for the other types. The combo
// count is raised first because the score of each pop is worked out from it.
bool GameLogic::ResolveLanding(Bubble* bubble) {
    CurComboCount += 1;
    MaxComboCount = std::max(MaxComboCount, CurComboCount);
    ClearTurnLists();
    int hits = 0;
    // Neighbour hits and the pops that follow share this id, so the hash checks see them as parts
    // of one landing.
    int id = CurPostHash();
    BubbleGrid* grid = level_.get();
    Pellora::BubbleFactory* factory = bubbleFactory.get();

    switch (bubble->bubbleType) {
        case BubbleType::ColorBubble: {
            // Neighbours react before the matches are gathered, so the group is read from the
            // board as those reactions leave it.
            ResolveLandingNeighbours(bubble, id, false, hits);
            std::vector<Bubble*> matches;
            if (grid && bubble->colorBubble)
                for (ColorBubble* m : LevelUtils::GetMatches(*grid, bubble->colorBubble, false)) matches.push_back(m);
            platform::Log::Debug("匹配数量:" + std::to_string(matches.size()));
            // A group of three or more pops; with two, the shot stays, the neighbours get a push
            // and the turn waits 0.2 s.
            if (matches.size() >= 3) {
                // The push comes before the pops, while the landed bubble is still in place,
                // because ShakeBubble is told to skip a bubble that is not alive.
                PushNeighbours(bubble, true);
                ColorType colour = (factory && factory->MixColorsOpenParam && bubble->colorBubble)
                                       ? bubble->colorBubble->FirstColor()
                                       : ColorType::Null;
                DestroyTiles(std::move(matches), id, false, false, true, true, true, colour, true);
            } else {
                PushNeighbours(bubble, hits > 0);
                SetWaitResolveTime(0.2f);
            }
            return true;
        }
        case BubbleType::BoosterBubble: {
            // Takes the booster from Life 1 to 0, so that DestoryBubble pops it rather than
            // treating this as a layer hit.
            bubble->Life -= 1;
            ResolveLandingNeighbours(bubble, id, true, hits);
            PushNeighbours(bubble, true);
            const ShooterData* shot = ShotFlight::ShootData(bubble);
            BubbleList targets;
            // The targets are copied out first, because the booster that the shot data is looked
            // up by is popped before they are used.
            if (shot)
                for (const auto& t : shot->PreResolveBubbles)
                    if (t) targets.push_back(t);
            const PropType kind = playerBubbles ? playerBubbles->curSpecialBubbleType : PropType::ShooterBubble;
            // If a fall check is already pending, the calls below are passed false in its place
            // rather than asking for another.
            const bool checking = KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("DelayCheckFall");
            // The wind carries the booster and the targets itself, so the pops below are skipped
            // and the wait is the wind's own time plus 0.5 s.
            if (kind == PropType::Booster_Wind && !targets.empty()) {
                auto list = std::make_shared<BubbleList>(targets);
                SetWaitResolveTime(BoosterBubble_Wind::ShowLittleWind(this, bubble, list, FxPool(), !checking) + 0.5f);
                return false;
            }
            DestoryBubble(bubble, -1, 0, false, true, true, false, true, ColorType::Null, false,
                          GamePlayVFXType::GamePlayVFX_Remove_Null);
            if (!targets.empty()) {
                GamePlayVFXType removal = kind == PropType::Booster_Light     ? GamePlayVFXType::GamePlayVFX_Remove_Light
                                          : kind == PropType::Booster_Thunder ? GamePlayVFXType::GamePlayVFX_Remove_Thunder
                                          : kind == PropType::Booster_Wind    ? GamePlayVFXType::GamePlayVFX_Remove_Wind
                                                                              : GamePlayVFXType::GamePlayVFX_Remove_Null;
                DestroyTiles_Customize(targets, id, nullptr, true, !checking, false, false, ColorType::Null, true, true,
                                       removal);
            } else {
                SetWaitResolveTime(0.2f);
            }
            return false;
        }
        case BubbleType::SpecialBubble:
            return false;
        case BubbleType::BlockerBubble:
        default:
            return true;
    }
}

void GameLogic::PushNeighbours(Bubble* bubble, bool hit) {
    Bubble::PlaySound("sound_add", 1, 1);
    GameScreenSeam* screen = gameScreen.get();
    if (!screen) return;
    float d = screen->MoveNeighbours(landPoint, landRow, landColumn, 0.12f, hit, 0.14f);
    bool skip = landRow == 0 || !bubble->IsAlive();
    screen->ShakeBubble(bubble, bubble->LastDir, d * 0.12f, skip, hit, 0.15f);
}

// Takes one life from each tile that may lose it, then pops them all at once or, with isSequence,
// in waves spreading from the first tile. With isFall the tiles only drop: no life is taken and no
// points are given here.
void GameLogic::DestroyTiles(std::vector<Bubble*> tiles, int postHash, bool isFall, bool isSPExplode, bool isSequence,
                             bool isCheckBubbleFall, bool isTriggerNeighbour, ColorType removeColor,
                             bool isReduceLife) {
    if (isFall) {
        for (Bubble* b : tiles) {
            if (!b) continue;
            b->IsWaitToDrop = true;
            RemoveBubbleFromGrid(b, false);
        }
        return;
    }
    std::vector<Bubble*> list;
    list.reserve(tiles.size());
    for (Bubble* b : tiles) {
        if (!b) continue;
        // Life 1 becomes 0 and the bubble pops in DestoryBubble; Life 2 becomes 1 and it loses a
        // layer. Tiles that may not lose a life still go into the list.
        if (isReduceLife && b->CanBeDestroyed() && b->CheckHashAble(postHash)) b->Life -= 1;
        list.push_back(b);
    }
    // Every tile of the group is worth the same: at the third combo step each gives 30.
    const int singeScore = CurComboCount * 10;
    if (!isSequence) {
        SetWaitResolveTime(DestroyTileList(list, postHash, isCheckBubbleFall, isSPExplode, singeScore,
                                           isTriggerNeighbour, false, ColorType::Null, true,
                                           GamePlayVFXType::GamePlayVFX_Remove_Null));
        return;
    }
    if (list.empty()) return;
    auto waves = BuildExplodeWaves(list);
    const int count = static_cast<int>(waves.size());
    SetWaitResolveTime(static_cast<float>(count) * WaveInterval);
    // The first wave pops now. It asks for the fall check only when it is also the last, since a
    // check between waves would judge a board with part of the group still on it.
    SetWaitResolveTime(DestroyTileList(waves[0], postHash, isCheckBubbleFall && count == 1, isSPExplode, singeScore,
                                       isTriggerNeighbour, false, removeColor, true,
                                       GamePlayVFXType::GamePlayVFX_Remove_Null));
    if (count <= 1) return;
    // The later waves wait as Refs: a bubble may leave the board before its wave comes.
    auto later = std::make_shared<std::vector<std::vector<Ref<Bubble>>>>();
    for (int w = 1; w < count; ++w) {
        std::vector<Ref<Bubble>> wave;
        for (Bubble* b : waves[w]) wave.emplace_back(b);
        later->push_back(std::move(wave));
    }
    // The repeated callback finds its next wave through this shared counter, which lives as long
    // as the callback does.
    auto next = std::make_shared<size_t>(0);
    KestUtils::Instance()->DoBeforeTime_Repeat(
        WaveInterval,
        [self = Ref<GameLogic>(this), later, next, postHash, isCheckBubbleFall, isSPExplode, singeScore,
         isTriggerNeighbour, removeColor] {
            if (!self || *next >= later->size()) return;
            size_t i = (*next)++;
            std::vector<Bubble*> wave;
            for (const auto& r : (*later)[i])
                if (r) wave.push_back(r.get());
            // The last wave asks for the fall check even if all its bubbles have gone, because
            // DestroyTileList schedules it for an empty list too.
            bool last = i + 1 == later->size();
            self->SetWaitResolveTime(self->DestroyTileList(wave, postHash, isCheckBubbleFall && last, isSPExplode,
                                                           singeScore, isTriggerNeighbour, false, removeColor, true,
                                                           GamePlayVFXType::GamePlayVFX_Remove_Null));
        },
        count - 1);
}

// Spreads outward from tiles[0]: each bubble of a wave pulls the listed tiles from its nearest
// ring into the next one. In a chain A, B, C starting at A the waves are A, then B, then C, which
// makes three waves and a wait of 3 x 0.052 = 0.156 s. The input list is used up on the way.
std::vector<std::vector<Bubble*>> GameLogic::BuildExplodeWaves(std::vector<Bubble*>& tiles) {
    std::vector<std::vector<Bubble*>> waves;
    if (tiles.empty()) return waves;
    waves.push_back({tiles[0]});
    tiles.erase(tiles.begin());
    BubbleGrid* grid = level_.get();
    if (!grid) return waves;
    for (int w = 0; !tiles.empty() && w < MaxWaves; ++w) {
        waves.emplace_back();
        // Copy: emplace_back above may move the outer vector's storage.
        std::vector<Bubble*> current = waves[w];
        for (Bubble* b : current) {
            for (int r = 1; r <= MaxRingRadius; ++r) {
                auto ring = LevelUtils::GetRing(*grid, b, r, false);
                // Empty rings are stepped over, and the first ring holding bubbles ends the search
                // for this one, whether or not they are in the list.
                if (ring.empty()) continue;
                for (Bubble* x : ring) {
                    auto it = std::find(tiles.begin(), tiles.end(), x);
                    if (it == tiles.end()) continue;
                    // Taking the tile off the list at once keeps it from being claimed again by
                    // another bubble of the same wave.
                    tiles.erase(it);
                    waves[w + 1].push_back(x);
                }
                break;
            }
        }
    }
    return waves;
}

// Counts as a combo step even when the shot had nothing to pop; that case just waits 0.34 s.
void GameLogic::SPRunPostShootingLogic(Bubble* booster) {
    CurComboCount += 1;
    MaxComboCount = std::max(MaxComboCount, CurComboCount);
    ClearTurnLists();
    const ShooterData* shot = ShotFlight::ShootData(booster);
    if (!shot || shot->PreResolveBubbles.empty()) {
        SetWaitResolveTime(0.34f);
        return;
    }
    int old = curPostHash_;
    // The pops use the number between the old and the new counter: from 10 they get 11 and the
    // counter moves to 12, so they share an id with neither.
    curPostHash_ += 2;
    bool checking = KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("DelayCheckFall");
    DestroyTiles_Customize(shot->PreResolveBubbles, old + 1, &shot->PreResolveBubblesDurs, true, !checking, false,
                           false, ColorType::Null, true, true, GamePlayVFXType::GamePlayVFX_Remove_Fire);
}

// Handles the air bubbles of a shot with their own durations. It passes true where the booster
// paths pass !checking, so a pending fall check makes no difference here.
void GameLogic::ResolveShoot_Air(const ShooterData& shooterData, bool flag) {
    DestroyTiles_Customize(shooterData.PreResolveAirs, CurPostHash(), &shooterData.PreResolveAirDurs, flag, true,
                           false, false, ColorType::Null, true, true, GamePlayVFXType::GamePlayVFX_Remove_Null);
}

// Input stays locked when no bubbles are left to shoot, but after a special shot the launcher is
// told it is over in either case.
void GameLogic::ForceUnlockInput(bool isNormalShot) {
    PlayerBubblesSeam* launcher = playerBubbles.get();
    if (launcher && launcher->NumBubblesLeft > 0)
        if (GameScreenSeam* screen = gameScreen.get()) screen->UnlockInput(isNormalShot);
    if (!isNormalShot && launcher) launcher->OnSpecialBubbleShootOver(false);
}

// The target cell is stored before the early return, so it is kept up to date on levels without
// footballs too.
void GameLogic::ChangeTargetPos(int row, int column) {
    CurShootHitIndexRC = {row, column};
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    BubbleGrid* grid = level_.get();
    if (!grid || !LevelUses(factory, BlockerType::Blocker_Football)) return;
    std::vector<Bubble*> near;
    // A negative row or column means no target: the list stays empty and each live football is
    // told it is not near.
    if (row >= 0 && column >= 0) near = LevelUtils::GetSPNeighbours(*grid, row, column);
    for (const auto& r : grid->Rows)
        for (const auto& ref : r) {
            Bubble* b = ref.get();
            if (!b || !b->blockerBubble || b->blockerBubble->Type != BlockerType::Blocker_Football || !b->IsAlive())
                continue;
            // Footballs away from the target are called as well, with false, so that one the aim
            // has just left learns of it.
            b->CustomUpdate(std::find(near.begin(), near.end(), b) != near.end());
        }
}

void GameLogic::CheckAndReposition(Bubble* bubble, float duration, float delay) {
    if (!bubble) return;
    // The routine may outlive this call, so it is given a Ref, which it tests again after the
    // delay.
    StartCoroutine(RepositionRoutine(Ref<Bubble>(bubble), duration, delay));
}

platform::Routine GameLogic::RepositionRoutine(Ref<Bubble> bubble, float duration, float delay) {
    if (delay > 0) co_await platform::WaitForSeconds(delay);
    if (!bubble || !bubble->IsAlive() || !bubble->main) co_return;
    Transform* body = bubble->main;
    Vector3 s = body->localScale();
    // A body already at its origin with scale 0.37 needs nothing. The limits are squared
    // distances, so 1e-10 allows a difference of about 0.00001.
    if ((body->localPosition()).sqrMagnitude() < 1e-10f && (s - Vector3(0.37f, 0.37f, 0.37f)).sqrMagnitude() < 1e-10f)
        co_return;
    // Bubbles that have children or cannot be selected keep their scale and are only moved back to
    // the origin.
    const bool rescale = bubble->canBeSelected && bubble->ChildrenBubbles.empty();
    for (Transform* node : {bubble->main, bubble->cover, bubble->destory}) {
        if (!node) continue;
        // Earlier tweens are stopped first, or they would go on pulling the node against the new
        // ones.
        platform::Tweens::Kill(node, false);
        if (rescale) platform::DOScale(node, 0.37f, duration).SetEase(platform::Ease::OutSine);
        platform::DOLocalMove(node, Vector3{}, duration);
    }
    if (Transform* covers = bubble->cover)
        for (int i = 0; i < covers->childCount(); ++i)
            platform::DOScale(covers->GetChild(i), 1.0f, duration).SetEase(platform::Ease::OutSine);
}

}  // namespace Pellora
