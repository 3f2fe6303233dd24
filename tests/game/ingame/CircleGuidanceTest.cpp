// The tutorial spotlight: the hole shrinks onto its target and the dark layer takes every
// click outside it.
#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/PanelTestSupport.h"
#include "game/ingame/CircleGuidance.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
namespace {

// Every test shares one target button and one spotlight layer on a 540x960 screen; the tests
// differ only in what they pass to Init.
class Spotlight : public test::PanelTest {
protected:
    Spotlight() : PanelTest(test::ScreenOf(540, 960)) {
        platform::GameObject* go = platform::GameObject::Create("Target");
        go->transform()->SetParent(canvas->transform(), false);
        auto* rt = go->AddComponent<platform::RectTransform>();
        rt->SetSizeDelta({300, 200});
        rt->SetAnchoredPosition({200, -300});
        target = go->AddComponent<platform::Image>();
        // Counts the presses that actually reach the button, which is how the click tests tell a
        // passed click from a swallowed one.
        go->AddComponent<platform::Button>()->onClick.AddListener([this] { ++presses; });

        // Parented to the same canvas after the target, so the layer is the later sibling.
        platform::GameObject* layer = platform::GameObject::Create("Spotlight");
        layer->transform()->SetParent(canvas->transform(), false);
        layer->AddComponent<platform::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        spot = layer->AddComponent<CircleGuidance>();
        spot->SetColor({0, 0, 0, 0.7f});
        Run(0.05);
    }
    platform::Vector2 TargetCentre() { return driver.ScreenPoint(target->gameObject()); }
    // Presses at the target's centre and at a point well outside it.
    std::pair<int, int> ClickInsideAndOutside() {
        int before = presses;
        driver.Click(TargetCentre());
        Run(0.05);
        int inside = presses - before;
        // The counter is never reset, so the baseline is taken again to keep the second click's
        // presses apart from the first's.
        before = presses;
        driver.Click(TargetCentre() + platform::Vector2{0, 250});
        Run(0.05);
        return {inside, presses - before};
    }

    platform::Image* target = nullptr;
    CircleGuidance* spot = nullptr;
    int presses = 0;
};

TEST_F(Spotlight, TheHoleShrinksOntoHalfTheTargetsDiagonal) {
    spot->Init(target, true);
    // The circle through the corners of the 300x200 target: hypot(300, 200) is about 360.6, so the
    // radius is about 180.3.
    float half = 0.5f * std::hypot(300.0f, 200.0f);
    EXPECT_NEAR(spot->targetRadius(), half, 0.5f);
    // Read before any frame runs, so this is the starting radius, 50 above the final one: about
    // 230.3.
    EXPECT_NEAR(spot->slider(), half + 50, 0.5f);
    EXPECT_NEAR(spot->center().x, 200, 0.5f);
    EXPECT_NEAR(spot->center().y, -300, 0.5f);
    // Short enough to catch the hole mid-shrink: the radius must have left its start without
    // having reached the target's.
    Run(0.15);
    float mid = spot->slider();
    EXPECT_LT(mid, half + 50);
    EXPECT_GT(mid, half);
    Run(2);
    EXPECT_NEAR(spot->slider(), half, 0.05f);
}

TEST_F(Spotlight, ClicksPassOnlyThroughTheHoleAndOnlyWithPassThrough) {
    struct Case { const char* name; bool withTarget; bool passThrough; int inside; };
    // The first case keeps passThrough on, so only the missing target can account for the blocked
    // click. All three reuse one layer, so each Init must replace the previous case's state.
    for (auto c : {Case{"no target", false, true, 0}, Case{"blocked", true, false, 0}, Case{"pass-through", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        spot->Init(c.withTarget ? target : nullptr, c.passThrough);
        // Gives the hole time to shrink before the clicks.
        Run(0.5);
        auto [inside, outside] = ClickInsideAndOutside();
        EXPECT_EQ(inside, c.inside);
        EXPECT_EQ(outside, 0) << "the dark layer swallows clicks outside the hole";
    }
}

TEST_F(Spotlight, WithoutATargetThereIsNoHole) {
    spot->Init(nullptr, true);
    EXPECT_EQ(spot->slider(), 0);
}

}  // namespace
}  // namespace Pellora
