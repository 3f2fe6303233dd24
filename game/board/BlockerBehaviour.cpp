// The blocker kinds' rules and chain steps, and the table that finds a kind's.
#include "game/board/BlockerBehaviour.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "game/base/CollectionUtils.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/BlockerCatalogue.h"
#include "game/board/BlockerKinds.h"
#include "game/board/BoardLogic.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/FxPool.h"
#include "game/board/LevelItemsPort.h"
#include "game/board/LevelUtils.h"
#include "game/framework/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Random;
using platform::Ref;
using platform::Vector3;
using BubbleList = std::vector<Ref<Bubble>>;

// ---------------------------------------------------------------- shared moves

void ChainHit::Destroy(bool fast, int points) const {
    // Zero points, as Air passes, skip the score but still pop the bubble. The time DestoryBubble
    // returns goes on as the board's resolve wait. The removeType used is the hit's own, not the
    // one a kind writes into the link for its targets.
    if (points > 0) logic.UpdateScore(points);
    logic.SetWaitResolveTime(logic.DestoryBubble(bubble, postHash, points, false, fast, false, false, true,
                                                 ColorType::Null, false, removeType));
}

void ChainHit::FallCheck() const { logic.SetWaitResolveTime(logic.ScheduleFallCheck(0.1f)); }

// Bombs, arrows and footballs fill the link before this call; SamadhiFire calls it first and
// writes the targets during the wait. Kinds that take nothing with them start a link they wrote no
// targets into.
void ChainHit::StartLink(float wait) const { logic.StartChainLink(link, wait); }

// Gives each placed bubble one use. The bubble is known by its position in `placed`, and that
// position goes into `spent`: for the bubble at index 2 the first call stores 2 and returns true,
// the second finds 2 and returns false. A bubble that was never placed gives false too. Since only
// positions are stored, `placed` must not be reordered or shortened while `spent` is in use.
bool OnceList::Take(const Bubble* bubble) const {
    if (!*this) return false;
    for (size_t i = 0; i < placed->size(); ++i) {
        if ((*placed)[i].get() != bubble) continue;
        const int index = static_cast<int>(i);
        if (std::find(spent->begin(), spent->end(), index) != spent->end()) return false;
        spent->push_back(index);
        return true;
    }
    return false;
}

// Uses a bubble up without telling whether it was still unused, so a later Take answers false. The
// search of `spent` keeps repeated calls from adding the index twice.
void OnceList::Mark(const Bubble* bubble) const {
    if (!*this) return;
    for (size_t i = 0; i < placed->size(); ++i)
        if ((*placed)[i].get() == bubble) {
            const int index = static_cast<int>(i);
            if (std::find(spent->begin(), spent->end(), index) == spent->end()) spent->push_back(index);
            return;
        }
}

void BlockerBehaviour::Place(BubbleFactory& /*factory*/, Bubble& bubble, int param) const { bubble.CustomInit(param); }

// Takes one life at each call, so it must be asked once per hit: a bubble with Life 2 drops to 1
// and stays, one with Life 1 drops to 0 and does not.
bool BlockerBehaviour::KeepsAfterChainHit(Bubble& bubble) const {
    bubble.Life -= 1;
    return bubble.Life >= 1;
}

