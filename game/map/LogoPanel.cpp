#include "game/map/LogoPanel.h"

#include "game/data/Common.h"
#include "game/framework/BaseUIPanel.h"

namespace Pellora {

void LogoPanel::Awake() {
    AdoptInstance(this);
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) {
        panels->Init(true);
        panels->ClearOnBackStack();
    }
    Common::CurScene = SceneName::Logo;
}

void LogoPanel::OnDestroy() { ReleaseInstance(this); }

}  // namespace Pellora
