/*
 * Keeps the table of live voices that sits between the game and whichever backend makes the sound.
 * Play numbers a voice and enters it in the table only if the backend accepts it; later calls look
 * the id up, update the entry and forward the change, and an unknown id is ignored. Tick, run from
 * the Input hook, advances the clocks first and then drops the voices the backend reports as
 * ended.
 */
#include "platform/audio/AudioSystem.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

AudioSystem::AudioSystem(AppHost& app) : app_(app) {
    const char* env = std::getenv("PELLORA_AUDIO");
    std::string_view want = env ? env : "";
    // A value other than "sdl" or "null" counts as unset, so the headless option decides: windowed
    // gives true, headless gives false.
    bool sdl = want == "sdl" || (want != "null" && !app.options().headless);
    if (sdl) {
        backend_ = SdlAudioBackend::Open();
        if (!backend_) Log::Warning("audio: falling back to silence (null backend)");
    }
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    // Audio runs on real time: a paused game (time scale 0) still finishes its sounds.
    hook_ = app.AddHook(FramePhase::Input, [this] { Tick(Time::unscaledDeltaTime()); });
}

// The hook captures this, so it goes before the members it uses.
AudioSystem::~AudioSystem() {
    app_.RemoveHook(hook_);
    StopAll();
}

AudioSystem* AudioSystem::Get() {
    AppHost* app = AppHost::Current();
    return app ? &app->System<AudioSystem>() : nullptr;
}

AudioSystem* AudioSystem::Find() {
    AppHost* app = AppHost::Current();
    return app ? app->FindSystem<AudioSystem>() : nullptr;
}

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // Ignoring null keeps backend_ set after construction, which the other methods rely on. The
    // voices are stopped while the backend that knows their ids is still in place.
    if (!backend) return;
    StopAll();
    backend_ = std::move(backend);
}

void AudioSystem::StopAll() {
    if (backend_)
        for (auto& [id, v] : voices_) backend_->Stop(id, 0);
    voices_.clear();
}

int AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, const PlayOptions& o) {
    if (!clip) return 0;
    int id = nextVoice_++;
    Voice v;
    v.clip = clip;
    v.volume = std::clamp(o.volume, 0.0f, 1.0f);
    v.pitch = o.pitch;
    v.loop = o.loop;
    v.ignoreListenerPause = o.ignoreListenerPause;
    // The voice stores its own volume and the backend gets the product (0.5 with a listener at 0.5
    // sends 0.25), so a later listener change can be recomputed without loss.
    VoiceParams p{v.volume * listenerVolume_, o.pitch, o.loop, o.streamed, o.fadeIn};
    if (!backend_->Start(id, *clip, p)) return 0;
    // A voice started under a paused listener is held at once, and its clock stays at 0 until the
    // listener resumes.
    if (Muted(v)) backend_->SetPaused(id, true);
    voices_.emplace(id, std::move(v));
    return id;
}

void AudioSystem::Stop(int voice, float fadeOut) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // A muted voice is cut at once instead of faded. While a fade runs the voice stays in the
    // table until Tick collects it; a second fade request is ignored, but a stop without fade
    // still cuts it.
    if (fadeOut > 0 && !Muted(it->second)) {
        if (it->second.stopping) return;
        it->second.stopping = true;
        backend_->Stop(voice, fadeOut);
        return;
    }
    backend_->Stop(voice, 0);
    voices_.erase(it);
}

void AudioSystem::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    bool before = Muted(it->second);
    it->second.paused = paused;
    // The backend hears only real changes: unpausing a voice that the listener still holds sends
    // nothing.
    if (Muted(it->second) != before) backend_->SetPaused(voice, !before);
}

void AudioSystem::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    backend_->SetVolume(voice, it->second.volume * listenerVolume_);
}

void AudioSystem::SetPitch(int voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

bool AudioSystem::IsAlive(int voice) const { return voices_.count(voice) != 0; }

bool AudioSystem::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused;
}

float AudioSystem::Time(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : static_cast<float>(it->second.time);
}

void AudioSystem::SetListenerPaused(bool paused) {
    if (paused == listenerPaused_) return;
    std::vector<std::pair<int, bool>> changes;
    for (auto& [id, v] : voices_) {
        bool before = Muted(v);
        // Muted reads listenerPaused_, so the flag is flipped for the second test and put back for
        // the next voice. A voice paused by its own source is muted both ways and is left alone.
        listenerPaused_ = paused;
        if (Muted(v) != before) changes.emplace_back(id, !before);
        listenerPaused_ = !paused;
    }
    listenerPaused_ = paused;
    for (auto [id, p] : changes) backend_->SetPaused(id, p);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [id, v] : voices_) backend_->SetVolume(id, v.volume * listenerVolume_);
}

void AudioSystem::Tick(float dt) {
    for (auto& [id, v] : voices_) {
        if (Muted(v)) continue;
        v.time += static_cast<double>(dt) * v.pitch;
        double len = v.clip->length();
        // A looping 2 s clip at 2.5 s wraps to 0.5; a one-shot clock rests at the length until the
        // backend reports the end.
        if (v.loop && len > 0) v.time = std::fmod(v.time, len);
        else if (v.time > len) v.time = len;
    }
    // Backends append to this list, so last frame's ids must be cleared first.
    finished_.clear();
    backend_->Update(dt, finished_);
    for (int id : finished_) voices_.erase(id);
}

}  // namespace platform
