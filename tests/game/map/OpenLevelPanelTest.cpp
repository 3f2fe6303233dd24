// The unlock-level notice: its texts, the star count line, and how it goes away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/AudioController.h"
#include "game/framework/PanelTestSupport.h"
#include "game/map/OpenLevelPanel.h"
#include "platform/core/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

class OpenLevelPanelTest : public test::PanelTest {
protected:
    OpenLevelPanel* OpenDialog() {
        platform::GameObject* go = Open(PanelId::OpenLevelPanel);
        return go ? go->GetComponent<OpenLevelPanel>() : nullptr;
    }
    static std::string TextAt(OpenLevelPanel* panel, const char* path) {
        platform::Transform* t = panel->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<missing " + std::string(path) + ">";
    }
    static std::string Line(int id) { return platform::Format(PreData::Instance()->GetText(id)); }
    int Clicks() { return AudioController::Instance()->soundPlayingCount("sound_click"); }
};

TEST_F(OpenLevelPanelTest, StarCountRewritesOnlyItsOwnLine) {
    OpenLevelPanel* panel = OpenDialog();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(OpenLevelPanel::Instance(), panel);
    ASSERT_FALSE(Line(20057).empty());
    EXPECT_EQ(TextAt(panel, "bg/title/Text"), Line(20057));
    EXPECT_EQ(TextAt(panel, "bg/Text2"), Line(20054));

    panel->SetStarNums(12);  // before the pop-in has run
    EXPECT_EQ(TextAt(panel, "bg/Text"), platform::Format(PreData::Instance()->GetText(20056), 12));
    Run(0.5);
    panel->SetStarNums(30);  // and once it is shown
    EXPECT_EQ(TextAt(panel, "bg/Text"), platform::Format(PreData::Instance()->GetText(20056), 30));
    EXPECT_NE(TextAt(panel, "bg/Text").find("30"), std::string::npos);
    EXPECT_EQ(TextAt(panel, "bg/title/Text"), Line(20057));
    EXPECT_EQ(TextAt(panel, "bg/Text2"), Line(20054));
    test::ExpectNoWarnings(app);
}

// Both ways out shrink the box first and then remove the dialog; only the button clicks.
TEST_F(OpenLevelPanelTest, BackKeyAndCloseButtonShrinkItAway) {
    for (bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "close button" : "back key");
        OpenLevelPanel* panel = OpenDialog();
        ASSERT_NE(panel, nullptr);
        Run(0.5);
        platform::Ref<OpenLevelPanel> ref(panel);
        platform::Transform* bg = panel->Bg.get();
        int clicksBefore = Clicks();
        if (byButton)
            ASSERT_TRUE(driver.Click(panel->BtnClose->gameObject()));
        else
            driver.Back();
        EXPECT_EQ(Clicks() - clicksBefore, byButton ? 1 : 0);
        // Frame by frame until it is gone: how small the box got while it was still there.
        float smallest = 1;
        int frames = 0;
        for (; ref && frames < 60; ++frames) {
            smallest = std::min(smallest, bg->localScale().x);
            app.Step(1.0 / 60.0);
        }
        EXPECT_FALSE(ref) << "gone after the shrink";
        EXPECT_GE(frames, 10) << "it shrinks for about 0.2 s";
        EXPECT_LT(smallest, 0.6f);
        EXPECT_EQ(OpenLevelPanel::Instance(), nullptr);
        EXPECT_EQ(panels->BackStackCount(), 0);
    }
    test::ExpectNoWarnings(app);
}

// A dialog opened above the notice keeps its back key when the notice goes away.
TEST_F(OpenLevelPanelTest, ClosingLeavesAnotherDialogsBackKey) {
    OpenLevelPanel* panel = OpenDialog();
    ASSERT_NE(panel, nullptr);
    int ran = 0;
    panels->PushOnBack([&ran] { ++ran; });
    panel->Close();
    Run(0.5);
    EXPECT_EQ(OpenLevelPanel::Instance(), nullptr);
    ASSERT_EQ(panels->BackStackCount(), 1);
    driver.Back();
    EXPECT_EQ(ran, 1);
}

TEST_F(OpenLevelPanelTest, Screenshot) {
    platform::GameObject::Find("Main Camera")->GetComponent<platform::Camera>()->SetBackgroundColor(
        platform::Color::FromBytes(60, 120, 200));
    OpenLevelPanel* panel = OpenDialog();
    ASSERT_NE(panel, nullptr);
    panel->SetStarNums(45);
    Run(0.6);
    const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
    auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / "open_level_panel.png";
    ASSERT_TRUE(driver.Screenshot(file.string()));
    platform::PixelBuffer px;
    ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    // The gold star sits in the upper middle of the cream box.
    platform::Vector2 star = driver.ScreenPoint(panel->transform()->Find("bg/star")->gameObject());
    platform::Color32 c = px.At(static_cast<int>(star.x), px.height - 1 - static_cast<int>(star.y));
    EXPECT_GT(c.r, 200);
    EXPECT_GT(c.g, 130);
    EXPECT_LT(c.b, 90);
    test::ExpectNoWarnings(app);
}

}  // namespace
}  // namespace Pellora
