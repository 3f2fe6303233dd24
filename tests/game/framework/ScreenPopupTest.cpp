// Screens that open popups by template name behind their own backdrops and close them in
// reverse order; the world centre of a UI rectangle.
#include <gtest/gtest.h>

#include "game/framework/BaseScreen.h"
#include "game/framework/Popup.h"
#include "game/framework/UIGeometry.h"
#include "game/data/DataTestSupport.h"
#include "PanelTestSupport.h"
#include "platform/fx/Animator.h"
#include "platform/fx/FxComponents.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
namespace {

// Opens and closes popups on a screen and checks the two lists it keeps side by side,
// CurrentPopups and popupBackdrops. The fixture writes two small templates, registers the
// component types they name, and builds a canvas and a screen that is handed that canvas. Tests
// open popups by template path, close the current one and step time to see when popup and backdrop
// go. A separate test checks the centre of a rectangle.
class ScreenPopups : public ::testing::Test {
protected:
    ScreenPopups() {
        res.Write("Prefabs/Test/Plain.json",
                  R"({"name":"Plain","components":[{"type":"RectTransform"},{"type":"Popup"}]})");
        // Differs from Plain only by its Animator, so a difference in closing time comes from that
        // component.
        res.Write("Prefabs/Test/Animated.json",
                  R"({"name":"Animated","components":[{"type":"RectTransform"},{"type":"Animator"},{"type":"Popup"}]})");
        test::RegisterAllPanelComponents();
        platform::RegisterFxComponents();
        platform::Canvas* canvas = test::MakeUiScene();
        screen = platform::GameObject::Create("Screen")->AddComponent<BaseScreen>();
        screen->Canvas = platform::Ref<platform::Canvas>(canvas);
    }
    float BackdropAlpha(size_t i) const { return screen->popupBackdrops[i]->GetComponent<platform::Image>()->alpha(); }

    // Declared before app, so the written templates outlive it.
    test::ScopedResources res;
    platform::TestApp app;
    BaseScreen* screen = nullptr;
};

TEST_F(ScreenPopups, ClosingTheCurrentPopupLeavesTheOneBelowBehindItsBackdrop) {
    Popup* opened = nullptr;
    screen->OpenPopup<Popup>("Prefabs/Test/Plain", [&](Popup* p) { opened = p; });
    screen->OpenPopup<Popup>("Prefabs/Test/Plain");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ParentScreen.get(), screen);
    ASSERT_EQ(screen->CurrentPopups.size(), 2u);
    ASSERT_EQ(screen->popupBackdrops.size(), 2u);
    EXPECT_EQ(screen->popupBackdrops[0]->name, "Panel");
    app.RunFor(0.25);
    // The helper BackdropAlpha(0) reads the image; BaseScreen::BackdropAlpha is the value at which
    // the fade in ends.
    EXPECT_NEAR(BackdropAlpha(0), BaseScreen::BackdropAlpha, 1e-4);

    // Both Refs are taken before closing, because the screen drops the entries from its lists.
    // They turn false when the objects are destroyed.
    platform::Ref<platform::GameObject> second = screen->CurrentPopups[1];
    platform::Ref<platform::GameObject> secondBackdrop = screen->popupBackdrops[1];
    screen->CloseCurrentPopup();
    app.RunFor(1.0 / 60.0);
    EXPECT_FALSE(second) << "a popup without animator goes at once";
    EXPECT_TRUE(secondBackdrop) << "its backdrop fades first";
    app.RunFor(0.25);
    EXPECT_FALSE(secondBackdrop);
    ASSERT_EQ(screen->CurrentPopups.size(), 1u);
    EXPECT_TRUE(screen->CurrentPopups[0]);
    EXPECT_NEAR(BackdropAlpha(0), BaseScreen::BackdropAlpha, 1e-4);
}

TEST_F(ScreenPopups, AnAnimatedPopupGoesHalfASecondAfterClose) {
    screen->OpenPopup<Popup>("Prefabs/Test/Animated");
    platform::Ref<platform::GameObject> popup = screen->CurrentPopups[0];
    int closing = 0;
    popup->GetComponent<Popup>()->OnClose.Add([&] { ++closing; });
    screen->CloseCurrentPopup();
    EXPECT_EQ(closing, 1);
    // The two runs bracket the half second: the popup is still there at 0.4 s and gone at 0.55 s.
    app.RunFor(0.4);
    EXPECT_TRUE(popup);
    app.RunFor(0.15);
    EXPECT_FALSE(popup);
}

TEST_F(ScreenPopups, NothingOpenOrNoTemplateDoesNothing) {
    screen->CloseCurrentPopup();
    // Announces the missing template before it is asked for; the log entry is still checked below.
    app.ExpectMissing("Prefabs/Test/Missing");
    screen->OpenPopup<Popup>("Prefabs/Test/Missing");
    EXPECT_TRUE(screen->CurrentPopups.empty());
    EXPECT_TRUE(screen->popupBackdrops.empty());
    EXPECT_TRUE(app.log().Contains("no template"));
}

TEST(UIGeometry, CentreOfAnOffsetRectangle) {
    platform::TestApp app;
    auto* go = platform::GameObject::Create("r");
    auto* rect = go->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({200, 100});
    rect->SetPivot({0, 0});
    go->transform()->SetPosition({10, 20, 0});
    // The pivot is the lower left corner, so the position (10, 20) is that corner and the centre
    // lies half the size away: 10 + 200 / 2 = 110 and 20 + 100 / 2 = 70.
    platform::Vector2 c = UIGeometry::GetRectWorldCenter(rect);
    EXPECT_FLOAT_EQ(c.x, 110);
    EXPECT_FLOAT_EQ(c.y, 70);
}

}  // namespace
}  // namespace Pellora
