/*
 * Counts Update calls and publishes the count about once per second of real time. LateUpdate
 * builds the overlay when there is no label and then rewrites the text every frame. The overlay is
 * an object apart from this component, so enabling, disabling and destroying are passed on to it
 * by hand.
 */
#include "game/framework/Debug_Fps.h"

#include "game/framework/ScreenOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {
// A red GUI tint over yellow label text: what shows is their product.
const platform::Color kTint(1, 0, 0, 1);
const platform::Color kTextColor(1, 1, 0, 1);
constexpr float kFontPixels = 30;
}  // namespace

std::string Debug_Fps::LabelText() const { return "Fps:" + std::to_string(shownRate_); }

void Debug_Fps::Start() {
    nextSampleTime_ = platform::Time::realtimeSinceStartup() + 1;
    frames_ = 0;
}

void Debug_Fps::Update() {
    ++frames_;
    float now = platform::Time::realtimeSinceStartup();
    // The next window starts from now and not from the missed deadline, so a long frame stretches
    // one window and does not shorten the next. Until the first window ends the label reads
    // "Fps:0".
    if (now > nextSampleTime_) {
        shownRate_ = frames_;
        frames_ = 0;
        nextSampleTime_ = now + 1;
    }
}

void Debug_Fps::LateUpdate() {
    // The label lives at a scene root; a scene load may have taken it while this object stayed.
    if (!label_) {
        platform::GameObject* canvas = ScreenOverlay::MakeCanvas("Debug_Fps label");
        overlay_ = platform::Ref<platform::GameObject>(canvas);
        platform::RectTransform* box = ScreenOverlay::MakeRect("label", canvas->transform());
        ScreenOverlay::PlacePixels(box, 10, 10, 500, 80);
        // Multiplied per channel: (1, 0, 0) times (1, 1, 0) gives (1, 0, 0), plain red.
        platform::Color c(kTint.r * kTextColor.r, kTint.g * kTextColor.g, kTint.b * kTextColor.b, kTint.a * kTextColor.a);
        label_ = platform::Ref<platform::Text>(
            ScreenOverlay::AddLabel(box, LabelText(), kFontPixels, c, platform::TextAnchor::UpperLeft));
    }
    label_->SetText(LabelText());
}

void Debug_Fps::OnEnable() {
    // On the first enable there is no overlay yet; LateUpdate makes it.
    if (overlay_) overlay_->SetActive(true);
}

void Debug_Fps::OnDisable() {
    if (overlay_) overlay_->SetActive(false);
}

void Debug_Fps::OnDestroy() {
    if (overlay_) platform::Destroy(overlay_.get());
}

}  // namespace Pellora
