#pragma once
// The turn engine as the bubble family and board building see it. The engine's GameLogic
// derives from this: the fields are its own state (the board reads and writes them), the
// virtual operations are its services, and the defaults let the board run without it (tests,
// tools, the board preview).
#include <vector>

#include "game/board/BoardTypes.h"
#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class Bubble;
class BubbleGrid;
class Blocker_GiftBubble;
class FxPool;

class BoardLogic : public platform::Component {
public:
    platform::Ref<Pellora::FxPool> fxPool;               // the effect pools of the level scene
    bool IsDark = false;                                 // dark level: bubbles carry lights
    int top = 0;                                         // first visible row
    int TotalCollectCrystalCount = 0;                    // crystals or coins collected (goal progress)
    std::vector<platform::Ref<Bubble>> FlightDragonfly;  // bubbles carried by flying dragonflies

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

private:
    int lightCount_ = 0;
};

}  // namespace Pellora
