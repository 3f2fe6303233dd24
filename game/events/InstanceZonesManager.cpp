#include "game/events/InstanceZonesManager.h"

#include "game/data/Common.h"
#include "game/framework/BaseUIPanel.h"
#include "platform/core/Scene.h"

namespace Pellora {

void InstanceZonesManager::Awake() {
    AdoptInstance(this);
    Common::CurScene = SceneName::InstanceZonesScreen;
    if (Instance() != this) return;
    // With no popup open the back key leaves the event map.
    platform::Ref<InstanceZonesManager> self(this);
    BaseUIPanel::SetScreenBackKey(this, {[self](BaseUIPanel&) {
        if (self) self->BtnClose();
        return true;
    }, {}});
}

void InstanceZonesManager::OnDestroy() { ReleaseInstance(this); }

void InstanceZonesManager::BtnClose() {
    Closing.Invoke();
    if (platform::SceneManager::IsRegistered("LevelScreen")) platform::SceneManager::LoadScene("LevelScreen");
}

}  // namespace Pellora
