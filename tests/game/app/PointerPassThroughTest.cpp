// Pointer pass-through: what an element with PassMouseEvent hands on to the home shell under
// it, and the generic forward the tutorial overlay uses toward the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/FrameworkPeripheryComponents.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/PassMouseEvent.h"
#include "game/framework/SubmitHandler.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/NodeLookup.h"

namespace Pellora {
namespace {

// Writes down every event kind its object receives.
class EventLog : public platform::Component,
                 public ISubmitHandler,
                 public platform::IPointerClickHandler,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IEndDragHandler {
public:
    // Kept in order of arrival. The tests compare the whole list, so a missing, repeated or
    // misplaced event fails them.
    std::vector<std::string> kinds;
    void OnSubmit(platform::BaseEventData&) override { kinds.push_back("submit"); }
    void OnPointerClick(platform::PointerEventData&) override { kinds.push_back("click"); }
    void OnPointerDown(platform::PointerEventData&) override { kinds.push_back("down"); }
    void OnPointerUp(platform::PointerEventData&) override { kinds.push_back("up"); }
    void OnBeginDrag(platform::PointerEventData&) override { kinds.push_back("begin"); }
    void OnDrag(platform::PointerEventData&) override {
        // A run of drag events is written once, so the expected list does not depend on how many
        // moves a drag is split into: begin, drag, drag, drag, end becomes begin, drag, end. Only
        // the last entry is looked at, so a drag after some other event is written again.
        if (kinds.empty() || kinds.back() != "drag") kinds.push_back("drag");
    }
    void OnEndDrag(platform::PointerEventData&) override { kinds.push_back("end"); }
};

// The tutorial overlay's way of passing presses on: to the first object under the pointer that
// carries an EventLog named "detector", whatever lies between.
class ForwardingOverlay : public platform::Component, public platform::IPointerDownHandler {
public:
    // What the latest press was forwarded to; null until the first press.
    platform::GameObject* reached = nullptr;
    void OnPointerDown(platform::PointerEventData& e) override {
        // Both conditions count: the fixture's shell carries an EventLog too, and only its name
        // keeps it from being chosen.
        reached = PassMouseEvent::Forward(
            e, platform::ExecuteEvents::pointerDownHandler,
            [](platform::GameObject* go) { return go->name == "detector" && go->GetComponent<EventLog>(); });
    }
};

// No position is set, so boxes under one parent overlap, and one made later lies over the earlier
// ones. The order of the Box calls is therefore the stacking order the tests rely on.
platform::GameObject* Box(const char* name, platform::Transform* parent, platform::Vector2 size) {
    auto* go = platform::GameObject::Create(name, parent);
    go->layer = 5;
    go->AddComponent<platform::RectTransform>()->SetSizeDelta(size);
    go->AddComponent<platform::Image>();
    return go;
}

class PointerPassThrough : public test::PanelTest {
protected:
    // A member rather than a local, so it is in place before the constructor body adds the shell's
    // component and stays for the whole test.
    platform::OptionalLookup bareShell;  // the home shell stands without its template
    PointerPassThrough() {
        RegisterFrameworkPeripheryComponents();
        // Made before the element so that it lies underneath, and much larger, so that it also
        // shows around the element.
        shell = Box("shell", canvas->transform(), {1500, 2700});
        shell->AddComponent<NewSelectLevelPanel>();
        shellLog = shell->AddComponent<EventLog>();
        element = Box("element", canvas->transform(), {400, 200});
        element->AddComponent<PassMouseEvent>();
        button = element->AddComponent<platform::Button>();
        button->onClick.AddListener([this] { ++buttonTaps; });
        // One frame runs with the new objects before a test sends its first pointer event.
        app.Step(1.0 / 60);
    }
    platform::GameObject* shell = nullptr;
    platform::GameObject* element = nullptr;
    EventLog* shellLog = nullptr;
    platform::Button* button = nullptr;
    int buttonTaps = 0;
};

TEST_F(PointerPassThrough, TapReachesTheShellAsSubmitThenClickAndTheButtonStillWorks) {
    ASSERT_TRUE(driver.Click(element));
    EXPECT_EQ(buttonTaps, 1);
    // The shell receives the press and the release as they happen, then the tap as a submit
    // followed by a click, each exactly once.
    EXPECT_EQ(shellLog->kinds, (std::vector<std::string>{"down", "up", "submit", "click"}));
}

// The release lies over the bare shell: it still gets the end of the drag.
TEST_F(PointerPassThrough, DragFromTheElementPagesTheShell) {
    platform::Vector2 from = driver.ScreenPoint(element);
    // Counted from its middle, the element reaches 200 units to each side, so with one unit to a
    // screen point a move of 300 ends 100 past its left edge.
    driver.Drag(from, from + platform::Vector2(-300, 0), 6);
    // The release comes before the end of the drag, and neither submit nor click appears.
    EXPECT_EQ(shellLog->kinds, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    EXPECT_EQ(buttonTaps, 0) << "a drag is no tap";
}

TEST_F(PointerPassThrough, WithoutAShellUnderThePointerOnlyTheElementReacts) {
    // Only the component goes; the shell object and its EventLog stay under the pointer. The empty
    // log thus shows that events are passed on for the sake of NewSelectLevelPanel, not to
    // whatever object could handle them.
    platform::DestroyImmediate(shell->GetComponent<NewSelectLevelPanel>());
    ASSERT_TRUE(driver.Click(element));
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_TRUE(shellLog->kinds.empty());
}

TEST_F(PointerPassThrough, AShellThatPassesEventsOnDoesNotBounceThemBack) {
    // Now both objects pass events on. A bounce would show as repeated entries in the log or a
    // second button tap, so the expectations equal those of the plain tap.
    shell->AddComponent<PassMouseEvent>();
    ASSERT_TRUE(driver.Click(element));
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(shellLog->kinds, (std::vector<std::string>{"down", "up", "submit", "click"}));
}

TEST_F(PointerPassThrough, OverlayForwardReachesTheFirstDetectorThroughOtherUi) {
    // This also destroys the button, so neither pointer may be used in the rest of this test.
    platform::DestroyImmediate(element);
    auto* detector = Box("detector", canvas->transform(), {1500, 2700});
    auto* detectorLog = detector->AddComponent<EventLog>();
    // Lies over the detector and has no EventLog, so the forward has to look past it.
    Box("between", canvas->transform(), {1000, 1000});
    auto* overlay = Box("overlay", canvas->transform(), {1500, 2700})->AddComponent<ForwardingOverlay>();
    app.Step(1.0 / 60);
    // Clicks a point instead of an object, because detector, between and overlay are stacked there
    // and the topmost one, the overlay, should take the press.
    driver.Click(platform::Vector2(540, 960));
    EXPECT_EQ(overlay->reached, detector);
    // The click also releases, but the overlay handles only the press, so nothing else is
    // forwarded.
    EXPECT_EQ(detectorLog->kinds, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(shellLog->kinds.empty()) << "only the detector is asked";
}

}  // namespace
}  // namespace Pellora