namespace {
// Null entries are dropped, so the result can be shorter than the input; AlongLine checks for this
// before it pairs targets with durations.
BubbleList AsRefs(const std::vector<Bubble*>& v) {
    BubbleList out;
    for (Bubble* b : v)
        if (b) out.emplace_back(b);
    return out;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// ---------------------------------------------------------------- kinds that never go

// Stones and black holes: nothing takes them, a landing or an explosion next to them included.
class Immovable : public BlockerBehaviour {
public:
    bool Indestructible() const override { return true; }
    bool PassedByHits() const override { return true; }
    Bubble* NextToLanding(Bubble&, bool) const override { return nullptr; }
    Bubble* InSpecialExplosion(Bubble&) const override { return nullptr; }
};

class Stone : public Immovable {
public:
    // The answer has a side effect: each call plays the sound, though the stone still takes
    // nothing.
    Bubble* NextToLanding(Bubble&, bool) const override {
        Bubble::PlaySound("sound_blocker_stone", 0.8f, 1);
        return nullptr;
    }
};

// Refuses landings and explosions as Immovable does, but leaves PassedByHits at the base's answer,
// which is why it does not derive from Immovable.
class SwitchBlackHole : public BlockerBehaviour {
public:
    bool Indestructible() const override { return true; }
    Bubble* NextToLanding(Bubble&, bool) const override { return nullptr; }
    Bubble* InSpecialExplosion(Bubble&) const override { return nullptr; }
};

// The invisible filler of a big blocker's cells: what reaches it reaches the blocker.
class NullFiller : public BlockerBehaviour {
public:
    bool Indestructible() const override { return true; }
    void Place(BubbleFactory&, Bubble& bubble, int param) const override {
        bubble.CustomInit(param);
        bubble.IsNull = true;
    }
    // The parent may be gone, or cut off by Disc::Chain; the answer is then null, the same as for
    // a kind that takes nothing.
    Bubble* NextToLanding(Bubble& bubble, bool) const override { return bubble.ParentBubble.get(); }
    Bubble* InSpecialExplosion(Bubble& bubble) const override { return bubble.ParentBubble.get(); }
};

// Kinds a landing next to them leaves alone (they go with matches or explosions only).
class IgnoresLandings : public BlockerBehaviour {
public:
    Bubble* NextToLanding(Bubble&, bool) const override { return nullptr; }
};

class Fence : public IgnoresLandings {
public:
    void Place(BubbleFactory& factory, Bubble& bubble, int param) const override {
        bubble.CustomInit(param);
        factory.fenceBubbles.emplace_back(&bubble);
    }
};

// ---------------------------------------------------------------- kinds that go once each

template <std::vector<Ref<Bubble>> BubbleFactory::*Placed, std::vector<int> BoardLogic::*Spent>
class GoesOnce : public BlockerBehaviour {
public:
    // Pointers to members choose the two lists at compile time, so a kind's placed list stays
    // paired with its own spent list. Place appends in building order, and that order gives the
    // indexes Take stores.
    OnceList Once(BubbleFactory& factory, BoardLogic& logic) const override {
        return {&(factory.*Placed), &(logic.*Spent)};
    }
    // Board building only lists them: they have no set-up.
    void Place(BubbleFactory& factory, Bubble& bubble, int) const override { (factory.*Placed).emplace_back(&bubble); }
};

// Adds only the refusal of landings to the paired lists; the chain step is the one inherited from
// BlockerBehaviour.
class Fragile : public GoesOnce<&BubbleFactory::FragileBubbleList, &BoardLogic::destroyedFragileIndexes> {
public:
    Bubble* NextToLanding(Bubble&, bool) const override { return nullptr; }
};

// Lights, fireflies and coins pop once, with a fall check, and take nothing with them.
template <std::vector<Ref<Bubble>> BubbleFactory::*Placed, std::vector<int> BoardLogic::*Spent>
class Pickup : public GoesOnce<Placed, Spent> {
public:
    bool VanishesWhenDropped() const override { return true; }
    void Chain(const ChainHit& hit) const override {
        Pellora::BubbleFactory* factory = hit.logic.BubbleFactory();
        // Tested before Take, so a hit off the board does not use the pickup up. When two links
        // reach the same pickup, only the first gets past Take, pops it and scores.
        if (hit.offBoard || !factory) return;
        if (!this->Once(*factory, hit.logic).Take(hit.bubble)) return;
        hit.Destroy(false, hit.score);
        hit.FallCheck();
    }
};

using Light = Pickup<&BubbleFactory::LightBubbleList, &BoardLogic::destroyedLightIndexes>;
using Firefly = Pickup<&BubbleFactory::FireflyList, &BoardLogic::destroyedFireflyIndexes>;

class Coin : public Pickup<&BubbleFactory::CoinList, &BoardLogic::destroyedCoinIndexes> {
public:
    Bubble* NextToLanding(Bubble& bubble, bool skipCoin) const override { return skipCoin ? nullptr : &bubble; }
};

// An eye takes the colour of the bubble whose pop set it off; with no colour it just pops.
class Eye : public GoesOnce<&BubbleFactory::EyeBubbleList, &BoardLogic::destroyedEyeIndexes> {
public:
    Bubble* NextToLanding(Bubble&, bool) const override { return nullptr; }
    Bubble* InSpecialExplosion(Bubble&) const override { return nullptr; }
    // A chain only hits an eye of two lives or more, and takes none of them.
    bool KeepsAfterChainHit(Bubble& bubble) const override { return bubble.Life >= 2; }
    void Chain(const ChainHit& hit) const override {
        Pellora::BubbleFactory* factory = hit.logic.BubbleFactory();
        // Unlike in Pickup, Take comes before the off-board and waiting-to-drop tests, so an eye
        // met in either state counts as spent and later hits do nothing.
        if (!factory || !Once(*factory, hit.logic).Take(hit.bubble)) return;
        Bubble* bubble = hit.bubble;
        if (hit.offBoard || bubble->IsWaitToDrop) return;
        hit.logic.SetWaitResolveTime(0.2f);
        if (hit.colour == ColorType::Null) {
            hit.Destroy(false, hit.score);
            return;
        }
        // Taken before the reset, because it shows at the hit's position whether or not a new
        // bubble comes of it. If one does, the effect is hung on it below and moves along with it.
        GameObject* fx = BlockerCatalogue::TakeEffect(hit.logic.fxPool.get(), BlockerType::Blocker_Eye, 0.36f,
                                                      hit.position);
        Bubble* fresh = factory->TryResetBubbleColor(bubble, hit.colour, hit.position, 0, false, false);
        hit.logic.PutInCell(fresh);
        if (fresh && fx && fresh->destory) {
            fx->transform()->SetParent(fresh->destory, true);
            fx->transform()->SetLocalPosition({});
        }
        if (fresh) hit.logic.CheckAndReposition(fresh, 0.3f, 0.5f);
        // The callback captures nothing, so it can run whatever has become of the bubble. The
        // random delay spreads the sounds of several eyes over 0.05 s.
        KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.0f, 0.05f), [] {
            Bubble::PlaySound("sound_blocker_eye", Random::Range(0.95f, 1.0f), 1, 0, 3);
        });
    }
};

