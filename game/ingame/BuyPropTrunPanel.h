#pragma once
// The booster prize wheel: eight prizes laid out at random from the pool of the booster the
// buy panel showed; it spins by itself when it opens, brakes onto a weighted pick, pays the
// prize (gold, diamonds or the booster) through the fly-in overlay and closes when it has flown
// in; a booster won in a level is used at once. The close control stays disabled while the wheel
// turns. The light ring blinks slowly while the wheel rests and fast while it spins, and the
// pointer wobbles as the spin starts.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/data/GameplayEnums.h"
#include "game/framework/BaseUI.h"
#include "game/framework/WheelSpin.h"
#include "game/data/PrizeWheel.h"

namespace platform {
class Transform;
}

namespace Pellora {

class BuyPropTrunPanel : public BaseUI<BuyPropTrunPanel> {
public:
    BuyPropTrunPanel() = default;

    void SetRewardPool(PropType kind);
    void Btn_Again();
    using BaseUI<BuyPropTrunPanel>::OnClose;
    void OnClose() override;
    void OnClose2() override;
    void OnPrizeFlownIn(bool done);

    float EndAngle() const { return endAngle_; }
    void SetEndAngle(float value) { endAngle_ = PrizeWheel::StoredEndAngle(value); }
    TurnState CurState() const { return spin_.State(); }
    const PrizeWheel::Layout& CurLayout() const { return layout_; }
    int PickedSegment() const { return picked_; }
    const PrizeEntry& WonEntry() const { return won_; }
    // The wheel's angle now (degrees).
    float WheelAngle() const;
    // The light ring: steps taken by the running blink, and whether it is the fast one.
    int LightSteps() const { return lights_.Steps(); }
    bool FastLights() const { return lights_.Fast(); }

    // A seeded draw for the pick and the layout (tests); unset: seeded from the clock.
    static std::function<int(int below)>& RandomBelow();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadPools();
    void ShowLayout();
    void StartSpin();
    void PickPrize();
    void ShowSelection();
    void ShowPrize();
    void CreditPrize();
    void SetCloseEnabled(bool on);

    PrizeWheel::Layout layout_ = PrizeWheel::InitialLayout();
    std::vector<PrizeEntry> pool_ = PrizeWheel::InitialPool();
    std::array<std::vector<PrizeEntry>, 4> pools_;
    PrizeEntry won_{};
    int picked_ = 0;
    WheelSpin spin_{WheelSpinTuning{3000, 1, 1.8f, true}};
    WheelLights lights_;
    float endAngle_ = -721;
    bool closeEnabled_ = false;
    bool prizeShown_ = false;
    // The draw for the layout and the pick: RandomBelow() as it was at Start, else a clock-seeded one.
    std::function<int(int)> below_;
    bool hooked_ = false;
    platform::Ref<platform::Transform> node_, light_, pointer_;
};

}  // namespace Pellora
