#pragma once
// The turn engine as the bubble family, board building and the kinds' own steps see it. The
// engine's GameLogic derives from this: the fields are its own state (the board reads and
// writes them), the virtual operations are its services, and the defaults let the board run
// without it (tests, tools, the board preview). The blocker and cover kinds' steps
// (BlockerBehaviour, CoverBehaviour) are handed the engine as this.
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardTypes.h"
#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Pellora {

class Bubble;
class BubbleFactory;
class BubbleGrid;
class Blocker_GiftBubble;
class FxPool;
struct ChainLink;

class BoardLogic : public platform::Component {
public:
    platform::Ref<Pellora::FxPool> fxPool;               // the effect pools of the level scene
    bool IsDark = false;                                 // dark level: bubbles carry lights
    int top = 0;                                         // first visible row
    int TotalCollectCrystalCount = 0;                    // crystals or coins collected (goal progress)
    std::vector<platform::Ref<Bubble>> FlightDragonfly;  // bubbles carried by flying dragonflies
    platform::Ref<Bubble> lastShotBubble;
    std::vector<platform::Ref<Bubble>> samadhiFireTargets;  // bubbles a blue fire has already taken
    // What a lucky bag turns into, one of five alike.
    BlockerType luckyBagTypes[5] = {BlockerType::Blocker_FireBomb, BlockerType::Blocker_HorizontalBomb,
                                    BlockerType::Blocker_ThreeSpark, BlockerType::Blocker_SamadhiFire,
                                    BlockerType::Blocker_Arrow};
    // Indexes into the factory's lists of the kinds that go once each, spent this turn.
    std::vector<int> destroyedFragileIndexes, destroyedEyeIndexes, destroyedLightIndexes, destroyedFireflyIndexes,
        destroyedCoinIndexes;

    // Increments the light counter and answers the new value (the order of the next light).
    int LightCount() { return ++lightCount_; }
    void SetLightCount(int value) { lightCount_ = value; }

    // A lasting light at a world point, instead of a light blocker's bubble.
    virtual void AddLight(platform::Vector3 /*position*/, bool /*a*/, bool /*b*/, bool /*c*/) {}
    // Empties the container the bubble's removal effects wait in before it returns to its pool.
    virtual void ClearDestoryContainer(Bubble* /*bubble*/) {}
    // Launcher shots left.
    virtual int NumBubblesLeft() const { return 0; }
    // Whether a fallen bubble sends a trail to the booster bag, and where the trail flies
    // (null: no trail).
    virtual bool IsFallTrailToBag() const { return false; }
    virtual platform::Transform* FallCollectTarget() const { return nullptr; }
    virtual platform::Vector3 BoosterBagPosition() const { return {}; }

    // ---- what a booster bubble asks of the turn engine (the wind blow-away); nothing here
    // Removes one bubble from the board with its effects; answers its animation time.
    virtual float DestoryBubble(Bubble* /*bubble*/, int /*postHash*/, int /*score*/, bool /*isRecycle*/,
                                bool /*isFast*/, bool /*isForceShowFX*/, bool /*isTriggerNeighbour*/,
                                bool /*_isCombo*/, ColorType /*removeColor*/, bool /*isSPExplode*/,
                                GamePlayVFXType /*_removeType*/) {
        return 0;
    }
    // A list of targets destroyed as one resolve step (at once, or one by one after their delays).
    virtual void DestroyTiles_Customize(const std::vector<platform::Ref<Bubble>>& /*tiles*/, int /*postHash*/,
                                        const std::vector<float>* /*destroyDurData*/, bool /*isSPExplode*/,
                                        bool /*isCheckBubbleFall*/, bool /*isTriggerNeighbour*/, bool /*isForce*/,
                                        ColorType /*removeColor*/, bool /*isReduceLife*/, bool /*_isCombo*/,
                                        GamePlayVFXType /*_removeType*/) {}
    // The hit of a blocker that reacts in its own way (bombs and the like start a chain).
    virtual void ResolveContinuousTypeBubble(Bubble* /*bubble*/, int /*postHash*/, float /*delay*/,
                                             ColorType /*colorType*/, GamePlayVFXType /*_removeType*/) {}
    // Screen shake and haptic feedback of the HUD (nothing without one).
    virtual void Shake(float /*duration*/, float /*strength*/, int /*times*/, float /*delay*/, ShakeType /*type*/,
                       platform::Vector3 /*position*/, platform::Vector3 /*direction*/) {}
    virtual void Hapic(HapticType /*type*/, float /*intensity*/, float /*duration*/, float /*amplitude*/,
                       float /*frequency*/) {}
    // ---- what blockers ask of the level while they go (defaults: nothing) ----
    // A collectable of `pieceType` (0 the coin) flies from the world point to its counter.
    virtual void ShowCollectAni(int /*pieceType*/, platform::Vector3 /*position*/) {}
    // Shots won (> 0) or lost (< 0) through a blocker, counted with the turn's pending change.
    virtual void ChangeShotsByBlocker(int /*delta*/) {}
    // The cell the last shot hit; (-1, -1) when none.
    virtual CellIndex ShotHitCell() const { return {-1, -1}; }
    // A fresh resolve step id.
    virtual int TakePostHash() { return -1; }
    // A gift bubble has shown its gift: the engine applies it and hands it to the HUD.
    virtual void GiftFallCallBackFun(GiftType /*giftType*/, Blocker_GiftBubble* /*gift*/) {}
    // The field being played and its lowest row holding a bubble (none without an engine).
    virtual const BubbleGrid* LevelGrid() const { return nullptr; }
    virtual int BottomRow() const { return 0; }