// ---------------------------------------------------------------- kinds that take others with them

class FireBomb : public BlockerBehaviour {
public:
    bool ChainsOn() const override { return true; }
    void Chain(const ChainHit& hit) const override {
        const BubbleGrid* grid = hit.logic.LevelGrid();
        if (hit.offBoard || !grid) return;
        // The ring is read before Destroy, so the targets do not depend on what popping does to
        // the bubble. The pop is a fast one and asks for no fall check here, unlike
        // HorizontalBomb's.
        hit.link->targets = AsRefs(LevelUtils::GetRing(*grid, hit.bubble, 1, false));
        hit.Destroy(true, hit.score);
        hit.link->removeType = GamePlayVFXType::GamePlayVFX_Remove_Fire;
        hit.StartLink(hit.delay);
    }
};

class HorizontalBomb : public BlockerBehaviour {
public:
    bool ChainsOn() const override { return true; }
    void Chain(const ChainHit& hit) const override {
        const BubbleGrid* grid = hit.logic.LevelGrid();
        if (hit.offBoard || !grid) return;
        hit.link->targets = AsRefs(LevelUtils::GetRow(*grid, hit.row, hit.bubble));
        hit.Destroy(false, hit.score);
        hit.FallCheck();
        // Meant for the bubbles of the row: the bomb itself has already been popped with the hit's
        // own removeType.
        hit.link->removeType = GamePlayVFXType::GamePlayVFX_Remove_Thunder;
        hit.StartLink(hit.delay);
    }
};

