#pragma once
// The bonus wheel the HUD offers when few shots are left: a rewarded advertisement spins eight
// slots of extra shots; the wheel speeds up, turns, then eases onto a stop chosen by weights that
// follow how often the level has been played, and the slot under the pointer flies its shots to
// the counter. The close button is locked from the advertisement until the grant.
#include <functional>
#include <string>
#include <vector>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "game/ingame/BonusWheel.h"
#include "game/framework/WheelSpin.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SurprisePanel : public BaseUI<SurprisePanel>, public ArgumentPanel {
public:
    SurprisePanel() = default;
    // Opened by id with no arguments: the wheel needs none.
    void TakeArguments(const std::vector<std::string>&) override {}

    // The spin and centre buttons: a rewarded advertisement first, the spin only once it completed.
    void OnSpinButton(platform::Button* button);
    // Starts a spin (the advertisement's success).
    void Btn_Again();
    // Runs once when the wheel stops.
    void SetOnFinishCallback(std::function<void()> callback);
    // Closes only while the close button is unlocked.
    void OnClose() override;
    using BaseUIBase::OnClose;

    float EndAngle() const { return endAngle_; }
    void SetEndAngle(float value) { endAngle_ = PrizeWheel::StoredEndAngle(value); }
    TurnState CurState() const { return spin_.State(); }
    const std::vector<PrizeEntry>& Slots() const { return slots_; }
    // The slot the stop was chosen in (-1 before a stop choice) and the one granted (-1 before).
    int PickedSlot() const { return picked_; }
    int GrantedSlot() const { return granted_; }
    bool CloseLocked() const { return closeLocked_; }
    // The wheel's angle now (degrees, counter-clockwise).
    float WheelAngle() const;

    // Weighted pick draw in lo..hi, both included; unset: the shared random generator.
    static std::function<int(int lo, int hi)>& DrawInt();
    // The weighted pick of a slot over `total` (the slots' weight sum), drawn through DrawInt.
    static int rand(const std::vector<PrizeEntry>& slots, int total);

    // Icons of small, medium and large prizes.
    std::vector<platform::Sprite*> ShootPngLevel;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildSlots();
    void LabelWheel();
    void OnAdSuccess();
    void SpinStart();
    void ChooseStop();
    void ShowSelection();
    void Grant();
    void LockButtons(bool locked);
    void StepLights(float dt);

    platform::Ref<platform::Transform> bgRoot;     // "bg"
    platform::Ref<platform::Transform> btnCost;    // "bg/btns/btn_cost"
    platform::Ref<platform::Transform> btnSpin;    // "bg/btns/btn_spin"
    platform::Ref<platform::Transform> btnClose;   // "bg/btn_close"
    platform::Ref<platform::Transform> tips;       // "bg/tips"
    platform::Ref<platform::Transform> pointer;    // "bg/turn/pointer"
    platform::Ref<platform::Transform> center;     // "bg/turn/center"
    platform::Ref<platform::Transform> light;      // "bg/turn/bg/light"
    platform::Ref<platform::Transform> title;      // "bg/title"
    platform::Ref<platform::Transform> node_;      // "bg/turn/table": the slots
    platform::Ref<platform::Transform> mask;       // "mask"

    WheelSpin spin_{WheelSpinTuning{3000, 1, 1.8f, false}};
    std::vector<PrizeEntry> slots_;
    float endAngle_ = -721;
    int picked_ = -1;
    int granted_ = -1;
    bool closeLocked_ = false;
    bool spinning_ = false;  // an advertisement spin was granted; a second one is ignored

    // The light ring: idle steps every 1.5 s for ever; fast steps every 0.2 s, 31 of them.
    bool lightsFast_ = false;
    int lightStep_ = 0;
    float lightTimer_ = 0;
    float lightSign_ = 1;
};

}  // namespace Pellora
