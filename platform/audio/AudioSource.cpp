#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/resources/Properties.h"

namespace platform {

AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      playOnAwake(o.playOnAwake),
      ignoreListenerPause(o.ignoreListenerPause),
      streamed(o.streamed),
      clip_(o.clip_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      loop_(o.loop_),
      mute_(o.mute_) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

void AudioSource::SetClip(std::string_view name) { clip_ = AudioClip::Load(name); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (auto* sys = AudioSystem::Find()) sys->SetPitch(voice_, pitch);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    auto* sys = AudioSystem::Find();
    if (!sys) return;
    if (voice_) sys->SetVolume(voice_, Effective(1));
    Prune();
    for (auto& s : oneShots_) sys->SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::Prune() const {
    auto* sys = AudioSystem::Find();
    std::erase_if(oneShots_, [sys](const OneShot& s) { return !sys || !sys->IsAlive(s.voice); });
}

void AudioSource::Play() { Start(0); }

void AudioSource::Play(float fadeIn) { Start(fadeIn); }

void AudioSource::Start(float fadeIn) {
    if (!clip_) {
        Log::Warning("AudioSource on '" + name() + "' has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + name() + "' cannot play while disabled or inactive");
        return;
    }
    auto* sys = AudioSystem::Get();
    if (!sys) return;
    if (voice_) sys->Stop(voice_);
    paused_ = false;
    voice_ = sys->Play(clip_, {Effective(1), pitch_, loop_, streamed, fadeIn, ignoreListenerPause});
}

void AudioSource::Pause() {
    auto* sys = AudioSystem::Find();
    if (!sys) return;
    paused_ = true;
    sys->SetPaused(voice_, true);
    Prune();
    for (auto& s : oneShots_) sys->SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
    auto* sys = AudioSystem::Find();
    if (!sys || !paused_) return;
    paused_ = false;
    sys->SetPaused(voice_, false);
    Prune();
    for (auto& s : oneShots_) sys->SetPaused(s.voice, false);
}

void AudioSource::Stop() {
    paused_ = false;
    auto* sys = AudioSystem::Find();
    if (sys) {
        sys->Stop(voice_);
        for (auto& s : oneShots_) sys->Stop(s.voice);
    }
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::FadeOut(float seconds) {
    if (auto* sys = AudioSystem::Find()) sys->Stop(voice_, seconds);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource.PlayOneShot on '" + name() + "' was given no clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + name() + "' cannot play while disabled or inactive");
        return;
    }
    auto* sys = AudioSystem::Get();
    if (!sys) return;
    Prune();
    if (int v = sys->Play(clip, {Effective(volumeScale), pitch_, false, false, 0, ignoreListenerPause}))
        oneShots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
    auto* sys = AudioSystem::Find();
    if (!sys) return false;
    if (sys->IsPlaying(voice_)) return true;
    Prune();
    for (auto& s : oneShots_)
        if (sys->IsPlaying(s.voice)) return true;
    return false;
}

float AudioSource::time() const {
    auto* sys = AudioSystem::Find();
    return sys ? sys->Time(voice_) : 0.0f;
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, Vector3 position, float volume) {
    if (!clip) {
        Log::Warning("AudioSource.PlayClipAtPoint was given no clip");
        return;
    }
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* src = go->AddComponent<AudioSource>();
    src->SetClip(clip);
    src->SetVolume(volume);
    src->Play();
    Destroy(go, clip->length());
}

void AudioSource::Deserialize(const Properties& props) {
    Component::Deserialize(props);
    if (props.Has("clip")) {
        std::string name = props.GetString("clip");
        clip_ = name.empty() ? nullptr : AudioClip::Load(name);
    }
    volume_ = std::clamp(props.GetFloat("volume", volume_), 0.0f, 1.0f);
    pitch_ = props.GetFloat("pitch", pitch_);
    loop_ = props.GetBool("loop", loop_);
    mute_ = props.GetBool("mute", mute_);
    playOnAwake = props.GetBool("playOnAwake", playOnAwake);
    ignoreListenerPause = props.GetBool("ignoreListenerPause", ignoreListenerPause);
    streamed = props.GetBool("streamed", streamed);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform
