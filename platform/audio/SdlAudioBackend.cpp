/*
 * Plays voices through SDL_mixer, whose state is global, so the callbacks, flags and limiter table
 * here are file-wide too. Start takes one of two routes: a streamed clip goes to the single music
 * stream, another is decoded, resampled, cached and put on a free channel. When a sound ends, the
 * mixer's callback only raises a flag; Update later turns the flags into voice ids on the game
 * thread. Channel volumes and the limiter depend on the same headroom factor, so the two must
 * change together.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
constexpr int kMaxChannels = 64;
// Set from the mixer's thread when a channel or the music stops; read on the game thread.
std::atomic<bool> channelDone[kMaxChannels];
std::atomic<bool> musicDone{false};
// Guards the global mixer state: Open refuses a second instance until the destructor resets this.
bool opened = false;

// SDL_mixer functions must not be called from this callback, so it does no more than raise a flag.
// The range check protects the array.
void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < kMaxChannels) channelDone[channel].store(true);
}
void OnMusicFinished() { musicDone.store(true); }

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
// Music is not scaled with the effects' samples, so its volume carries the headroom.
int MusicVolume(float v) { return MixVolume(v / SdlAudioBackend::kHeadroom); }
int Millis(float seconds) { return static_cast<int>(std::lround(seconds * 1000.0f)); }

// The post-mix is a pure function of each 16-bit sample of the sum: a table, built once.
int16_t limited[65536];
int deviceChannels = 2;

// Adding 32768 maps the signed sample to a table index: -32768 to 0, 0 to 32768, 32767 to 65535.
// len is in bytes, hence the halving.
void SDLCALL Limit(void*, Uint8* stream, int len) {
    auto* s = reinterpret_cast<int16_t*>(stream);
    for (int i = 0, n = len / 2; i < n; ++i) s[i] = limited[s[i] + 32768];
}

// Pitch 1 gives step 200, and the limits give 50 and 800. A NaN would pass through clamp and has
// no defined rounding, so a non-finite pitch becomes 1 first.
int PitchStep(float pitch) {
    if (!std::isfinite(pitch)) pitch = 1;
    pitch = std::clamp(pitch, SdlAudioBackend::kMinPitch, SdlAudioBackend::kMaxPitch);
    return static_cast<int>(std::lround(pitch / SdlAudioBackend::kPitchStep));
}

// Interleaved 16-bit frames read at `pitch` times their rate (Catmull-Rom between samples) and
// scaled by `gain`; a chunk that frees its samples with Mix_FreeChunk.
Mix_Chunk* Resampled(const Mix_Chunk& in, int channels, double pitch, float gain) {
    const auto* src = reinterpret_cast<const int16_t*>(in.abuf);
    const long frames = static_cast<long>(in.alen / (2 * channels));
    // 1000 frames at pitch 2 become 500, and at pitch 0.5 become 2000; rounding up keeps the tail.
    const long outFrames = frames == 0 ? 0 : static_cast<long>(std::ceil(frames / pitch));
    // SDL_malloc is required because Mix_FreeChunk releases samples with SDL's allocator. Asking
    // for at least one byte keeps an empty clip from looking like a failed allocation.
    auto* out = static_cast<int16_t*>(SDL_malloc(std::max<size_t>(1, size_t(outFrames) * channels * 2)));
    if (!out) return nullptr;
    // Reads before the first or past the last frame give silence, so the four-point curve needs no
    // special case at the ends.
    auto at = [&](long f, int c) -> float { return f < 0 || f >= frames ? 0.0f : src[f * channels + c]; };
    for (long o = 0; o < outFrames; ++o) {
        double pos = o * pitch;
        long i = static_cast<long>(pos);
        float t = static_cast<float>(pos - i);
        for (int c = 0; c < channels; ++c) {
            float p0 = at(i - 1, c), p1 = at(i, c), p2 = at(i + 1, c), p3 = at(i + 2, c);
            // At t = 0 this is p1 and as t nears 1 it approaches p2, so neighbouring segments
            // meet. Between them the curve may overshoot both, and the clamp below stops that from
            // wrapping in 16 bits.
            float v = p1 + 0.5f * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
            out[o * channels + c] = static_cast<int16_t>(std::clamp(std::lround(v * gain), -32768L, 32767L));
        }
    }
    // The chunk points at this buffer rather than copying it, so the buffer must live as long as
    // the chunk; on failure it still belongs to this function.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(outFrames * channels * 2));
    if (!chunk) {
        SDL_free(out);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
    return chunk;
}
}  // namespace

float SdlAudioBackend::SoftLimit(float level) {
    constexpr float knee = 0.5f, ceiling = 0.95f;
    float a = std::fabs(level);
    if (a <= knee) return level;
    // The curve leaves the knee with slope 1, so there is no kink at 0.5. A level of 1 comes out
    // near 0.86, and larger ones approach 0.95.
    float y = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
    return level < 0 ? -y : y;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int channels) {
    if (opened) {
        Log::Warning("audio: the SDL_mixer device is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: SDL audio unavailable: ") + SDL_GetError());
        return nullptr;
    }
    // Missing Ogg support is only a warning, since other formats can still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("audio: no Ogg Vorbis support: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    if (format != AUDIO_S16SYS) {  // the resampler and the limiter work on 16-bit samples
        Log::Warning("audio: the device did not take 16-bit samples");
        // Each failure exit undoes just the steps that succeeded, newest first.
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Fills the table before the post-mix is installed, because the audio thread reads it from
    // then on. A summed sample of 8192 is a quarter of full scale, is restored to level 1, and is
    // stored at about 0.86 of full scale.
    for (int i = 0; i < 65536; ++i) {
        float level = SoftLimit((i - 32768) * kHeadroom / 32768.0f);
        limited[i] = static_cast<int16_t>(std::lround(level * 32767.0f));
    }
    Mix_SetPostMix(&Limit, nullptr);
    opened = true;
    channels = std::clamp(channels, 1, kMaxChannels);
    Mix_AllocateChannels(channels);
    // The flags outlive an instance, so leftovers are cleared before the callbacks can raise new
    // ones.
    for (auto& d : channelDone) d.store(false);
    musicDone.store(false);
    Mix_ChannelFinished(&OnChannelFinished);
    Mix_HookMusicFinished(&OnMusicFinished);
    // The constructor is private, which make_unique cannot reach.
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    b->channelVoice_.assign(static_cast<size_t>(channels), 0);
    return b;
}

// The order matters: callbacks are detached so that halting raises no flags, playback is halted
// before the samples it reads are freed, and the chunks and music are freed while the mixer is
// still open.
SdlAudioBackend::~SdlAudioBackend() {
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c);
    for (auto& [path, c] : decoded_) Mix_FreeChunk(c);
    for (auto& [path, m] : music_) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened = false;
}

Mix_Chunk* SdlAudioBackend::Decoded(const AudioClip& clip) {
    std::string key = clip.path().string();
    if (auto it = decoded_.find(key); it != decoded_.end()) return it->second;
    // The last argument makes SDL_mixer close the file handle. The samples come back converted to
    // the device's format, which is what Resampled expects.
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromFile(key.c_str(), "rb"), 1);
    if (!c) Log::Warning("audio: cannot decode '" + key + "': " + Mix_GetError());
    decoded_[key] = c;  // a failure is remembered too, so it is reported once
    return c;
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip, float pitch) {
    // Nearby pitches share a chunk: 1.0 and 1.001 both round to step 200. Pitch 1 is resampled
    // too, because that pass also applies the headroom gain.
    std::pair<std::string, int> key{clip.path().string(), PitchStep(pitch)};
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* decoded = Decoded(clip);
    if (!decoded) return nullptr;
    Mix_Chunk* c = Resampled(*decoded, deviceChannels, key.second * double(kPitchStep), 1 / kHeadroom);
    if (!c) {
        Log::Warning("audio: out of memory for '" + clip.name() + "'");
        return nullptr;
    }
    chunks_[key] = c;
    return c;
}

Mix_Music* SdlAudioBackend::Music(const AudioClip& clip) {
    std::string key = clip.path().string();
    if (auto it = music_.find(key); it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(key.c_str());
    if (!m) Log::Warning("audio: cannot open music '" + key + "': " + Mix_GetError());
    // A null is kept as well, so a file that cannot be opened fails quietly on later requests.
    music_[key] = m;
    return m;
}

bool SdlAudioBackend::Start(int voice, const AudioClip& clip, const VoiceParams& p) {
    if (clip.path().empty()) {
        Log::Warning("audio: clip '" + clip.name() + "' has no file to play");
        return false;
    }
    if (p.streamed) {
        if (p.pitch != 1.0f && !warnedStreamPitch_) {
            warnedStreamPitch_ = true;
            Log::Info("audio: music streams play at pitch 1");
        }
        Mix_Music* m = Music(clip);
        if (!m) return false;
        if (musicVoice_) {
            // The old voice is queued and detached before the halt, so it is reported exactly
            // once, by the next Update.
            ended_.push_back(musicVoice_);
            musicVoice_ = 0;
            Mix_HaltMusic();
        }
        // Halting the old music raises this flag. Left set, it would make the next Collect report
        // the new voice as finished.
        musicDone.store(false);
        // Mix_PlayMusic counts plays while Mix_PlayChannel counts extra repeats, so playing once
        // is 1 here and 0 for effects.
        int loops = p.loop ? -1 : 1;
        int rc = p.fadeIn > 0 ? Mix_FadeInMusic(m, loops, Millis(p.fadeIn)) : Mix_PlayMusic(m, loops);
        if (rc != 0) {
            Log::Warning("audio: cannot play music '" + clip.name() + "': " + Mix_GetError());
            return false;
        }
        Mix_VolumeMusic(MusicVolume(p.volume));
        musicVoice_ = voice;
        return true;
    }
    Mix_Chunk* c = Chunk(clip, p.pitch);
    if (!c) return false;
    int loops = p.loop ? -1 : 0;
    int ch = p.fadeIn > 0 ? Mix_FadeInChannel(-1, c, loops, Millis(p.fadeIn)) : Mix_PlayChannel(-1, c, loops);
    if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) {
        Log::Warning("audio: no free channel for '" + clip.name() + "'");
        if (ch >= 0) Mix_HaltChannel(ch);
        return false;
    }
    // The channel may have finished a voice since the last Update: report that one before the
    // flag is taken for the new voice.
    if (channelDone[ch].exchange(false) && channelVoice_[ch]) ended_.push_back(channelVoice_[ch]);
    Mix_Volume(ch, MixVolume(p.volume));
    channelVoice_[ch] = voice;
    return true;
}

void SdlAudioBackend::Stop(int voice, float fadeOut) {
    if (voice == musicVoice_) {
        if (fadeOut > 0) {
            Mix_FadeOutMusic(Millis(fadeOut));
        } else {
            // Detaching the voice before the halt means the flag raised by the halt finds no
            // owner, so an immediate stop is not reported as an end. A fading voice keeps its slot
            // and is reported when the fade completes.
            musicVoice_ = 0;
            Mix_HaltMusic();
        }
        return;
    }
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch) {
        if (channelVoice_[ch] != voice) continue;
        if (fadeOut > 0) {
            Mix_FadeOutChannel(static_cast<int>(ch), Millis(fadeOut));
        } else {
            channelVoice_[ch] = 0;
            Mix_HaltChannel(static_cast<int>(ch));
        }
        return;
    }
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
    if (voice == musicVoice_) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        return;
    }
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) paused ? Mix_Pause(static_cast<int>(ch)) : Mix_Resume(static_cast<int>(ch));
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (voice == musicVoice_) {
        Mix_VolumeMusic(MusicVolume(volume));
        return;
    }
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) Mix_Volume(static_cast<int>(ch), MixVolume(volume));
}

void SdlAudioBackend::Collect(std::vector<int>& finished) {
    finished.insert(finished.end(), ended_.begin(), ended_.end());
    ended_.clear();
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch) {
        // The exchange reads and clears in one step, so an end signalled meanwhile is kept for the
        // next Update. A raised flag on a channel with voice 0 comes from an immediate stop and is
        // dropped.
        if (!channelDone[ch].exchange(false)) continue;
        if (channelVoice_[ch]) finished.push_back(channelVoice_[ch]);
        channelVoice_[ch] = 0;
    }
    if (musicDone.exchange(false) && musicVoice_) {
        finished.push_back(musicVoice_);
        musicVoice_ = 0;
    }
}

// The frame time is unused because the device keeps its own clock.
void SdlAudioBackend::Update(float, std::vector<int>& finished) { Collect(finished); }

}  // namespace platform