// Arrows fly along their direction; a football kicked by a pop (not by fire or a booster) rolls
// along its aim, burning what it passes.
class AlongLine : public BlockerBehaviour {
public:
    explicit AlongLine(bool arrow) : arrow_(arrow) {}
    bool ChainsOn() const override { return true; }
    void Chain(const ChainHit& hit) const override {
        if (hit.offBoard) return;
        Bubble* bubble = hit.bubble;
        // An arrow flies whatever hit it. A football needs a removeType of Null; with any other it
        // skips the line, keeps its collider as it is and only pops, and its link starts without
        // new targets.
        if (arrow_ || hit.removeType == GamePlayVFXType::GamePlayVFX_Remove_Null) {
            bubble->CloseCollider();  // the line starts inside it
            hit.link->targets = AsRefs(LevelUtils::GetLine({hit.position.x, hit.position.y},
                                                           {bubble->LastDir.x, bubble->LastDir.y},
                                                           arrow_ ? 0.0f : 0.2f, true, hit.link->durs));
            // Durations go with targets by index. When the counts differ, for example 4 durations
            // for 3 targets after AsRefs dropped a null, the pairing is lost, so all durations are
            // thrown away and the targets stay.
            if (hit.link->durs.size() != hit.link->targets.size()) hit.link->durs.clear();
        }
        hit.Destroy(arrow_, hit.score);
        hit.FallCheck();
        hit.link->removeType =
            arrow_ ? GamePlayVFXType::GamePlayVFX_Remove_Wind : GamePlayVFXType::GamePlayVFX_Remove_Fire;
        hit.StartLink(hit.delay);
    }

private:
    bool arrow_;
};

// Air pops without points; its (empty) link still takes a step id.
class Air : public BlockerBehaviour {
public:
    Bubble* NextToLanding(Bubble&, bool) const override { return nullptr; }
    Bubble* InSpecialExplosion(Bubble&) const override { return nullptr; }
    // Sets the flags directly, without CustomInit, and ignores the parameter. IsNull is cleared,
    // which separates this air from a disc's air placeholders, where both flags are set.
    void Place(BubbleFactory& factory, Bubble& bubble, int) const override {
        bubble.IsAir = true;
        bubble.IsNull = false;
        bubble.gameObject()->layer = platform::Layers::NameToLayer("Air");
        bubble.canBeDestroyed = true;
        bubble.canBeSelected = true;
        factory.AirList.emplace_back(&bubble);
    }
    void Chain(const ChainHit& hit) const override {
        if (hit.offBoard) return;
        hit.Destroy(false, 0);
        hit.StartLink(hit.delay);
    }
};

