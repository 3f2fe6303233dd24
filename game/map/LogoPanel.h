#pragma once
// The logo screen: copies the saved settings into the shared state, fades the logo, the black
// screen and the cover, and 2.4 s after the black fade loads the first real scene: the level map
// from an unlocked level 2 on, otherwise straight the first level.
//
// Template: the fading groups "logo", "cover" (child 1 appears with it) and "black"; LogoA lists
// the children shown at start, LogoB those hidden. The loading effect is made from its template.
#include <string>
#include <vector>

#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class LoadingVFX;

class LogoPanel : public platform::Component, public StaticInstance<LogoPanel> {
public:
    LogoPanel() = default;

    static constexpr float LogoFade = 0.7f;
    static constexpr float BlackDelay = 1.4f;
    static constexpr float BlackFade = 0.5f;
    static constexpr float CoverFade = 0.4f;
    static constexpr float FirstSceneDelay = 2.4f;

    // The scene the logo leads to for this highest unlocked level.
    static const char* FirstSceneFor(int unlockLevel);

    void OnLogoFaded();
    void LoadFirstScene();

    PLATFORM_FIELDS(LogoPanel, platform::Component)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CopySettings();
    void CopyRemoteRecordsAndLanguage();

    std::string logoPath = "logo", coverPath = "cover", blackPath = "black";
    std::vector<std::string> LogoAPaths, LogoBPaths;
    std::string loadingVFXTemplate;  // empty: the loading effect's own template

    platform::Ref<platform::CanvasGroup> logo, cover, black;
    std::vector<platform::Ref<platform::GameObject>> LogoA, LogoB;
    platform::Ref<LoadingVFX> loadingVFX;
};

}  // namespace Pellora
