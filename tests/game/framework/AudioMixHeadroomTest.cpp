// The loudest moment of play, mixed by the SDL backend on SDL's disk driver: a bomb booster's
// blast popping a crowd of bubbles over the level music, every voice started at once (the worst
// alignment), with as many instances of one name as the controller lets overlap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/data/LocalSettings.h"
#include "game/framework/AudioController.h"
#include "platform/app/TestApp.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "support/SdlDiskCapture.h"

namespace Pellora {
namespace {

using platform::SdlAudioBackend;

TEST(AudioMixHeadroom, TheBiggestPopOverTheMusicNeverReachesFullScale) {
    testsupport::SdlDiskCapture capture;
    setenv("PELLORA_AUDIO", "sdl", 1);
    {
        platform::TestApp app;
        LocalSettings::Instance().LoadLocalSettings();
        AudioController* audio = AudioController::Instance();
        audio->Init(true);
        platform::AudioSystem* sys = platform::AudioSystem::Get();
        ASSERT_EQ(sys->backend().name(), "sdl");
        audio->BGMPlay("music_gameBg", 1, 0);
        audio->SoundPlay("sound_add");
        audio->SoundPlay("sound_boom_bomb", 0.8f, 1.2f);
        for (int i = 0; i < 4; ++i) audio->SoundPlay("sound_bubbleExplo", 1.0f);
        for (int i = 0; i < 4; ++i) audio->SoundPlay("sound_bubblefall", 0.85f, 1.05f);
        ASSERT_EQ(audio->soundPlayingCount("sound_bubbleExplo"), 4);
        ASSERT_EQ(sys->voiceCount(), 11);
        EXPECT_TRUE(testsupport::SdlDiskCapture::PollUntil([sys] {
            sys->Tick(0);
            return sys->voiceCount() == 1;  // only the music left
        }));
    }
    unsetenv("PELLORA_AUDIO");

    int peak = 0;
    for (int16_t s : capture.Samples()) peak = std::max(peak, std::abs(int(s)));
    // A saturated sum inside the mixer would come out at exactly the limiter's ceiling.
    const float fullSum = SdlAudioBackend::kHeadroom * 32767 / 32768.0f;
    const int saturated = static_cast<int>(std::lround(SdlAudioBackend::SoftLimit(fullSum) * 32767));
    EXPECT_GT(peak, 32768 / 4) << "the sounds did not play loud enough to test anything";
    EXPECT_LT(peak, 32767);
    EXPECT_LT(peak, saturated) << "the mixer's sum saturated";
}

}  // namespace
}  // namespace Pellora
