// The animator stand-in: states from an authored definition, triggers, parameters and the
// exact times of animation events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/fx/Animator.h"
#include "platform/fx/FxComponents.h"
#include "platform/resources/Template.h"

using namespace platform;

namespace {
constexpr double kFrame = 0.125;

class AnimatorFixture : public testing::Test {
protected:
    AnimatorFixture() {
        animator = GameObject::Create("popup")->AddComponent<Animator>();
        animator->SetController("Sample/Popup");
        animator->animationEvent().Add([this](const AnimationEvent& e) {
            events.push_back(e.functionName + "@" + std::to_string(Time::frameCount()));
        });
    }
    std::string State() const {
        return animator->GetCurrentAnimatorStateInfo(0).name;
    }
    TestApp app;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};
}  // namespace

// Frames of 1/8 s: Open (0.5 s, event at 0.25) flows into the looping Idle (1 s, event at 0.5);
// the close trigger leaves from any state; Close (0.375 s) reports at its end, then hides.
TEST_F(AnimatorFixture, EventsFireAtTheirTimesAndTriggersLeaveAnyState) {
    int start = Time::frameCount();
    auto frame = [&](int n) { return std::to_string(start + n); };
    app.RunFor(0.375, kFrame);  // 3 frames
    EXPECT_EQ(State(), "Open");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_EQ(events, (std::vector<std::string>{"OnHalfOpen@" + frame(2)}));
    app.Step(kFrame);
    EXPECT_EQ(State(), "Idle");  // left at its end, with no time lost
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    app.RunFor(2.0, kFrame);  // Idle events at 0.5 s and 1.5 s into it: frames 8 and 16
    EXPECT_EQ(events, (std::vector<std::string>{"OnHalfOpen@" + frame(2), "Blink@" + frame(8), "Blink@" + frame(16)}));
    AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_TRUE(idle.IsName("Base Layer.Idle"));
    EXPECT_FLOAT_EQ(idle.normalizedTime, 2.0f);  // loops keep counting
    EXPECT_FLOAT_EQ(idle.length, 1.0f);

    events.clear();
    animator->SetTrigger("close");
    app.RunFor(0.25, kFrame);
    EXPECT_EQ(State(), "Close");
    EXPECT_TRUE(events.empty());
    app.Step(kFrame);  // its event sits at its very end, where it also leaves
    EXPECT_EQ(events, (std::vector<std::string>{"OnClosed@" + frame(23)}));
    EXPECT_EQ(State(), "Hidden");
    app.Step(kFrame);
    EXPECT_EQ(State(), "Hidden");  // the trigger was used up
}

TEST_F(AnimatorFixture, ParametersAndNamedHandlers) {
    int blinks = 0, lastInt = 0;
    animator->AddEventHandler("Blink", [&](const AnimationEvent& e) {
        ++blinks;
        lastInt = e.intParameter;
    });
    animator->Play("Idle");
    animator->SetBool("highlighted", true);
    app.Step(kFrame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("lit"));
    animator->SetBool("highlighted", false);
    app.Step(kFrame);
    EXPECT_EQ(State(), "Idle");
    app.RunFor(0.5, kFrame);
    EXPECT_EQ(blinks, 1);
    EXPECT_EQ(lastInt, 1);

    animator->SetInteger("level", 3);
    EXPECT_EQ(animator->GetInteger("level"), 3);
    animator->SetTrigger("close");
    animator->ResetTrigger("close");
    app.Step(kFrame);
    EXPECT_EQ(State(), "Idle");

    animator->SetFloat("nope", 1);  // unknown: a diagnostic, nothing else
    EXPECT_FLOAT_EQ(animator->GetFloat("nope"), 0);
    EXPECT_TRUE(app.log().Contains("nope"));
}

TEST(Animator, MissingOrBrokenDefinitionsLeaveAnEmptyAnimator) {
    TestApp app;
    auto* a = GameObject::Create("x")->AddComponent<Animator>();
    app.ExpectMissing("Sample/DoesNotExist");
    a->SetController("Sample/DoesNotExist");
    a->SetTrigger("go");
    a->Play("Anything");
    app.Step(kFrame);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "");
    EXPECT_TRUE(app.log().Contains("Sample/DoesNotExist"));

    for (const char* text : {"{", "[]", R"({"states": []})", R"({"states": [{"length": 1}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AnimatorControllerData::Parse(text, "bad"), nullptr);
    }
    // A bad transition is dropped; the rest works.
    auto data = AnimatorControllerData::Parse(
        R"({"states": [{"name": "A", "length": 0.25}, {"name": "B"}],
            "transitions": [{"from": "A", "to": "Z"}, {"from": "A", "to": "B"}]})",
        "partial");
    ASSERT_NE(data, nullptr);
    a->SetController(data);
    app.RunFor(0.25, kFrame);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "B");

    RegisterFxComponents();
    GameObject* go = Template::Parse(R"({"name": "t", "components": [{"type": "Animator", "controller": "Sample/Popup", "speed": 2}]})", "t")
                         ->Instantiate();
    app.RunFor(0.25, kFrame);  // double speed: Open is over
    EXPECT_EQ(go->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// A state's speed parameter: "Pop" grows its ring from 0 to 1 over a second; at -2 it plays back
// from where it stands at twice the speed and stops at its start. A looping state wraps round.
TEST(AnimatorSpeedParameter, TheStatePlaysBackwardsBelowZeroAndPosesItsChildren) {
    TestApp app;
    GameObject* marker = GameObject::Create("marker");
    GameObject* ring = GameObject::Create("ring");
    ring->transform()->SetParent(marker->transform(), false);
    auto* a = marker->AddComponent<Animator>();
    a->SetController(AnimatorControllerData::Parse(
        R"({"states": [{"name": "Pop", "length": 1, "speedParameter": "playSpeed",
                        "timelines": {"ring": [{"time": 0, "scale": 0}, {"time": 1, "scale": 1}]}},
                       {"name": "Spin", "length": 1, "loop": true, "speedParameter": "playSpeed",
                        "timelines": {"ring": [{"time": 0, "rotate": 0}, {"time": 1, "rotate": 360}]}}]})",
        "marker"));
    EXPECT_FLOAT_EQ(a->GetFloat("playSpeed"), 1) << "declared from the state, multiplying by 1";
    auto scale = [&] { return ring->transform()->localScale().x; };
    app.RunFor(0.5, kFrame);
    EXPECT_NEAR(scale(), 0.5f, 1e-4);
    app.RunFor(1.0, kFrame);
    EXPECT_FLOAT_EQ(scale(), 1) << "a finished clip holds its end";
    a->SetFloat("playSpeed", -2);
    app.RunFor(0.125, kFrame);
    EXPECT_NEAR(scale(), 0.75f, 1e-4) << "back from its end, not from where its clock ran on to";
    app.RunFor(1.0, kFrame);
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Pop") << "no exit while it plays back";

    a->Play("Spin", -1, 0.25f);
    a->SetFloat("playSpeed", -1);
    app.RunFor(0.5, kFrame);
    EXPECT_NEAR(ring->transform()->localRotation(), 270, 1e-3);
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 1) << "what Spin does not key stands at rest";
}
