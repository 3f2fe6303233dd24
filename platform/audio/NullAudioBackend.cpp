/*
 * Simulates playback without a device, so that voices end at predictable frame times. Start adds a
 * voice to voices_ and a record to started_; Update moves the clocks and reports the voices that
 * ran out, finished a fade or were replaced by a newer stream. A voice stopped without a fade is
 * removed at once and is not reported.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/audio/AudioClip.h"

namespace platform {

int NullAudioBackend::PlayCount(std::string_view clip) const {
    int n = 0;
    for (auto& s : started_) n += s.clip == clip;
    return n;
}

int NullAudioBackend::PlayingCount(std::string_view clip) const {
    int n = 0;
    for (auto& [id, v] : voices_) n += v.clip == clip;
    return n;
}

int NullAudioBackend::StopCount(std::string_view clip) const {
    int n = 0;
    for (auto& s : stopped_) n += s.clip == clip;
    return n;
}

bool NullAudioBackend::IsPaused(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

float NullAudioBackend::VolumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

// Only the history is emptied; sounding voices stay, so PlayingCount is unchanged while PlayCount
// and StopCount restart from 0.
void NullAudioBackend::ClearRecords() {
    started_.clear();
    stopped_.clear();
}

bool NullAudioBackend::Start(int voice, const AudioClip& clip, const VoiceParams& p) {
    started_.push_back({voice, clip.name(), p.volume, p.pitch, p.loop, p.streamed, p.fadeIn});
    if (p.streamed) {  // one music stream, as on the device: a new one ends the old
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (!it->second.streamed) {
                ++it;
                continue;
            }
            // The replaced voice did not come through Stop, so its id is queued for Update; the
            // caller would otherwise keep it as alive.
            replaced_.push_back(it->first);
            it = voices_.erase(it);
        }
    }
    voices_[voice] = Voice{clip.name(), clip.length(), p.pitch, p.volume, p.loop, p.streamed};
    return true;
}

void NullAudioBackend::Stop(int voice, float fadeOut) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    stopped_.push_back({voice, it->second.clip, fadeOut});
    if (fadeOut > 0)
        it->second.fadeLeft = fadeOut;
    else
        voices_.erase(it);
}

void NullAudioBackend::SetPaused(int voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::Update(float dt, std::vector<int>& finished) {
    finished.insert(finished.end(), replaced_.begin(), replaced_.end());
    replaced_.clear();
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        bool done = false;
        // A paused voice freezes both its clock and its fade.
        if (!v.paused) {
            v.time += static_cast<double>(dt) * v.pitch;
            if (v.fadeLeft >= 0) {
                // Fades run on plain dt, not scaled by pitch: 0.05 s at dt 0.02 leaves 0.03, 0.01,
                // then -0.01, and ends on the third update. A fade also ends a looping voice,
                // which its length never does.
                v.fadeLeft -= dt;
                done = v.fadeLeft <= 0;
            }
            // A tiny tolerance so a clip of n frames ends on the n-th frame, not the one after.
            if (!v.loop && v.time >= v.length - 1e-6) done = true;
        }
        if (done) {
            finished.push_back(it->first);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
