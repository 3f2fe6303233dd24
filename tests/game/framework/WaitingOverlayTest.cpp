// The waiting overlay: its states, its self-close with the return advertisement, and the
// no-network countdown of its loading effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ScriptedPorts.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/LoadingPanel.h"
#include "game/framework/LoadingVFX.h"
#include "game/framework/TransitionComponents.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Drives a LoadingPanel through its SetText states under a stepped clock and watches when it, its
// effect and its callback finish. The "pause" state creates the effect that "resume" and
// "noNetwork" then work with; without it, the first closes at once and the second shows no
// countdown. The overlay and lastEffect references turn false once their objects are destroyed,
// which is how the tests observe a close. Advertisement requests go to a scripted port that
// records the reason and the time.
class WaitingOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        CoreStartup::Run();
        RegisterTransitionComponents();
        camera = platform::GameObject::Create("Main Camera");
        camera->AddComponent<platform::Camera>();
        // At z -10, a child held at local z 10 in front of this unrotated camera lands on world z
        // 0.
        camera->transform()->SetPosition({0, 0, -10});
        platform::GameObject::Create("UICanvas")->AddComponent<platform::Canvas>();
        // The scripted port records the request and does not call the callback it is given.
        ads.show = [this](const std::string& reason, std::function<void()>, bool force) {
            adRequests.push_back(reason);
            adRequestAt = platform::Time::timeAsDouble();
            EXPECT_FALSE(force);
        };
        overlay = platform::Ref<LoadingPanel>(LoadingPanel::Open());
        ASSERT_TRUE(overlay);
    }
    platform::Text* Countdown() const {
        // Reads the effect through the overlay while that lives, and through lastEffect
        // afterwards, so a test that wants the text beyond the close must fill lastEffect first.
        auto* effect = overlay ? overlay->stateEffectForTests() : lastEffect.get();
        if (!effect) return nullptr;
        platform::Transform* t = effect->transform()->GetChild(1)->Find("Canvas/Text_time");
        return t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
    }

    platform::TestApp app;
    platform::GameObject* camera = nullptr;
    platform::Ref<LoadingPanel> overlay;
    platform::Ref<LoadingVFX> lastEffect;
    std::vector<std::string> adRequests;
    double adRequestAt = -1;
    test::ScriptedOpenAds ads;
    // Declared after ads, so it is destroyed before the object it refers to.
    PortOverride<OpenAdPort> adsOverride{OpenAdPortSlot(), ads};
};

TEST_F(WaitingOverlay, ShowsTheGearWithTheStateTextsAndIgnoresUnknownStates) {
    EXPECT_EQ(LoadingPanel::Instance(), overlay.get());
    ASSERT_NE(overlay->stateTextForTests(), nullptr);
    overlay->SetText("login");
    EXPECT_EQ(overlay->stateTextForTests()->text(), PreData::Instance()->GetText(10155));
    overlay->SetText("loading");
    EXPECT_EQ(overlay->stateTextForTests()->text(), PreData::Instance()->GetText(10023));
    float before = overlay->gearForTests()->localRotation();
    app.RunFor(0.5, 0.05);
    EXPECT_NE(overlay->gearForTests()->localRotation(), before);  // spinning
    // The run below lasts 3 s, well past the delay of 1 passed here, to show that an unknown state
    // starts neither a close nor an effect.
    overlay->SetText("whatever", 1, 99);
    app.RunFor(3, 0.1);
    EXPECT_TRUE(overlay);
    EXPECT_EQ(overlay->stateEffectForTests(), nullptr);
    overlay->OnClose();
    // Closing clears the instance immediately, but the object itself lives until the next step.
    EXPECT_EQ(LoadingPanel::Instance(), nullptr);
    app.Step(0.05);
    EXPECT_FALSE(overlay);
}

TEST_F(WaitingOverlay, PauseHoldsTheLoadingEffectInFrontOfTheCamera) {
    overlay->SetText("pause");
    LoadingVFX* effect = overlay->stateEffectForTests();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->phase(), 3);
    EXPECT_EQ(effect->transform()->parent(), camera->transform());
    EXPECT_FLOAT_EQ(effect->transform()->localPosition().z, 10);
    // The text and the gear are checked after a frame has passed, unlike the effect, which is
    // there as soon as SetText returns.
    app.Step(0.05);
    EXPECT_EQ(overlay->stateTextForTests(), nullptr);
    EXPECT_EQ(overlay->gearForTests(), nullptr);
}

