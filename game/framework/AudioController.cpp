/*
 * Plays music and sound effects, each on an AudioSource attached to a new child object of the
 * controller. Music runs through bgmSource: a play call first stops the current track, then starts
 * a looping source or a tween sequence whose callbacks start the clips in turn. Sound effects run
 * through soundCounts, raised when an instance starts and lowered by a stop or by a coroutine
 * timed on the clip's length, while a second coroutine destroys the child. Fades and coroutines
 * hold Ref handles and test them on waking, since a source can be gone before they finish.
 */
#include "game/framework/AudioController.h"

#include <algorithm>

#include "game/data/LocalSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace Pellora {

using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;
using platform::Ref;
using ClipPtr = std::shared_ptr<const AudioClip>;

namespace {
// A null settings pointer counts as music on.
bool MusicSwitchOff() {
    const LocalSettingsData* settings = LocalSettings::Data();
    return settings && !settings->musicOn;
}

// The clip's length in real time at a steady time scale, as a wait in scaled time.
float ScaledWaitFor(const ClipPtr& clip) {
    float scale = platform::Time::timeScale();
    // A 3 s clip at time scale 2 waits 6 scaled seconds, which pass in 3 real ones. At scale 0 the
    // factor 1 keeps the wait at the clip's length instead of dropping it to zero.
    return clip->length() * (scale == 0 ? 1.0f : scale);
}

// The name is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle across the wait. ScheduleCountDecrease passes the member pointer in,
// since this free function cannot name the private DecreaseCount itself.
platform::Routine CountDecreaseAfter(Ref<AudioController> self, float wait, std::string name,
                                     void (AudioController::*decrease)(const std::string&)) {
    co_await platform::WaitForSeconds(wait);
    if (self) (self.get()->*decrease)(name);
}

platform::Routine DestroyAfter(Ref<GameObject> object, float wait) {
    co_await platform::WaitForSeconds(wait);
    // A sound stopped early has already lost its object when this wakes, and the empty handle then
    // skips the destruction.
    if (object) platform::Destroy(object.get());
}
}  // namespace

void AudioController::Awake() {
    // Replaces the singleton's own creation step: the controller is reached through Instance(),
    // which adopts the object it makes.
    if (!gameObject()->GetComponent<platform::AudioListener>()) gameObject()->AddComponent<platform::AudioListener>();
    platform::DontDestroyOnLoad(gameObject());
}

void AudioController::Start() { soundCounts.clear(); }

void AudioController::OnDestroy() {
    // Pending coroutines and music end before the base teardown. The stop uses a zero fade because
    // a fade would need the controller to live on until the tween completes.
    StopAllCoroutines();
    BGMStop(0);
    SceneSingleton::OnDestroy();
}

// ---------------------------------------------------------------- music

ClipPtr AudioController::LoadClip(const std::string& name) const {
    // Null means nothing to play, and the play methods test for it before they create a source.
    if (name.empty()) return nullptr;
    std::string path = AudioFolder + name;
    return AudioClip::Load(path);  // a missing clip plays nothing and is reported
}

platform::Tween AudioController::TweenBGMVolume(float to, float duration, bool gate) {
    Ref<AudioController> self(this);
    // Getter and setter go through BGMVolume, so a fade acts on whichever source is current.
    platform::Tween t = platform::Tweens::To([self] { return self ? self->BGMVolume() : 0.0f; },
                                             [self](float v) {
                                                 if (self) self->SetBGMVolume(v);
                                             },
                                             to, duration)
                            .SetTarget(this)
                            .SetUpdate(true);
    // The switch is read again on each step, so turning music off in the middle of a fade takes
    // effect at the next step.
    if (gate)
        t.OnUpdate([self] {
            if (self && MusicSwitchOff()) self->SetBGMVolume(0);
        });
    return t;
}

void AudioController::BGMPlay(const std::string& name, float volume, float fadeIn) {
    // The old track stops before the new clip is looked up, so a name without a clip leaves
    // silence.
    BGMStop(0);
    ClipPtr clip = LoadClip(name);
    if (!clip) return;
    PlayBgmLoop(clip, volume);
    if (fadeIn > 0) {
        // The loop has just started at the target volume. Dropping it to 0 gives the tween its
        // start value: volume 0.8 with fadeIn 2 climbs from 0 to 0.8 over two seconds.
        SetBGMVolume(0);
        bgmFade_ = TweenBGMVolume(volume, fadeIn, true);
    }
}

void AudioController::BGMPlay(const std::vector<std::string>& names, float volume, float fadeIn, int loop,
                              float interval, float delay) {
    BGMStop(0);
    if (names.empty()) return;
    // A list of one goes to the single-track form, which loops the clip; loop, interval and delay
    // play no part there.
    if (names.size() == 1) {
        BGMPlay(names[0], volume, fadeIn);
        return;
    }
    // BGMStop returns early when there is no source, so a playlist still waiting for its first
    // clip is ended here.
    if (bgmSequence.IsActive()) bgmSequence.Kill(false);
    // The sequence is built paused, and Play follows once all steps and the delay are in place.
    platform::Sequence seq = platform::Tweens::Sequence().Pause().SetTarget(this).SetOwner(this).SetUpdate(true);
    float previousLength = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        ClipPtr clip = LoadClip(names[i]);
        // A missing clip leaves previousLength alone, so the next one still waits for the last
        // clip added. Its position in the list still counts for loop.
        if (!clip) continue;
        // Positions count from 1: loop 2 makes index 1 the looping clip, while 0 and -1 match no
        // index.
        bool loops = loop == static_cast<int>(i) + 1;
        // Each callback waits out the clip before it. Clips of 10 s and 20 s with interval 2 start
        // at 0 and at 12.
        seq.AppendInterval(previousLength).AppendCallback([this, clip, volume, loops] {
            if (loops)
                PlayBgmLoop(clip, volume);
            else
                PlayBgmOnce(clip, volume);
        });
        if (interval > 0) seq.AppendInterval(interval);
        previousLength = clip->length();
    }
    // Without this wait the list would start over while its last clip is still playing. In the
    // example of 10 s and 20 s clips with interval 2, the second starts at 12 and the list repeats
    // at 34.
    if (loop == -1) seq.AppendInterval(previousLength).SetLoops(-1);
    if (delay > 0) seq.SetDelay(delay);
    seq.Play();
    bgmSequence = seq;
    if (fadeIn > 0) {
        SetBGMVolume(0);
        bgmFade_ = TweenBGMVolume(volume, fadeIn, true);
    }
}

void AudioController::BGMStop(float fadeOut) {
    if (!bgmSource) return;
    // The sequence has to end before any fade-out, or its next callback would start a clip and put
    // it into bgmSource halfway through the fade.
    if (bgmSequence.IsActive()) bgmSequence.Kill(false);
    bgmSequence = {};
    // A fade still running from the last track must not reach the next one.
    if (bgmFade_.IsActive()) bgmFade_.Kill(false);
    // During the fade the source stays in bgmSource. A play call in that time comes back here with
    // a zero fade, which ends the fade and destroys the source at once.
    if (fadeOut > 0) {
        Ref<AudioController> self(this);
        bgmFade_ = TweenBGMVolume(0, fadeOut, true).OnComplete([self] {
            if (self) self->DestroyBgmSource();
        });
    } else {
        DestroyBgmSource();
    }
}

void AudioController::BGMPause() {
    if (!bgmSource) return;
    // The sequence's clock stops with the source, or the next clip would start during the pause.
    if (bgmSequence.IsActive()) bgmSequence.Pause();
    bgmSource->Pause();
}

void AudioController::BGMUnPause() {
    if (bgmSource) bgmSource->UnPause();
}

void AudioController::BGMSetVolume(float volume, float duration, float delay) {
    // The delay applies only to the tweened form; a zero or negative duration sets the volume
    // immediately.
    if (duration <= 0) {
        SetBGMVolume(volume);
        return;
    }
    TweenBGMVolume(volume, duration, false).SetDelay(delay);
}

