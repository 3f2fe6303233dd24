#pragma once
// The launcher: the bubble shot next (primary, on the primary pivot), the one after it
// (secondary), the shots left with their counter, the swap of the two, the shot itself and the
// bubble brought up after it. The launcher boosters of a later issue hook in through the
// special-bubble state and OnSpecialBubbleShootOver.
//
// Scene: children "primaryBubblePivot", "secondaryBubblePivot" and "Shooter" are found at start
// when the references are unset. The turn engine (gameLogic) and its screen answer what the
// launcher asks; a link that is set answers instead (tests, tools).
#include <functional>
#include <memory>
#include <vector>

#include "game/data/GameplayEnums.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/engine/ShooterData.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class Bubble;
class BubbleFactory;
class LevelData;
class Shooter;

class PlayerBubbles : public PlayerBubblesSeam {
public:
    static constexpr int WarningShots = 5;       // the counter warns at this many shots or fewer
    static constexpr int WarningEndShots = 15;   // adding shots up to this many ends the warning
    static constexpr int MaxLoopPenalty = 6;

    // ---- scene references
    platform::Ref<Pellora::BubbleFactory> BubbleFactory;
    platform::Ref<Pellora::Shooter> Shooter;
    platform::Ref<platform::Transform> primaryBubblePivot, secondaryBubblePivot;
    platform::Ref<platform::Text> bubblesLeftText;  // the shots-left counter
    int NumExtraBubbles = 5;                        // shots a continue gives

    // ---- state the level and the boosters read (shots left and fired: the seam's fields)
    int AddedShootBubbleNum = 0;
    int SwapBubblesCount = 0;
    int NumBubblesChangeByBooster = 0;
    platform::Vector3 LastShotDir{};
    platform::Ref<Bubble> LastShootBubble;
    ColorType CurColorBubbleType = ColorType::Null;
    bool specialBubbleActive = false;  // a launcher booster bubble is up (curSpecialBubbleType its kind)
    bool playingEndGameSequence = false;
    bool isTempBoosterAvailable_Bomb = false, isTempBoosterAvailable_Lazer = false;
    bool isTempBoosterOn_Bomb = false, isTempBoosterOn_Lazer = false;
    bool isTempBoosterOn_Thunder = false, isTempBoosterOn_Wind = false;
    static constexpr int LaserCharge = 7;  // combo shots that charge the free laser
    static constexpr int BombCharge = 20;  // bubbles one shot must drop to charge the free bomb
    int VerticalCount = 0;                 // laser charge, 0 .. LaserCharge
    // Booster shots of this level: bought or granted, and the free ones among them.
    int BoosterUse_Bomb = 0, BoosterUse_FreeBomb = 0, BoosterUse_LevelBlast = 0, BoosterUse_NuclearBomb = 0,
        BoosterUse_Lazer = 0, BoosterUse_FreeLazer = 0, BoosterUse_Rocket = 0;
    int BoosterBuy_Bomb = 0, BoosterBuy_LevelBlast = 0, BoosterBuy_NuclearBomb = 0, BoosterBuy_Lazer = 0;

    Bubble* CurrentBubble() const { return currentBubble.get(); }
    Bubble* PrimaryBubble() const { return primaryBubble.get(); }
    Bubble* SecondaryBubble() const { return secondaryBubble.get(); }
    bool HasBubblesLeftToShoot() const override { return static_cast<bool>(primaryBubble); }
    bool IsSpecialBubbleActive() const override { return specialBubbleActive; }
    bool IsPlayingEndGameSequence() const override { return playingEndGameSequence; }
    bool CanSwapBubbles() const { return !isBusy && !isAppearing; }
    bool IsBusy() const { return isBusy; }
    bool IsAppearing() const { return isAppearing; }

    void Initialize(std::shared_ptr<const LevelData> level) override;
    void SpawnInitialBubbles() override;
    void ShootBubble(const ShooterData& data);
    // Brings up the next bubble after a turn (started by the level screen).
    platform::Routine SpawnNextBubbles(float delay) override;
    void SwapBubbleInput_SecondaryBubble();
    void SwapBubbles();

