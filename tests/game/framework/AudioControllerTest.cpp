/*
 * Drives the audio controller against a backend that records what is started, on an app whose time
 * moves when a test steps it. Fades, countdowns and the removal of finished objects need such
 * steps, so a test makes its call, runs long enough for the effect, then reads the result. It
 * looks from three sides: the controller's counts, the child objects under its transform and the
 * backend's record. The controller and its children use the name passed in, "Sample/tone", while
 * the backend uses the last part, "tone".
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/LocalSettings.h"
#include "game/framework/AudioController.h"
#include "platform/app/TestApp.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"

namespace Pellora {
namespace {

// "Sample/tone" lasts 0.5 s; "music_selectBg" and "music_gameBg" are the shipped loops.
class AudioControllerTest : public ::testing::Test {
protected:
    // The settings are loaded before the controller is set up, as its music depends on the music
    // switch kept there.
    void SetUp() override {
        LocalSettings::Instance().LoadLocalSettings();
        audio = AudioController::Instance();
        audio->Init(true);
        app.Step(1.0 / 60);  // its first frame
    }
    platform::NullAudioBackend& backend() { return *platform::AudioSystem::Get()->nullBackend(); }
    // Counts direct children only; each comparison adds 0 or 1.
    int Children(const std::string& name) const {
        int n = 0;
        for (int i = 0; i < audio->transform()->childCount(); ++i)
            n += audio->transform()->GetChild(i)->gameObject()->name == name;
        return n;
    }

    // As a member, the app exists before SetUp asks for the controller. The pointer below it owns
    // nothing.
    platform::TestApp app;
    AudioController* audio = nullptr;
};

TEST_F(AudioControllerTest, AFifthConcurrentInstanceOfOneNameIsRefused) {
    // The limit is four per name: the fifth call adds no count, no start on the backend and no
    // object.
    for (int i = 0; i < 5; ++i) audio->SoundPlay("Sample/tone");
    EXPECT_EQ(audio->soundPlayingCount("Sample/tone"), 4);
    EXPECT_EQ(backend().PlayCount("tone"), 4);
    EXPECT_EQ(Children("Sample/tone"), 4);

    // After the clip's length every instance counts itself down and removes its object.
    app.RunFor(0.6, 0.05);
    EXPECT_FALSE(audio->isSoundPlaying("Sample/tone"));
    EXPECT_EQ(audio->soundPlayingCount("Sample/tone"), 0);
    EXPECT_EQ(Children("Sample/tone"), 0);
    // With the count back at zero the name is free again, so the refusal was not permanent.
    audio->SoundPlay("Sample/tone");
    EXPECT_EQ(audio->soundPlayingCount("Sample/tone"), 1);
}

TEST_F(AudioControllerTest, OverlappingRepeatsPlayLouderUntilTheCountFallsBack) {
    audio->SoundPlay("Sample/tone", 0.5f);
    audio->SoundPlay("Sample/tone", 0.5f);
    audio->SoundPlay("Sample/tone", 0.95f);
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(backend().started().size(), 3u);
    EXPECT_FLOAT_EQ(backend().started()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(backend().started()[1].volume, 0.6f);
    EXPECT_FLOAT_EQ(backend().started()[2].volume, 1.0f);  // min(1.14, 1.1), and a source caps at 1
    app.RunFor(0.6, 0.05);
    audio->SoundPlay("Sample/tone", 0.5f);
    EXPECT_FLOAT_EQ(backend().started().back().volume, 0.5f);
}

// The pitch a caller asks for reaches the device (the falling bubble's 1.02 to 1.05, say), and
// music always plays at pitch 1.
TEST_F(AudioControllerTest, ASoundsPitchReachesTheBackend) {
    // The third argument is the pitch. Sounds and music land in the same list in the order they
    // start, so the music is entry 2.
    audio->SoundPlay("Sample/tone", 1, 1.04f);
    audio->SoundPlay("Sample/click", 0.5f, 0.97f);
    audio->BGMPlay("music_gameBg");
    ASSERT_EQ(backend().started().size(), 3u);
    EXPECT_FLOAT_EQ(backend().started()[0].pitch, 1.04f);
    EXPECT_FLOAT_EQ(backend().started()[1].pitch, 0.97f);
    EXPECT_FLOAT_EQ(backend().started()[2].pitch, 1.0f);
}

TEST_F(AudioControllerTest, LoopingSoundsStayCountedUntilStopped) {
    // The last argument makes the sound loop. The tone would end after 0.5 s, so a count still at
    // three after 2 s shows that looping instances do not count themselves down.
    audio->SoundPlay("Sample/tone", 1, 1, 0, true);
    audio->SoundPlay("Sample/tone", 1, 1, 0, true);
    audio->SoundPlay("Sample/tone", 1, 1, 0, true);
    app.RunFor(2, 0.1);
    EXPECT_EQ(audio->soundPlayingCount("Sample/tone"), 3);

    // Two stops in the same frame must take the count from three to one at once. The objects and
    // the backend are checked after one more frame.
    audio->SoundStop("Sample/tone");
    audio->SoundStop("Sample/tone");  // the next instance, not the one already on its way out
    EXPECT_EQ(audio->soundPlayingCount("Sample/tone"), 1);
    app.Step(1.0 / 60);
    EXPECT_EQ(Children("Sample/tone"), 1);
    EXPECT_EQ(backend().PlayingCount("tone"), 1);

    audio->SoundPlay("Sample/tone", 1, 1, 0, true);
    // The final true stops every instance of the name in one call, here the one left over and the
    // one just added.
    audio->SoundStop("Sample/tone", 0, true);
    EXPECT_FALSE(audio->isSoundPlaying("Sample/tone"));
    app.Step(1.0 / 60);
    EXPECT_EQ(Children("Sample/tone"), 0);
    EXPECT_EQ(backend().PlayingCount("tone"), 0);
}

TEST_F(AudioControllerTest, MissingClipsPlayNothingAndAStopOfAnUncountedNameIsIgnored) {
    app.ExpectMissing("no_such_clip");
    app.ExpectMissing("no_such_music");
    audio->SoundPlay("no_such_clip");
    EXPECT_EQ(audio->soundPlayingCount("no_such_clip"), 0);
    audio->SoundStop("no_such_clip");
    // Real music plays first, so that the failed request has something to replace. Afterwards
    // there is no source, and the volume reads 0.
    audio->BGMPlay("music_selectBg");
    audio->BGMPlay("no_such_music");  // the old music is gone, no new one starts
    app.Step(1.0 / 60);
    EXPECT_EQ(audio->bgmSourceForTests(), nullptr);
    EXPECT_FLOAT_EQ(audio->BGMVolume(), 0);
    EXPECT_EQ(backend().PlayingCount("music_selectBg"), 0);
}

TEST_F(AudioControllerTest, MusicFadesInStopsWithAFadeAndIsNotASound) {
    // Asks for volume 0.8 with a fade of one second, so it starts at 0. The bounds at half time
    // are wide on purpose of the check: between silence and full, whatever the curve.
    audio->BGMPlay("music_selectBg", 0.8f, 1.0f);
    EXPECT_FLOAT_EQ(audio->BGMVolume(), 0);
    app.RunFor(0.5, 0.05);
    float half = audio->BGMVolume();
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    app.RunFor(0.6, 0.05);
    EXPECT_FLOAT_EQ(audio->BGMVolume(), 0.8f);
    EXPECT_FALSE(audio->isSoundPlaying("music_selectBg"));
    // The music's object is called "LoopSound" and not by its clip, which also keeps it apart from
    // the children counted by sound name.
    EXPECT_EQ(Children("LoopSound"), 1);

    // The fade lasts 0.5 s: at 0.3 s the music is still heard, at 0.6 s its source and object are
    // gone.
    audio->BGMStop(0.5f);
    app.RunFor(0.3, 0.05);
    EXPECT_GT(audio->BGMVolume(), 0);
    app.RunFor(0.3, 0.05);
    EXPECT_EQ(audio->bgmSourceForTests(), nullptr);
    EXPECT_EQ(Children("LoopSound"), 0);
    EXPECT_EQ(backend().PlayingCount("music_selectBg"), 0);
}

TEST_F(AudioControllerTest, WithMusicOffAFadeInEndsSilentButASetVolumeStillApplies) {
    LocalSettings::Data()->musicOn = false;
    // The 1.2 s run outlasts the one-second fade, so the 0 is its end value and not a point on the
    // way.
    audio->BGMPlay("music_selectBg", 1, 1);
    app.RunFor(1.2, 0.05);
    EXPECT_FLOAT_EQ(audio->BGMVolume(), 0);
    // Setting the volume ignores the switch: it reaches 0.7 over its fade, and without a fade time
    // 0.3 applies immediately.
    audio->BGMSetVolume(0.7f, 0.5f);
    app.RunFor(0.6, 0.05);
    EXPECT_FLOAT_EQ(audio->BGMVolume(), 0.7f);
    audio->BGMSetVolume(0.3f);
    EXPECT_FLOAT_EQ(audio->BGMVolume(), 0.3f);
}

TEST_F(AudioControllerTest, NewMusicDuringAFadeOutIsNotCutByIt) {
    audio->BGMPlay("music_selectBg");
    audio->BGMStop(1);
    app.RunFor(0.3, 0.05);
    // The old fade has 0.7 s left at this point. The 1.5 s run goes well past its end, so a fade
    // still at work would have silenced or removed the new music.
    audio->BGMPlay("music_gameBg", 0.9f);
    app.RunFor(1.5, 0.05);
    ASSERT_NE(audio->bgmSourceForTests(), nullptr);
    EXPECT_FLOAT_EQ(audio->BGMVolume(), 0.9f);
    EXPECT_EQ(backend().PlayingCount("music_gameBg"), 1);
    EXPECT_EQ(backend().PlayingCount("music_selectBg"), 0);
}

TEST_F(AudioControllerTest, PauseHoldsThePlaylistAndUnPauseResumesOnlyTheSource) {
    // The length is read from the clip, so the step to the second track still happens on time if
    // the shipped loop changes.
    float first = platform::AudioClip::Load("Audio/music_selectBg")->length();
    audio->BGMPlay(std::vector<std::string>{"music_selectBg", "music_gameBg"}, 1, 0, -1);
    app.Step(1.0 / 60);
    EXPECT_EQ(backend().PlayCount("music_selectBg"), 1);
    app.RunFor(first + 0.2, 0.05);
    EXPECT_EQ(backend().PlayCount("music_gameBg"), 1);

    // Unpausing restarts the source but not the list's progress, so the first track's play count
    // must stay at 1 however long the app runs.
    audio->BGMPause();
    audio->BGMUnPause();
    app.RunFor(3, 0.1);
    EXPECT_TRUE(audio->bgmSourceForTests()->isPlaying());
    app.RunFor(20, 0.1);  // long past the list's end: it stays where it was paused
    EXPECT_EQ(backend().PlayCount("music_selectBg"), 1);
}

}  // namespace
}  // namespace Pellora
