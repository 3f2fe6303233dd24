#pragma once
// The level map's settings (panel id 4): four switches, the language picker, the privacy panel,
// rating and quitting the game, the greyed login button, the version label with its delete-data
// link and the policy and terms links. A hidden tap sequence on the title and the version opens
// the debug panel in a debug build only.
#include <string>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SetPanel_level : public BaseUI<SetPanel_level> {
public:
    SetPanel_level() = default;

    // The link targets ("DeleteData", "Privacy", "Service").
    void BtnClearData();
    void Privacy();
    void Service();
    void UpdateBtnLogin();
    void InitDebugClickCount();
    // What a click on a link of the panel's texts does.
    void OnLink(const std::string& id);

    // Taps on the title, then on the version, that open the debug panel.
    static constexpr int DebugTitleTaps = 5;
    static constexpr int DebugVersionTaps = 5;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnTitleTap();
    void OnVersionTap();

    platform::Ref<platform::Transform> bgRoot;    // "bg"
    platform::Ref<platform::Transform> btnLogin;  // "bg/btn_login"
    platform::Ref<platform::Toggle> btnMusic;     // "bg/btn_music"
    platform::Ref<platform::Toggle> btnSound;     // "bg/btn_sound"
    platform::Ref<platform::Toggle> btnShock;     // "bg/btn_shock"
    platform::Ref<platform::Toggle> btnColor;     // "bg/btn_color"
    int titleClickCount = 0;
    int versionClickCount = 0;
};

}  // namespace Pellora