// A paint turns the colour bubbles within two rings into one colour still on the board.
class PaintBubble : public BlockerBehaviour {
public:
    bool ChainsOn() const override { return true; }
    void Chain(const ChainHit& hit) const override {
        if (hit.offBoard) return;
        BoardLogic& logic = hit.logic;
        Pellora::BubbleFactory* factory = logic.BubbleFactory();
        const BubbleGrid* grid = logic.LevelGrid();
        Bubble* bubble = hit.bubble;
        // One colour is drawn here and carried into the callback, so all targets get the same one.
        // When it is Null the recolouring is skipped and only the link starts.
        ColorType pColor = factory ? factory->GetRandomCurLastColorType(ColorType::Null) : ColorType::Null;
        if (pColor != ColorType::Null && grid) {
            if (auto* paint = dynamic_cast<BlockerBubble_PaintBubble*>(bubble))
                paint->ShowExplosionFxByColor(logic.fxPool.get(), BubbleSettingColor::GetColor(pColor));
            // The inner neighbours and the ring at distance 2 come from separate calls and are
            // joined into one list.
            std::vector<Bubble*> paints = LevelUtils::GetNeighboursInRadius(*grid, bubble, 1);
            for (Bubble* b : LevelUtils::GetRing(*grid, bubble, 2, false)) paints.push_back(b);
            BubbleList targets = AsRefs(paints);
            bubble->Life -= 1;
            hit.Destroy(true, hit.score);
            hit.FallCheck();
            logic.SetWaitResolveTime(0.355f);
            // A copy taken now: bubbles the wind has claimed at this moment are left alone, and
            // later changes to the pending list do not count.
            BubbleList spared = logic.PendingWindTargets();
            // Runs a moment later, when the board or single targets may be gone, so it holds Refs
            // and tests each one again before use.
            KestUtils::Instance()->DoBeforeTime_Once(
                Random::Range(0.001f, 0.01f), [self = Ref<BoardLogic>(&logic), targets, spared, pColor] {
                    BoardLogic* l = self.get();
                    Pellora::BubbleFactory* f = l ? l->BubbleFactory() : nullptr;
                    if (!f) return;
                    for (const auto& ref : targets) {
                        Bubble* t = ref.get();
                        // The rings hold blockers as well as colour bubbles, and a target may have
                        // died since it was listed, so each is checked here and not when the list
                        // is made.
                        if (!t || !t->IsAlive() || Contains(spared, ref) || t->HasCover(CoverType::Cover_Crystal) ||
                            t->bubbleType != BubbleType::ColorBubble)
                            continue;
                        auto& flying = l->FlightDragonfly;
                        // The reset can put another bubble in this one's place, while
                        // FlightDragonfly refers to the bubble itself. So the old entry is removed
                        // before the reset and the new bubble added after it; if the reset gives
                        // null, no entry remains.
                        bool wasFlying = LevelUses(f, CoverType::Cover_Dragonfly) && Contains(flying, ref);
                        if (wasFlying) flying.erase(std::find(flying.begin(), flying.end(), ref));
                        Bubble* fresh = f->TryResetBubbleColor(t, pColor, t->transform()->position(), 0, false, false);
                        l->PutInCell(fresh);
                        if (wasFlying && fresh) flying.emplace_back(fresh);
                        if (fresh) l->CheckAndReposition(fresh, 0.3f, 0.3f);
                    }
                });
        }
        hit.StartLink(hit.delay);
    }
};

// A blue flame flying from the fire to one of its targets, wobbling on the way; it bursts on arrival.
void FlyBlueFlame(Pellora::FxPool* fx, Vector3 from, Vector3 to, float delay) {
    ObjectPool* pool = fx ? fx->GetTrailVFXParticlePool(TrailVFXType::Trail_SamadhiFire) : nullptr;
    GameObject* trail = pool ? pool->GetObject(0.4f) : nullptr;
    if (!trail) return;
    // The flight is 0.2 s shorter than the wait, which leaves room for the 0.172 s shrink at the
    // end: a delay of 1.5 gives 1.3 + 0.172 = 1.472 s. The floor of 0.05 keeps the time positive
    // for short delays.
    const float flight = std::max(delay - 0.2f, 0.05f);
    trail->transform()->SetPosition(from + Vector3{Random::Range(-0.02f, 0.02f), Random::Range(-0.02f, 0.02f), 0});
    platform::Transform* body = trail->transform()->childCount() > 0 ? trail->transform()->GetChild(0) : nullptr;
    // The wobble moves the child while the tween below moves the trail itself, so the two do not
    // fight over one position. Each of the two loops lasts half the flight, 0.65 s of 1.3, and the
    // yoyo brings the child back to its start by arrival.
    if (body)
        platform::DOLocalMove(body, {Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), 0}, flight * 0.5f)
            .SetEase(platform::Ease::InOutQuad)
            .SetLoops(2, platform::LoopType::Yoyo);
    // The tweens go on after this function returns, so the trail, its pool and the effects are
    // held as Refs and tested again in each callback.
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
                // The child's tween must be stopped before the trail goes back to the pool, or it
                // could still move the child once the trail is handed out again.
                if (t->childCount() > 0) platform::DOKill(t->GetChild(0));
                if (poolRef) poolRef->ReturnObject(trailRef.get());
            });
        });
}

