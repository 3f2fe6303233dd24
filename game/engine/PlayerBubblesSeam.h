#pragma once
// The launcher as the turn engine and the level screen see it. The launcher proper
// (PlayerBubbles: queue, swap, boosters, end-of-level sequence) derives from this and overrides
// what it owns. The defaults are a bare shot counter, enough to play a level from code
// (ShotStandIn) and in tests.
#include <memory>

#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Pellora {

class Bubble;
class GameLogic;
class LevelData;

class PlayerBubblesSeam : public platform::Component {
public:
    platform::Ref<Pellora::GameLogic> gameLogic;

    int NumBubblesLeft = 0;  // shots left
    int ShootCount = 0;      // shots fired this level
    PropType curSpecialBubbleType = PropType::ShooterBubble;  // the launcher booster up; ShooterBubble: none

    virtual void Initialize(std::shared_ptr<const LevelData> levelData);
    // The opening scroll has ended: the first bubbles go up and play starts.
    virtual void SpawnInitialBubbles();
    virtual platform::Routine SpawnNextBubbles(float delay);
    virtual void UpdateShooterPos() {}
    // True when the shot count changed since the last call (the next bubble then waits 0.2 s).
    virtual bool OnCheckShootNumBubblesChanged() { return false; }
    virtual bool HasBubblesLeftToShoot() const { return false; }
    virtual bool IsSpecialBubbleActive() const { return false; }
    // The colour of the bubble on the launcher; Null while a booster is up or none is there.
    virtual ColorType GetCurBubbleColorType() const { return ColorType::Null; }
    // The launcher booster bubble up or in flight; none by default.
    virtual Bubble* SpecialBubble() const { return nullptr; }
    virtual bool IsPlayingEndGameSequence() const { return false; }
    virtual platform::Vector3 GetMainBasePos() const;
    virtual void OnGameStarted() {}
    virtual void OnGameEnded() {}
    virtual void OnGameRestart() {}
    virtual void OnGameContinued() {}
    virtual void OnShootCombo() {}
    virtual void OnShootMiss() {}
    virtual void OnSpecialBubbleShootOver(bool /*flag*/) {}
    // The win: the level-complete effect, then the sequence that ends in the win popup. The bare
    // counter has no sequence: the level ends and the popup opens at once.
    virtual void OpenLevelCompletedVFX() {}
    virtual void PlayEndOfGameSequence(bool flag);
    virtual void ResultSkip() {}
    virtual void AddShootBubbleNum(int n, bool /*animate*/) { NumBubblesLeft += n; }
    // Shots won during a turn, shown and counted when the turn ends.
    virtual void AddShootBubbleByBooster(int n) { NumBubblesLeft += n; }
    virtual void SubShootBubbleNum(int n, bool /*animate*/) { NumBubblesLeft = NumBubblesLeft > n ? NumBubblesLeft - n : 0; }
    // Puts a bought booster bubble into the launcher (the launcher boosters fill it).
    virtual void CreatePurchasableBoosterBubble(PropType /*type*/) {}
    // A fired shot: one less left. The stand-in calls it; the launcher counts its own shots.
    virtual void OnShotFired();
};

}  // namespace Pellora
