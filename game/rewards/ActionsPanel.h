#pragma once
// The fly-in overlay: a transparent layer that shows won goods and flies them to the counters of
// the screen below. It carries its own copies of the gold and diamond counters and of the bag
// button; coins fly to the gold copy and count it up, diamonds to the diamond copy. A prize-wheel
// prize is credited here at once, before anything moves, so closing early never loses it. The
// overlay closes itself at once when its flight ends, which raises IsClosePanelEnd2 with true.
#include <string>

#include "game/framework/BaseUI.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

struct PrizeEntry;

class ActionsPanel : public BaseUI<ActionsPanel> {
public:
    ActionsPanel() = default;

    // A wheel's prize: credited and reported at once, shown in the middle, then by kind: gold
    // rises as coins to the gold counter, diamonds fly to the diamond counter, other prizes fly
    // to the bag button with flyPrize or stay on show; then the overlay closes.
    void PropAction(platform::Transform* target, const PrizeEntry& prize, bool isShowUI, bool flyPrize,
                    const std::string& callerName, const std::string& prizeSource);
    // Coins worth goldNum (already stored) fly from fromGroup (or the default group) to the gold
    // copy after `delay`; the overlay closes when they have landed.
    void GoldActions(int goldNum, float delay, platform::Transform* fromGroup, platform::Vector3 fromPosition,
                     bool isShowUI);
    void GoldCountUp(int goldNum, float delay, float duration);
    void LotteryCountUp(int amount);
    using BaseUI<ActionsPanel>::OnClose;
    void OnClose() override;

    // How many coins a gold fly-in sends.
    static int CoinCount(int goldNum);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CoinFlight(int goldNum);
    void CoinArrived(platform::Transform* coin, int index);
    void FlyPrize(int kind, int amount);
    platform::Transform* Child(const char* path) const;

    platform::Ref<platform::Transform> goldsTra_, prop2Tra_, topTra_, content2Tra_, goldTra_, lotteryTra_, bagBtnTra_;
    platform::Ref<platform::Transform> shownPrizeTra_;             // "bg/prop2/p1", the prize on show
    platform::Ref<platform::Transform> goldVfxsTra_, goldIconTra_;  // the gold copy's landing sparks and icon
    platform::Ref<platform::Transform> tempGolds_;  // the coin group of the running gold fly-in
    platform::Ref<platform::Transform> target_;     // the caller's button punched as a prize lands
};

}  // namespace Pellora