void AudioController::BGMReplay() {
    if (bgmSource) bgmSource->Play();
}

float AudioController::BGMVolume() const { return bgmSource ? bgmSource->volume() : 0.0f; }

void AudioController::SetBGMVolume(float volume) {
    if (bgmSource) bgmSource->SetVolume(volume);
}

AudioSource* AudioController::PlayBgmSource(const ClipPtr& clip, float volume, bool loop, const std::string& name) {
    GameObject* child = GameObject::Create(name, transform());
    auto* source = child->AddComponent<AudioSource>();
    // Play comes after all the settings, so the clip is never heard at a default volume or pitch.
    source->playOnAwake = false;
    source->streamed = true;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->SetPitch(1);
    source->Play();
    bgmSource = Ref<AudioSource>(source);
    return source;
}

AudioSource* AudioController::PlayBgmLoop(const ClipPtr& clip, float volume, const std::string& name) {
    return PlayBgmSource(clip, volume, true, name);
}

AudioSource* AudioController::PlayBgmOnce(const ClipPtr& clip, float volume, const std::string& name) {
    return PlayBgmSource(clip, volume, false, name);
}

void AudioController::DestroyBgmSource() {
    if (!bgmSource) return;
    AudioSource* source = bgmSource.get();
    source->Stop();
    platform::Destroy(source->gameObject());
    // Destruction waits for the end of the frame. Clearing the handle here makes the other music
    // methods see no music straight away.
    bgmSource.Reset();
}

// ---------------------------------------------------------------- sound effects

void AudioController::SoundPlay(const std::string& name, float volume, float pitch, float fadeIn, bool loop) {
    // The first instance plays at the given volume. A repeat at 0.5 plays at 0.6, and one at 1
    // would reach 1.2 but is held at 1.1.
    ClipPtr clip;
    auto it = soundCounts.find(name);
    if (it != soundCounts.end()) {
        // Counts 1 to 3 pass and become 2 to 4; at 4 the next call returns here.
        if (it->second > MaxCountBeforeRefuse) return;  // a fifth concurrent instance is refused
        clip = LoadClip(name);
        if (!clip) return;
        // A looping instance has no natural end, so it books no decrease and keeps its count until
        // SoundStop.
        if (!loop) ScheduleCountDecrease(clip, name);
        // Overlapping repeats are lifted a little so that they still read over the first one.
        volume = std::min(volume * 1.2f, 1.1f);
    } else {
        soundCounts[name] = 0;
        clip = LoadClip(name);
        if (!clip) return;
        if (!loop) ScheduleCountDecrease(clip, name);
    }
    PlaySoundSource(clip, volume, name, pitch, fadeIn, loop);
    // Raised last, so a refused call or a failed load leaves the count as it was.
    soundCounts[name] += 1;
}

void AudioController::PlaySoundSource(const ClipPtr& clip, float volume, const std::string& name, float pitch,
                                      float fadeIn, bool loop) {
    // SoundStop finds instances by the child's object name, so the sound's name has to be carried
    // over.
    GameObject* child = GameObject::Create(name.empty() ? "SoundClip" : name, transform());
    auto* source = child->AddComponent<AudioSource>();
    source->playOnAwake = false;
    // This wait matches the one for the count, so the child and its share of the count go
    // together.
    if (!loop) ScheduleSourceRemoval(clip, child);
    source->SetPitch(pitch);
    source->SetClip(clip);
    source->SetLoop(loop);
    if (fadeIn <= 0) {
        source->SetVolume(volume);
        source->Play();
    } else {
        // The source must already play at 0, because the tween takes its start value from the
        // source's volume.
        source->SetVolume(0);
        source->Play();
        Ref<AudioSource> s(source);
        platform::Tweens::To([s] { return s ? s->volume() : 0.0f; },
                             [s](float v) {
                                 if (s) s->SetVolume(v);
                             },
                             volume, fadeIn)
            .SetTarget(source)
            .SetUpdate(true);
    }
    lastSoundSource = Ref<AudioSource>(source);
}

