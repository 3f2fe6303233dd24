// Clips, sources and the listener on the recording null backend, and one clip through SDL_mixer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/TestApp.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/resources/Template.h"
#include "support/SdlDiskCapture.h"

using namespace platform;

namespace {
constexpr double kFrame = 1.0 / 60.0;

class Audio : public testing::Test {
protected:
    AudioSource* Source(const char* clip = "Sample/tone") {
        auto* src = GameObject::Create("speaker")->AddComponent<AudioSource>();
        src->SetClip(clip);
        return src;
    }
    NullAudioBackend& device() { return *AudioSystem::Get()->nullBackend(); }
    TestApp app;
};
}  // namespace

TEST_F(Audio, ClipsKnowTheirLengthFromTheFileHeader) {
    auto click = AudioClip::Load("Sample/click");
    auto tone = AudioClip::Load("Audio/Sample/tone");
    ASSERT_TRUE(click && tone);
    EXPECT_EQ(click->name(), "click");
    EXPECT_NEAR(click->length(), 0.06f, 1e-4f);  // WAV: data size over block size and rate
    EXPECT_EQ(click->frequency(), 22050);
    EXPECT_NEAR(tone->length(), 0.5f, 1e-4f);  // Ogg: last granule position over the rate
    EXPECT_EQ(tone->frequency(), 44100);
    EXPECT_EQ(AudioClip::Load("Sample/click"), click);  // cached

    app.ExpectMissing("Sample/no_such_clip");
    EXPECT_EQ(AudioClip::Load("Sample/no_such_clip"), nullptr);
    EXPECT_TRUE(app.log().Contains("no_such_clip"));
}

TEST_F(Audio, HeadlessAppUsesTheNullBackendAndAClipEndsAfterItsLength) {
    ASSERT_NE(AudioSystem::Get()->nullBackend(), nullptr);
    AudioSource* src = Source();
    src->SetVolume(0.4f);
    src->Play();
    ASSERT_EQ(device().started().size(), 1u);
    EXPECT_EQ(device().started()[0].clip, "tone");
    EXPECT_FLOAT_EQ(device().started()[0].volume, 0.4f);
    EXPECT_FALSE(device().started()[0].loop);
    EXPECT_TRUE(src->isPlaying());

    Time::SetTimeScale(0);  // sounds run on real time, like the device
    for (int i = 0; i < 29; ++i) app.Step(kFrame);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 29 * kFrame, 1e-4);
    app.Step(kFrame);  // 30 frames = 0.5 s
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(device().PlayingCount("tone"), 0);
    EXPECT_EQ(device().StopCount("tone"), 0);  // it ended by itself
}

TEST_F(Audio, PlayStopAndCountInstancesByName) {
    AudioSource* src = Source("Sample/click");
    src->SetVolume(0.5f);
    auto click = AudioClip::Load("Sample/click");
    src->Play();
    src->PlayOneShot(click, 0.5f);
    src->PlayOneShot(click);
    EXPECT_EQ(device().PlayCount("click"), 3);
    EXPECT_EQ(device().PlayingCount("click"), 3);
    EXPECT_FLOAT_EQ(device().started()[1].volume, 0.25f);

    src->Play();  // restarts the main clip: one voice replaced, one-shots untouched
    EXPECT_EQ(device().PlayingCount("click"), 3);
    EXPECT_EQ(device().StopCount("click"), 1);

    src->SetVolume(1.0f);  // the source's volume governs its one-shots too
    EXPECT_FLOAT_EQ(device().VolumeOf(device().started()[1].voice), 0.5f);
    src->SetMute(true);
    EXPECT_FLOAT_EQ(device().VolumeOf(device().started()[3].voice), 0.0f);

    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(device().PlayingCount("click"), 0);
    EXPECT_EQ(device().StopCount("click"), 4);
}

TEST_F(Audio, LoopsPauseAndTheListener) {
    AudioSource* music = Source();
    music->SetLoop(true);
    music->Play();
    AudioSource* ui = Source("Sample/click");
    ui->ignoreListenerPause = true;
    ui->SetLoop(true);
    ui->Play();
    app.RunFor(2.0);
    EXPECT_TRUE(music->isPlaying());  // a loop never ends by itself
    EXPECT_LT(music->time(), 0.5f);

    AudioListener::SetPause(true);
    int musicVoice = device().started()[0].voice, uiVoice = device().started()[1].voice;
    EXPECT_TRUE(device().IsPaused(musicVoice));
    EXPECT_FALSE(device().IsPaused(uiVoice));
    float held = music->time();
    app.RunFor(0.25);
    EXPECT_FLOAT_EQ(music->time(), held);
    AudioListener::SetPause(false);
    EXPECT_FALSE(device().IsPaused(musicVoice));

    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(device().IsPaused(musicVoice));
    music->UnPause();
    EXPECT_TRUE(music->isPlaying());

    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(device().VolumeOf(musicVoice), 0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
}

TEST_F(Audio, DisablingOrDestroyingASourceStopsItsSounds) {
    AudioSource* a = Source();
    AudioSource* b = Source();
    a->Play();
    b->Play();
    a->SetEnabled(false);
    DestroyImmediate(b->gameObject());
    EXPECT_EQ(device().PlayingCount("tone"), 0);
    EXPECT_EQ(AudioSystem::Get()->voiceCount(), 0);
}

TEST_F(Audio, MissingClipsAreDiagnosticsNotCrashes) {
    app.ExpectMissing("Sample/missing");
    app.ExpectMissing("Sample/gone");
    AudioSource* src = Source("Sample/missing");
    EXPECT_EQ(src->clip(), nullptr);
    src->Play();
    src->PlayOneShot(nullptr);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(app.log().Contains("has no clip"));

    RegisterAudioComponents();
    auto tpl = Template::Parse(R"({"name": "sfx", "components": [
        {"type": "AudioSource", "clip": "Sample/click", "volume": 0.3, "loop": true},
        {"type": "AudioSource", "clip": "Sample/gone"}]})",
                               "test");
    GameObject* go = tpl->Instantiate();
    auto sources = go->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_TRUE(sources[0]->isPlaying());  // plays on awake by default
    EXPECT_TRUE(device().started().back().loop);
    EXPECT_FLOAT_EQ(device().started().back().volume, 0.3f);
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_TRUE(app.log().Contains("Sample/gone"));
}

