// GameLogic: special explosions and chain reactions. A list of targets goes as one resolve step,
// at once or one by one on per-target delays; a bomb-like blocker that is hit picks the cells it
// affects, goes, and after a short delay destroys them as the next link of the chain under a
// fresh step id, in which further bombs start their own links. Layer and cover hits plug in here.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "game/board/BlockerBubble.h"
#include "game/board/BlockerKinds.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/FxPool.h"
#include "game/board/LevelUtils.h"
#include "game/engine/GameLogic.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/engine/ShotFlight.h"
#include "game/base/CollectionUtils.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/framework/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Ref;
using platform::Vector3;

namespace {
constexpr const char* FallCheckTag = "DelayCheckFall";

BlockerType KindOf(const Bubble* b) {
    return b && b->blockerBubble ? b->blockerBubble->Type : BlockerType::Blocker_Null;
}

bool IsBlocker(const Bubble* b) { return b && b->bubbleType == BubbleType::BlockerBubble && b->blockerBubble; }

bool IsChainKind(BlockerType t) {
    switch (t) {
        case BlockerType::Blocker_FireBomb:
        case BlockerType::Blocker_HorizontalBomb:
        case BlockerType::Blocker_Arrow:
        case BlockerType::Blocker_PaintBubble:
        case BlockerType::Blocker_SamadhiFire:
        case BlockerType::Blocker_MaskFull:
        case BlockerType::Blocker_ThreeSpark:
        case BlockerType::Blocker_LuckyBag:
        case BlockerType::Blocker_Football: return true;
        default: return false;
    }
}

bool FallCheckPending() { return KestUtils::Instance()->CheckDoBeforeTimeIsPlaying(FallCheckTag); }

// A blue flame flying from the fire to one of its targets, wobbling on the way; it bursts on arrival.
void FlyBlueFlame(Pellora::FxPool* fx, Vector3 from, Vector3 to, float delay) {
    ObjectPool* pool = fx ? fx->GetTrailVFXParticlePool(TrailVFXType::Trail_SamadhiFire) : nullptr;
    GameObject* trail = pool ? pool->GetObject(0.4f) : nullptr;
    if (!trail) return;
    using platform::Random;
    const float flight = std::max(delay - 0.2f, 0.05f);
    trail->transform()->SetPosition(from + Vector3{Random::Range(-0.02f, 0.02f), Random::Range(-0.02f, 0.02f), 0});
    platform::Transform* body = trail->transform()->childCount() > 0 ? trail->transform()->GetChild(0) : nullptr;
    if (body)
        platform::DOLocalMove(body, {Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), 0}, flight * 0.5f)
            .SetEase(platform::Ease::InOutQuad)
            .SetLoops(2, platform::LoopType::Yoyo);
    Ref<GameObject> trailRef(trail);
    Ref<ObjectPool> poolRef(pool);
    Ref<Pellora::FxPool> fxRef(fx);
    platform::DOMove(trail->transform(), to, flight)
        .SetEase(platform::Ease::InQuart)
        .OnComplete([trailRef, poolRef, fxRef] {
            if (!trailRef) return;
            platform::DOScale(trailRef->transform(), 0.55f, 0.172f).OnComplete([trailRef, poolRef, fxRef] {
                if (!trailRef) return;
                platform::Transform* t = trailRef->transform();
                if (fxRef)
                    if (ObjectPool* blue = fxRef->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_BlueVFX))
                        if (GameObject* burst = blue->GetObject(0.19f)) burst->transform()->SetPosition(t->position());
                if (t->childCount() > 0) platform::DOKill(t->GetChild(0));
                if (poolRef) poolRef->ReturnObject(trailRef.get());
            });
        });
}

template <class T>
bool Contains(const std::vector<T>& list, const T& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Once per blocker of a kind kept in a factory list: its index must exist and not yet be spent.
bool TakeIndexOnce(const std::vector<Ref<Bubble>>& list, std::vector<int>& destroyed, const Bubble* b) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() != b) continue;
        if (Contains(destroyed, static_cast<int>(i))) return false;
        destroyed.push_back(static_cast<int>(i));
        return true;
    }
    return false;
}

