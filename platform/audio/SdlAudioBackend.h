#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// SDL_mixer: effects on mixer channels, music as the one stream with fades. SDL_mixer has no
// pitch, so an effect is resampled here once per clip and pitch step (half a percent) and kept.
// The mixer sums every voice at a quarter of its level, so even several loud voices overlapping
// never saturate the sum; the post-mix restores the level through a soft limiter that keeps the
// output below full scale. Music streams play at pitch 1. One may be open at a time.
class SdlAudioBackend : public AudioBackend {
public:
    // Level headroom of the mixer's sum: voices enter it at 1/kHeadroom of their level.
    static constexpr float kHeadroom = 4;
    // The post-mix curve, from the restored level (the sum times kHeadroom, 1 = full scale) to
    // the output: straight up to half scale, then a tanh knee that never reaches full scale.
    static float SoftLimit(float level);
    // Pitches are rounded to this step and held to [kMinPitch, kMaxPitch].
    static constexpr float kPitchStep = 0.005f, kMinPitch = 0.25f, kMaxPitch = 4;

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
    Mix_Chunk* Decoded(const AudioClip& clip);
    Mix_Chunk* Chunk(const AudioClip& clip, float pitch);
    Mix_Music* Music(const AudioClip& clip);
    void Collect(std::vector<int>& finished);

    std::map<std::string, Mix_Chunk*> decoded_;                  // as SDL_mixer decoded the file
    std::map<std::pair<std::string, int>, Mix_Chunk*> chunks_;  // played: by file and pitch step
    std::map<std::string, Mix_Music*> music_;
    std::vector<int> channelVoice_;  // voice on each channel, 0 when free
    int musicVoice_ = 0;
    std::vector<int> ended_;  // voices ended outside Update (a stream replaced), reported next Update
    bool warnedStreamPitch_ = false;
};

}  // namespace platform
