// The reward chest: its looks by chest kind, the entries the reward screens play, and the two
// events its animation raises.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "HudFixture.h"
#include "game/ingame/OpenBox.h"
#include "platform/core/Objects.h"
#include "platform/device/Device.h"
#include "platform/fx/Animator.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Each test gets a fresh chest, since gtest builds the fixture anew for every test. The tests call
// the chest's entries, advance time with Frames or Run, then read the results back through the
// helpers below.
class OpenBoxTest : public test::HudTest {
protected:
    OpenBoxTest() {
        auto tpl = platform::Resources::LoadTemplate("Prefabs/UI/reward/Chest");
        // EXPECT rather than ASSERT, because gtest's fatal checks return from the function and so
        // can't be used in a constructor. If the template fails to load, box stays null.
        EXPECT_TRUE(tpl);
        if (tpl) box = tpl->Instantiate(canvas->transform())->GetComponent<OpenBox>();
        Frames(1);
    }
    // The path is relative to the chest's root and must name an existing object.
    platform::Image* Picture(const char* path) const {
        return box->transform()->Find(path)->gameObject()->GetComponent<platform::Image>();
    }
    std::string State() const {
        return box->GetComponentInChildren<platform::Animator>()->GetCurrentAnimatorStateInfo().name;
    }
    std::string Label() const { return box->LastText->text(); }
    // The animations move and scale this child, not the chest's root, so position and scale are
    // measured here.
    platform::Transform* Body() const { return box->transform()->Find("Box"); }
    int Vibrations() const { return platform::Device::vibrationCount(); }

    OpenBox* box = nullptr;
};

