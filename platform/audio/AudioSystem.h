#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/AppHost.h"

namespace platform {

class AudioClip;
class NullAudioBackend;

// The App's audio: picks the backend, numbers voices, keeps their clocks, and applies the
// listener's global pause and volume. A headless App gets the recording null backend unless
// PELLORA_AUDIO=sdl; a windowed App gets SDL_mixer unless PELLORA_AUDIO=null (or the device
// fails to open, which falls back to the null backend with a diagnostic).
class AudioSystem : public AppSystem {
public:
    explicit AudioSystem(AppHost& app);
    ~AudioSystem() override;

    // The current App's system, made on first use; null without an App.
    static AudioSystem* Get();
    // The current App's system only if it already exists (stopping needs no new device).
    static AudioSystem* Find();

    AudioBackend& backend() { return *backend_; }
    NullAudioBackend* nullBackend();  // the recording backend when it is the one in use
    // Swaps the backend; every voice of the old one is stopped.
    void UseBackend(std::unique_ptr<AudioBackend> backend);

    struct PlayOptions {
        float volume = 1;  // before the listener's volume
        float pitch = 1;
        bool loop = false;
        bool streamed = false;
        float fadeIn = 0;
        bool ignoreListenerPause = false;
    };
    // A voice id (> 0), or 0 when nothing plays.
    int Play(const std::shared_ptr<const AudioClip>& clip, const PlayOptions& options);
    void Stop(int voice, float fadeOut = 0);
    void SetPaused(int voice, bool paused);
    void SetVolume(int voice, float volume);
    void SetPitch(int voice, float pitch);  // the voice clock follows; the device may not
    bool IsAlive(int voice) const;          // sounding or paused
    bool IsPlaying(int voice) const;        // sounding and not paused by its source
    float Time(int voice) const;            // seconds into the clip; 0 when not alive
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused);
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    // Advances voice clocks and collects ended voices (the frame hook calls it).
    void Tick(float dt);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1, pitch = 1;
        bool loop = false, paused = false, ignoreListenerPause = false, stopping = false;
        double time = 0;
    };
    bool Muted(const Voice& v) const { return v.paused || (listenerPaused_ && !v.ignoreListenerPause); }
    void StopAll();

    AppHost& app_;
    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<int, Voice> voices_;
    std::vector<int> finished_;
    int nextVoice_ = 1;
    int hook_ = 0;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1;
};

}  // namespace platform
