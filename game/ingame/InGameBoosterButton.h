#pragma once
// One booster button of the level's bottom bar: its owned amount (a number, "+" when none, or
// the unlimited mark from 90000 on, for good), and its press: the booster bubble goes into the
// launcher (paid, or free while its charge is full), a second press takes a paid one back, and
// with none owned the press opens the buy-booster panel. Other screens press it by code. Its
// charge bar fills with play; a full, flashing charge reads "Free" until it is used. A level sets
// each button up for itself: a booster the level does not offer has no button, and one the level
// introduces slides in with its sound.
#include <string>

#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class InGameBoosterButton : public platform::Component {
public:
    InGameBoosterButton() = default;

    static constexpr int kUnlimited = 90000;

    // The button of a booster kind in the level scene, or null.
    static InGameBoosterButton* Find(PropType kind);
    // Presses the button of a kind as a player would; false when the level has none.
    static bool Press(PropType kind);

    // Sets the button up for a level: the owned amount, whether the level offers the booster
    // (else the button goes away) and whether it slides in.
    void Initialize(int amount, bool available, bool animate);
    // Pops the bubble picture up; with animate the button slides in from below with its sound.
    void Show(bool animate);
    // Drops the bubble picture out of view.
    void Hide();
    void ShowVFX();
    void HideVFX();
    bool VFXShown() const;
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

    PLATFORM_FIELDS(InGameBoosterButton, platform::Component)

protected:
    void Awake() override;
    void Start() override;

private:
    bool ChargedFlag() const;
    void FillDone(float fill, bool flash, int amount, bool typed);
    // typeDelay < 0: set at once; else typed in after that delay.
    void ShowLabel(const std::string& text, float typeDelay = -1);
    void PlayOpenSound(float delay);

    platform::Ref<platform::RectTransform> self_;
    platform::Ref<platform::RectTransform> bubble_;  // the bubble picture ("BG/Bubble")
    platform::Ref<platform::Image> glow_;            // over the charge bar ("BG/Glow")
    platform::Ref<platform::GameObject> vfx_;        // the usable mark ("VFX")
    platform::Vector2 restPos_{};                    // where the button sits in the bar
    platform::Ref<platform::Text> amountText_;
    platform::Ref<platform::GameObject> spMark_;
    platform::Ref<platform::Image> processImage_;
};

}  // namespace Pellora
