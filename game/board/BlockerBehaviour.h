#pragma once
// What each blocker kind does in play beyond its effects: its set-up when the board is built,
// what it answers to a shot landing next to it and to a special explosion, whether a hit passes
// it by, and its chain step (what its going takes with it). One object per BlockerType, shared
// by every blocker of the kind whatever class its template carries; a kind without a rule of its
// own gets the plain one. The turn engine asks the kind instead of switching on it, and hands
// itself in (as the BoardLogic) where a step needs it.
#include <memory>
#include <vector>

#include "game/data/GameplayEnums.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Pellora {

class BoardLogic;
class Bubble;
class BubbleFactory;

// The next link of a chain: the cells a blocker's going reaches, destroyed together a moment
// later under a fresh step id (in which the chain-capable blockers among them go off in turn).
struct ChainLink {
    std::vector<platform::Ref<Bubble>> targets;
    std::vector<float> durs;  // one delay per target when they go one by one, else empty
    GamePlayVFXType removeType = GamePlayVFXType::GamePlayVFX_Remove_Null;
    ColorType colour = ColorType::Null;  // handed on to the blockers that go off in it
    bool checkReplace = false;  // a target gone by then is replaced by the bubble now in its cell
    int postHash = -1;          // taken when the link starts
};

// A blocker going off in a chain, as its kind's step sees it, with the moves most kinds make.
struct ChainHit {
    BoardLogic& logic;
    Bubble* bubble;
    int postHash;
    float delay;                 // until the next link runs
    ColorType colour;            // of the bubble whose pop set it off (an eye takes it)
    GamePlayVFXType removeType;  // how the blocker itself is removed
    bool offBoard;               // already going, or out of the grid
    int row;
    platform::Vector3 position;
    int score;  // 10 x the combo count
    std::shared_ptr<ChainLink> link;

    // The blocker pops (`fast`: the short pop), scoring `points` now and again when it ends.
    void Destroy(bool fast, int points) const;
    void FallCheck() const;
    void StartLink(float wait) const;
};

// A kind the board lists to go once each (eyes, fragile bubbles, lights, fireflies, coins): the
// factory's list of them and the engine's indexes into it already spent.
struct OnceList {
    std::vector<platform::Ref<Bubble>>* placed = nullptr;
    std::vector<int>* spent = nullptr;

    explicit operator bool() const { return placed && spent; }
    // Spends the bubble's index; false when the bubble is not listed or its index is spent.
    bool Take(const Bubble* bubble) const;
    // Spends the bubble's index unless it is spent already.
    void Mark(const Bubble* bubble) const;
};

class BlockerBehaviour {
public:
    static const BlockerBehaviour& Of(BlockerType type);
    virtual ~BlockerBehaviour() = default;

    // Never destroyed, whatever the bubble's flag says (stones, holes, null fillers).
    virtual bool Indestructible() const { return false; }
    // A hit that destroys passes it by: only its covers that react to every hit answer.
    virtual bool PassedByHits() const { return false; }
    // Reached by a chain link, it goes off as a link of its own instead of going with the others.
    virtual bool ChainsOn() const { return false; }
    // It leaves the board at once when it drops with the floating bubbles, instead of falling.
    virtual bool VanishesWhenDropped() const { return false; }
    virtual OnceList Once(BubbleFactory& /*factory*/, BoardLogic& /*logic*/) const { return {}; }

    // Board building's set-up of a blocker taken for a tile with the parameter `param`.
    virtual void Place(BubbleFactory& factory, Bubble& bubble, int param) const;
    // A shot stopped next to it: the bubble that goes off (null: none). `skipCoin`: coins stay.
    virtual Bubble* NextToLanding(Bubble& bubble, bool /*skipCoin*/) const { return &bubble; }
    // A special explosion reached it without a life left: the bubble that goes off (null: it is
    // destroyed as a plain tile).
    virtual Bubble* InSpecialExplosion(Bubble& bubble) const { return &bubble; }
    // A chain reached it on the board: true while it still stands (then it is only hit).
    virtual bool KeepsAfterChainHit(Bubble& bubble) const;
    // Its going as a link of a chain: what it takes with it and when.
    virtual void Chain(const ChainHit& /*hit*/) const {}
};

}  // namespace Pellora
