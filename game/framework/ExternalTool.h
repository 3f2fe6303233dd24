#pragma once
// The device bridge for two small UI services: a long toast, and a plain confirm box with an
// "O" and an "X" button. The desktop has no system toast, so the toast is drawn over the game
// (bottom centre, 3.5 s of real time, a newer one replaces it).
#include <functional>
#include <string>

#include "game/base/SceneSingleton.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

namespace Pellora {

class ExternalTool : public SceneSingleton<ExternalTool> {
public:
    static constexpr float ToastSeconds = 3.5f;  // a long toast

    ExternalTool() = default;
    // A copy shows nothing of the original's.
    ExternalTool(const ExternalTool& o) : SceneSingleton<ExternalTool>(o) {}

    void ShowToastText(const std::string& text);
    // `callback` gets 1 for "O" and 0 for "X"; either hides the box.
    void ShowMsgBox(const std::string& text, std::function<void(int)> callback);

    bool MsgBoxVisible() const { return isShowMsgBox; }
    const std::string& MsgBoxText() const { return msgBoxText; }
    const std::string& LastToastText() const { return lastToast_; }
    platform::GameObject* MsgBoxObject() const { return msgBox_.get(); }
    platform::GameObject* ToastObject() const { return toast_.get(); }

protected:
    void LateUpdate() override;

private:
    void BuildMsgBox();
    void LayoutMsgBox();
    void OnMsgBoxButton(int result);

    bool isShowMsgBox = false;
    std::string msgBoxText;
    std::function<void(int)> msgBoxCallback;
    std::string lastToast_;
    platform::Ref<platform::GameObject> msgBox_;
    platform::Ref<platform::GameObject> toast_;
    int toastSerial_ = 0;
};

}  // namespace Pellora
