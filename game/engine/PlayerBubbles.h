#pragma once
// The launcher: the bubble shot next (primary, on the primary pivot), the one after it
// (secondary), the shots left with their counter, the swap of the two, the shot itself and the
// bubble brought up after it. The launcher boosters of a later issue hook in through the
// special-bubble state and OnSpecialBubbleShootOver.
#include <functional>
#include <memory>

#include "game/data/GameplayEnums.h"
#include "game/engine/ShooterData.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace Pellora {

class Bubble;
class BubbleFactory;
class LevelData;
class Shooter;

class PlayerBubbles : public platform::Component {
public:
    static constexpr int WarningShots = 5;       // the counter warns at this many shots or fewer
    static constexpr int WarningEndShots = 15;   // adding shots up to this many ends the warning
    static constexpr int MaxLoopPenalty = 6;

    // What the launcher needs of the turn engine, the level screen and the HUD, which fill these
    // when a level is set up. Empty slots give the defaults noted.
    struct Links {
        std::function<bool()> GameStarted;                 // default true
        std::function<void()> StartGame;                   // default nothing
        std::function<bool()> GameLost;                    // default false
        std::function<void()> ReviveGame;                  // default nothing
        std::function<void(float seconds)> RaiseResolveWait;  // the resolve clock; default nothing
        std::function<bool()> ShowedWarring;               // default: this launcher's own flag
        std::function<void(bool)> SetShowedWarring;
        std::function<int()> TotalDestroyBubbleCount;      // default 0
        // Flies the bubble along the path and answers the flight time. Default: no flight, 0.
        std::function<float(Bubble*, const ShooterData&, bool isSpecial, bool isBooster)> Shoot;
        std::function<bool()> IsInputLocked;               // default false
        std::function<void()> LockInput;                   // default nothing
        std::function<void(bool)> UnlockInput;             // default nothing
        std::function<void()> ShowLastShootWarring;        // HUD; default nothing
        std::function<void(int)> ShowAddOrSubShootBubbleText;  // HUD; default nothing
        std::function<void(platform::Color)> SwapBubbleColorChange;  // HUD swap button; default nothing
    };
    Links links;

    // ---- scene references
    platform::Ref<Pellora::BubbleFactory> BubbleFactory;
    platform::Ref<Pellora::Shooter> Shooter;
    platform::Ref<platform::Transform> primaryBubblePivot, secondaryBubblePivot;
    platform::Ref<platform::Text> bubblesLeftText;  // the shots-left counter
    int NumExtraBubbles = 5;                        // shots a continue gives

    // ---- state the level and the boosters read
    int NumBubblesLeft = 0;
    int ShootCount = 0;
    int AddedShootBubbleNum = 0;
    int SwapBubblesCount = 0;
    int NumBubblesChangeByBooster = 0;
    platform::Vector3 LastShotDir{};
    platform::Ref<Bubble> LastShootBubble;
    ColorType CurColorBubbleType = ColorType::Null;
    bool IsSpecialBubbleActive = false;  // a launcher booster bubble is up
    PropType curSpecialBubbleType = PropType::ShooterBubble;  // the booster kind while one is up
    bool IsPlayingEndGameSequence = false;
    bool isTempBoosterAvailable_Bomb = false, isTempBoosterAvailable_Lazer = false;
    bool isTempBoosterOn_Bomb = false, isTempBoosterOn_Lazer = false;

    Bubble* CurrentBubble() const { return currentBubble.get(); }
    Bubble* PrimaryBubble() const { return primaryBubble.get(); }
    Bubble* SecondaryBubble() const { return secondaryBubble.get(); }
    bool HasBubblesLeftToShoot() const { return static_cast<bool>(primaryBubble); }
    bool CanSwapBubbles() const { return !isBusy && !isAppearing; }
    bool IsBusy() const { return isBusy; }
    bool IsAppearing() const { return isAppearing; }

    void Initialize(std::shared_ptr<const LevelData> level);
    void SpawnInitialBubbles();
    void ShootBubble(const ShooterData& data);
    // Brings up the next bubble after a turn (started by the level screen).
    platform::Routine SpawnNextBubbles(float delay);
    void SwapBubbleInput_SecondaryBubble();
    void SwapBubbles();

    void AddShootBubbleNum(int n, bool respawn);
    void SubShootBubbleNum(int n, bool pending);
    void AddShootBubbleByBooster(int n) { NumBubblesChangeByBooster += n; }
    bool OnCheckShootNumBubblesChanged();
    void OnGameContinued();
    void DecreaseBubbleCount(int n, bool animate);

    void OnGameStarted();
    void OnGameEnded();
    void OnGameRestart();
    // A turn that removed nothing, and one that did (after its short delay).
    void OnShootMiss() {}
    void OnShootCombo() {}
    // The end of a booster shot; the boosters fill it in.
    void OnSpecialBubbleShootOver(bool /*force*/) { IsSpecialBubbleActive = false; }

    platform::Color GetCurBubbleSettingColor() const;
    ColorType GetCurBubbleColorType() const { return IsSpecialBubbleActive ? ColorType::Null : CurColorBubbleType; }
    void UpdateShooterPos();
    platform::Vector3 GetMainBasePos() const;

protected:
    void OnDestroy() override;

private:
    void CreatePrimaryBubble(bool noPopIn);
    void ResetSecondaryBubble();
    void CreateSecondaryBubble();
    void PlaceOnPivot(Bubble* bubble, platform::Transform* pivot);
    void ShowFewShotsWarning();
    void ShowCount(bool animate, float duration);
    void ReturnBubble(platform::Ref<Bubble>& bubble);
    void SetShooterInput(bool on);
    bool GameStarted() const { return links.GameStarted ? links.GameStarted() : true; }
    bool ShowedWarring() const { return links.ShowedWarring ? links.ShowedWarring() : showedWarring_; }
    void SetShowedWarring(bool v);

    std::shared_ptr<const LevelData> levelData;
    platform::Ref<Bubble> primaryBubble, secondaryBubble, currentBubble;
    platform::Vector3 primaryScale = platform::Vector3::one(), secondaryScale = platform::Vector3::one();
    bool isBusy = false;
    bool isAppearing = false;
    int missGuideCount = 0, lastDestroyCount = 0;
    bool showedWarring_ = false;
};

}  // namespace Pellora