TEST_F(WaitingOverlay, ResumeClosesAfterItsDelayAndAskForTheReturnAdOnlyAfterALongAbsence) {
    struct Case {
        int away;
        bool ad;
    };
    // The two absences lie on either side of the limit: 34 asks for no advertisement, 35 does.
    for (Case c : {Case{34, false}, Case{35, true}}) {
        SCOPED_TRACE(c.away);
        adRequests.clear();
        // The first case ends with the overlay destroyed, so the second one opens a new one.
        if (!overlay) overlay = platform::Ref<LoadingPanel>(LoadingPanel::Open());
        double start = platform::Time::timeAsDouble();
        overlay->SetText("pause");
        // Taken before the resume, because the overlay goes first and the effect can't be reached
        // through it afterwards.
        lastEffect = platform::Ref<LoadingVFX>(overlay->stateEffectForTests());
        overlay->SetText("resume", 1.2f, c.away);
        app.RunFor(1.1, 0.05);
        EXPECT_TRUE(adRequests.empty());
        // This brings the time since the resume from 1.1 to 1.3 s, across the delay of 1.2 s.
        app.RunFor(0.2, 0.05);
        if (c.ad) {
            ASSERT_EQ(adRequests.size(), 1u);
            EXPECT_EQ(adRequests[0], "BackGame_back");
            // The request falls on a frame, so it may come up to one step of 0.05 s late; 0.06
            // allows for that.
            EXPECT_NEAR(adRequestAt - start, 1.2, 0.06);
        } else {
            EXPECT_TRUE(adRequests.empty());
        }
        ASSERT_TRUE(lastEffect);
        EXPECT_EQ(lastEffect->phase(), 2);  // closing
        // At 2.6 s after the resume the overlay is still there, and at 2.8 s it is gone: its close
        // takes about 1.5 s on top of the delay.
        app.RunFor(1.3, 0.05);
        EXPECT_TRUE(overlay);
        app.RunFor(0.2, 0.05);
        EXPECT_FALSE(overlay);
        // The effect outlives the overlay and removes itself at the end of its own close.
        app.RunFor(5, 0.1);
        EXPECT_FALSE(lastEffect);
    }
}

TEST_F(WaitingOverlay, ResumeWithoutPauseClosesAtOnce) {
    // An absence of 40 would be long enough for the advertisement, yet none is requested on this
    // path.
    overlay->SetText("resume", 1, 40);
    EXPECT_EQ(LoadingPanel::Instance(), nullptr);
    app.Step(0.05);
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(adRequests.empty());
}

TEST_F(WaitingOverlay, NoNetworkCountsDownThenClosesAndRunsItsActionOnce) {
    Common::IsNetworkOn = false;
    int ran = 0;
    overlay->SetText("pause");
    lastEffect = platform::Ref<LoadingVFX>(overlay->stateEffectForTests());
    overlay->SetText("noNetwork", -1, 0, [&] { ++ran; });
    ASSERT_NE(Countdown(), nullptr);
    // The starting text carries an "s"; the ticks after it write the bare number.
    EXPECT_EQ(Countdown()->text(), "60s");
    // The extra 0.02 s carries the clock just past the first tick. With 58 s more, 59 ticks have
    // passed and 60 - 59 leaves "1".
    app.RunFor(1.02, 0.02);
    EXPECT_EQ(Countdown()->text(), "59");
    app.RunFor(58.0, 0.1);
    EXPECT_EQ(Countdown()->text(), "1");
    EXPECT_EQ(ran, 0);
    app.RunFor(1.0, 0.1);
    EXPECT_EQ(Countdown()->text(), "0");
    EXPECT_TRUE(overlay);
    // Reaching 0 does not close the overlay in the same moment; the close needs this further time,
    // and the action runs with it.
    app.RunFor(1.6, 0.1);
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(lastEffect);
    EXPECT_EQ(ran, 1);
    app.RunFor(5, 0.1);
    EXPECT_EQ(ran, 1);
}

TEST_F(WaitingOverlay, ANetworkThatComesBackEndsTheCountdownAtTheNextTick) {
    Common::IsNetworkOn = false;
    int ran = 0;
    overlay->SetText("pause");
    overlay->SetText("noNetwork", -1, 0, [&] { ++ran; });
    // Ends just after the tenth tick, so the network returns between two ticks and the next second
    // contains the one that notices it.
    app.RunFor(10.05, 0.05);
    Common::IsNetworkOn = true;
    app.RunFor(1, 0.05);
    app.RunFor(1.6, 0.05);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(ran, 1);
}

TEST_F(WaitingOverlay, WithTheNetworkOnOrWithoutAnEffectTheActionWaitsForTheClose) {
    int ran = 0;
    overlay->SetText("noNetwork", -1, 0, [&] { ++ran; });  // no pause before: no countdown
    // Longer than a full countdown of 60 s, so a hidden one would have run out by now.
    app.RunFor(70, 0.5);
    EXPECT_TRUE(overlay);
    EXPECT_EQ(ran, 0);
    overlay->OnClose();
    app.Step(0.05);
    EXPECT_EQ(ran, 1);

    overlay = platform::Ref<LoadingPanel>(LoadingPanel::Open());
    overlay->SetText("pause");
    overlay->SetText("noNetwork", -1, 0, [&] { ++ran; });  // the network is on: no countdown
    EXPECT_FALSE(overlay->stateEffectForTests()->noNetworkShown());
    // Destroying the object without OnClose still has to run the pending action. The lambda refers
    // to the local counter, so the step below must come before the test returns.
    platform::Destroy(overlay->gameObject());  // e.g. a scene change
    app.Step(0.05);
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace Pellora
