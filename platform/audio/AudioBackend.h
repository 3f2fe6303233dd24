#pragma once
#include <string_view>
#include <vector>

namespace platform {

class AudioClip;

struct VoiceParams {
    float volume = 1;  // final: source volume, one-shot scale, mute and listener volume applied
    float pitch = 1;
    bool loop = false;
    bool streamed = false;  // the music stream (one at a time; fades), not a mixer channel
    float fadeIn = 0;       // seconds
};

// The device side of audio. The AudioSystem numbers voices (one playing instance of a clip)
// and decides pausing and volume; a backend only makes them sound and says when they ended.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;
    // False when the clip cannot be played (the backend logs why); the voice then never existed.
    virtual bool Start(int voice, const AudioClip& clip, const VoiceParams& params) = 0;
    // fadeOut 0 ends the voice at once; otherwise it fades and is reported by Update when done.
    virtual void Stop(int voice, float fadeOut) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Called once a frame with the unscaled frame time; appends voices that ended by themselves.
    virtual void Update(float dt, std::vector<int>& finished) = 0;
};

}  // namespace platform
