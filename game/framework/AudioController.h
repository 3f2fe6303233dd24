#pragma once
// Music and sound effects by clip name ("Audio/" + name). One music track at a time, with
// fades and an optional playlist; any number of sound effects, each on a child object that
// removes itself when its clip has played, at most four running instances per name.
//
// The player's sound and music switches are the callers' business: they ask IsSound before
// SoundPlay and IsMusic before playing, pausing or stopping music. The one switch read here is
// the local settings' musicOn, which holds every music fade at volume 0.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/SceneSingleton.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace Pellora {

class AudioController : public SceneSingleton<AudioController> {
public:
    // Where a clip comes from; only CLIP loads one (from the resource folder).
    enum class ClipSource { AB = 0, CLIP = 1 };

    static constexpr int MaxCountBeforeRefuse = 3;  // a name at this count may start one more
    static inline const std::string AudioFolder = "Audio/";

    using SceneSingleton::Init;

    // ---- music (seconds)
    void BGMPlay(const std::string& name, float volume = 1, float fadeIn = 0);
    // Playlist: loop -1 repeats the list, k (1..count) ends it on the k-th clip looping, any other
    // value plays it once.
    void BGMPlay(const std::vector<std::string>& names, float volume = 1, float fadeIn = 0, int loop = -1,
                 float interval = 0, float delay = 0);
    void BGMStop(float fadeOut = 0);
    void BGMPause();
    void BGMUnPause();  // the source only: a paused playlist stays paused
    void BGMSetVolume(float volume, float duration = 0, float delay = 0);
    void BGMReplay();
    float BGMVolume() const;           // 0 without music
    void SetBGMVolume(float volume);   // nothing without music

    // ---- sound effects
    void SoundPlay(const std::string& name, float volume = 1, float pitch = 1, float fadeIn = 0, bool loop = false);
    void SoundStop(const std::string& name, float fadeOut = 0, bool all = false);
    bool isSoundPlaying(const std::string& name) const;
    int soundPlayingCount(const std::string& name) const;
    void SoundPause(const std::string& name);  // pauses the sound started last; the name is unused
    void SoundAllPause();                      // every audio source in the scene

    platform::AudioSource* bgmSourceForTests() const { return bgmSource.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const platform::AudioClip> LoadClip(const std::string& name) const;
    platform::AudioSource* PlayBgmSource(const std::shared_ptr<const platform::AudioClip>& clip, float volume,
                                         bool loop, const std::string& name);
    platform::AudioSource* PlayBgmLoop(const std::shared_ptr<const platform::AudioClip>& clip, float volume = 1,
                                       const std::string& name = "LoopSound");
    platform::AudioSource* PlayBgmOnce(const std::shared_ptr<const platform::AudioClip>& clip, float volume = 1,
                                       const std::string& name = "BGMSound");
    void DestroyBgmSource();
    void PlaySoundSource(const std::shared_ptr<const platform::AudioClip>& clip, float volume, const std::string& name,
                         float pitch, float fadeIn, bool loop);
    void ScheduleCountDecrease(const std::shared_ptr<const platform::AudioClip>& clip, const std::string& name);
    void ScheduleSourceRemoval(const std::shared_ptr<const platform::AudioClip>& clip, platform::GameObject* object);
    void FadeSourceAndDestroy(platform::AudioSource* source, float fadeOut);
    bool IsStopping(const platform::GameObject* object);
    // A music volume tween; with the gate, musicOn false forces every step to 0.
    platform::Tween TweenBGMVolume(float to, float duration, bool gate);
    void DecreaseCount(const std::string& name);

    std::map<std::string, int> soundCounts;
    platform::Ref<platform::AudioSource> bgmSource;
    platform::Ref<platform::AudioSource> lastSoundSource;
    platform::Sequence bgmSequence;
    platform::Tween bgmFade_;  // the running music fade; a new track or stop ends it first
    std::vector<platform::Ref<platform::GameObject>> stopping_;  // sound objects on their way out
};

}  // namespace Pellora