TEST_F(OpenBoxTest, ChestKindsPickTheirPicturesAndScale) {
    ASSERT_NE(box, nullptr);
    // The table below reads indexes up to 13, so a shorter list has to stop the test before the
    // loop.
    ASSERT_GE(ui->BoxPngs.size(), 14u);
    struct Case { ChestKind kind; int a, b; float scale; };
    // Columns a and b index BoxPngs for ImageA and ImageB. Several kinds share a pair, and the
    // undeclared kind 42 must fall back to picture 0 on both images at scale 1.
    for (auto c : {Case{ChestKind::LevelPass, 0, 1, 1}, Case{ChestKind::LevelPass_InstanceZones, 2, 3, 1},
                   Case{ChestKind::Sign1, 2, 3, 1}, Case{ChestKind::TreasureMap0, 8, 9, 2},
                   Case{ChestKind::TreasureMap1, 10, 11, 2}, Case{ChestKind::TreasureMap2, 12, 13, 2},
                   Case{ChestKind::InstanceZones0, 4, 5, 1}, Case{ChestKind::InstanceZones1, 4, 5, 1},
                   Case{ChestKind::Sign3, 4, 5, 1}, Case{ChestKind::Sign2, 6, 7, 1.5f},
                   Case{static_cast<ChestKind>(42), 0, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        box->ChestPng(c.kind);
        platform::Image* a = Picture("Box/Main/ImageA");
        platform::Image* b = Picture("Box/Main/ImageB");
        EXPECT_EQ(a->sprite(), ui->BoxPngs[c.a]);
        EXPECT_EQ(b->sprite(), ui->BoxPngs[c.b]);
        EXPECT_FLOAT_EQ(a->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(b->transform()->localScale().y, c.scale);
        platform::Vector2 native = a->sprite()->size();
        EXPECT_FLOAT_EQ(a->rectTransform()->sizeDelta().x, native.x) << "native size";
        // Scaled-up looks are drawn smaller, so every chest shows at about the same size.
        EXPECT_NEAR(a->rectTransform()->sizeDelta().x * c.scale, 300, 1);
    }
    test::ExpectNoWarnings(app);
}

TEST_F(OpenBoxTest, NullKindLeavesTheLookAsItIs) {
    // Sign2 comes first because its picture 6 and scale 1.5 differ from the fallback's 0 and 1, so
    // a Null handled like an unknown kind would show.
    box->ChestPng(ChestKind::Sign2);
    platform::Image* a = Picture("Box/Main/ImageA");
    box->ChestPng(ChestKind::Null);
    EXPECT_EQ(a->sprite(), ui->BoxPngs[6]);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 1.5f);
}

// The jump-in pops the chest up and its animation reports the arrival.
TEST_F(OpenBoxTest, JumpInPopsTheChestAndReportsItsArrival) {
    int arrived = 0;
    box->event_GetBox = [&arrived] { ++arrived; };
    box->JumpIn_Once();
    EXPECT_EQ(State(), "JumpIn");
    Frames(3);
    EXPECT_LT(Body()->localScale().x, 0.6f) << "growing from nothing";
    Run(0.3);
    // The arrival has to fall between about 0.3 s and 0.6 s after the jump starts, and only once.
    EXPECT_EQ(arrived, 0);
    Run(0.3);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(Body()->localScale().x, 1, 1e-3f);
}

// The point is given in world coordinates and moves StartPoint; the chest flies from there back to
// the position it had before the call.
TEST_F(OpenBoxTest, FromInFliesInFromTheGivenPoint) {
    int arrived = 0;
    box->event_GetBox = [&arrived] { ++arrived; };
    platform::Vector3 home = Body()->position();
    platform::Vector3 from = home + platform::Vector3{0, -600, 0};
    box->FromIn_Once(from.x, from.y, from.z);
    EXPECT_NEAR(box->StartPoint->position().y, from.y, 1e-3f);
    EXPECT_EQ(State(), "FromIn");
    Frames(1);
    // The path is 600 long, so after one frame the body must still be in its first half.
    EXPECT_LT(Body()->position().y, home.y - 300) << "starts near the given point";
    Run(0.8);
    EXPECT_NEAR(Body()->position().y, home.y, 1e-2f);
    EXPECT_EQ(arrived, 1);
}

// Opening plays a soft haptic when the lid comes off, with or without a callback.
TEST_F(OpenBoxTest, OpenedEventPlaysTheHapticAndTheCallback) {
    // The vibration counts below rely on this player setting being on.
    ASSERT_TRUE(pd()->IsShock());
    int opened = 0;
    box->event_Opened = [&opened] { ++opened; };
    int before = Vibrations();
    box->Open_Once();
    EXPECT_EQ(State(), "Open");
    Run(0.2);
    EXPECT_EQ(opened, 0);
    Run(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Vibrations() - before, 1);

    // Event_Opened is called directly here, without the animation. The baseline is taken again
    // after three frames, so the first opening's haptic isn't counted twice.
    box->event_Opened = nullptr;
    Frames(3);
    before = Vibrations();
    box->Event_Opened();
    Frames(2);
    EXPECT_EQ(Vibrations() - before, 1) << "the haptic without a callback";
}

// With calls at 0 s and 0.3 s, the label is still empty at 0.5 s, reads 3 at 0.55 s, still 3 at
// 0.8 s and 5 at 0.85 s. The second call neither cancels nor restarts the first one's wait.
TEST_F(OpenBoxTest, EachLoopedOpenShowsItsCountAfterItsOwnDelay) {
    box->Open_Loop(3);
    Run(0.3);
    box->Open_Loop(5);
    EXPECT_EQ(State(), "OpenLoop");
    Run(0.2);
    EXPECT_EQ(Label(), "") << "0.5 s after the first";
    Run(0.05);
    EXPECT_EQ(Label(), "3");
    Run(0.25);
    EXPECT_EQ(Label(), "3") << "0.5 s after the second";
    Run(0.05);
    EXPECT_EQ(Label(), "5");
}

TEST_F(OpenBoxTest, BounceKeepsGoingAndSecondOpenPlaysItsEntry) {
    box->Bounce_Loop();
    EXPECT_EQ(State(), "Bounce");
    Run(0.25);
    // Sampled mid-bounce, where the scale must differ from its resting 1; the state is checked
    // again 3 s later to show that it loops.
    float squeezed = Body()->localScale().x;
    Run(3);
    EXPECT_NE(squeezed, 1.0f);
    EXPECT_EQ(State(), "Bounce");
    int opened = 0;
    box->event_Opened = [&opened] { ++opened; };
    box->Open2_Once();
    EXPECT_EQ(State(), "Open2");
    Run(0.7);
    EXPECT_EQ(opened, 1);
}

TEST_F(OpenBoxTest, DestroyingTheChestDropsItsCallbacks) {
    // Each callback holds a copy of the token, so a count back at 1 proves that both were
    // released.
    auto token = std::make_shared<int>(0);
    box->event_Opened = [token] {};
    box->event_GetBox = [token] {};
    platform::Destroy(box->gameObject());
    Frames(1);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(OpenBoxTest, Screenshot) {
    box->ChestPng(ChestKind::TreasureMap0);
    box->JumpIn_Once();
    Run(1);
    box->Open_Loop(3);
    // Longer than the roughly 0.55 s the count takes to appear, so the label is in the picture.
    Run(0.7);
    const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
    // An empty variable counts as unset and falls back to gtest's temporary directory.
    auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / "reward_chest.png";
    platform::TestDriver shots(app);
    ASSERT_TRUE(shots.Screenshot(file.string()));
    platform::PixelBuffer px;
    ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    // The red wood of the treasure chest, left of its lock plate.
    platform::Vector2 p = shots.ScreenPoint(box->transform()->Find("Box/Main/ImageA")->gameObject()) + platform::Vector2{-25, 0};
    // The row is flipped: a p.y of 0 reads the buffer's last row.
    platform::Color32 c = px.At(static_cast<int>(p.x), px.height - 1 - static_cast<int>(p.y));
    EXPECT_GT(c.r, 120);
    EXPECT_LT(c.g, 90);
    EXPECT_EQ(Label(), "3");
}

}  // namespace
}  // namespace Pellora