// The real mixer on SDL's dummy driver: opening the device, decoding and playing must all work.
TEST(AudioSdl, PlaysAGeneratedClipOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("PELLORA_AUDIO", "sdl", 1);
    {
        TestApp app;
        AudioSystem* sys = AudioSystem::Get();
        EXPECT_EQ(sys->backend().name(), "sdl");
        auto* src = GameObject::Create("speaker")->AddComponent<AudioSource>();
        src->SetClip("Sample/click");
        src->Play();
        EXPECT_TRUE(src->isPlaying());
        src->PlayOneShot(AudioClip::Load("Sample/tone"));
        auto* music = GameObject::Create("music")->AddComponent<AudioSource>();
        music->streamed = true;
        music->SetLoop(true);
        music->SetClip("Sample/tone");
        music->Play(0.2f);
        EXPECT_TRUE(music->isPlaying());
        app.Step(kFrame);
        music->FadeOut(0.1f);
        src->Stop();
        EXPECT_FALSE(src->isPlaying());
        for (auto& e : app.log().Entries())
            if (e.level >= LogLevel::Warning) ADD_FAILURE() << e.message;
    }
    unsetenv("PELLORA_AUDIO");
    unsetenv("SDL_AUDIODRIVER");
}

namespace {
// Stereo frames from the first to the last sample above -60 dB.
long SoundingFrames(const std::vector<int16_t>& out) {
    long first = -1, last = -1;
    for (long i = 0; i < static_cast<long>(out.size()); ++i) {
        if (std::abs(out[i]) <= 32) continue;
        if (first < 0) first = i;
        last = i;
    }
    return first < 0 ? 0 : (last - first) / 2 + 1;
}

// Plays `clip` once at `pitch` on a fresh device of the disk driver; its output.
std::vector<int16_t> PlayToDisk(const AudioClip& clip, float pitch) {
    testsupport::SdlDiskCapture capture;
    {
        auto device = SdlAudioBackend::Open();
        if (!device) {
            ADD_FAILURE() << "the disk driver did not open";
            return {};
        }
        EXPECT_TRUE(device->Start(1, clip, {1, pitch}));
        std::vector<int> ended;
        EXPECT_TRUE(testsupport::SdlDiskCapture::PollUntil([&] {
            device->Update(0, ended);
            return !ended.empty();
        }));
    }
    return capture.Samples();
}
}  // namespace

// SDL_mixer has no pitch; the backend resamples, so a higher pitch is a shorter sound.
TEST(AudioSdl, PitchSetsHowLongAClipSoundsInTheOutput) {
    TestApp app;
    auto tone = AudioClip::Load("Sample/tone");
    ASSERT_TRUE(tone);
    const long base = SoundingFrames(PlayToDisk(*tone, 1));
    EXPECT_GT(base, 0.8 * tone->length() * 44100);  // its last tenth fades below the threshold
    EXPECT_LE(base, tone->length() * 44100);
    for (float pitch : {1.5f, 0.8f, 1.03f}) {
        SCOPED_TRACE(pitch);
        EXPECT_NEAR(SoundingFrames(PlayToDisk(*tone, pitch)) / double(base), 1 / pitch, 0.005);
    }
}

// The null backend keeps the pitch it was asked for, and its clock runs at it.
TEST_F(Audio, TheRecordingBackendKeepsThePitch) {
    AudioSource* src = Source();
    src->SetPitch(1.5f);
    src->Play();
    ASSERT_EQ(device().started().size(), 1u);
    EXPECT_FLOAT_EQ(device().started()[0].pitch, 1.5f);
    for (int i = 0; i < 19; ++i) app.Step(kFrame);
    EXPECT_TRUE(src->isPlaying());
    app.Step(kFrame);  // 20 frames: 0.5 s of clip at 1.5 times the rate
    EXPECT_FALSE(src->isPlaying());
}

// The soft limiter: untouched up to half scale, smooth and rising above, never at full scale
// even for the loudest sum the mixer can hold.
TEST(AudioSdl, TheOutputLimiterIsSoftAndStaysBelowFullScale) {
    EXPECT_FLOAT_EQ(SdlAudioBackend::SoftLimit(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(SdlAudioBackend::SoftLimit(-0.5f), -0.5f);
    float before = 0.5f;
    for (float level = 0.55f; level <= SdlAudioBackend::kHeadroom; level += 0.05f) {
        float out = SdlAudioBackend::SoftLimit(level);
        if (level < 1.5f)
            EXPECT_GT(out, before);
        else
            EXPECT_GE(out, before);
        EXPECT_LT(out - before, 0.05f + 1e-6f);  // no steeper than straight: a knee, not a step
        EXPECT_FLOAT_EQ(SdlAudioBackend::SoftLimit(-level), -out);
        before = out;
    }
    EXPECT_LT(SdlAudioBackend::SoftLimit(SdlAudioBackend::kHeadroom) * 32767, 32000);
}
