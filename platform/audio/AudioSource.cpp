/*
 * Plays clips for a game object by asking the AudioSystem for voices and remembering their
 * numbers. A source has one main voice, replaced by each Play, and a list of one-shots that sound
 * alongside it. Volume, mute and pause reach both kinds, while fades and playback time concern the
 * main voice alone. Voices can end without the source being told, so the one-shot list is pruned
 * when it is used.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/resources/Properties.h"

namespace platform {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

void AudioSource::SetClip(std::string_view name) { clip_ = AudioClip::Load(name); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    // Only the main voice follows a pitch change; one-shots keep the pitch they started with.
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
    // Each one-shot keeps its own scale, so a change of source volume or mute does not lose the
    // scale it was started with.
    for (auto& s : oneShots_) sys->SetVolume(s.voice, Effective(s.scale));
}

// Drops the one-shots whose voices have ended, or all of them when there is no AudioSystem. It
// changes the list from const methods such as isPlaying.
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
    // The old main voice is stopped first, because its number is overwritten below and could no
    // longer be reached. One-shots play on.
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
    // Does nothing unless Pause came before.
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
    // The voices are forgotten even without an AudioSystem, so no stale number is left for a later
    // call.
    voice_ = 0;
    oneShots_.clear();
}

// The voice number is kept, so time and isPlaying still ask about the fading voice. One-shots are
// not faded.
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
    // A result of 0 means that nothing started, so it is not recorded. One-shots do not loop,
    // stream or fade in, whatever the source's own settings are.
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
    // The clip is set after the component is added, so OnEnable has no clip to start on its own
    // and the Play below starts the only voice.
    src->SetClip(clip);
    src->SetVolume(volume);
    src->Play();
    // The object is destroyed after the clip's length; a clip of 2 seconds keeps it for 2 seconds,
    // and OnDestroy then stops whatever is left.
    Destroy(go, clip->length());
}

const FieldTable<AudioSource>& AudioSource::Fields() {
    static const FieldTable<AudioSource> table{"AudioSource", {
        Field<&AudioSource::clip_>("clip",
                                   [](AudioSource& a, const Properties& p, std::string_view key, std::string_view owner) {
                                       std::string name;  // stays "" (no clip) for a bad value
                                       ReadField(p, key, name, owner);
                                       a.clip_ = name.empty() ? nullptr : AudioClip::Load(name);
                                   }),
        Field<&AudioSource::volume_>("volume",
                                     [](AudioSource& a, const Properties& p, std::string_view key, std::string_view owner) {
                                         ReadField(p, key, a.volume_, owner);
                                         // Loading writes the field directly, so the 0 to 1 range
                                         // that SetVolume keeps is applied here too: 1.5 becomes
                                         // 1.
                                         a.volume_ = std::clamp(a.volume_, 0.0f, 1.0f);
                                     }),
        Field<&AudioSource::pitch_>("pitch"),
        Field<&AudioSource::loop_>("loop"),
        Field<&AudioSource::mute_>("mute"),
        Field<&AudioSource::playOnAwake>("playOnAwake"),
        Field<&AudioSource::ignoreListenerPause>("ignoreListenerPause"),
        Field<&AudioSource::streamed>("streamed"),
    }};
    return table;
}

void AudioSource::OnEnable() {
    // The clip is checked here so that a source without one stays quiet and does not log the
    // warning from Start.
    if (playOnAwake && clip_) Play();
}

// Disabling ends the sound and does not pause it; enabling again starts from the beginning, and
// only when playOnAwake is set.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform
