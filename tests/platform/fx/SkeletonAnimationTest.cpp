// The skeleton stand-in: tracks, queueing, completion and event callbacks at authored times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/fx/SkeletonAnimation.h"

using namespace platform;

namespace {
// Steps skeleton animations in frames of 1/8 s, which is exact in binary, so authored times fall
// on whole frames and callbacks can be checked by frame number. The fixture's listeners write the
// track callbacks into one log, in firing order, and the tests compare that log or its last line.
// The bone test works without the fixture and reads the poses of child objects instead.
constexpr double kFrame = 0.125;

class Skeletons : public testing::Test {
protected:
    Skeletons() {
        chest = GameObject::Create("chest")->AddComponent<SkeletonAnimation>("Sample/Chest");
        // Taken once the chest exists, so the frame numbers in the log count from the test's own
        // start.
        start = Time::frameCount();
        // Builds a listener per kind of callback. It keeps the bare pointer in what, which is fine
        // for the string literals passed below.
        auto note = [this](const char* what) {
            return [this, what](TrackEntry& e) { log.push_back(std::string(what) + " " + e.animationName() + "@" + Frame()); };
        };
        chest->state().Start.Add(note("start"));
        chest->state().Complete.Add(note("complete"));
        chest->state().End.Add(note("end"));
        chest->state().EventFired.Add([this](TrackEntry&, const SpineEvent& e) { log.push_back(e.name + "@" + Frame()); });
    }
    std::string Frame() const { return std::to_string(Time::frameCount() - start); }
    TestApp app;
    SkeletonAnimation* chest = nullptr;
    int start = 0;
    std::vector<std::string> log;
};
}  // namespace

// "open" lasts 0.75 s with an event at 0.5 s; "idle" (1.25 s) is queued after it.
TEST_F(Skeletons, CompletionAtTheAuthoredDurationThenTheQueuedLoop) {
    ASSERT_TRUE(chest->valid());
    auto open = chest->state().SetAnimation(0, "open", false);
    int ownCompletes = 0;
    open->Complete.Add([&](TrackEntry&) { ++ownCompletes; });
    auto idle = chest->state().AddAnimation(0, "idle", true, 0);
    // A delay of 0 asks to follow the previous entry, and is turned into that entry's end, 0.75 s.
    EXPECT_FLOAT_EQ(idle->delay, 0.75f);
    EXPECT_FLOAT_EQ(open->animationEnd(), 0.75f);

    app.RunFor(0.75 + 1.25 * 2, kFrame);  // 26 frames
    // At 1/8 s a frame, the event at 0.5 s is frame 4 and the end at 0.75 s is frame 6, where idle
    // starts. End for open follows a frame later. Each idle loop takes 10 frames, so it completes
    // at 16 and 26.
    EXPECT_EQ(log, (std::vector<std::string>{"start open@0", "burst@4", "complete open@6", "start idle@6", "end open@7",
                                             "complete idle@16", "complete idle@26"}));
    // A listener on the entry hears that entry alone; idle's two completions do not reach it.
    EXPECT_EQ(ownCompletes, 1);
    EXPECT_EQ(chest->AnimationName(), "idle");
    // Track time runs on across loops: two of 1.25 s make 2.5.
    EXPECT_FLOAT_EQ(chest->state().GetCurrent(0)->trackTime, 2.5f);
}

TEST_F(Skeletons, TimeScaleMixAndReplacing) {
    chest->timeScale = 2;
    auto shake = chest->state().SetAnimation(0, "shake", false);
    app.RunFor(0.25, kFrame);  // 0.5 s of animation at double speed
    EXPECT_TRUE(shake->IsComplete());
    EXPECT_EQ(log.back(), "complete shake@2");

    chest->timeScale = 1;
    chest->state().SetAnimation(0, "idle", true);
    // Replaces idle before any frame has run; idle lives on as the entry being mixed from.
    auto open = chest->state().SetAnimation(0, "open", false);  // idle -> open mixes for 0.25 s
    EXPECT_FLOAT_EQ(open->mixDuration, 0.25f);
    ASSERT_TRUE(open->mixingFrom());
    EXPECT_EQ(open->mixingFrom()->animationName(), "idle");
    app.Step(kFrame);
    // One frame of 0.125 s is half of the 0.25 s mix; the second finishes it, and that is when
    // idle's End is reported, on frame 4 counting the two before.
    EXPECT_FLOAT_EQ(open->MixAlpha(), 0.5f);
    app.Step(kFrame);
    EXPECT_EQ(open->mixingFrom(), nullptr);
    EXPECT_EQ(log.back(), "end idle@4");

    EXPECT_TRUE(chest->skeleton().SetSkin("gold"));
    // An unknown skin is refused and leaves the current one in place.
    EXPECT_FALSE(chest->skeleton().SetSkin("silver"));
    EXPECT_EQ(chest->skeleton().skinName(), "gold");
}

