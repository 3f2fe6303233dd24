// The exit controller (double back-key release quits, with a hint toast) and the device tool's
// toast and confirm box.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "game/base/KestUtils.h"
#include "game/data/LocalSettings.h"
#include "game/framework/ExitController.h"
#include "game/framework/ExternalTool.h"
#include "platform/core/Application.h"
#include "platform/device/Device.h"

namespace Pellora {
namespace {

constexpr double kFrame = 1.0 / 60;

class ExitControl : public ::testing::Test {
protected:
    // The hint depends on the system language, so it is pinned to English here. Device state is
    // static, and the destructor resets it for the next test.
    ExitControl() {
        test::MakeUiScene();
        platform::Device::SetSystemLanguage(platform::SystemLanguage::English);
    }
    ~ExitControl() override { platform::Device::ResetForTests(); }
    // Creating the controller is not enough; it reacts to the back key only after Init.
    ExitController* Armed() {
        ExitController* exit = ExitController::Instance();
        exit->Init();
        return exit;
    }
    // Steps an exact number of frames, because the window for the second release is counted in
    // frames and not in seconds.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step(kFrame);
    }
    const KestUtils::TaggedTimer* Timer(const std::string& tag) {
        // Finished timers may still be listed, so only one whose sequence is active counts; null
        // means that no such timer is running.
        for (auto& t : KestUtils::Instance()->Timers())
            if (t.tag == tag && t.sequence.IsActive()) return &t;
        return nullptr;
    }
    std::string Toast() { return ExternalTool::Instance()->LastToastText(); }

    platform::TestApp app;
    platform::TestDriver driver{app};
};

TEST_F(ExitControl, InactiveUntilInit) {
    ExitController* exit = ExitController::Instance();
    EXPECT_FALSE(exit->IsInitialised()) << "its creation does not arm it";
    // Two releases in a row would quit an armed controller. Here they must neither quit nor show
    // the hint.
    driver.Back();
    driver.Back();
    EXPECT_FALSE(platform::Application::quitRequested());
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(Timer("CountPlayTime"), nullptr);
}

TEST_F(ExitControl, InitStoresThePlayStartAndStartsTheTimersOnce) {
    ExitController* exit = Armed();
    ASSERT_NE(LocalSettings::Data(), nullptr);
    EXPECT_FALSE(LocalSettings::Data()->playStartTime.empty());
    EXPECT_TRUE(app.log().Contains("PlayCurTime:" + LocalSettings::Data()->playStartTime));
    const KestUtils::TaggedTimer* count = Timer("CountPlayTime");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->keep);
    // Kept by value to compare after the second Init: an equal sequence means the timer was left
    // running and not replaced.
    platform::Sequence first = count->sequence;
    ASSERT_NE(Timer("UEvent_Login"), nullptr);
    Frames(2);
    exit->Init();
    EXPECT_TRUE(Timer("CountPlayTime")->sequence == first) << "a second Init restarts nothing";
    app.RunFor(1.1, kFrame);
    EXPECT_EQ(Timer("UEvent_Login"), nullptr) << "one-shot, 1 s";
}

TEST_F(ExitControl, SecondReleaseWithinTheWindowQuits) {
    ExitController* exit = Armed();
    driver.Back();
    EXPECT_EQ(Toast(), "Press again to EXIT");
    // The counter already stands at 2 when Back returns and grows by one with each further frame.
    EXPECT_EQ(exit->BackPressCount(), 2);
    EXPECT_FALSE(platform::Application::quitRequested());
    Frames(8);
    driver.Back();  // released 10 frames after the first release
    EXPECT_TRUE(platform::Application::quitRequested());
    // Quitting also stops the play-time timer that Init started.
    EXPECT_EQ(Timer("CountPlayTime"), nullptr);
}

