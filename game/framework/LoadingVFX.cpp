/*
 * Plays the loading effect by setting every particle system to a computed time each frame, which
 * lets it open, hold still or run backwards. phase_ selects the motion: 0 idle, 1 opening, 2
 * closing, 3 held. The Show methods set phase_ and speed_ and start the matching fades, and
 * LateUpdate moves the times. LoadScene opens the effect, waits for an advertisement or a short
 * delay, loads the scene and then closes it. ShowNoNetWork adds a countdown to the held state and
 * ends the overlay as well.
 */
#include "game/framework/LoadingVFX.h"

#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/LoadingPanel.h"
#include "game/framework/OpenAdPort.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Ref;

namespace {
constexpr int kLoadingText = 10023;
constexpr int kNoNetworkText = 20257;

// The text without its last three characters (code points, not bytes), which the typing adds.
std::string WithoutLastThree(const std::string& text) {
    size_t end = text.size();
    for (int dropped = 0; dropped < 3 && end > 0; ++dropped) {
        // One pass drops one code point: bytes of the form 10xxxxxx continue a UTF-8 character, so
        // the loop steps back to its first byte. For "é" (C3 A9) it passes A9 and stops at C3. A
        // text of three characters or fewer becomes empty.
        do {
            --end;
        } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    }
    return text.substr(0, end);
}
}  // namespace

