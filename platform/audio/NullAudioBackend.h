#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

// Plays nothing and records everything: what started (clip name, volume, pitch, loop), what
// was stopped, and what still sounds. A clip "sounds" for its length, measured in frame time
// and scaled by pitch; a looping one until stopped.
class NullAudioBackend : public AudioBackend {
public:
    struct Started {
        int voice;
        std::string clip;
        float volume, pitch;
        bool loop, streamed;
        float fadeIn;
    };
    struct Stopped {
        int voice;
        std::string clip;
        float fadeOut;
    };

    const std::vector<Started>& started() const { return started_; }
    const std::vector<Stopped>& stopped() const { return stopped_; }
    int PlayCount(std::string_view clip) const;     // times started
    int PlayingCount(std::string_view clip) const;  // voices of that clip sounding now (paused too)
    int StopCount(std::string_view clip) const;     // explicit stops, not natural ends
    bool IsPaused(int voice) const;
    float VolumeOf(int voice) const;  // -1 when the voice is not sounding
    void ClearRecords();

    std::string_view name() const override { return "null"; }
    bool Start(int voice, const AudioClip& clip, const VoiceParams& params) override;
    void Stop(int voice, float fadeOut) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void Update(float dt, std::vector<int>& finished) override;

private:
    struct Voice {
        std::string clip;
        float length, pitch, volume;
        bool loop, streamed;
        bool paused = false;
        double time = 0;
        float fadeLeft = -1;  // >= 0 while fading out
    };
    std::map<int, Voice> voices_;
    std::vector<Started> started_;
    std::vector<Stopped> stopped_;
    std::vector<int> replaced_;  // streams ended by a newer one, reported at the next Update
};

}  // namespace platform
