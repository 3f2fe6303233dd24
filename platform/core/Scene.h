#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace platform {

class GameObject;

// A loaded scene: the owner of its root objects.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// An asynchronous scene load: progress reaches 0.9 when the scene is ready and 1 when it is
// active; with allowSceneActivation false it waits at 0.9.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<AsyncOperation*> completed;
};

class SceneManager {
public:
    // Code that completes a scene after its template "Scenes/<name>" is built.
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder = {});
    static bool IsRegistered(const std::string& name);

    // The load happens at the end of the current frame; the old scene's objects are destroyed,
    // except those kept with DontDestroyOnLoad.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static Event<Scene*>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();
};

}  // namespace platform
