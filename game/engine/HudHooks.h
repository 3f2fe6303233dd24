#pragma once
// What the turn engine and the level screen ask of the level HUD (which sits above them). The
// HUD installs its functions when it starts; each call left empty does nothing (or answers the
// default given), so a level plays headless without a HUD. Cleared by Reset (tests, restarts of
// the App).
#include <functional>
#include <memory>

#include "game/data/GameplayEnums.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace Pellora {

class LevelData;

class HudHooks {
public:
    struct Functions {
        // ---- score and goals
        std::function<void(int points)> AddScore;             // a score change to show (points already counted)
        std::function<void(int colorsLeft, bool force)> SetTarget;  // colour goal display
        std::function<void(int shown, int goal)> GoalProgress;      // crystals/gold shown on the goal counter
        // ---- level flow
        std::function<void(std::shared_ptr<const LevelData> level)> Initialize;  // HUD reset for a level
        std::function<void(float duration, float delay)> ShowBottom;
        std::function<void(float duration, float delay)> ShowTop;
        std::function<void(float duration)> HideBagInGame;
        std::function<void()> Win;   // 0.5 s after the win sequence; default: the result panel
        std::function<void()> Lose;  // 0.5 s after the last shot failed; default: the first lose panel
        std::function<void(int shotsLeft)> ShotCountChanged;
        // The launcher has handed out the level's first bubbles: the frame-rate sample starts, and
        // the start tip opens (any tip still open closes first).
        std::function<void()> FpsAnalysis;
        std::function<void()> StartTargetPanelShow;
        std::function<void(InGameButtonSlot slot)> LockCover_Close;  // hides that booster slot's button
        std::function<void(InGameButtonSlot slot)> LockCover_Open;   // shows it again
        // ---- launcher and aim
        std::function<void(bool aiming)> TopShoottingMode;               // the top bar while the player aims
        // the swap button's light takes the launcher colour (a booster's with `isSp`)
        std::function<void(platform::Color colour, float duration, bool isSp)> SwapBubbleColorChange;
        std::function<void()> ShowLastShootWarring;                      // the few-shots warning has played
        std::function<void(int change)> ShowAddOrSubShootBubbleText;     // shots added or taken after a turn
        // ---- feedback
        std::function<void(HapticType type, float intensity, float duration, float amplitude, float frequency)> Hapic;
        // A floating score label at a world point.
        std::function<void(int points, platform::Vector3 position)> ShowScoreLabel;
        // ---- boosters
        std::function<void(float duration, float strength, int times, float delay, ShakeType type,
                           platform::Vector3 position, platform::Vector3 direction)>
            Shake;
        // The charge shown on a booster button (0..1) over `duration`, flashing when asked.
        std::function<void(PropType type, float fill, float duration, bool isFlash)> SetBoosterButtonFill;
        // The end-of-level sequence is over; the star collect may still be running.
        std::function<bool()> IsStarCollect;
        // Closes the open tutorial guide (a booster's tutorial level ends with its first use).
        std::function<void()> CloseGuide;
        // ---- gifts
        std::function<void(GiftType giftType)> GetGift;               // a gift bubble's gift reached the HUD
        std::function<void(int boosterType)> ShowBoosterBottomUpAnim;  // a booster gift lands in its slot
        // ---- pickups flown to the HUD
        std::function<platform::Transform*()> BagTarget;   // where coins and map pieces fly (a HUD rect)
        std::function<platform::Transform*()> GoalTarget;  // where crystals fly (the goal counter)
        std::function<void(float duration, float delay, float autoHide)> ShowBagInGame;
        std::function<void(int num)> GetGameCoin;               // a coin reached the bag
        std::function<void(int num, int type)> GetGameMapPiece;  // a map piece reached the bag
        // ---- the end of a won level
        std::function<int()> CurStarCount;  // stars the HUD shows; default 0
        std::function<void()> TaskNeed;     // the level's task counts are taken over; default nothing
        // The win presentation has begun: tips and an open tutorial close, the "end" tip shows.
        std::function<void()> EndTipShow;
    };

    static Functions& Get();
    static void Reset();

    static void AddScore(int points);
    static void SetTarget(int colorsLeft, bool force);
    static void GoalProgress(int shown, int goal);
    static void Initialize(std::shared_ptr<const LevelData> level);
    static void ShowBottom(float duration, float delay);
    static void ShowTop(float duration, float delay);
    static void HideBagInGame(float duration);
    static void Win();
    static void Lose();
    static void ShotCountChanged(int shotsLeft);
    static void FpsAnalysis();
    static void StartTargetPanelShow();
    static void LockCover_Close(InGameButtonSlot slot);
    static void LockCover_Open(InGameButtonSlot slot);
    static void TopShoottingMode(bool aiming);
    static void SwapBubbleColorChange(platform::Color colour, float duration = 0.3f, bool isSp = false);
    static void ShowLastShootWarring();
    static void ShowAddOrSubShootBubbleText(int change);
    static void Hapic(HapticType type, float intensity, float duration, float amplitude, float frequency);
    static void ShowScoreLabel(int points, platform::Vector3 position);
    static void Shake(float duration, float strength, int times, float delay, ShakeType type, platform::Vector3 position,
                      platform::Vector3 direction);
    static void SetBoosterButtonFill(PropType type, float fill, float duration, bool isFlash);
    static bool IsStarCollect();
    static void CloseGuide();
    // Without a HUD a gift is applied at once: a won level waiting on it ends.
    static void GetGift(GiftType giftType);
    static void ShowBoosterBottomUpAnim(int boosterType);
    // Null without a HUD: the pickup then arrives at once.
    static platform::Transform* BagTarget();
    static platform::Transform* GoalTarget();
    static void ShowBagInGame(float duration, float delay, float autoHide);
    static void GetGameCoin(int num);
    static void GetGameMapPiece(int num, int type);
    static int CurStarCount();
    static void TaskNeed();
    static void EndTipShow();
};

}  // namespace Pellora
