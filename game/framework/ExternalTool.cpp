/*
 * Builds a toast and a confirm box in code, each on its own canvas under this object, with at most
 * one of each tracked at a time. A toast is removed by a delayed call that a serial number ties to
 * it. The box is built once by ShowMsgBox and placed again every frame by LateUpdate while
 * isShowMsgBox is set. A button tap ends in OnMsgBoxButton, which clears the box's state before it
 * runs the callback.
 */
#include "game/framework/ExternalTool.h"

#include "game/framework/ScreenOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/device/Device.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

platform::Image* AddPanelImage(platform::RectTransform* rect, const char* sprite, platform::Color color) {
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->SetSprite(platform::Sprite::Load(sprite));
    // Sliced, so the sprite's borders keep their size when the image is stretched to the panel.
    image->SetType(platform::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

}  // namespace

// ---------------------------------------------------------------- toast

void ExternalTool::ShowToastText(const std::string& text) {
    lastToast_ = text;
    platform::Log::Info("toast: " + text);
    if (toast_) platform::Destroy(toast_.get());

    float sw = static_cast<float>(platform::Device::screenWidth());
    float sh = static_cast<float>(platform::Device::screenHeight());
    platform::GameObject* canvas = ScreenOverlay::MakeCanvas("Toast", transform());
    toast_ = platform::Ref<platform::GameObject>(canvas);
    // On a 1920 x 1080 screen the bar is 1536 x 54 pixels, with its left edge at 192 and its top
    // at about 886.
    float w = sw * 0.8f, h = sh * 0.05f;
    platform::RectTransform* bar = ScreenOverlay::MakeRect("bar", canvas->transform());
    ScreenOverlay::PlacePixels(bar, (sw - w) / 2, sh * 0.82f, w, h);
    // The bar takes no raycasts, so it does not block taps on what lies under it.
    AddPanelImage(bar, "UI/info_bar", platform::Color(1, 1, 1, 0.92f))->SetRaycastTarget(false);
    platform::Text* label = ScreenOverlay::AddLabel(bar, text, h * 0.42f, platform::Color::white(), platform::TextAnchor::MiddleCenter);
    // Long texts shrink to fit the bar, down to half the normal font size.
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(label->fontSize() / 2);
    label->SetResizeTextMaxSize(label->fontSize());

    // Each toast takes a new number. If toast 2 replaces toast 1 after two seconds, the call for
    // toast 1 still fires, sees 2 instead of 1 and leaves the newer toast alone.
    int serial = ++toastSerial_;
    platform::Tweens::DelayedCall(ToastSeconds, [this, serial] {
        if (toastSerial_ != serial) return;  // a newer toast owns the screen
        if (toast_) platform::Destroy(toast_.get());
        toast_.Reset();
    }).SetOwner(this);
}

// ---------------------------------------------------------------- confirm box

void ExternalTool::ShowMsgBox(const std::string& text, std::function<void(int)> callback) {
    // A box that is still open is replaced without an answer: its callback is overwritten here and
    // does not run.
    msgBoxCallback = std::move(callback);
    msgBoxText = text;
    isShowMsgBox = true;
    if (msgBox_) platform::DestroyImmediate(msgBox_.get());
    BuildMsgBox();
}

void ExternalTool::BuildMsgBox() {
    platform::GameObject* canvas = ScreenOverlay::MakeCanvas("MsgBox", transform());
    msgBox_ = platform::Ref<platform::GameObject>(canvas);
    platform::RectTransform* box = ScreenOverlay::MakeRect("box", canvas->transform());
    AddPanelImage(box, "UI/panel", platform::Color::white());
    // The font size 10 here and on the buttons holds only until LayoutMsgBox, called at the end,
    // sets one from the screen width.
    ScreenOverlay::AddLabel(box, msgBoxText, 10, platform::Color(0.35f, 0.2f, 0.07f, 1), platform::TextAnchor::UpperCenter);
    for (int result : {1, 0}) {
        // LayoutMsgBox finds the buttons by these names, and the panel by "box", so a rename has
        // to be made in both places.
        platform::RectTransform* button = ScreenOverlay::MakeRect(result == 1 ? "O" : "X", box);
        AddPanelImage(button, result == 1 ? "UI/button_green" : "UI/button_red", platform::Color::white());
        ScreenOverlay::AddLabel(button, result == 1 ? "O" : "X", 10, platform::Color::white(), platform::TextAnchor::MiddleCenter);
        button->gameObject()->AddComponent<platform::Button>()->onClick.AddListener(
            [self = platform::Ref<ExternalTool>(this), result] {
                if (self) self->OnMsgBoxButton(result);
            },
            AliveToken());
    }
    LayoutMsgBox();
}

// The box follows the screen size, as a GUI pass drawn every frame would.
void ExternalTool::LayoutMsgBox() {
    if (!msgBox_) return;
    int sw = platform::Device::screenWidth(), sh = platform::Device::screenHeight();
    float w = static_cast<float>(sw) / 2.5f, h = static_cast<float>(sh) / 3.5f;
    platform::Transform* boxT = msgBox_->transform()->Find("box");
    if (!boxT) return;
    auto* box = dynamic_cast<platform::RectTransform*>(boxT);
    ScreenOverlay::PlacePixels(box, (static_cast<float>(sw) - w) / 2, (static_cast<float>(sh) - h) / 2, w, h);
    float u = ScreenOverlay::UnitsPerPixel();
    if (auto* label = boxT->Find("Text")->gameObject()->GetComponent<platform::Text>()) {
        // The pixel size is converted to canvas units. The division is a whole-number one: a width
        // of 1920 gives 87 pixels.
        label->SetFontSize(static_cast<int>(static_cast<float>(sw / 22) * u));
        label->SetText(msgBoxText);
    }
    struct Place {
        const char* name;
        float x;
    };
    // Positions are relative to the box. At a screen width of 1920 the box is 768 wide: "O" spans
    // 98 to 354 and "X" starts at 414, which leaves a gap of 60 pixels around the middle.
    for (Place p : {Place{"O", w / 2 - w / 3 - 30}, Place{"X", w / 2 + 30}}) {
        platform::Transform* t = boxT->Find(p.name);
        if (!t) continue;
        ScreenOverlay::PlacePixels(dynamic_cast<platform::RectTransform*>(t), p.x, h / 1.7f, w / 3, h / 3.3f);
        if (auto* label = t->Find("Text")->gameObject()->GetComponent<platform::Text>())
            label->SetFontSize(static_cast<int>(static_cast<float>(sw / 21) * u));
    }
}

void ExternalTool::OnMsgBoxButton(int result) {
    // A second tap after the box was answered is ignored, so the callback runs at most once per
    // box.
    if (!isShowMsgBox) return;
    isShowMsgBox = false;
    msgBoxText = "";
    if (msgBox_) platform::Destroy(msgBox_.get());
    msgBox_.Reset();
    // Called through a copy, after the state is cleared: the callback may itself call ShowMsgBox,
    // which overwrites msgBoxCallback and builds a new box that must stay.
    auto callback = msgBoxCallback;
    if (callback) callback(result);
}

void ExternalTool::LateUpdate() {
    if (isShowMsgBox) LayoutMsgBox();
}

}  // namespace Pellora
