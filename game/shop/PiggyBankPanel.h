#pragma once
// The piggy bank: a second gold store that won levels fill up to its capacity and that the
// player breaks to take everything out, with money (through the store), diamonds (free edition),
// a hammer, the one-time hammer on the second button, or twelve hammer fragments.
// Every break stores its price, its counters, the gold and the emptied pig in one batch before
// the pig drops; the break view and the fly-in only show what is stored.
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "game/framework/CounterHold.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"

namespace Pellora {

enum class PiggyBreak { Pay, Diamonds, FirstHammer, Hammer, Fragments };

class PiggyBankPanel : public BaseUI<PiggyBankPanel> {
public:
    PiggyBankPanel() = default;

    static constexpr int fragmentsPerHammer = 12;

    // ---- the stored pig (these work with no panel open)
    // The amount inside, cut to the capacity (and the cut stored) when it holds more.
    static float StoredAmount();
    static float FillRatio();
    static bool IsFirstHammerBreak();
    // Whether `option` may break the pig now (half full, and its price is owned).
    static bool CanBreak(PiggyBreak option);
    // Stores a break: the option's price and counters, the gold taken out (the amount truncated),
    // the empty pig and the tip mask, in one batch. Returns the gold, or -1 (nothing stored)
    // when the option may not break it now. `source` is the panel's name for the reports.
    static int ApplyBreak(PiggyBreak option, const std::string& source = "PiggyBankPanel");

    // ---- the buttons
    void BuyBreak();
    void BreakWithDiamonds();
    void BreakFirstHammer();
    void BreakWithHammer();
    void BreakWithFragments();
    void SkipBreakView();
    void CloseWithClick();

    using BaseUI<PiggyBankPanel>::OnClose;
    void OnClose() override;

    float fillRatio = 0;
    int grantedGold = 0;
    std::string buyType;
    bool isBreaking = false;
    std::vector<platform::Sprite*> PigPngs;  // 0 whole, 1 broken, 2 full

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    // A hammer owned: the bag's hammer knocks on the buy button, which gives its place to the
    // hammer button.
    void ShowHammerHint();
    void ShowHammers();
    // The gold counters wait for the coins of a break; taken before its gold is stored.
    void HoldGold();
    void SwapInHammerButton();
    void EnableBreakButtons();
    // The hammer that breaks the pig leaves the count: "-1" floats up and the count types its new
    // value, then the pig drops. Everything is stored already.
    void CountDownHammer(int gold);
    void Bind(platform::Transform* button, void (PiggyBankPanel::*handler)());
    // After a stored break: the break view and the pig's drop.
    void ShowBreak(int gold);
    void PlayBreakAnimation();
    void OnHammerStrike();
    void OnPigBroken();
    void StartFlyIn(float delay);
    void OnFlyInEnded(bool value);
    void CloseAfterBreak();

    CounterHold goldHold_;
    platform::Ref<platform::Transform> background;      // "bg"
    platform::Ref<platform::Transform> buyPanel;        // "bg/buyPanel"
    platform::Ref<platform::Transform> closeButton;     // "bg/buyPanel/btn_close"
    platform::Ref<platform::Transform> fullBadge;       // "bg/buyPanel/full"
    platform::Ref<platform::Transform> progress;        // "bg/buyPanel/progress"
    platform::Ref<platform::Transform> fillMarker;      // "bg/buyPanel/progress/showGold"
    platform::Ref<platform::Transform> buttons;         // "bg/buyPanel/btns"
    platform::Ref<platform::Transform> tip;             // "bg/buyPanel/tip"
    platform::Ref<platform::Transform> tips;            // "bg/tips"
    platform::Ref<platform::Transform> breakView;       // "bg/show"
    platform::Ref<platform::Transform> hammerCount;     // "bg/buyPanel/hammerNums"
    platform::Ref<platform::Transform> buyButton;       // "bg/buyPanel/btns/btn_buy1"
    platform::Ref<platform::Transform> hammerButton;    // "bg/buyPanel/btns/btn_buy1_2"
    platform::Ref<platform::Transform> adButton;        // "bg/buyPanel/btns/btn_buy2"
    platform::Ref<platform::Transform> fragmentButton;  // "bg/buyPanel/btns/btn_Fragment_hummer"
    platform::Ref<platform::Transform> bagPos;          // "bg/bagPos": scales with the panel
    platform::Ref<platform::Transform> tempHammer;      // "bg/buyPanel/bag/hammer"
    platform::Ref<platform::Transform> tempAction;      // "bg/buyPanel/action"
    bool firstHammerOnSecond_ = false;
    bool countingDown_ = false;  // a hammer break's count-down: the break is stored, the drop comes
    bool flyInStarted_ = false;
    int flyInId_ = 0;
};

}  // namespace Pellora
