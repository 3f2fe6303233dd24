#pragma once
// One booster button of the level's bottom bar: its owned amount (a number, "+" when none, or
// the unlimited mark from 90000 on, for good), and its press: the booster bubble goes into the
// launcher (paid, or free while its charge is full), a second press takes a paid one back, and
// with none owned the press opens the buy-booster panel. Other screens press it by code. Its
// charge bar fills with play; a full, flashing charge reads "Free" until it is used.
#include <string>

#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Pellora {

class InGameBoosterButton : public platform::Component {
public:
    InGameBoosterButton() = default;
    InGameBoosterButton(const InGameBoosterButton& o) : platform::Component(o), boosterBubbleType(o.boosterBubbleType) {}

    static constexpr int kUnlimited = 90000;

    // The button of a booster kind in the level scene, or null.
    static InGameBoosterButton* Find(PropType kind);
    // Presses the button of a kind as a player would; false when the level has none.
    static bool Press(PropType kind);

    void UpdateAmount(int amount, bool updateEffect);
    // The stored amount read again (the bars slid in after something changed it).
    void CheckAmountAndShowVFX();
    void UnlimitAmount();
    // The charge bar (0..1), tweened over duration when it is not 0; a full bar with flash
    // turns the label into a pulsing "Free".
    void SetFillAmount(float fill, float duration, bool flash);
    // true: the plain amount label; false: the pulsing "Free" label.
    void FreeTextShow(bool normal);
    void Button_Pressed(bool isFree);

    PropType boosterBubbleType = PropType::Booster_Wind;
    int curAmount = 0;
    bool isAvailable = true;
    bool isTrigger = false;
    bool isUnlimit = false;
    bool freeOn = false;
    bool IsAvailable() const { return isAvailable; }
    // What the amount label shows ("" while it is hidden).
    std::string AmountLabel() const;

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool ChargedFlag() const;
    void Report(const std::string& reason, int change, int before, int after) const;
    void FillDone(float fill, bool flash, int amount);
    void ShowLabel(const std::string& text);

    platform::Ref<platform::Text> amountText_;
    platform::Ref<platform::GameObject> spMark_;
    platform::Ref<platform::Image> processImage_;
};

}  // namespace Pellora
