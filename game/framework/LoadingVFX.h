#pragma once
// The loading effect: particle systems, the loading text typed out and a logo animation. It
// covers the first scene change after start-up (with the app-open advertisement from the second
// launch on), is the held picture of the waiting overlay's pause state, and shows the no-network
// notice with its countdown.
//
// It is a scene object kept across scene loads, not a panel. It drives its particle systems
// itself: every late frame each one is restarted and simulated to the time the phase gives, so
// the effect can open, hold and play backwards to close.
//
// Template: child 0 holds the particle systems (the main one with its sub-systems under it);
// child 1 holds a canvas with the loading text (the first text under child 1) and the countdown
// at "Canvas/Text_time"; an Animator with the triggers "Open", "Hide" and "Static" sits anywhere
// below. An optional image "Canvas/veil" dims the screen behind the logo and the text; it comes
// with the effect and lifts with the text, so the text never stands bare over the new scene.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class LoadingVFX : public platform::Component {
public:
    LoadingVFX() = default;
    // A clone starts idle and finds its own parts when enabled.
    LoadingVFX(const LoadingVFX& o) : platform::Component(o) {}

    static inline const std::string TemplatePath = "Prefabs/UI/LoadingVFX";

    // Numbers of the effect (seconds unless said).
    static constexpr int AdStartTimes = 2;          // launches before the app-open ad is tried
    static constexpr float AdPollInterval = 1.5f;   // first poll after the same time
    static constexpr int AdPolls = 4;
    static constexpr float LoadWaitWithoutAd = 2.5f;
    static constexpr float LoadAfterAdClosed = 0.1f;
    static constexpr int CountdownTicks = 60;
    static constexpr float LogoHideSeconds = 0.5f;  // the logo's "Hide" state

    // Covers the change to `sceneName` and loads it (once per launch, by the logo screen).
    void LoadScene(const std::string& sceneName);
    void ShowBeginVFX(float speed = 1);
    // Closes; the effect removes itself at the end unless the no-network notice runs.
    void ShowCloseVFX(float speed = 1);
    // Held in front of the camera (the waiting overlay's pause picture).
    void ShowStopVFX(float speed = 1);
    // The no-network notice with its countdown; nothing while the network flag is on.
    void ShowNoNetWork();
    void OnWaitClose(float delay = 2.5f);

    // Without its logo: over the start-up cover, which already carries the game's title.
    void HideLogo() { logoShown_ = false; }

    int phase() const { return phase_; }  // 0 idle, 1 opening, 2 closing, 3 held
    float speed() const { return speed_; }
    bool noNetworkShown() const { return noNetworkShown_; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct LoadRequest {
        std::string sceneName;
        int _tryCount = 0;
        int max = AdPolls;
        bool loadStarted = false;
    };
    void StartSceneLoad(const std::shared_ptr<LoadRequest>& request);
    void OnSceneLoadCompleted();
    void PollOpenAd(const std::shared_ptr<LoadRequest>& request);
    void FinishClose();
    void CloseAfterNoNetwork();
    void AttachToMainCamera(bool rescale);
    void FadeLogo(float alpha, float seconds);
    bool logoShown_ = true;
    void StartTyping(float duration);
    void FadeVeil(float alpha, float seconds, float delay);

    platform::Ref<platform::ParticleSystem> mainEffect;
    std::vector<platform::Ref<platform::ParticleSystem>> effects;
    platform::Ref<platform::Text> label;
    platform::Ref<platform::Image> veil;
    float veilAlpha = 0;  // the template's dimming
    std::vector<float> effectTimes;
    std::vector<float> effectSpans;
    int phase_ = 0;
    bool closeWaitStarted = false;
    float speed_ = 1;
    platform::Ref<platform::Animator> LogoAnimator;
    bool noNetworkShown_ = false;
};

}  // namespace Pellora