void AudioController::ScheduleCountDecrease(const ClipPtr& clip, const std::string& name) {
    StartCoroutine(CountDecreaseAfter(Ref<AudioController>(this), ScaledWaitFor(clip), name,
                                      &AudioController::DecreaseCount));
}

void AudioController::ScheduleSourceRemoval(const ClipPtr& clip, GameObject* object) {
    StartCoroutine(DestroyAfter(Ref<GameObject>(object), ScaledWaitFor(clip)));
}

void AudioController::DecreaseCount(const std::string& name) {
    auto it = soundCounts.find(name);
    // SoundStop may have erased the name before a booked decrease wakes, so a missing entry is
    // normal here.
    if (it == soundCounts.end()) return;
    if (--it->second <= 0) soundCounts.erase(it);
}

bool AudioController::IsStopping(const GameObject* object) {
    // Dropping emptied handles first keeps the list down to objects still fading or awaiting
    // destruction.
    std::erase_if(stopping_, [](const Ref<GameObject>& r) { return !r; });
    return std::any_of(stopping_.begin(), stopping_.end(), [object](const Ref<GameObject>& r) { return r.get() == object; });
}

void AudioController::FadeSourceAndDestroy(AudioSource* source, float fadeOut) {
    // Stopped instances linger until the end of the frame or of their fade; a later stop of one
    // instance must find the next one, not this one again.
    stopping_.emplace_back(source->gameObject());
    if (fadeOut <= 0) {
        source->Stop();
        platform::Destroy(source->gameObject());
        return;
    }
    // The child's own removal coroutine can destroy the source during the fade, so each step and
    // the completion test the handle.
    Ref<AudioSource> s(source);
    platform::Tweens::To([s] { return s ? s->volume() : 0.0f; },
                         [s](float v) {
                             if (s) s->SetVolume(v);
                         },
                         0.0f, fadeOut)
        .SetTarget(source)
        .SetUpdate(true)
        .OnComplete([s] {
            if (s) platform::Destroy(s->gameObject());
        });
}

void AudioController::SoundStop(const std::string& name, float fadeOut, bool all) {
    if (!isSoundPlaying(name)) return;
    // The check above proves that the entry exists, so the iterator can be used without another
    // test.
    auto it = soundCounts.find(name);
    if (all) {
        it->second = 0;
        // Destroyed children stay in place until the end of the frame, so the indexes hold while
        // the loop runs. This form takes every child whose name contains the given one; the single
        // form needs an exact match.
        for (int i = 0; i < transform()->childCount(); ++i) {
            GameObject* child = transform()->GetChild(i)->gameObject();
            if (child->name.find(name) == std::string::npos || IsStopping(child)) continue;
            if (auto* source = child->GetComponent<AudioSource>()) FadeSourceAndDestroy(source, fadeOut);
        }
    } else {
        it->second -= 1;
        for (int i = 0; i < transform()->childCount(); ++i) {
            GameObject* child = transform()->GetChild(i)->gameObject();
            if (child->name != name || IsStopping(child)) continue;
            if (auto* source = child->GetComponent<AudioSource>()) {
                FadeSourceAndDestroy(source, fadeOut);
                break;
            }
        }
    }
    // A count of 3 drops to 2 on a single stop and stays; at 0 the entry goes, so the next play
    // counts as a first instance.
    if (it->second <= 0) soundCounts.erase(it);
}

bool AudioController::isSoundPlaying(const std::string& name) const {
    auto it = soundCounts.find(name);
    // An entry can stand at 0 when its clip failed to load, so finding the name is not enough.
    return it != soundCounts.end() && it->second > 0;
}

int AudioController::soundPlayingCount(const std::string& name) const {
    auto it = soundCounts.find(name);
    return it == soundCounts.end() ? 0 : it->second;
}

void AudioController::SoundPause(const std::string&) {
    if (lastSoundSource) lastSoundSource->Pause();
}

void AudioController::SoundAllPause() {
    for (AudioSource* source : platform::FindObjectsOfType<AudioSource>()) source->Pause();
}

}  // namespace Pellora