GameObject* TakeEffect(ObjectPool* pool, float scale, Vector3 at) {
    if (!pool) return nullptr;
    GameObject* fx = pool->GetObject(scale);
    if (fx) fx->transform()->SetPosition(at);
    return fx;
}
}  // namespace

// ---------------------------------------------------------------- landing neighbours

void GameLogic::ResolveLandingNeighbours(Bubble* bubble, int postHash, bool skipCoin, int& triggeredCount) {
    triggeredCount = 0;
    BubbleGrid* grid = Level();
    if (!bubble || !grid) return;
    auto chain = [&](Bubble* x) {
        ResolveContinuousTypeBubble(x, postHash, 0.02f, ColorType::Null, GamePlayVFXType::GamePlayVFX_Remove_Null);
        ++triggeredCount;
    };
    for (Bubble* n : LevelUtils::GetRing(*grid, bubble, 1, false)) {
        if (!n || n == bubble || !n->CheckHashAble(postHash)) continue;
        if (!n->CoverTypes.empty()) HitReactiveCovers(n, postHash, true);
        if (!IsBlocker(n)) continue;
        switch (KindOf(n)) {
            case BlockerType::Blocker_Stone: Bubble::PlaySound("sound_blocker_stone", 0.8f, 1); break;
            case BlockerType::Blocker_Eye:
            case BlockerType::Blocker_Air:
            case BlockerType::Blocker_BlackHole:
            case BlockerType::Blocker_Cloud:
            case BlockerType::Blocker_Fragile:
            case BlockerType::Blocker_MixPaintBubble:
            case BlockerType::Blocker_SwitchBlackHole:
            case BlockerType::Blocker_GiftBubble:
            case BlockerType::Blocker_Fence: break;
            case BlockerType::Blocker_Null:
                if (Bubble* parent = n->ParentBubble.get()) chain(parent);
                break;
            case BlockerType::Blocker_Coin:
                if (!skipCoin) chain(n);
                break;
            default: chain(n); break;
        }
    }
}

// ---------------------------------------------------------------- one step over a list

namespace {
// One timed step: the entries still waiting, served strictly from the front.
struct TimedStep {
    std::vector<Ref<Bubble>> tiles;
    std::vector<float> durs;
    int count = 0;
    int index = 0;
    int max = 0;
    float curDur = 0;
    float step = 0;
};
}  // namespace

