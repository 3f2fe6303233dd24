#pragma once
// The booster prize wheel: eight prizes laid out at random from the pool of the booster the
// buy panel showed; it spins by itself when it opens, brakes onto a weighted pick, pays the
// prize (gold, diamonds or the booster) and closes; a booster won in a level is used at once.
// The close control stays disabled while the wheel turns.
#include <array>
#include <functional>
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
    BuyPropTrunPanel(const BuyPropTrunPanel& o) : BaseUI<BuyPropTrunPanel>(o) {}

    void SetRewardPool(PropType kind);
    void Btn_Again();
    using BaseUI<BuyPropTrunPanel>::OnClose;
    void OnClose() override;

    float EndAngle() const { return endAngle_; }
    void SetEndAngle(float value) { endAngle_ = PrizeWheel::StoredEndAngle(value); }
    TurnState CurState() const { return state_; }
    const PrizeWheel::Layout& CurLayout() const { return layout_; }
    int PickedSegment() const { return picked_; }
    const PrizeEntry& WonEntry() const { return won_; }
    // The wheel's angle now (degrees).
    float WheelAngle() const;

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
    void ShowPrize();
    void SetCloseEnabled(bool on);
    void Turn(float degrees);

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
    platform::Ref<platform::Transform> node_, nodeBG_;
    static constexpr float kAcceleration = 1;
    static constexpr int kVelocity = 3000;
};

}  // namespace Pellora