// The blue fire picks up to three bubbles nobody has taken and sends a flame to each; they burn
// when its link runs (a target gone by then is replaced by the bubble in its cell).
class SamadhiFire : public BlockerBehaviour {
public:
    bool ChainsOn() const override { return true; }
    void Chain(const ChainHit& hit) const override {
        if (hit.offBoard) return;
        BoardLogic& logic = hit.logic;
        auto& taken = logic.samadhiFireTargets;
        // The shot bubble and, below, the fire itself are entered as taken before the search runs,
        // so that it can pass them over.
        if (Bubble* shot = logic.lastShotBubble.get(); shot && !Contains(taken, logic.lastShotBubble))
            taken.push_back(logic.lastShotBubble);
        logic.SetWaitResolveTime(0.5f);
        taken.emplace_back(hit.bubble);
        hit.Destroy(false, hit.score);
        // The link starts with this wait now, but its targets are written only 0.15 to 0.2 s
        // later. That leaves ample time: a delay of 0.1 gives a wait of 1.6 s.
        const float wait = hit.delay + 1.5f;
        hit.link->checkReplace = true;
        hit.StartLink(wait);
        // Position and wait are copied because the fire has been popped by the time this runs. The
        // link is captured as well, so the picks reach the one already started.
        KestUtils::Instance()->DoBeforeTime_Once(
            Random::Range(0.15f, 0.2f),
            [self = Ref<BoardLogic>(&logic), link = hit.link, position = hit.position, wait] {
                BoardLogic* l = self.get();
                if (!l) return;
                BubbleList picks = CollectionUtils::RandomSample(l->FindTargetBubbles("SamadhiFire", nullptr), 3);
                // With nothing to burn, no flame flies and the link keeps no targets from here.
                if (picks.empty()) return;
                // Entered at once, so that another fire searching later can leave these bubbles
                // out.
                for (const auto& p : picks) l->samadhiFireTargets.push_back(p);
                link->targets = picks;
                // Counted from this later moment: for a wait of 1.6 the value is 2.0 s, longer
                // than the 1.4 + 0.172 = 1.572 s a flame needs.
                l->SetWaitResolveTime(wait + 0.4f);
                for (const auto& p : picks)
                    if (p) FlyBlueFlame(l->fxPool.get(), position, p->transform()->position(), wait);
            });
    }
};

// Three sparks fly out; the end-of-turn spark step sends them to bubbles.
class ThreeSpark : public BlockerBehaviour {
public:
    bool ChainsOn() const override { return true; }
    void Chain(const ChainHit& hit) const override {
        if (hit.offBoard) return;
        hit.logic.SetWaitResolveTime(1.0f);
        hit.Destroy(false, hit.score);
        // The sparks start in a triangle around the bubble: for one at (0, 0) they leave from (0,
        // 0.1), (0.18, -0.1) and (-0.18, -0.1).
        const Vector3 up{0, 0.1f, 0}, right{0.18f, 0, 0};
        hit.logic.ReleaseSpark(hit.row, hit.position + up, 0.15f);
        hit.logic.ReleaseSpark(hit.row, hit.position - up + right, 0.15f);
        hit.logic.ReleaseSpark(hit.row, hit.position - up - right, 0.15f);
        hit.FallCheck();
        hit.StartLink(hit.delay);
    }
};

// Kinds that only pop, with a fall check; `link`: an empty next link still follows.
class Pops : public BlockerBehaviour {
public:
    // The two flags are independent. Kinds makes three of the pairs: fast without a link, fast
    // with one, and not fast with one.
    Pops(bool fast, bool link) : fast_(fast), link_(link) {}
    void Chain(const ChainHit& hit) const override {
        if (hit.offBoard) return;
        hit.Destroy(fast_, hit.score);
        hit.FallCheck();
        if (link_) hit.StartLink(hit.delay);
    }

private:
    bool fast_, link_;
};

// A disc lets its ring go (its air placeholders with it) and pops.
class Disc : public BlockerBehaviour {
public:
    void Place(BubbleFactory& factory, Bubble& bubble, int param) const override {
        bubble.CustomInit(param);
        factory.discBubbles.emplace_back(&bubble);
    }
    void Chain(const ChainHit& hit) const override {
        if (hit.offBoard) return;
        auto& kids = hit.bubble->ChildrenBubbles;
        // Each child is cut loose before it can be destroyed, so ForceDestroyBubble gets a bubble
        // without a parent. Only children with both IsNull and IsAir set are destroyed; the others
        // are just detached.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Bubble* child = it->get();
            if (!child) continue;
            child->ParentBubble.Reset();
            if (child->IsNull && child->IsAir) hit.logic.ForceDestroyBubble(child, 0, true, false);
        }
        // Emptied before Destroy, so the disc pops with no children attached.
        kids.clear();
        hit.Destroy(false, hit.score);
        hit.FallCheck();
        hit.StartLink(hit.delay);
    }
};

// A full mask becomes a half mask, a lucky bag one of the lucky bag's kinds (which does not go
// off in this step).
class TurnsInto : public BlockerBehaviour {
public:
    explicit TurnsInto(bool mask) : mask_(mask) {}
    bool ChainsOn() const override { return true; }
    void Chain(const ChainHit& hit) const override {
        BoardLogic& logic = hit.logic;
        Pellora::BubbleFactory* factory = logic.BubbleFactory();
        if (hit.offBoard || !factory) return;
        const bool mask = mask_;
        logic.SetWaitResolveTime(0.2f);
        BlockerCatalogue::TakeEffect(logic.fxPool.get(),
                                     mask ? BlockerType::Blocker_MaskHalf : BlockerType::Blocker_LuckyBag, 0.6f,
                                     hit.position);
        BlockerType into = mask ? BlockerType::Blocker_MaskHalf : logic.luckyBagTypes[Random::Range(0, 5)];
        // The bubble is replaced and not popped: no Destroy, score or link follows in this step,
        // even though ChainsOn is true.
        Bubble* fresh = factory->TryResetBubbleType(hit.bubble, into, hit.position);
        logic.PutInCell(fresh);
        if (fresh) logic.CheckAndReposition(fresh, 0.3f, 0.5f);
        if (!mask) logic.SetIsCombo(true);
        KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.01f, 0.05f), [mask] {
            if (mask) {
                // Quieter while others of it still sound.
                AudioController* audio = AudioController::Instance();
                // With two still playing, the range of 0.6 to 0.65 falls to 0.3 to 0.35. Without
                // an AudioController nothing is subtracted.
                float playing = audio ? static_cast<float>(audio->soundPlayingCount("sound_blocker_maskhalf")) : 0;
                Bubble::PlaySound("sound_blocker_maskhalf", Random::Range(0.6f, 0.65f) - 0.15f * playing, 1, 0, 3);
            } else {
                Bubble::PlaySound("sound_blocker_luckyBag", Random::Range(0.9f, 0.95f), 1, 0, 2);
            }
        });
    }

private:
    bool mask_;
};

// A gift drops with everything it holds; it opens where it falls.
class GiftBubble : public IgnoresLandings {
public:
    void Place(BubbleFactory& factory, Bubble& bubble, int param) const override {
        // With level gifts on, the parameter passes unchanged. With them off, only its last digit
        // is kept and moved into the sixties: 23 becomes 63.
        bubble.CustomInit(factory.levelItems.Able_LevelGift ? param : param % 10 + 60);
        factory.giftBubbles.emplace_back(&bubble);
        LevelItems().GiftPlaced();
    }
    void Chain(const ChainHit& hit) const override {
        if (hit.offBoard) return;
        hit.logic.SetWaitResolveTime(0.2f);
        Bubble* bubble = hit.bubble;
        // The flag guards the removal, so a second hit does not take the gift out of the grid
        // again. Nothing here destroys it or adds score: it only leaves the grid and is marked as
        // waiting to drop.
        if (!bubble->IsWaitToDrop) {
            bubble->IsWaitToDrop = true;
            hit.logic.RemoveBubbleFromGrid(bubble, false);
        }
        // Children are tested one by one, even when the gift itself was already waiting, so any
        // child not yet marked still goes with it.
        for (const auto& kid : bubble->ChildrenBubbles)
            if (Bubble* k = kid.get(); k && !k->IsWaitToDrop) {
                k->IsWaitToDrop = true;
                hit.logic.RemoveBubbleFromGrid(k, false);
            }
    }
};
}  // namespace

