#pragma once
// The short notice popped over everything (an ad not ready, too little gold, the skip line of a
// won level...). Callers open a fresh panel (PanelId::InfoShowPanel) for every notice and call
// ShowText once; the back key cannot dismiss it.
#include <functional>

#include "game/framework/BaseUI.h"
#include "game/framework/InfoKind.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class InfoShowPanel : public BaseUI<InfoShowPanel> {
public:
    using InfoKind = Pellora::InfoKind;

    InfoShowPanel() = default;

    // Fills the panel for one notice. With autoClose the panel closes itself `seconds` later (a
    // tagged "infoShow" timer in game time); `skipAction` is used by Skip only and may be empty.
    void ShowText(InfoKind kind, bool autoClose, float seconds, std::function<void()> skipAction = {});
    // Closes with the base tween only once the panel itself decided to close.
    using BaseUI<InfoShowPanel>::OnClose;
    void OnClose() override;

    bool CanClose() const { return canClose; }
    platform::Text* CurrentText() const { return currentText.get(); }

protected:
    void Awake() override;

private:
    void OnRootTap();

    platform::Ref<platform::Transform> background;  // "bg"
    platform::Ref<platform::Transform> lineGroup;   // "bg/t1", text "Text"
    platform::Ref<platform::Transform> dialogGroup; // "bg/t2"
    platform::Ref<platform::Transform> skipGroup;   // "bg/t3", text "Text_skip"
    platform::Ref<platform::Text> currentText;
    bool canClose = false;
    InfoKind shown_ = InfoKind::Null;
    std::function<void()> skipAction_;
    platform::UIEvent<>::Id tapListener_ = 0;
};

}  // namespace Pellora