TEST_F(ExitControl, ALateSecondReleaseShowsTheHintAgain) {
    ExitController* exit = Armed();
    driver.Back();
    // 2 after the release plus 118 frames makes 120, the last value within the window. One more
    // frame resets it to 0, and the next release counts as a first one.
    Frames(118);
    EXPECT_EQ(exit->BackPressCount(), 120);
    Frames(1);
    EXPECT_EQ(exit->BackPressCount(), 0) << "the 119th frame after the release";
    // Overwrites the last toast text, so finding the hint again later proves that it was shown
    // anew and not left from the first release.
    ExternalTool::Instance()->ShowToastText("other");
    Frames(80);
    driver.Back();
    EXPECT_FALSE(platform::Application::quitRequested());
    EXPECT_EQ(Toast(), "Press again to EXIT");
}

TEST_F(ExitControl, HintFollowsTheSystemLanguage) {
    struct Case {
        platform::SystemLanguage language;
        const char* hint;
    };
    // Chinese without a named script gets the English text, just as a language without a
    // translation does.
    for (auto c : {Case{platform::SystemLanguage::ChineseSimplified, "再次按下返回键退出游戏"},
                   Case{platform::SystemLanguage::ChineseTraditional, "再次按下返回鍵退出遊戲"},
                   Case{platform::SystemLanguage::Japanese, "本当に閉じるませんか"},
                   Case{platform::SystemLanguage::Russian, "Вы действительно хотите выйти из игры"},
                   Case{platform::SystemLanguage::Portuguese, "Tem certeza de que quer sair do jogo"},
                   Case{platform::SystemLanguage::Chinese, "Press again to EXIT"},
                   Case{platform::SystemLanguage::German, "Press again to EXIT"}}) {
        EXPECT_EQ(ExitController::HintText(c.language), c.hint);
    }
    // The table above calls HintText directly; this part goes the whole way from the device
    // language through a back-key release to the toast.
    platform::Device::SetSystemLanguage(platform::SystemLanguage::Russian);
    Armed();
    driver.Back();
    EXPECT_EQ(Toast(), "Вы действительно хотите выйти из игры");
}

TEST_F(ExitControl, ToastShowsForItsLongDurationThenGoes) {
    ExternalTool* tool = ExternalTool::Instance();
    tool->ShowToastText("hello");
    app.Step(kFrame);
    platform::Ref<platform::GameObject> toast(tool->ToastObject());
    ASSERT_TRUE(toast);
    // One frame plus this run ends just under 0.2 s before the toast is due to go, and the next
    // 0.3 s carry it past that point.
    app.RunFor(ExternalTool::ToastSeconds - 0.2, kFrame);
    EXPECT_TRUE(toast);
    app.RunFor(0.3, kFrame);
    EXPECT_FALSE(toast);
}

TEST_F(ExitControl, ConfirmBoxAnswersOneOrZeroAndHides) {
    ExternalTool* tool = ExternalTool::Instance();
    // Two rounds on the same tool also show that the box opens again after it was answered and
    // hidden.
    for (int want : {0, 1}) {
        SCOPED_TRACE(want);
        // Starts at -1 because 0 is a real answer, so a callback that never ran cannot pass for a
        // no.
        int got = -1;
        tool->ShowMsgBox("Quit?", [&](int r) { got = r; });
        app.Step(kFrame);
        EXPECT_TRUE(tool->MsgBoxVisible());
        EXPECT_EQ(tool->MsgBoxText(), "Quit?");
        platform::GameObject* box = tool->MsgBoxObject();
        ASSERT_NE(box, nullptr);
        // The child O answers 1 and X answers 0. The box is fetched before the click, since the
        // tool hands out null once it is answered.
        ASSERT_TRUE(driver.Click(box->transform()->Find(want ? "box/O" : "box/X")->gameObject()));
        EXPECT_EQ(got, want);
        EXPECT_FALSE(tool->MsgBoxVisible());
        EXPECT_EQ(tool->MsgBoxText(), "");
        EXPECT_EQ(tool->MsgBoxObject(), nullptr);
    }
}

}  // namespace
}  // namespace Pellora