void LoadingVFX::OnEnable() {
    phase_ = 0;
    closeWaitStarted = false;
    platform::Transform* t = transform();
    // The template's child order matters: the first child carries the particles, the second the
    // text and the "Canvas" objects.
    mainEffect = t->childCount() > 0 ? Ref<platform::ParticleSystem>(t->GetChild(0)->gameObject()->GetComponent<platform::ParticleSystem>())
                                     : Ref<platform::ParticleSystem>();
    label = t->childCount() > 1 ? Ref<platform::Text>(t->GetChild(1)->gameObject()->GetComponentInChildren<platform::Text>(true))
                                : Ref<platform::Text>();
    LogoAnimator = Ref<platform::Animator>(gameObject()->GetComponentInChildren<platform::Animator>(true));
    effects.clear();
    if (mainEffect)
        for (platform::ParticleSystem* ps : mainEffect->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
            effects.emplace_back(ps);
    // effects, effectTimes and effectSpans share one index, so they are rebuilt together.
    effectTimes.assign(effects.size(), 0.0f);
    effectSpans.clear();
    // The longest time a particle of this system can take to appear and die; the phases place
    // their times as fractions of it.
    for (auto& ps : effects) effectSpans.push_back(ps->main().startLifetime.max + ps->main().startDelay);
    if (label) label->SetColor(platform::Color(1, 1, 1, 0));
    platform::Transform* veilAt = t->childCount() > 1 ? t->GetChild(1)->Find("Canvas/veil") : nullptr;
    veil = Ref<platform::Image>(veilAt ? veilAt->gameObject()->GetComponent<platform::Image>() : nullptr);
    if (veil) {
        // The template's alpha is read once, before it is set to 0 below. Reading it again on a
        // later enable would give 0 and lose the veil.
        if (veilAlpha <= 0) veilAlpha = veil->color().a;
        platform::Color c = veil->color();
        c.a = 0;
        veil->SetColor(c);
    }
    if (!mainEffect || !label) platform::Log::Warning("LoadingVFX '" + gameObject()->name + "' lacks its effect or its text");
    // LoadScene needs this: the effect has to survive the scene change to play its closing phase
    // in the new scene.
    if (!t->parent()) platform::DontDestroyOnLoad(gameObject());
}

// ---------------------------------------------------------------- the first scene change

void LoadingVFX::LoadScene(const std::string& sceneName) {
    // Shared by the timers and callbacks, so they all see the same try count and the same
    // loadStarted flag.
    auto request = std::make_shared<LoadRequest>();
    request->sceneName = sceneName;
    PlayerDataManager* data = PlayerDataManager::Instance();
    KestUtils* kest = KestUtils::Instance();
    Ref<LoadingVFX> self(this);
    if (data->GameStartTimes() >= AdStartTimes && !data->IsRemoveAdsPlayer()) {
        ShowBeginVFX(1.2f);
        request->_tryCount = 0;
        request->max = AdPolls;
        kest->DoBeforeTime_Repeat(AdPollInterval, [self, request] {
            if (self) self->PollOpenAd(request);
        }, AdPolls);
        return;
    }
    ShowBeginVFX(1);
    kest->DoBeforeTime_Once(LoadWaitWithoutAd, [self, request] {
        if (self) self->StartSceneLoad(request);
    });
}

void LoadingVFX::PollOpenAd(const std::shared_ptr<LoadRequest>& request) {
    request->_tryCount += 1;
    if (request->_tryCount <= request->max && OpenAds().IsOpenAdAvailable()) {
        // Being past max also keeps the fallback below from matching in this same call, even when
        // the advertisement turns up on the last poll. Later polls only count further up.
        request->_tryCount = request->max + 1;  // no later poll does anything
        Ref<LoadingVFX> self(this);
        OpenAds().ShowOpenAd_BackGame("BackGame_logo", [self, request] {
            KestUtils::Instance()->DoBeforeTime(KestUtils::DefTag, LoadAfterAdClosed, [self, request](int, int) {
                if (self) self->StartSceneLoad(request);
            });
        }, true);
    }
    // Reached only when no poll found an advertisement; the scene then loads without one.
    if (request->_tryCount == request->max) {
        platform::Log::Info("kest开屏拉取到最后也没拉取到");
        StartSceneLoad(request);
    }
}

void LoadingVFX::StartSceneLoad(const std::shared_ptr<LoadRequest>& request) {
    // One load per request, whatever the ad service answers.
    if (request->loadStarted) return;
    request->loadStarted = true;
    auto operation = platform::SceneManager::LoadSceneAsync(request->sceneName);
    if (!operation) return;
    // Holds the handler's own id, which is known only after Add returns. The weak pointer below
    // keeps the handler from owning the operation that owns it.
    auto subscription = std::make_shared<int>(0);
    Ref<LoadingVFX> self(this);
    std::weak_ptr<platform::AsyncOperation> weak = operation;
    *subscription = operation->completed.Add([self, subscription, weak](platform::AsyncOperation*) {
        if (auto op = weak.lock()) op->completed.Remove(*subscription);
        if (self) self->OnSceneLoadCompleted();
    });
}

void LoadingVFX::OnSceneLoadCompleted() {
    ShowCloseVFX(1.2f);
}

// ---------------------------------------------------------------- phases

void LoadingVFX::StartTyping(float duration) {
    if (!label) return;
    std::string text = PreData::Instance()->GetText(kLoadingText);
    label->SetText(WithoutLastThree(text));
    platform::DOText(label.get(), text, duration, false);
}

void LoadingVFX::ShowBeginVFX(float speed) {
    if (mainEffect) mainEffect->Play(true);
    if (label) platform::DOFade(label.get(), 0.9f, 1 / speed).SetDelay(0.5f / speed);
    FadeVeil(veilAlpha, 0.3f / speed, 0);
    speed_ = speed;
    phase_ = 1;
    // The slower typing goes with LoadScene's advertisement path (speed 1.2, 5 s), the faster with
    // the plain one (speed 1, 2.5 s).
    StartTyping(speed > 1 ? 5.0f : 2.5f);
    if (LogoAnimator) LogoAnimator->SetTrigger("Open");
    FadeLogo(1, 0);
}

void LoadingVFX::ShowCloseVFX(float speed) {
    // Waits 0.7 / speed and then fades for as long: at speed 1.2 that is about 0.58 s each, so the
    // text is gone after about 1.17 s. The veil follows the same times.
    if (label) platform::DOFade(label.get(), 0, 0.7f / speed).SetDelay(0.7f / speed);
    FadeVeil(0, 0.7f / speed, 0.7f / speed);
    speed_ = speed;
    phase_ = 2;
    // The effect came over from the last scene: fit it to this scene's camera.
    if (speed <= 1.2f) AttachToMainCamera(true);
    if (LogoAnimator) LogoAnimator->SetTrigger("Hide");
    FadeLogo(0, LogoHideSeconds / speed);
}

// The logo's states carry no picture of their own: its group fades with them, so the logo
// leaves with the closing effect instead of standing over the new scene until the effect ends.
void LoadingVFX::FadeLogo(float alpha, float seconds) {
    platform::CanvasGroup* group = LogoAnimator ? LogoAnimator->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
    if (!group) return;
    // Ends a fade still running, so that an opening and a closing do not both write the alpha.
    platform::DOKill(group);
    // A logo that is not to be shown is forced to 0 at once, whatever the caller asked for.
    if (!logoShown_) alpha = 0, seconds = 0;
    if (seconds <= 0) {
        group->SetAlpha(alpha);
    } else {
        platform::DOFade(group, alpha, seconds).SetTarget(group);
    }
}

void LoadingVFX::FadeVeil(float alpha, float seconds, float delay) {
    if (!veil) return;
    platform::DOKill(veil.get());
    // With no time and no delay the alpha is set directly, so the held state has its veil from the
    // first frame.
    if (seconds <= 0 && delay <= 0) {
        platform::Color c = veil->color();
        c.a = alpha;
        veil->SetColor(c);
        return;
    }
    platform::DOFade(veil.get(), alpha, seconds).SetDelay(delay).SetTarget(veil.get());
}

void LoadingVFX::ShowStopVFX(float speed) {
    if (mainEffect) mainEffect->Play(true);
    if (label) label->SetColor(platform::Color::white());
    FadeVeil(veilAlpha, 0, 0);
    speed_ = speed;
    phase_ = 3;
    AttachToMainCamera(false);
    // Has to follow the attachment: changing the parent keeps the world position, so a local
    // position set earlier would be recalculated.
    transform()->SetLocalPosition({0, 0, 10});
    StartTyping(1.1f);
    if (LogoAnimator) LogoAnimator->SetTrigger("Static");
    FadeLogo(1, 0);
}

void LoadingVFX::AttachToMainCamera(bool rescale) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        platform::Log::Warning("LoadingVFX: no main camera to attach to");
        return;
    }
    transform()->SetParent(camera->transform(), true);
    if (!rescale) return;
    if (Common::CameraSize <= 0) {
        // Not measured yet: a factor from it would flip or collapse the effect.
        platform::Log::Warning("LoadingVFX: the camera size is not known; the effect keeps its scale");
        return;
    }
    // Keeps the effect's size on screen: a camera of size 6 against a stored 5 gives a factor of
    // 1.2. It multiplies the current scale, so repeated calls add up.
    float factor = camera->orthographicSize() / Common::CameraSize;
    platform::Vector3 s = transform()->localScale();
    transform()->SetLocalScale({s.x * factor, s.y * factor, s.z * factor});
}

