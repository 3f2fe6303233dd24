/*
 * Forwards scene registration, loading and events to the one Engine, which holds that state;
 * SceneManager keeps none itself. A Scene only owns its roots.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defined here because destroying roots_ needs the complete GameObject, which the header only
// declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

// Registering a name again replaces its builder; an empty builder still counts as registered.
void SceneManager::Register(const std::string& name, Builder builder) {
    Engine::Get().SceneBuilders()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Engine::Get().SceneBuilders().count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name) { Engine::Get().RequestLoad(name, nullptr); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // Engine and caller share op, so flags the caller sets on it later are visible to the load.
    Engine::Get().RequestLoad(name, op);
    return op;
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().ActiveScene(); }

Event<Scene*>& SceneManager::sceneLoaded() { return Engine::Get().sceneLoaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return Engine::Get().sceneUnloaded; }

}  // namespace platform