float GameLogic::DestroyTileStep(Bubble* b, int postHash, bool isCheckBubbleFall, bool isSPExplode, int singeScore,
                                 bool isTriggerNeighbour, ColorType removeColor, bool _isCombo,
                                 GamePlayVFXType _removeType) {
    float result = 0.2f;
    if (b) {
        if (IsBlocker(b)) {
            BlockerType kind = KindOf(b);
            if (kind == BlockerType::Blocker_BlackHole || kind == BlockerType::Blocker_Stone)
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
    if (isReduceLife)
        for (const auto& t : tiles)
            if (Bubble* b = t.get(); b && b->CanBeDestroyed() && b->CheckHashAble(postHash)) b->Life -= 1;
    const int singeScore = 10 * CurComboCount;

    if (destroyDurData && destroyDurData->size() == tiles.size() && !tiles.empty()) {
        auto st = std::make_shared<TimedStep>();
        st->tiles = tiles;
        st->durs = *destroyDurData;
        st->count = static_cast<int>(tiles.size());
        SetWaitResolveTime(0.1f);
        // A frame of 0 s (a paused or first frame) would give a tick of 0 and no tick at all.
        st->step = std::max(platform::Time::unscaledDeltaTime(), MinChainTick);
        double ticks = std::ceil(static_cast<double>(st->durs.back()) / st->step);
        st->max = std::isfinite(ticks) ? static_cast<int>(std::clamp(ticks, 0.0, 1.0e6)) : 0;
        st->curDur = st->step;
        Ref<GameLogic> self(this);
        auto serve = [self, st, postHash, isSPExplode, isCheckBubbleFall, isTriggerNeighbour, removeColor, singeScore,
                      _isCombo, _removeType](size_t i, bool last) {
            GameLogic* logic = self.get();
            Bubble* b = st->tiles[i].get();
            if (isSPExplode && IsBlocker(b) && logic->TryChainBlocker(b, postHash, _removeType)) {
                if (last) st->curDur += logic->ScheduleFallCheck(0.1f);
                return;
            }
            logic->SetWaitResolveTime(logic->DestroyTileStep(b, postHash, isCheckBubbleFall && last, isSPExplode,
                                                             singeScore, isTriggerNeighbour, removeColor, _isCombo,
                                                             _removeType));
        };
        KestUtils::Instance()->DoBeforeTime_Repeat(
            st->step,
            [self, st, serve, _removeType] {
                if (!self) return;
                if (st->count < 1 || st->durs.empty()) return;
                if (st->index <= st->max) {
                    if (_removeType == GamePlayVFXType::GamePlayVFX_Remove_Fire)
                        Hud().Shake(0.16f, 1.4f, 50, 0, ShakeType::ShakeAdd, {}, {});
                    while (st->count >= 1 && st->curDur >= st->durs.front()) {
                        serve(0, st->count == 1);
                        st->tiles.erase(st->tiles.begin());
                        st->durs.erase(st->durs.begin());
                        st->count -= 1;
                    }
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

bool GameLogic::TryChainBlocker(Bubble* blocker, int postHash, GamePlayVFXType _removeType) {
    if (!blocker) return false;
    if (blocker->Life >= 1 && !blocker->IsNull) return false;
    switch (KindOf(blocker)) {
        case BlockerType::Blocker_Stone:
        case BlockerType::Blocker_Eye:
        case BlockerType::Blocker_Air:
        case BlockerType::Blocker_BlackHole:
        case BlockerType::Blocker_SwitchBlackHole: return false;
        case BlockerType::Blocker_Null: {
            Bubble* parent = blocker->ParentBubble.get();
            if (!parent) return false;
            ResolveContinuousTypeBubble(parent, postHash, 0.02f, ColorType::Null, _removeType);
            return true;
        }
        default: ResolveContinuousTypeBubble(blocker, postHash, 0.02f, ColorType::Null, _removeType); return true;
    }
}

// ---------------------------------------------------------------- one link of a chain

void GameLogic::ResolveContinuousTypeBubble(Bubble* bubble, int postHash, float delay, ColorType colorType,
                                            GamePlayVFXType _removeType) {
    if (!bubble || !bubble->CanBeDestroyed() || !bubble->CheckHashAble(postHash)) return;
    BubbleGrid* grid = Level();
    Pellora::BubbleFactory* factory = BubbleFactory();
    const bool offBoard = bubble->IsBeingDestroyed || !bubble->IsRowAndColAvailable();
    const int row = bubble->Row();
    const Vector3 position = bubble->transform()->position();
    const BlockerType kind = KindOf(bubble);
    const int s = 10 * CurComboCount;

    if (!offBoard) {
        bool keeps;
        if (kind == BlockerType::Blocker_Eye) {
            keeps = bubble->Life >= 2;
        } else {
            bubble->Life -= 1;
            keeps = bubble->Life >= 1;
        }
        if (keeps) {
            UpdateScore(s);
            DestoryBubble(bubble, postHash, s, false, false, false, false, true, ColorType::Null, false, _removeType);
            return;
        }
    }

    struct Link {
        BubbleList targets;
        std::vector<float> durs;
        GamePlayVFXType removeType;
        ColorType colour = ColorType::Null;
        bool checkReplace = false;
        int postHash = -1;
    };
    auto link = std::make_shared<Link>();
    link->removeType = _removeType;
    link->colour = colorType;
    Ref<GameLogic> self(this);
    Ref<Bubble> target(bubble);

    auto destroy = [&](bool fast, int score) {
        if (score > 0) UpdateScore(score);
        SetWaitResolveTime(DestoryBubble(bubble, postHash, score, false, fast, false, false, true, ColorType::Null,
                                         false, _removeType));
    };
    auto fallCheck = [&] { SetWaitResolveTime(ScheduleFallCheck(0.1f)); };
    auto startLink = [&](float wait) {
        link->postHash = CurPostHash();
        SetWaitResolveTime(wait);
        KestUtils::Instance()->DoBeforeTime_Once(wait, [self, link] {
            if (!self) return;
            GameLogic* logic = self.get();
            BubbleGrid* g = logic->Level();
            BubbleList list;
            for (auto ref : link->targets) {
                Bubble* b = ref.get();
                if (link->checkReplace && (!b || !b->IsAlive()) && g) {
                    // A target taken since: the bubble that now stands in its cell.
                    int r = b ? b->OrgRow() : -1, c = b ? b->OrgColumn() : -1;
                    b = (r >= 0 && c >= 0 && r < g->RowCount) ? g->GetBubble(r, c, false) : nullptr;
                }
                if (!b || b->IsWaitToDrop || b->bubbleType == BubbleType::BoosterBubble) continue;
                if (b->CanBeDestroyed()) b->Life -= 1;
                if (IsBlocker(b) && IsChainKind(KindOf(b))) {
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
            logic->DestroyTiles_Customize(list, link->postHash, link->durs.empty() ? nullptr : &link->durs, true,
                                          !FallCheckPending(), false, false, ColorType::Null, false, true,
                                          link->removeType);
        });
    };
    auto asRefs = [](const std::vector<Bubble*>& v) {
        BubbleList out;
        for (Bubble* b : v)
            if (b) out.emplace_back(b);
        return out;
    };

    switch (kind) {
        case BlockerType::Blocker_FireBomb:
            if (offBoard || !grid) return;
            link->targets = asRefs(LevelUtils::GetRing(*grid, bubble, 1, false));
            destroy(true, s);
            link->removeType = GamePlayVFXType::GamePlayVFX_Remove_Fire;
            startLink(delay);
            return;
        case BlockerType::Blocker_HorizontalBomb:
            if (offBoard || !grid) return;
            link->targets = asRefs(LevelUtils::GetRow(*grid, row, bubble));
            destroy(false, s);
            fallCheck();
            link->removeType = GamePlayVFXType::GamePlayVFX_Remove_Thunder;
            startLink(delay);
            return;
        case BlockerType::Blocker_Arrow:
        case BlockerType::Blocker_Football: {
            if (offBoard) return;
            const bool arrow = kind == BlockerType::Blocker_Arrow;
            if (arrow || _removeType == GamePlayVFXType::GamePlayVFX_Remove_Null) {
                bubble->CloseCollider();  // the line starts inside it
                link->targets = asRefs(LevelUtils::GetLine({position.x, position.y}, {bubble->LastDir.x, bubble->LastDir.y},
                                                           arrow ? 0.0f : 0.2f, true, link->durs));
                if (link->durs.size() != link->targets.size()) link->durs.clear();
            }
            destroy(arrow, s);
            fallCheck();
            link->removeType = arrow ? GamePlayVFXType::GamePlayVFX_Remove_Wind : GamePlayVFXType::GamePlayVFX_Remove_Fire;
            startLink(delay);
            return;
        }
        case BlockerType::Blocker_Air:
            if (offBoard) return;
            destroy(false, 0);
            startLink(delay);
            return;
        case BlockerType::Blocker_PaintBubble: {
            if (offBoard) return;
            ColorType pColor = factory ? factory->GetRandomCurLastColorType(ColorType::Null) : ColorType::Null;
            if (pColor != ColorType::Null && grid) {
                if (auto* paint = dynamic_cast<BlockerBubble_PaintBubble*>(bubble))
                    paint->ShowExplosionFxByColor(fxPool.get(), BubbleSettingColor::GetColor(pColor));
                std::vector<Bubble*> paints = LevelUtils::GetNeighboursInRadius(*grid, bubble, 1);
                for (Bubble* b : LevelUtils::GetRing(*grid, bubble, 2, false)) paints.push_back(b);
                BubbleList targets = asRefs(paints);
                bubble->Life -= 1;
                destroy(true, s);
                fallCheck();
                SetWaitResolveTime(0.355f);
                BubbleList spared;
                PlayerBubblesSeam* launcher = playerBubbles.get();
                if (launcher && launcher->IsSpecialBubbleActive() && launcher->curSpecialBubbleType == PropType::Booster_Wind)
                    if (Bubble* up = launcher->SpecialBubble())
                        if (const ShooterData* data = ShotFlight::ShootData(up)) spared = data->PreResolveBubbles;
                KestUtils::Instance()->DoBeforeTime_Once(
                    platform::Random::Range(0.001f, 0.01f), [self, targets, spared, pColor] {
                        GameLogic* logic = self.get();
                        Pellora::BubbleFactory* f = logic ? logic->BubbleFactory() : nullptr;
                        if (!f) return;
                        for (const auto& ref : targets) {
                            Bubble* t = ref.get();
                            if (!t || !t->IsAlive() || Contains(spared, ref) || t->HasCover(CoverType::Cover_Crystal) ||
                                t->bubbleType != BubbleType::ColorBubble)
                                continue;
                            auto& flying = logic->FlightDragonfly;
                            bool wasFlying = LevelUses(f, CoverType::Cover_Dragonfly) && Contains(flying, ref);
                            if (wasFlying) flying.erase(std::find(flying.begin(), flying.end(), ref));
                            Bubble* fresh = f->TryResetBubbleColor(t, pColor, t->transform()->position(), 0, false, false);
                            logic->PutInCell(fresh);
                            if (wasFlying && fresh) flying.emplace_back(fresh);
                            if (fresh) logic->CheckAndReposition(fresh, 0.3f, 0.3f);
                        }
                    });
            }
            startLink(delay);
            return;
        }
        case BlockerType::Blocker_SamadhiFire: {
            if (offBoard) return;
            if (Bubble* shot = lastShotBubble.get(); shot && !Contains(samadhiFireTargets, lastShotBubble))
                samadhiFireTargets.push_back(lastShotBubble);
            SetWaitResolveTime(0.5f);
            samadhiFireTargets.push_back(target);
            destroy(false, s);
            const float wait = delay + 1.5f;
            link->checkReplace = true;
            startLink(wait);
            // The fire picks up to three bubbles nobody has taken and sends a flame to each; they
            // burn when the link runs (a target gone by then is replaced by its cell's bubble).
            KestUtils::Instance()->DoBeforeTime_Once(platform::Random::Range(0.15f, 0.2f), [self, link, position, wait] {
                GameLogic* logic = self.get();
                if (!logic) return;
                BubbleList picks = CollectionUtils::RandomSample(logic->FindTargetBubbles("SamadhiFire", nullptr), 3);
                if (picks.empty()) return;
                for (const auto& p : picks) logic->samadhiFireTargets.push_back(p);
                link->targets = picks;
                logic->SetWaitResolveTime(wait + 0.4f);
                for (const auto& p : picks)
                    if (p) FlyBlueFlame(logic->FxPool(), position, p->transform()->position(), wait);
            });
            return;
        }
        case BlockerType::Blocker_ThreeSpark: {
            if (offBoard) return;
            SetWaitResolveTime(1.0f);
            destroy(false, s);
            const Vector3 up{0, 0.1f, 0}, right{0.18f, 0, 0};
            ReleaseSpark(row, position + up, 0.15f);
            ReleaseSpark(row, position - up + right, 0.15f);
            ReleaseSpark(row, position - up - right, 0.15f);
            fallCheck();
            startLink(delay);
            return;
        }
        case BlockerType::Blocker_LuckyUnlucky:
            if (offBoard) return;
            destroy(true, s);
            fallCheck();
            startLink(delay);
            return;
        case BlockerType::Blocker_Censer:
        case BlockerType::Blocker_Cannon:
            if (offBoard) return;
            destroy(false, s);
            fallCheck();
            startLink(delay);
            return;
        case BlockerType::Blocker_Disc: {
            if (offBoard) return;
            auto& kids = bubble->ChildrenBubbles;
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                Bubble* child = it->get();
                if (!child) continue;
                child->ParentBubble.Reset();
                if (child->IsNull && child->IsAir) ForceDestroyBubble(child, 0, true, false);
            }
            kids.clear();
            destroy(false, s);
            fallCheck();
            startLink(delay);
            return;
        }
        case BlockerType::Blocker_Pot:
        case BlockerType::Blocker_MaskHalf:
            if (offBoard) return;
            destroy(true, s);
            fallCheck();
            return;
        case BlockerType::Blocker_Light:
        case BlockerType::Blocker_Firefly:
        case BlockerType::Blocker_Coin: {
            if (offBoard || !factory) return;
            auto& list = kind == BlockerType::Blocker_Light     ? factory->LightBubbleList
                         : kind == BlockerType::Blocker_Firefly ? factory->FireflyList
                                                                : factory->CoinList;
            auto& spent = kind == BlockerType::Blocker_Light     ? destroyedLightIndexes
                          : kind == BlockerType::Blocker_Firefly ? destroyedFireflyIndexes
                                                                 : destroyedCoinIndexes;
            if (!TakeIndexOnce(list, spent, bubble)) return;
            destroy(false, s);
            fallCheck();
            return;
        }
        case BlockerType::Blocker_Eye: {
            if (!factory || !TakeIndexOnce(factory->EyeBubbleList, destroyedEyeIndexes, bubble)) return;
            if (offBoard || bubble->IsWaitToDrop) return;
            SetWaitResolveTime(0.2f);
            if (colorType == ColorType::Null) {
                destroy(false, s);
                return;
            }
            GameObject* fx = TakeEffect(FxPool() ? FxPool()->GetBlockerBubbleParticlePool(BlockerType::Blocker_Eye) : nullptr,
                                        0.36f, position);
            Bubble* fresh = factory->TryResetBubbleColor(bubble, colorType, position, 0, false, false);
            PutInCell(fresh);
            if (fresh && fx && fresh->destory) {
                fx->transform()->SetParent(fresh->destory, true);
                fx->transform()->SetLocalPosition({});
            }
            if (fresh) CheckAndReposition(fresh, 0.3f, 0.5f);
            KestUtils::Instance()->DoBeforeTime_Once(platform::Random::Range(0.0f, 0.05f), [] {
                Bubble::PlaySound("sound_blocker_eye", platform::Random::Range(0.95f, 1.0f), 1, 0, 3);
            });
            return;
        }
        case BlockerType::Blocker_MaskFull:
        case BlockerType::Blocker_LuckyBag: {
            if (offBoard || !factory) return;
            const bool mask = kind == BlockerType::Blocker_MaskFull;
            SetWaitResolveTime(0.2f);
            TakeEffect(FxPool() ? FxPool()->GetBlockerBubbleParticlePool(mask ? BlockerType::Blocker_MaskHalf
                                                                              : BlockerType::Blocker_LuckyBag)
                                : nullptr,
                       0.6f, position);
            BlockerType into = mask ? BlockerType::Blocker_MaskHalf : luckyBagTypes[platform::Random::Range(0, 5)];
            Bubble* fresh = factory->TryResetBubbleType(bubble, into, position);
            PutInCell(fresh);
            if (fresh) CheckAndReposition(fresh, 0.3f, 0.5f);
            if (!mask) SetIsCombo(true);
            KestUtils::Instance()->DoBeforeTime_Once(platform::Random::Range(0.01f, 0.05f), [mask] {
                if (mask) {
                    // Quieter while others of it still sound.
                    AudioController* audio = AudioController::Instance();
                    float playing = audio ? static_cast<float>(audio->soundPlayingCount("sound_blocker_maskhalf")) : 0;
                    Bubble::PlaySound("sound_blocker_maskhalf", platform::Random::Range(0.6f, 0.65f) - 0.15f * playing, 1, 0, 3);
                } else {
                    Bubble::PlaySound("sound_blocker_luckyBag", platform::Random::Range(0.9f, 0.95f), 1, 0, 2);
                }
            });
            return;
        }
        case BlockerType::Blocker_GiftBubble: {
            if (offBoard) return;
            SetWaitResolveTime(0.2f);
            if (!bubble->IsWaitToDrop) {
                bubble->IsWaitToDrop = true;
                RemoveBubbleFromGrid(bubble, false);
            }
            for (const auto& kid : bubble->ChildrenBubbles)
                if (Bubble* k = kid.get(); k && !k->IsWaitToDrop) {
                    k->IsWaitToDrop = true;
                    RemoveBubbleFromGrid(k, false);
                }
            return;
        }
        default: return;
    }
}

void GameLogic::PutInCell(Bubble* bubble) {
    BubbleGrid* grid = Level();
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
