// Pointer events: what a tap or a drag reaches, in which order, and what blocks it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

using namespace platform;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {
// Writes every event it receives into a shared journal.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IInitializePotentialDragHandler,
                  IBeginDragHandler, IDragHandler, IEndDragHandler, IPointerEnterHandler, IPointerExitHandler {
    std::vector<std::string>* journal = nullptr;
    void Note(const char* what) { journal->push_back(gameObject()->name + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

class Events : public uitest::UiTest {
protected:
    Recorder* Record(Component* c) {
        auto* r = c->gameObject()->AddComponent<Recorder>();
        r->journal = &journal;
        return r;
    }
    Button* MakeButton(const char* name, Transform* parent, Vector2 pos, int* clicks) {
        auto* img = MakeImage(name, parent, pos, {300, 120});
        auto* b = img->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    std::vector<std::string> journal;
};
}  // namespace

// A group that does not block raycasts lets the tap through to what lies below it.
TEST_F(Events, CanvasGroupWithoutRaycastBlockingPassesTapsThrough) {
    int below = 0, above = 0;
    MakeButton("below", root, {0, 0}, &below);
    auto* overlay = MakeRect("overlay", root, {}, {600, 600});
    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    MakeButton("above", overlay, {0, 0}, &above);
    app.Step(1.0 / 60);

    driver.Click(Screen({0, 0}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    group->SetBlocksRaycasts(false);
    driver.Click(Screen({0, 0}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // Not interactable: the button still blocks but does not fire.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    driver.Click(Screen({0, 0}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

// Nearest first: later siblings over earlier ones, children over parents, higher sorting
// order canvases over lower ones; non-targets and points outside are not hit.
TEST_F(Events, RaycastAllListsNearestFirst) {
    auto* back = MakeImage("back", root, {}, {800, 800});
    MakeImage("child", back->transform(), {}, {400, 400});
    MakeImage("front", root, {100, 0}, {400, 400});
    MakeImage("ghost", root, {}, {900, 900})->SetRaycastTarget(false);
    auto* top = GameObject::Create("TopCanvas")->AddComponent<Canvas>();
    top->SetSortingOrder(5);
    MakeImage("popup", top->transform(), {}, {200, 200});
    app.Step(1.0 / 60);

    auto names = [&](Vector2 p) {
        std::vector<std::string> out;
        for (auto& r : app.System<EventSystem>().RaycastAll(Screen(p))) out.push_back(r.gameObject->name);
        return out;
    };
    EXPECT_EQ(names({0, 0}), (std::vector<std::string>{"popup", "front", "child", "back"}));
    EXPECT_EQ(names({-300, 0}), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(names({0, 1000}).empty());
}

// Past the drag threshold: potential drag, begin, drag moves, end, and no click. A small
// wobble under the threshold is still a tap.
TEST_F(Events, DragPastThresholdIsNotATap) {
    auto* pad = MakeImage("pad", root, {}, {1000, 1000});
    Record(pad);
    app.Step(1.0 / 60);
    Vector2 c = Screen({0, 0});
    int threshold = app.System<EventSystem>().pixelDragThreshold;

    driver.Drag(c, c + Vector2(static_cast<float>(threshold) * 4, 0), 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"pad.enter", "pad.down", "pad.potential", "pad.begin", "pad.drag", "pad.drag",
                                                 "pad.drag", "pad.drag", "pad.up", "pad.end", "pad.exit"}));

    journal.clear();
    driver.Drag(c, c + Vector2(static_cast<float>(threshold) * 0.5f, 0), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"pad.enter", "pad.down", "pad.potential", "pad.up", "pad.click", "pad.exit"}));
}

// A tap on a child without handlers reaches the nearest handling ancestor; a handler can
// pass the event on to another object.
TEST_F(Events, EventsBubbleAndCanBeForwarded) {
    auto* parent = MakeImage("parent", root, {}, {600, 600});
    Record(parent);
    MakeImage("icon", parent->transform(), {}, {100, 100});
    auto* other = MakeImage("other", root, {0, 900}, {100, 100});
    Record(other);
    app.Step(1.0 / 60);

    driver.Click(Screen({0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.enter", "parent.down", "parent.potential", "parent.up", "parent.click",
                                                 "parent.exit"}));

    journal.clear();
    PointerEventData data;
    data.position = Screen({0, 0});
    EXPECT_TRUE(ExecuteEvents::Execute(other->gameObject(), data, ExecuteEvents::pointerClickHandler));
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(MakeRect("loose", parent->transform())->gameObject(), data, ExecuteEvents::pointerDownHandler),
              parent->gameObject());
    EXPECT_EQ(journal, (std::vector<std::string>{"other.click", "parent.down"}));
}
