#include "game/ingame/StartEndTipPanel.h"

#include "game/framework/KestUtils.h"
#include "game/framework/PlaceholderPanel.h"
#include "platform/core/Format.h"

namespace Pellora {

void StartEndTipPanel::Awake() {
    BaseUI<StartEndTipPanel>::Awake();
    WireCloseButton(this);
}

void StartEndTipPanel::ShowText(const std::string& kind, bool autoHide, float seconds, bool /*layout*/,
                                bool /*isShowGuide*/) {
    kind_ = kind;
    if (!autoHide) return;
    KestUtils::Instance()->DoBeforeTime("textHide" + kind + platform::Format("{0}", seconds), seconds,
                                        [self = platform::Ref<StartEndTipPanel>(this)](int, int) {
                                            if (self) self->OnClose();
                                        });
}

void StartEndTipPanel::OnClose() {
    if (closed_) return;
    closed_ = true;
    auto callback = std::move(closeCallback);
    closeCallback = nullptr;
    OnClose2();
    if (callback) callback();
}

}  // namespace Pellora
