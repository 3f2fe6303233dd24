#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/resources/Fields.h"

namespace platform {

class AudioClip;

// Plays clips on the object. Play restarts the main clip; PlayOneShot layers extra instances
// that the source's volume still governs. Disabling or destroying the source stops everything
// it plays. A missing clip is a diagnostic, never a crash.
class AudioSource : public Component {
public:
    AudioSource() = default;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);  // takes effect at the next Play
    void SetClip(std::string_view name);                  // AudioClip::Load(name)

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1; applies to what is sounding now
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }  // takes effect at the next Play
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    bool playOnAwake = true;           // plays the clip whenever the source becomes enabled
    bool ignoreListenerPause = false;  // keeps sounding while AudioListener is paused
    bool streamed = false;             // music: the device's one stream, with fades

    void Play();
    void Play(float fadeIn);  // starts from silence over fadeIn seconds
    void Pause();
    void UnPause();
    void Stop();
    void FadeOut(float seconds);  // stops the main clip after fading it
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

    // True while the main clip or a one-shot sounds (pausing makes it false).
    bool isPlaying() const;
    float time() const;  // seconds into the main clip

    // Plays a clip from a temporary object that removes itself when the clip ends.
    static void PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, Vector3 position, float volume = 1.0f);

    // A clone shares the settings, not the sounding voices.
    PLATFORM_FIELDS(AudioSource, Component)
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        int voice;
        float scale;
    };
    float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void Start(float fadeIn);
    void ApplyVolume();
    void Prune() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, mute_ = false;
    bool paused_ = false;
    int voice_ = 0;
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace platform
