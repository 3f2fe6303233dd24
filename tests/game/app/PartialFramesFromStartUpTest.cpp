// The offscreen path draws a frame again only where its draw list changed; every frame reached
// from start-up is the same picture as the frame drawn whole: a popup popping in over the map
// behind its dim, the shop's list flung, the lottery wheel spinning, and the bot's shots popping
// and dropping bubbles in a level.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/daily/TurntablePanel.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/shop/ShopPanel.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SurfaceBackend.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpGame.h"
#include "tests/game/app/StartUpSteps.h"
#include "tests/game/ingame/LevelBot.h"

namespace Pellora {
namespace {

// Draws each watched frame twice, once through the app's own renderer and once through a second
// offscreen backend told to redraw everything, and fails on the first pair whose pixels differ.
// ToMap brings the game to a quiet map, then Compare hooks the end of each render, so the frames a
// test runs afterwards are checked without further calls. During only names the step and lets time
// pass. The hook and the tests share the frame counters, and the tests close by checking those,
// because a run that compared nothing would report no difference either.
class PartialFramesFromStartUp : public test::StartUpGame {
protected:
    void ToMap() {
        // Both values are stored before the Logo scene loads, so the start-up already finds them.
        platform::Prefs::SetInt("unlock_level", 30);
        platform::Prefs::SetInt("lotteryNums", 100);
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(app.RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 60, Frame)) << "the map never opened";
        app.RunFor(2, Frame);
        SelectLevelPanel::Instance()->PanelShowArr.clear();
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
    }

    // From now on every frame is drawn twice after it ran, in part and whole, and compared.
    void Compare() {
        // Only the pixels are compared, so this size has to equal that of the app's own picture;
        // otherwise every frame would count as different.
        whole_ = platform::SurfaceBackend::Offscreen(540, 960);
        ASSERT_TRUE(whole_);
        whole_->DrawWholeFrames(true);
        auto& render = app.System<platform::RenderSystem>();
        watch_ = render.endOfRender().Add([this, &render] {
            // After one difference the hook goes quiet, so a lasting fault gives a single failure
            // instead of one per frame.
            if (!whole_ || failed_) return;
            platform::PixelBuffer part, all;
            // A frame missing either picture is skipped and not counted.
            if (!render.Capture(part) || !render.CaptureWith(*whole_, all)) return;
            ++frames_;
            // The redrawn share runs up to 1 for a whole frame: 0.25 adds one here and would read
            // as 25% in the message.
            partly_ += render.stats().redrawn < 1;
            if (part.pixels != all.pixels) {
                failed_ = true;
                ADD_FAILURE() << what_ << ": frame " << frames_ << " drawn in part (" << render.stats().redrawn * 100
                              << "% of it) differs from the frame drawn whole";
            }
        });
    }
    ~PartialFramesFromStartUp() override {
        // The hook captures this fixture, so it must go while the base class's app still exists. A
        // set whole_ means Compare got as far as adding it.
        if (whole_) app.System<platform::RenderSystem>().endOfRender().Remove(watch_);
    }
    void During(const std::string& what, double seconds) {
        // Set before the frames run, so a failure names the step it happened in.
        what_ = what;
        app.RunFor(seconds, Frame);
    }

    platform::TestDriver driver{app, Frame};
    std::unique_ptr<platform::SurfaceBackend> whole_;
    platform::Event<>::Id watch_{};
    std::string what_;
    int frames_ = 0, partly_ = 0;
    bool failed_ = false;
};

TEST_F(PartialFramesFromStartUp, MapPopupsTheShopAndTheWheel) {
    ASSERT_NO_FATAL_FAILURE(ToMap());
    ASSERT_NO_FATAL_FAILURE(Compare());
    During("the map at rest", 0.3);
    BaseUIPanel::Instance()->OpenPanel(PanelId::SetPanel, {}, true);
    During("the settings popping in", 1);
    BaseUIPanel::Instance()->CloseAllPanel();
    During("the settings going", 1);
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/UI/tab3"));
    During("the shop page coming", 1);
    ASSERT_NE(ShopPanel::Instance(), nullptr);
    driver.Drag({270, 700}, {270, 300}, 5);
    During("the shop's list flung", 1.5);
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/UI/tab2"));
    During("back to the map", 1);
    platform::Transform* wheel = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/left/btn_turn");
    ASSERT_TRUE(test::ClickShown(driver, wheel));
    During("the wheel popping in", 0.8);
    ASSERT_NE(TurntablePanel::Instance(), nullptr);
    ASSERT_TRUE(driver.Click(TurntablePanel::Instance()->transform()->Find("bg/btns/btn_spin")->gameObject()));
    During("the wheel spinning", 2);
    // The waits above add up to 8.6 seconds, which is 516 frames at 60 a second, so the floor
    // leaves some slack for skipped frames.
    EXPECT_GT(frames_, 400);
    EXPECT_GT(partly_, frames_ / 2) << "most frames are drawn in part";
}

TEST_F(PartialFramesFromStartUp, ALevelsPopsAndDrops) {
    ASSERT_NO_FATAL_FAILURE(ToMap());
    ASSERT_TRUE(test::StartLevelFromMap(app, driver, 12));
    // Comparing starts only once the level has been opened, which leaves the way there from the
    // map unchecked.
    ASSERT_NO_FATAL_FAILURE(Compare());
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    auto* input = platform::FindObjectOfType<InputDetector>();
    ASSERT_TRUE(launcher && input);
    Testing::LevelBot bot(app, *GameLogic::Instance(), *launcher, *input);
    // The label is set directly because the bot, not During, runs the frames here.
    what_ = "the bot's shots";
    bot.Play(6);
    EXPECT_GT(frames_, 300);
    EXPECT_GT(partly_, frames_ / 2) << "most frames are drawn in part";
}

}  // namespace
}  // namespace Pellora
