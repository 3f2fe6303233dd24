#pragma once
// The daily lottery wheel of the level map (panel id 30): eight prize sectors, spun for diamonds
// or for a rewarded advertisement (ad spins are counted per cycle and kept apart by a cooldown;
// the ad edition waits out a recovery, which speed-up advertisements shorten). A spin stores its
// payment and its prize together the moment it starts, so closing the game mid-spin loses or
// doubles nothing; the wheel then turns, stops on the won sector and the fly-in shows the prize.
// The controls are locked while the wheel turns.
#include <functional>
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "game/framework/CounterHold.h"
#include "game/framework/WheelSpin.h"
#include "game/data/PrizeWheel.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class TurntablePanel : public BaseUI<TurntablePanel> {
public:
    enum class Edition { Free, Pay, Ad };
    using SpinFinishedHandler = std::function<void()>;

    TurntablePanel() = default;

    static Edition CurEdition();

    // The spin button and the wheel centre; the ad button.
    void OnSpinButton(platform::Button* button);
    void OnAdButton(platform::Button* button);
    // Starts the motion of one spin.
    void Btn_Again();
    // Runs once at the next stop.
    void SetOnFinishCallback(SpinFinishedHandler callback);
    float EndAngle() const { return endAngle_; }
    TurnState CurState() const { return spin_.State(); }


    // Closes only while the controls are unlocked.
    void OnClose() override;
    using BaseUIBase::OnClose;

    const std::vector<PrizeEntry>& RewardRows() const { return rewardRows_; }
    int HammerSectorIndex() const { return hammerSectorIndex_; }
    bool ControlsLocked() const { return locked_; }
    // The sector the running or last spin won (-1 before the first).
    int WonSector() const { return wonSector_; }
    // Raised with the won sector when the stopped wheel pays (shows) its prize, and when the
    // prize has been shown (the fly-in handed back).
    platform::Event<int> SpinPaid, PrizeShown;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChooseArrangement();
    void PaintSectors();
    void RefreshSpinButtons();
    void SetButtonEnabled(platform::Transform* button, bool on);
    void SetCenterRaycasts(bool on);
    void LockControls(bool locked);
    bool CloseInteractable() const;
    void Counter();
    // The common start of every spin, inside the caller's store batch: the stop is chosen and
    // the prize stored.
    void BeginSpin();
    void StartSpin();
    void StartSpinAfterAd();  // an ad spin: the wheel turns once the ad has closed
    void ChooseResult();
    void OnSpinFinished();
    void GrantSpinReward();
    void ShowPrize(const PrizeEntry& row, const std::string& sourceLabel);
    void OnPrizeFlyInEnd(bool value);
    void OnFreeAdSpin();
    void OnAdButtonSpin();
    void OnSpeedUp();
    void TickTimers();

    platform::Ref<platform::Transform> bg_, btnSpin_, btnAd_, btnClose_, mask_, center_, pointer_, light_, node_,
        bag_;
    platform::Ref<platform::Text> adCountText;
    WheelSpin spin_{WheelSpinTuning{3000, 1, 1.2f, false}};
    WheelLights lights_;
    std::vector<PrizeEntry> rewardPool_;
    std::vector<PrizeEntry> rewardRows_;
    int hammerSectorIndex_ = -1;
    float endAngle_ = 0;
    int pickedSector_ = -1;
    int wonSector_ = -1;
    bool firstHammerWin_ = false;
    std::string spinSource;
    bool isAdSpin = false;
    bool locked_ = false;
    std::string todayText;
    // The ad spin's rest: the tuning row, and 10 s where the panel offers the ad button.
    int adSpinCountdownSeconds_ = 0;
    platform::Event<bool>::Id flyInId_ = 0;
    bool flyInSubscribed_ = false;
    CounterHold prizeHold_;  // the counters wait for a gold or diamond prize stored at the spin
};

}  // namespace Pellora
