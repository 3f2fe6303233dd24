/*
 * Changes scenes through an intermediate one, with a fade on both sides. LoadScene stores the real
 * load in pendingCallback, fades an overlay in and loads the intermediate scene; LoaderCallback
 * there runs the stored step, which starts LoadTarget, and completion of the target leads to the
 * fade-out. The steps run in different scenes, so they pass the callback, load operation, duration
 * and colour through static fields. These hold one change at a time: a second LoadScene overwrites
 * the first one's values.
 */
#include "game/framework/SceneLoader.h"

#include "game/base/SingletonLifetime.h"
#include "game/data/LocalSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {

namespace {
// Hosts the target routine in the intermediate scene.
class LoadRunner : public platform::Component {};

const char* kOverlayName = "Loading Game Object";
}  // namespace

std::string SceneLoader::SceneName(SceneId scene) {
    switch (scene) {
        case SceneId::Main: return "Main";
        case SceneId::Loading: return "Loading";
        case SceneId::Game: return "Game";
    }
    return "Main";
}

platform::Event<const void*, const void*>& SceneLoader::LoadingStarted() {
    static platform::Event<const void*, const void*> event;
    return event;
}

platform::Color SceneLoader::ColorByName(const std::string& name) {
    if (name == "Black") return {0, 0, 0, 1};
    if (name == "White") return {1, 1, 1, 1};
    if (name == "Blue") return {0, 0, 1, 1};
    // Alpha 0 makes the fade invisible, yet it still takes its full duration.
    return {0, 0, 0, 0};
}

void SceneLoader::ResetForNextApp() {
    pendingCallback = nullptr;
    targetLoad.reset();
    fadeDuration = 0;
    fadeColor = {0, 0, 0, 0};
}

void SceneLoader::LoadScene(SceneId scene, bool isUnloadSelf, float duration, const std::string& colorName) {
    SingletonLifetime::ResetAtAppEnd(&pendingCallback, [] { ResetForNextApp(); });
    fadeDuration = duration;
    // Stored before the fade so that it is ready whenever the intermediate scene gets its first
    // frame. The host is created inside the callback, because an object made now would belong to
    // the scene being left.
    pendingCallback = [scene] {
        platform::GameObject* host = platform::GameObject::Create(kOverlayName);
        host->AddComponent<LoadRunner>()->StartCoroutine(LoadTarget(scene));
    };
    if (duration <= 0) {
        AfterFade(scene, isUnloadSelf);
        return;
    }
    platform::GameObject* overlay = CreateOverlay(colorName, true);
    auto* image = overlay ? overlay->GetComponent<platform::Image>() : nullptr;
    // Without a canvas there is nothing to fade, and the scene change goes ahead at once.
    if (!image) {
        AfterFade(scene, isUnloadSelf);
        return;
    }
    // CreateOverlay has just set fadeColor from the name, so it has to run before this line.
    platform::DOColor(image, fadeColor, duration).OnComplete([scene, isUnloadSelf] { AfterFade(scene, isUnloadSelf); });
}

void SceneLoader::AfterFade(SceneId scene, bool isUnloadSelf) {
    // A single-mode load replaces the scene anyway; there is no separate unload to start.
    if (isUnloadSelf) platform::Log::Debug("SceneLoader: " + SceneName(scene) + " goes with the single-mode load");
    LoadingStarted().Invoke(nullptr, nullptr);
    platform::SceneManager::LoadSceneAsync(SceneName(SceneId::Loading));
}

platform::Routine SceneLoader::LoadTarget(SceneId scene) {
    co_await platform::WaitForSeconds(startWait);
    targetLoad = platform::SceneManager::LoadSceneAsync(SceneName(scene));
    targetLoad->allowSceneActivation = false;
    // The listener needs its own subscription id to remove itself, but Add returns that id only
    // after the lambda exists. The shared int is filled in afterwards and read when the load
    // completes.
    auto subscription = std::make_shared<int>(0);
    *subscription = targetLoad->completed.Add([subscription](platform::AsyncOperation* op) {
        op->completed.Remove(*subscription);
        OnTargetLoaded();
    });
    // A local owner keeps the operation alive across the waits even if targetLoad is reset or
    // replaced meanwhile.
    std::shared_ptr<platform::AsyncOperation> load = targetLoad;
    while (!load->isDone) {
        // Activation stays held until progress reaches 0.9: at 0.5 the loop just waits another
        // frame. The setting is written before activation is allowed, so the new scene starts with
        // the right value. The branch may repeat until isDone, writing the same values.
        if (load->progress >= 0.9f) {
            if (LocalSettingsData* settings = LocalSettings::Data()) settings->inGameScene = scene == SceneId::Game;
            load->allowSceneActivation = true;
        }
        co_await platform::NextFrame();
    }
}

void SceneLoader::OnTargetLoaded() {
    // With fadeIn false the name is not read. The overlay starts in the remembered fadeColor, so
    // after a "Black" fade the new scene opens under black and clears over fadeDuration, following
    // a 0.1 second delay.
    platform::GameObject* overlay = CreateOverlay("Clear", false);
    auto* image = overlay ? overlay->GetComponent<platform::Image>() : nullptr;
    if (!image) return;
    platform::Ref<platform::GameObject> ref(overlay);
    platform::DOColor(image, platform::Color(0, 0, 0, 0), fadeDuration).SetDelay(0.1f).OnComplete([ref] {
        if (ref) platform::Destroy(ref.get());
    });
}

platform::GameObject* SceneLoader::CreateOverlay(const std::string& colorName, bool fadeIn) {
    platform::GameObject* canvas = platform::GameObject::Find("Canvas");
    if (!canvas) {
        platform::Log::Warning("SceneLoader: no object \"Canvas\" to put the overlay on");
        return nullptr;
    }
    platform::GameObject* go = platform::GameObject::Create(kOverlayName, canvas->transform());
    auto* rect = go->AddComponent<platform::RectTransform>();
    rect->SetLocalScale({1, 1, 1});
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({static_cast<float>(platform::Device::screenWidth()),
                        static_cast<float>(platform::Device::screenHeight())});
    auto* image = go->AddComponent<platform::Image>();
    // Fading in starts clear and records the colour to reach; fading out starts from that recorded
    // colour.
    if (fadeIn) {
        image->SetColor({0, 0, 0, 0});
        fadeColor = ColorByName(colorName);
    } else {
        image->SetColor(fadeColor);
    }
    return go;
}

float SceneLoader::GetLoadingProgress() { return targetLoad ? targetLoad->progress : 1.0f; }

void SceneLoader::RunLoaderCallback() {
    // The step is taken out before it runs, so it runs once and may store a new one. The explicit
    // null is needed because a moved-from std::function has no guaranteed state.
    auto callback = std::move(pendingCallback);
    pendingCallback = nullptr;
    if (callback) callback();
}

void LoaderCallback::Update() {
    if (!isFirstUpdate) return;
    // Cleared before the call, so later frames return early.
    isFirstUpdate = false;
    SceneLoader::RunLoaderCallback();
}

}  // namespace Pellora
