#pragma once
// The level start and end tip. The back key leaves a level alone while it is open.
// It shows a tip by kind ("start", "end", "only10", ...) and may close itself; closeCallback
// runs once when the tip ends, however it ends.
#include <functional>
#include <string>

#include "game/framework/BaseUI.h"

namespace Pellora {

class StartEndTipPanel : public BaseUI<StartEndTipPanel> {
public:
    StartEndTipPanel() = default;
    StartEndTipPanel(const StartEndTipPanel& o) : BaseUI<StartEndTipPanel>(o) {}

    // With autoHide the tip closes itself after `seconds` (tagged "textHide" + kind + seconds).
    void ShowText(const std::string& kind, bool autoHide, float seconds, bool layout, bool isShowGuide);
    // Ends the tip at once.
    using BaseUI<StartEndTipPanel>::OnClose;
    void OnClose() override;

    std::function<void()> closeCallback;
    const std::string& shownKind() const { return kind_; }

protected:
    void Awake() override;

private:
    std::string kind_;
    bool closed_ = false;
};

}  // namespace Pellora
