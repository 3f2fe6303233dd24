#pragma once
// A second, self-contained way to change scenes: fade a coloured overlay in, pass through an
// intermediate scene "Loading" (whose LoaderCallback starts the real load on its first frame),
// load the target with activation held until it is ready, then fade a clear overlay out. The
// game's own flows use the scene fader (Loading) instead; nothing ships a "Loading" scene, so a
// caller that wants this path registers one with a LoaderCallback in it.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace platform {
class AsyncOperation;
}

namespace Pellora {

class SceneLoader {
public:
    // A value's name is the scene it loads.
    enum class SceneId { Main = 0, Loading = 1, Game = 2 };
    static std::string SceneName(SceneId scene);

    static constexpr float startWait = 0.05f;

    // Raised just before the intermediate scene is loaded (no sender, empty arguments).
    static platform::Event<const void*, const void*>& LoadingStarted();

    static void LoadScene(SceneId scene, bool isUnloadSelf, float fadeDuration, const std::string& colorName);
    // The target load's progress; 1 while there is none.
    static float GetLoadingProgress();
    // Runs the pending step once (the intermediate scene's LoaderCallback does, on its first frame).
    static void RunLoaderCallback();

    // "Clear", "Black", "White", "Blue"; any other name is clear.
    static platform::Color ColorByName(const std::string& name);

private:
    static void AfterFade(SceneId scene, bool isUnloadSelf);
    static platform::Routine LoadTarget(SceneId scene);
    static void OnTargetLoaded();
    static platform::GameObject* CreateOverlay(const std::string& colorName, bool fadeIn);
    static void ResetForNextApp();

    static inline std::function<void()> pendingCallback;
    static inline std::shared_ptr<platform::AsyncOperation> targetLoad;
    static inline float fadeDuration = 0;
    static inline platform::Color fadeColor{0, 0, 0, 0};
};

// Runs SceneLoader's pending step on its first frame.
class LoaderCallback : public platform::Component {
public:
    bool isFirstUpdate = true;
    void Update() override;
};

}  // namespace Pellora