    void AddShootBubbleNum(int n, bool respawn) override;
    void SubShootBubbleNum(int n, bool pending) override;
    void AddShootBubbleByBooster(int n) override { NumBubblesChangeByBooster += n; }
    bool OnCheckShootNumBubblesChanged() override;
    void OnGameContinued() override;
    void DecreaseBubbleCount(int n, bool animate);
    // A shot fired from code past the launcher (the stand-in shot): counted like one of ours.
    void OnShotFired() override { ++ShootCount, DecreaseBubbleCount(1, false); }

    void OnGameStarted() override;
    void OnGameEnded() override;
    void OnGameRestart() override;
    // ---- launcher boosters (PlayerBubblesBoosters.cpp)
    // Puts a booster bubble of `kind` into the launcher in place of the bubbles.
    void CreatePurchasableBoosterBubble(PropType kind) override;
    // After a booster shot: the bubbles come back (the booster bubble goes to its pool first
    // when asked).
    void OnSpecialBubbleShootOver(bool returnToPool) override;
    // A shot that continued a combo charges the free laser; one that popped nothing resets it.
    void OnShootCombo() override;
    void OnShootMiss() override;
    Bubble* SpecialBubble() const override { return specialBubbleActive ? specialBubble.get() : nullptr; }
    // The colour of a booster kind on the swap button.
    static platform::Color BoosterColor(PropType kind);

    // ---- the end of a won level (PlayerBubblesBoosters.cpp)
    // Every shot left flies off as a bubble worth the settlement bonus, then the win popup opens.
    void PlayEndOfGameSequence(bool flag) override;
    void OpenLevelCompletedVFX() override;
    void CloseLevelCompletedVFX();
    // The player skips the sequence: the shots left are settled at once.
    void ResultSkip() override;
    // Settlement bubbles launched by the running (or last) sequence.
    int SettlementLaunches() const { return settlementLaunches_; }

    platform::Color GetCurBubbleSettingColor() const;
    ColorType GetCurBubbleColorType() const override { return specialBubbleActive ? ColorType::Null : CurColorBubbleType; }
    void UpdateShooterPos() override;
    platform::Vector3 GetMainBasePos() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

    // What the launcher asks of the turn engine and the level screen; tests and tools answer for
    // them. The HUD is reached through Hud().
    virtual bool GameLost() const;
    virtual void ReviveGame();
    // Flies the bubble along the path and answers the flight time (the shot flight).
    virtual float Fly(Bubble* bubble, const ShooterData& data, bool isSpecial, bool isBooster);
    virtual bool InputLocked() const;
    virtual void LockInput();
    virtual void UnlockInput();

private:
    // The launcher's colour changes; the mirrors follow it.
    void SetCurColor(ColorType colour);
    void CreatePrimaryBubble(bool noPopIn);
    void ResetSecondaryBubble();
    void CreateSecondaryBubble();
    void PlaceOnPivot(Bubble* bubble, platform::Transform* pivot);
    void ShowFewShotsWarning();
    void ShowCount(bool animate, float duration);
    void ReturnBubble(platform::Ref<Bubble>& bubble);
    void SetShooterInput(bool on);
    bool GameStarted() const;
    bool ShowedWarring() const;
    void SetShowedWarring(bool v);

    void BoosterBeforeFlight(PropType kind);
    // The next-bubble step after a booster shot: the bubbles back on their pivots, then restored.
    void RestoreAfterBooster();
    void BoosterAfterFlight(PropType kind);
    void RefreshBoosterFill(PropType kind);
    void ShowBoosterShotCount();
    void RemoveLauncherBubbles();
    // One settlement bubble; answers its flight time.
    float LaunchSettlementBubble(int totalLeft);
    void OpenWinPopup();
    platform::Routine EndOfGameSequence();
    platform::Routine QuickSettlement();

    std::shared_ptr<const LevelData> levelData;
    platform::Ref<Bubble> primaryBubble, secondaryBubble, currentBubble, specialBubble;
    platform::RoutineHandle endSequence_;
    int settlementLaunches_ = 0;
    platform::Vector3 primaryScale = platform::Vector3::one(), secondaryScale = platform::Vector3::one();
    bool isBusy = false;
    bool isAppearing = false;
    int missGuideCount = 0, lastDestroyCount = 0;
    bool showedWarring_ = false;
    bool boundsMade_ = false;
};

}  // namespace Pellora
