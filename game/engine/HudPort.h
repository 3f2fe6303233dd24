#pragma once
// What the turn engine and the level screen ask of the level HUD (which sits above them). The
// level screen's folder installs its HUD once at start-up; with no HUD up the null answers
// given here hold, so a level plays headless (tests, tools, benchmarks).
#include <memory>

#include "game/base/Port.h"
#include "game/data/GameplayEnums.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace Pellora {

class LevelData;

// The swap button's animator triggers, named by the number in decimal: a tap presses it, a new
// launcher colour lights it (a booster's its own way).
enum class SwapButtonMode { TOUCH = 1, Colour = 4, BoosterColour = 5 };

class HudPort {
public:
    virtual ~HudPort() = default;

    // ---- score and goals
    virtual void AddScore(int points) = 0;                  // a score change to show (points already counted)
    virtual void SetTarget(int colorsLeft, bool force) = 0;  // colour goal display
    virtual void GoalProgress(int shown, int goal) = 0;      // crystals/gold shown on the goal counter
    // ---- level flow
    virtual void Initialize(std::shared_ptr<const LevelData> level) = 0;  // HUD reset for a level
    virtual void ShowBottom(float duration, float delay) = 0;
    virtual void ShowTop(float duration, float delay) = 0;
    virtual void HideBagInGame(float duration) = 0;
    virtual void Win() = 0;   // 0.5 s after the win sequence
    virtual void Lose() = 0;  // 0.5 s after the last shot failed
    virtual void ShotCountChanged(int shotsLeft) = 0;
    // The launcher has handed out the level's first bubbles: the frame-rate sample starts, and
    // the start tip opens (any tip still open closes first).
    virtual void FpsAnalysis() = 0;
    virtual void StartTargetPanelShow() = 0;
    virtual void LockCover_Close(InGameButtonSlot slot) = 0;  // hides that booster slot's button
    virtual void LockCover_Open(InGameButtonSlot slot) = 0;   // shows it again
    // ---- launcher and aim
    virtual void TopShoottingMode(bool aiming) = 0;  // the top bar while the player aims
    // The swap button's light takes the launcher colour (a booster's with `isSp`).
    virtual void SwapBubbleColorChange(platform::Color colour, float duration, bool isSp) = 0;
    virtual void SwapBubbleModeChange(SwapButtonMode mode) = 0;  // the swap button's animation
    virtual void ShowLastShootWarring() = 0;                   // the few-shots warning has played
    virtual void ShowAddOrSubShootBubbleText(int change) = 0;  // shots added or taken after a turn
    // ---- feedback
    virtual void Hapic(HapticType type, float intensity, float duration, float amplitude, float frequency) = 0;
    virtual void Shake(float duration, float strength, int times, float delay, ShakeType type,
                       platform::Vector3 position, platform::Vector3 direction) = 0;
    // ---- boosters
    // The charge shown on a booster button (0..1) over `duration`, flashing when asked.
    virtual void SetBoosterButtonFill(PropType type, float fill, float duration, bool isFlash) = 0;
    // The end-of-level sequence is over; the star collect may still be running.
    virtual bool IsStarCollect() = 0;
    // Closes the open tutorial guide (a booster's tutorial level ends with its first use).
    virtual void CloseGuide() = 0;
    // The swap tip of a level replayed without a swap: the overlay's spotlight and hand on the
    // swap button; a swap through it ends it.
    virtual void ShowSwapTip() = 0;
    // ---- gifts
    virtual void GetGift(GiftType giftType) = 0;              // a gift bubble's gift reached the HUD
    virtual void ShowBoosterBottomUpAnim(int boosterType) = 0;  // a booster gift lands in its slot
    // ---- pickups flown to the HUD
    virtual platform::Transform* BagTarget() = 0;   // where coins and map pieces fly (a HUD rect)
    virtual platform::Transform* GoalTarget() = 0;  // where crystals fly (the goal counter)
    virtual void ShowBagInGame(float duration, float delay, float autoHide) = 0;
    virtual void GetGameCoin(int num) = 0;               // a coin reached the bag
    virtual void GetGameMapPiece(int num, int type) = 0;  // a map piece reached the bag
    // ---- the end of a won level
    virtual int CurStarCount() = 0;  // stars the HUD shows
    virtual void TaskNeed() = 0;     // the level's task counts are taken over
    // The win presentation has begun: tips and an open tutorial close, the "end" tip shows.
    virtual void EndTipShow() = 0;
};

// No HUD: nothing is shown, and what the level needs to go on happens at once. A HUD derives
// from it to answer these defaults while none is up.
class NullHud : public HudPort {
public:
    void AddScore(int) override {}
    void SetTarget(int, bool) override {}
    void GoalProgress(int, int) override {}
    void Initialize(std::shared_ptr<const LevelData>) override {}
    void ShowBottom(float, float) override {}
    void ShowTop(float, float) override {}
    void HideBagInGame(float) override {}
    void Win() override;   // the result panel, so the level still ends on a panel
    void Lose() override;  // the first lose panel
    void ShotCountChanged(int) override {}
    void FpsAnalysis() override {}
    void StartTargetPanelShow() override {}
    void LockCover_Close(InGameButtonSlot) override {}
    void LockCover_Open(InGameButtonSlot) override {}
    void TopShoottingMode(bool) override {}
    void SwapBubbleColorChange(platform::Color, float, bool) override {}
    void SwapBubbleModeChange(SwapButtonMode) override {}
    void ShowLastShootWarring() override {}
    void ShowAddOrSubShootBubbleText(int) override {}
    void Hapic(HapticType, float, float, float, float) override {}
    void Shake(float, float, int, float, ShakeType, platform::Vector3, platform::Vector3) override {}
    void SetBoosterButtonFill(PropType, float, float, bool) override {}
    bool IsStarCollect() override { return false; }
    void CloseGuide() override {}
    void ShowSwapTip() override {}
    void GetGift(GiftType giftType) override;  // applied at once: a won level waiting on it ends
    void ShowBoosterBottomUpAnim(int) override {}
    // Null: the pickup then arrives at once.
    platform::Transform* BagTarget() override { return nullptr; }
    platform::Transform* GoalTarget() override { return nullptr; }
    void ShowBagInGame(float, float, float) override {}
    void GetGameCoin(int) override {}
    void GetGameMapPiece(int, int) override {}
    int CurStarCount() override { return 0; }
    void TaskNeed() override {}
    void EndTipShow() override {}
};

HudPort& Hud();               // the installed HUD, or the null one
Port<HudPort>& HudPortSlot();  // install once at start-up; tests override it

}  // namespace Pellora
