#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// SDL_mixer: effects on mixer channels (decoded once, kept), music as the one stream with
// fades. Pitch is not supported by the mixer and is ignored here. One may be open at a time.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null and a diagnostic when SDL audio or the mixer cannot start.
    static std::unique_ptr<SdlAudioBackend> Open(int channels = 32);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view name() const override { return "sdl"; }
    bool Start(int voice, const AudioClip& clip, const VoiceParams& params) override;
    void Stop(int voice, float fadeOut) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void Update(float dt, std::vector<int>& finished) override;

private:
    SdlAudioBackend() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);
    void Collect(std::vector<int>& finished);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
    std::vector<int> channelVoice_;  // voice on each channel, 0 when free
    int musicVoice_ = 0;
    std::vector<int> ended_;  // voices ended outside Update (a stream replaced), reported next Update
    bool warnedPitch_ = false;
};

}  // namespace platform