    // ---- what the kinds' steps ask of the turn engine (defaults: nothing) ----
    virtual Pellora::BubbleFactory* BubbleFactory() const { return nullptr; }
    // Raises the resolve clock to at least `seconds`.
    virtual void SetWaitResolveTime(float /*seconds*/) {}
    // Asks for a floating check a moment from now; answers the time to wait for it.
    virtual float ScheduleFallCheck(float time) { return time; }
    virtual void UpdateScore(int /*points*/) {}
    virtual void SetIsCombo(bool /*combo*/) {}
    // Takes the bubble off the board at once (no hit, no step id); answers its animation time.
    virtual float ForceDestroyBubble(Bubble* /*bubble*/, int /*score*/, bool /*isNoEffect*/, bool /*isFast*/) {
        return 0;
    }
    // A bubble that took another's place (a new colour or kind) goes into its cell.
    virtual void PutInCell(Bubble* /*bubble*/) {}
    // Slides the bubble to the centre of its cell.
    virtual void CheckAndReposition(Bubble* /*bubble*/, float /*duration*/, float /*delay*/) {}
    // The bubble leaves the grid and falls (a dragonfly may catch it unless `noDragonfly`).
    virtual void RemoveBubbleFromGrid(Bubble* /*bubble*/, bool /*noDragonfly*/) {}
    // Runs the next link of a chain `wait` seconds from now under a fresh step id.
    virtual void StartChainLink(std::shared_ptr<ChainLink> /*link*/, float /*wait*/) {}
    // The bubbles a wind booster up on the launcher has already picked (a paint leaves them be).
    virtual std::vector<platform::Ref<Bubble>> PendingWindTargets() const { return {}; }
    // Candidates for something thrown at the board (see GameLogic::FindTargetBubbles).
    virtual std::vector<platform::Ref<Bubble>> FindTargetBubbles(const std::string& /*mode*/,
                                                                 Bubble* /*reference*/) {
        return {};
    }
    // The covers of the bubble that react to every hit (bees, moths, silk, switches, snows).
    virtual float HitReactiveCovers(Bubble* /*bubble*/, int /*postHash*/, bool /*reduceLife*/) { return 0; }
    // A spark set free at `position`: it bobs there until the end-of-turn spark step flies it.
    virtual void ReleaseSpark(int /*row*/, platform::Vector3 /*position*/, float /*delay*/) {}
    // A crystal of `colour` is collected and flies to the goal counter.
    virtual void ShowCrystalCollectAni(ColorType /*colour*/, platform::Vector3 /*position*/) {}
    // A broken big snow throws a flake that gives another bubble a small snow; answers its time.
    virtual float FlySnowflake(Bubble* /*source*/, platform::Vector3 /*from*/, platform::GameObject* /*snowflake*/) {
        return 0;
    }

private:
    int lightCount_ = 0;
};

}  // namespace Pellora
