/*
 * Covers scene changes with a tweened full-screen group. Awake registers the fader and hides it,
 * and ChangScene shows it at its starting alpha and starts the tween for the mode. Only "out" goes
 * on to StartLoad, once the screen is opaque, so the change itself is not seen. Tween callbacks
 * hold a Ref, because the fader can be destroyed before they run.
 */
#include "game/framework/Loading.h"

#include "game/data/Common.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Ref;

Loading* Loading::Create(platform::Transform* parent) {
    auto tpl = platform::Resources::LoadTemplate(TemplatePath);
    platform::GameObject* go = tpl ? tpl->Instantiate(parent) : nullptr;
    Loading* fader = go ? go->GetComponent<Loading>() : nullptr;
    // One warning serves a missing template, a failed instance and a missing component; the caller
    // gets null in each case.
    if (!fader) platform::Log::Warning("Loading: no scene fader at " + TemplatePath);
    return fader;
}

void Loading::Awake() {
    // A fader already alive keeps the slot; a destroyed one counts as empty, so the next scene's
    // fader can take it.
    if (!s_instance) s_instance = Ref<Loading>(this);
    fader_ = Ref<platform::CanvasGroup>(gameObject()->GetComponent<platform::CanvasGroup>());
    if (!fader_) platform::Log::Warning("Loading: the fader has no canvas group");
    if (platform::Transform* t = transform()->Find("slider"))
        slider = Ref<platform::Slider>(t->gameObject()->GetComponent<platform::Slider>());
    if (platform::Transform* t = transform()->Find("text"))
        text = Ref<platform::Text>(t->gameObject()->GetComponent<platform::Text>());
    // Comes last, after the lookups. The fader stays hidden until ChangScene shows it.
    gameObject()->SetActive(false);
}

void Loading::Show(float alpha) {
    gameObject()->SetActive(true);
    transform()->SetSiblingIndex(FrontSiblingIndex);
    if (fader_) fader_->SetAlpha(alpha);
}

void Loading::ChangScene(const std::string& mode, const std::string& nextScene) {
    Ref<Loading> self(this);
    auto hideWhenDone = [self] {
        if (self) self->gameObject()->SetActive(false);
    };
    if (mode == "in") {
        if (Common::CurScene == SceneName::Logo) {
            gameObject()->SetActive(false);
            return;
        }
        Show(1);
        // Hidden 0.8 s after the call: 0.3 s opaque, then 0.5 s of fading.
        if (fader_) platform::DOFade(fader_.get(), 0, 0.5f).SetDelay(0.3f).OnComplete(hideWhenDone);
    } else if (mode == "fastin") {
        Show(1);
        if (fader_) platform::DOFade(fader_.get(), 0, 0.4f).SetDelay(0.2f).OnComplete(hideWhenDone);
    } else if (mode == "out") {
        Show(0);
        // nextScene is captured by value, since the caller's string may be gone when the fade ends
        // half a second later.
        if (fader_) platform::DOFade(fader_.get(), 1, 0.5f).OnComplete([self, nextScene] {
            if (self && !nextScene.empty()) self->StartLoad(nextScene);
        });
    } else if (mode == "fastout") {
        Show(0);
        if (fader_) platform::DOFade(fader_.get(), 1, 0.35f);
    }
}

void Loading::StartLoad(const std::string& nextScene) {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    lastSceneName_ = active ? active->name() : "";
    nextSceneName_ = nextScene;
    auto operation = platform::SceneManager::LoadSceneAsync(nextScene);
    if (!operation) return;
    // The handler needs its own id to remove itself, but Add returns that id only after the
    // handler is built; both share this int.
    auto subscription = std::make_shared<int>(0);
    // The operation owns the handler, so a strong pointer inside it would form a cycle and keep
    // the operation alive.
    std::weak_ptr<platform::AsyncOperation> weak = operation;
    // The fader goes with the old scene; the completion must not need it.
    *subscription = operation->completed.Add([subscription, weak](platform::AsyncOperation*) {
        if (auto op = weak.lock()) op->completed.Remove(*subscription);
    });
}

void Loading::LoadLoadingLevel(const std::string&) {}

}  // namespace Pellora
