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
#include "game/ingame/PrizeWheel.h"

namespace platform {
class Transform;
}

namespace Pellora {

enum class TurnState : int { None = 0, Start = 1, Prepared = 2, End = 3 };

class BuyPropTrunPanel : public BaseUI<BuyPropTrunPanel> {
public:
    BuyPropTrunPanel() = default;

    void SetRewardPool(PropType kind);
    void Btn_Again();
    using BaseUI<BuyPropTrunPanel>::OnClose;
    void OnClose() override;
    void OnClose2() override;
    // The counters over the wheel: with pulse the text counts up from (stored - n); with setText
    // it shows the stored gold at once.
    void GoldGetAction(int n, const std::string& source, bool pulse, bool setText);
    void LotteryGetAction(int n, const std::string& source);
    void OnPrizeFlownIn(bool done);

    float EndAngle() const { return endAngle_; }
    void SetEndAngle(float value) { endAngle_ = PrizeWheel::StoredEndAngle(value); }
    TurnState CurState() const { return state_; }
    const PrizeWheel::Layout& CurLayout() const { return layout_; }
    int PickedSegment() const { return picked_; }
    const PrizeEntry& WonEntry() const { return won_; }
    // The wheel's angle now (degrees).
    float WheelAngle() const;
    // The light ring: steps taken by the running blink, and whether it is the fast one.
    int LightSteps() const { return lightSteps_; }
    bool FastLights() const { return lightFast_; }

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
    void Turn(float degrees);
    void BlinkLights(bool fast);
    void UpdateLights(float dt);
    void StepLights();
    void CountUp(const char* path, int from, int to, bool pulse);

    PrizeWheel::Layout layout_ = PrizeWheel::InitialLayout();
    std::vector<PrizeEntry> pool_ = PrizeWheel::InitialPool();
    std::array<std::vector<PrizeEntry>, 4> pools_;
    PrizeEntry won_{};
    int picked_ = 0;
    TurnState state_ = TurnState::None;
    float endAngle_ = -721;
    float current_ = 0;
    float elapsed_ = 0;
    float brakeAfter_ = 2;
    bool closeEnabled_ = false;
    bool prizeShown_ = false;
    // The draw for the layout and the pick: RandomBelow() as it was at Start, else a clock-seeded one.
    std::function<int(int)> below_;
    bool hooked_ = false;
    platform::Ref<platform::Transform> node_, nodeBG_, light_, pointer_;
    // the light ring's blink: step length, steps left (-1 forever), the two counters
    bool lightFast_ = false;
    float lightStep_ = 1.5f, lightElapsed_ = 0;
    int lightLeft_ = 0, lightSteps_ = 0, lightCount_ = 0, lightTurns_ = 0;
    static constexpr float kAcceleration = 1;
    static constexpr int kVelocity = 3000;
};

}  // namespace Pellora
