#pragma once
// The scene fader of every scene change after the first: a full-screen canvas group whose alpha
// is tweened. A screen that leaves asks for "out" (opaque, then the next scene loads); the screen
// that arrives asks for "in" (transparent again, then hidden). Right after the logo the first
// screen's "in" hides the overlay at once: the loading effect covered that change.
//
//   mode      start                       alpha            delay   at the end
//   "in"      shown, alpha 1, in front    to 0 over 0.5    0.3     hidden
//   "fastin"  shown, alpha 1, in front    to 0 over 0.4    0.2     hidden
//   "out"     shown, in front, alpha 0    to 1 over 0.5    -       the next scene loads (if any)
//   "fastout" shown, in front, alpha 0    to 1 over 0.35   -       stays opaque
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace platform {
class AsyncOperation;
}  // namespace platform

namespace Pellora {

class Loading : public platform::Component {
public:
    Loading() = default;
    Loading(const Loading& o) : platform::Component(o) {}

    static inline const std::string TemplatePath = "Prefabs/UI/Loading";
    static constexpr int FrontSiblingIndex = 999;

    // The fader of the current scene; a destroyed fader counts as none.
    static Loading* Instance() { return s_instance.get(); }
    // Makes the fader from its template under `parent` (the screens do this when they start).
    static Loading* Create(platform::Transform* parent = nullptr);

    void ChangScene(const std::string& mode = "in", const std::string& nextScene = "");
    void LoadLoadingLevel(const std::string& sceneName);  // does nothing

    const std::string& nextSceneName() const { return nextSceneName_; }
    const std::string& lastSceneName() const { return lastSceneName_; }
    platform::CanvasGroup* fader() const { return fader_.get(); }

    void Awake() override;

private:
    void Show(float alpha);
    void StartLoad(const std::string& nextScene);

    static inline platform::Ref<Loading> s_instance;

    std::string nextSceneName_;
    std::string lastSceneName_;
    std::shared_ptr<platform::AsyncOperation> loadOperation;  // templates may set it; nothing reads it
    platform::Ref<platform::Slider> slider;                   // "slider": set in the template only
    platform::Ref<platform::Text> text;                       // "text": set in the template only
    platform::Ref<platform::CanvasGroup> fader_;
};

}  // namespace Pellora
