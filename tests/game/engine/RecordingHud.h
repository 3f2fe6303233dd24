#pragma once
// A stand-in HUD for the turn engine's tests: it records what reaches it and otherwise answers
// as no HUD would. Installed for the life of the object.
#include <functional>
#include <vector>

#include "game/engine/HudPort.h"

namespace Pellora::test {

struct RecordingHud : NullHud {
    RecordingHud() : over_(HudPortSlot(), *this) {}

    std::vector<bool> topBar;                  // TopShoottingMode
    std::vector<platform::Color> swapColours;  // SwapBubbleColorChange
    std::vector<SwapButtonMode> swapModes;     // SwapBubbleModeChange
    int warnings = 0;                          // ShowLastShootWarring
    int shownGoal = -1;                        // GoalProgress
    int coins = 0, pieces = 0, bagShown = 0;   // GetGameCoin, GetGameMapPiece, ShowBagInGame
    float bagStays = 0;                        // ShowBagInGame's autoHide
    platform::Transform* bag = nullptr;        // BagTarget
    platform::Transform* goal = nullptr;       // GoalTarget
    std::function<void(GiftType)> onGift;      // GetGift; unset: applied at once

    void TopShoottingMode(bool aiming) override { topBar.push_back(aiming); }
    void SwapBubbleColorChange(platform::Color c, float, bool) override { swapColours.push_back(c); }
    void SwapBubbleModeChange(SwapButtonMode mode) override { swapModes.push_back(mode); }
    void ShowLastShootWarring() override { ++warnings; }
    void GoalProgress(int shown, int) override { shownGoal = shown; }
    void GetGameCoin(int n) override { coins += n; }
    void GetGameMapPiece(int n, int) override { pieces += n; }
    void ShowBagInGame(float, float, float autoHide) override {
        ++bagShown;
        bagStays = autoHide;
    }
    platform::Transform* BagTarget() override { return bag; }
    platform::Transform* GoalTarget() override { return goal; }
    void GetGift(GiftType type) override {
        if (onGift)
            onGift(type);
        else
            NullHud::GetGift(type);
    }

private:
    PortOverride<HudPort> over_;
};

}  // namespace Pellora::test