void LoadingVFX::LateUpdate() {
    if (phase_ == 0) return;
    for (size_t n = effects.size(); n-- > 0;) {
        platform::ParticleSystem* ps = effects[n].get();
        if (!ps) continue;
        const auto& main = ps->main();
        float frame = main.useUnscaledTime ? platform::Time::unscaledDeltaTime() : platform::Time::deltaTime();
        float& time = effectTimes[n];
        float span = effectSpans[n];
        if (phase_ == 1) {
            time += frame * main.simulationSpeed * speed_ * 1.1f;
            // Stops short of the end, where the particles would have died. With a span of 2 s the
            // time holds at 1.6 until the phase changes.
            time = std::min(time, 0.8f * span);
        } else if (phase_ == 2) {
            // Runs backwards: at speed 1.2 and simulation speed 1 the time falls by 1.92 a second,
            // so 1.6 is used up in about 0.83 s.
            time += frame * main.simulationSpeed * speed_ * -1.6f;
            if (time < 0) {
                time = 0;
                // The first system to run out starts the wait, and the flag keeps the others, and
                // later frames, from starting it again.
                if (!closeWaitStarted) {
                    closeWaitStarted = true;
                    OnWaitClose(2.5f);
                }
            }
        } else if (phase_ == 3) {
            // A fixed point in the span, so the picture stands still however long the pause lasts.
            time = std::max(0.0f, 0.75f * span);
        }
        // Restarts and simulates up to an absolute time, which is what makes going backwards
        // possible. Children are left out because each has its own entry in effects.
        ps->Simulate(std::max(0.0f, time), false, true);
    }
}

void LoadingVFX::OnWaitClose(float delay) {
    Ref<LoadingVFX> self(this);
    KestUtils::Instance()->DoBeforeTime_Once(delay, [self] {
        if (self) self->FinishClose();
    });
}

void LoadingVFX::FinishClose() {
    phase_ = 0;
    // After a network notice the destruction belongs to CloseAfterNoNetwork, which also closes the
    // overlay.
    if (!noNetworkShown_) platform::Destroy(gameObject());
}

// ---------------------------------------------------------------- the no-network notice

void LoadingVFX::ShowNoNetWork() {
    if (Common::IsNetworkOn) return;
    noNetworkShown_ = true;
    platform::Text* countdown = nullptr;
    if (transform()->childCount() > 1)
        if (platform::Transform* t = transform()->GetChild(1)->Find("Canvas/Text_time"))
            countdown = t->gameObject()->GetComponent<platform::Text>();
    Ref<platform::Text> countdownRef(countdown);
    if (countdown) {
        countdown->SetColor(platform::Color::white());
        countdown->SetText(platform::Format("{0}s", CountdownTicks));
    }
    if (label) {
        // Stops the tweens on the label first, as typing still in progress would overwrite the
        // notice.
        platform::DOKill(label.get(), false);
        label->SetText(PreData::Instance()->GetText(kNoNetworkText));
    }
    KestUtils::Instance()->DoBeforeTime(this, "ShowNoNetWork", 1, [this, countdownRef](int count, int) {
        if (countdownRef) countdownRef->SetText(platform::Format("{0}", CountdownTicks - count));
        // Goes on counting while the network is off and ticks remain; a returning network ends the
        // notice early at the next tick.
        if (!Common::IsNetworkOn && count < CountdownTicks) return;
        // An early end leaves ticks pending, and each would start the closing again.
        KestUtils::Instance()->KillDoBeforeTime("ShowNoNetWork");
        ShowCloseVFX(1.5f);
        if (countdownRef) platform::DOFade(countdownRef.get(), 0, 0.7f / 1.5f).SetDelay(0.7f / 1.5f);
        // The fades at speed 1.5 take about 0.93 s in all, so they are finished before the objects
        // go.
        After(1.5f, [this] { CloseAfterNoNetwork(); });
    }, CountdownTicks);
}

void LoadingVFX::CloseAfterNoNetwork() {
    platform::Destroy(gameObject());
    // Closing the overlay leads to its OnDestroy, which runs the continuation given to the notice.
    if (LoadingPanel* overlay = LoadingPanel::Instance()) overlay->OnClose();
}

}  // namespace Pellora
