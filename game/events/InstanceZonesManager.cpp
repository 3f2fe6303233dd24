#include "game/events/InstanceZonesManager.h"

#include "game/data/Common.h"
#include "platform/core/Scene.h"

namespace Pellora {

void InstanceZonesManager::Awake() {
    AdoptInstance(this);
    Common::CurScene = SceneName::InstanceZonesScreen;
}

void InstanceZonesManager::OnDestroy() { ReleaseInstance(this); }

void InstanceZonesManager::BtnClose() {
    Closing.Invoke();
    if (platform::SceneManager::IsRegistered("LevelScreen")) platform::SceneManager::LoadScene("LevelScreen");
}

}  // namespace Pellora