namespace {
// Every kind's rules, and the kinds by value (CanBeDestroyed asks on every search of the board).
struct Kinds {
    // One object serves all bubbles of its kind, so behaviours hold only fixed settings such as
    // arrow_ or mask_. What changes during play belongs in Bubble, BoardLogic, BubbleFactory or
    // the link.
    BlockerBehaviour plain;
    Stone stone;
    Immovable blackHole;
    SwitchBlackHole switchBlackHole;
    NullFiller nullFiller;
    IgnoresLandings ignoresLandings;
    Fence fence;
    Fragile fragile;
    Eye eye;
    Light light;
    Firefly firefly;
    Coin coin;
    FireBomb fireBomb;
    HorizontalBomb horizontalBomb;
    AlongLine arrow{true}, football{false};
    Air air;
    PaintBubble paint;
    SamadhiFire samadhiFire;
    ThreeSpark threeSpark;
    Pops fastPop{true, false}, fastPopAndLink{true, true}, popAndLink{false, true};
    Disc disc;
    TurnsInto maskFull{true}, luckyBag{false};
    GiftBubble gift;
    // Points at the members above, so a copy of Kinds would still point into the original.
    std::array<const BlockerBehaviour*, 32> byValue{};

    Kinds() {
        using B = BlockerType;
        const std::pair<BlockerType, const BlockerBehaviour*> rows[] = {
            {B::Blocker_Stone, &stone},
            {B::Blocker_BlackHole, &blackHole},
            {B::Blocker_SwitchBlackHole, &switchBlackHole},
            {B::Blocker_Null, &nullFiller},
            {B::Blocker_Cloud, &ignoresLandings},
            {B::Blocker_MixPaintBubble, &ignoresLandings},
            {B::Blocker_Fence, &fence},
            {B::Blocker_Fragile, &fragile},
            {B::Blocker_Eye, &eye},
            {B::Blocker_Light, &light},
            {B::Blocker_Firefly, &firefly},
            {B::Blocker_Coin, &coin},
            {B::Blocker_FireBomb, &fireBomb},
            {B::Blocker_HorizontalBomb, &horizontalBomb},
            {B::Blocker_Arrow, &arrow},
            {B::Blocker_Football, &football},
            {B::Blocker_Air, &air},
            {B::Blocker_PaintBubble, &paint},
            {B::Blocker_SamadhiFire, &samadhiFire},
            {B::Blocker_ThreeSpark, &threeSpark},
            {B::Blocker_Pot, &fastPop},
            {B::Blocker_MaskHalf, &fastPop},
            {B::Blocker_LuckyUnlucky, &fastPopAndLink},
            {B::Blocker_Censer, &popAndLink},
            {B::Blocker_Cannon, &popAndLink},
            {B::Blocker_Disc, &disc},
            {B::Blocker_MaskFull, &maskFull},
            {B::Blocker_LuckyBag, &luckyBag},
            {B::Blocker_GiftBubble, &gift},
        };
        // Filled first, so a kind without a row gets the plain rules and no entry is null.
        byValue.fill(&plain);
        // This index is not checked: a kind added to the rows must have a value below 32, or the
        // table has to grow with it.
        for (const auto& [kind, behaviour] : rows) byValue[static_cast<size_t>(kind)] = behaviour;
    }
};
}  // namespace

const BlockerBehaviour& BlockerBehaviour::Of(BlockerType type) {
    // Built at the first call and kept until the process ends, so callers may hold on to the
    // returned reference.
    static const Kinds kinds;
    // Going through uint32_t turns a negative value into a large one: -1 becomes 4294967295, fails
    // the size test below and gets the plain rules, as 32 does, so the table is not read outside
    // its bounds.
    const auto i = static_cast<size_t>(static_cast<uint32_t>(type));
    return i < kinds.byValue.size() ? *kinds.byValue[i] : kinds.plain;
}

}  // namespace Pellora