// A listener that starts the next animation from Complete is the usual chain; an unknown name
// still completes so such chains never stall.
TEST_F(Skeletons, UnknownAnimationsCompleteSoChainsRun) {
    bool chained = false;
    auto entry = chest->state().SetAnimation(0, "no_such_animation", false);
    // Added after SetAnimation, yet in time: the completion arrives with the next step. The
    // listener then replaces the very entry that is reporting.
    entry->Complete.Add([&](TrackEntry&) {
        chest->state().SetAnimation(0, "idle", true);
        chained = true;
    });
    EXPECT_TRUE(app.log().Contains("no_such_animation"));
    app.Step(kFrame);
    EXPECT_TRUE(chained);
    EXPECT_EQ(chest->AnimationName(), "idle");

    app.ExpectMissing("Sample/Missing");
    auto* ghost = GameObject::Create("ghost")->AddComponent<SkeletonAnimation>("Sample/Missing");
    EXPECT_FALSE(ghost->valid());
    // Even without a valid skeleton the state accepts calls and can be stepped.
    ghost->state().SetAnimation(0, "idle", true);
    app.Step(kFrame);
    EXPECT_TRUE(app.log().Contains("Sample/Missing"));
}

// The bones are the object's children: "walk" swings the leg to 30 degrees at its middle and
// back, eases the hand wide and shows the dust from its middle on; another clip stands them at
// rest again.
TEST(SkeletonBones, TheClipPosesTheChildrenItKeysAndTheNextClipRestsThem) {
    TestApp app;
    GameObject* walker = GameObject::Create("walker");
    auto child = [](GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    };
    GameObject* leg = child(walker, "leg");
    // Set before the skeleton is added, so x = 5 is part of the rest pose that the clip's offsets
    // build on.
    leg->transform()->SetLocalPosition({5, 0, 0});
    // The hand sits under the arm, so the clip has to reach deeper than direct children.
    GameObject* hand = child(child(walker, "arm"), "hand");
    GameObject* dust = child(walker, "dust");
    auto* skeleton = walker->AddComponent<SkeletonAnimation>("Sample/Walker");
    skeleton->state().SetAnimation(0, "walk", true);

    struct Moment {
        double at;
        float legTurn, legY, handX;
        bool dust;
    };
    double now = 0;
    // The leg is halfway to 30 degrees at 0.25 s and halfway back at 0.75 s. The hand's growth
    // follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. The moment at 1.25 s repeats
    // the first, which shows the one-second loop wrapping, with the dust hidden again.
    for (Moment m : {Moment{0.25, 15, 5, 1 + 0.15625f, false}, Moment{0.75, 15, 5, 1 + 0.84375f, true},
                     Moment{1.25, 15, 5, 1 + 0.15625f, false}}) {
        SCOPED_TRACE(m.at);
        // The moments count from the start of the clip, so the run covers just the gap since the
        // last one.
        app.RunFor(m.at - now, kFrame);
        now = m.at;
        EXPECT_NEAR(leg->transform()->localRotation(), m.legTurn, 1e-3);
        EXPECT_NEAR(leg->transform()->localPosition().y, m.legY, 1e-3);
        EXPECT_FLOAT_EQ(leg->transform()->localPosition().x, 5) << "offsets add to the rest place";
        EXPECT_NEAR(hand->transform()->localScale().x, m.handX, 1e-3);
        EXPECT_FLOAT_EQ(hand->transform()->localScale().y, 1);
        EXPECT_EQ(dust->activeSelf(), m.dust);
    }
    skeleton->state().SetAnimation(0, "stand", true);
    // The new clip poses the children when a frame runs, so the rest pose is checked after a step.
    app.Step(kFrame);
    EXPECT_FLOAT_EQ(leg->transform()->localRotation(), 0);
    EXPECT_FLOAT_EQ(leg->transform()->localPosition().y, 0);
    EXPECT_FLOAT_EQ(hand->transform()->localScale().x, 1);
    EXPECT_TRUE(dust->activeSelf()) << "back to how the template left it";
}
