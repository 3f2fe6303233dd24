// The panel base: Instance, the back-key entry, the tweened and immediate closes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/framework/BaseUI.h"
#include "game/framework/PlaceholderPanel.h"
#include "PanelTestSupport.h"
#include "platform/core/Objects.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Template.h"
#include "platform/ui/Image.h"

namespace Pellora {
namespace {

// A panel class of the test's own, so its static Instance and event start clean.
class ProbePanel : public BaseUI<ProbePanel> {
public:
    // Counts runs of the close without arguments, the one the back key reaches.
    int closes = 0;
    using BaseUI<ProbePanel>::OnClose;
    // This override hides the base's other OnClose overloads, which the using-declaration above
    // brings back; without it the callback form would not compile here. It forwards to the base so
    // that the real close still runs.
    void OnClose() override {
        ++closes;
        BaseUI<ProbePanel>::OnClose();
    }
};

class BaseUITest : public test::PanelTest {
protected:
    // The template text in Make names the component by this string, so it has to be registered
    // before the first panel is instantiated.
    BaseUITest() { platform::ComponentRegistry::Register<ProbePanel>("ProbePanel"); }
    // The event is static and outlives the fixture, while the handler from Listen captures this
    // fixture. Clearing it keeps a later test from calling into a destroyed object.
    ~BaseUITest() override { ProbePanel::IsClosePanelEnd2().Clear(); }

    // A panel from a template text; `withBg` adds the content box.
    ProbePanel* Make(bool withBg, bool isPopup = true) {
        // The fragment brings its own leading comma, so it can be appended straight after the
        // components array, and nothing at all is appended without a bg.
        std::string bg = withBg ? R"(,"children":[{"name":"bg","components":[{"type":"RectTransform"}]}])" : "";
        // The root image is black at alpha 0x80, about half opaque: this is the backdrop whose
        // fade the close test measures.
        std::string json = std::string(R"({"name":"Probe","components":[{"type":"RectTransform","stretch":true},)") +
                           R"({"type":"Image","color":"#00000080"},{"type":"ProbePanel","IsPopup":)" +
                           (isPopup ? "true" : "false") + "}]" + bg + "}";
        auto tpl = platform::Template::Parse(json, "probe");
        platform::GameObject* go = tpl->Instantiate(canvas->transform());
        return go->GetComponent<ProbePanel>();
    }
    // What the static close event reported, in order; it stays empty unless the test calls Listen.
    std::vector<bool> ends;
    void Listen() {
        ProbePanel::IsClosePanelEnd2().Add([this](bool v) { ends.push_back(v); });
    }
};

// Only the panel Instance names clears it: a second panel going away leaves the first in place.
TEST_F(BaseUITest, InstanceNamesTheFirstUntilItCloses) {
    ProbePanel* first = Make(true);
    ProbePanel* second = Make(true);
    EXPECT_EQ(ProbePanel::Instance(), first);
    EXPECT_EQ(panels->BackStackCount(), 2);
    // Closing the panel that Instance does not name must not clear it, neither at once nor when
    // the object really goes during the next frames.
    second->OnClose2();
    EXPECT_EQ(ProbePanel::Instance(), first);
    Run(0.05);
    EXPECT_EQ(ProbePanel::Instance(), first);
    EXPECT_EQ(panels->BackStackCount(), 1);
    first->OnClose2();
    // No frame has run since the close: Instance is cleared inside OnClose2 and does not wait for
    // the destruction.
    EXPECT_EQ(ProbePanel::Instance(), nullptr);
}

// A panel closed in the frame another of its class opens is destroyed only at the end of the
// frame, or after its close tween: whichever way it closed, its going must leave the new panel as
// Instance, with the new panel's back-key entry and the old one's close report.
TEST_F(BaseUITest, APanelOpenedAsAnotherClosesStaysInstance) {
    // One way of closing, with what it should report: seen through the callback, ends through the
    // static event.
    struct Case {
        const char* name;
        std::function<void(ProbePanel&, std::vector<bool>& seen)> close;
        std::vector<bool> seen, ends;
    };
    // The two reports exclude each other. The callback form yields false then true and no event,
    // the plain forms yield one event, and the delayed form yields neither.
    const Case cases[] = {
        {"immediate", [](ProbePanel& p, std::vector<bool>&) { p.OnClose2(); }, {}, {true}},
        {"tweened", [](ProbePanel& p, std::vector<bool>&) { p.OnClose(); }, {}, {true}},
        {"with callback",
         [](ProbePanel& p, std::vector<bool>& seen) { p.OnClose([&seen](bool gone) { seen.push_back(gone); }); },
         {false, true}, {}},
        {"delayed", [](ProbePanel& p, std::vector<bool>&) { p.DelayClose(0.1f, 0.05f); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        ProbePanel* first = Make(true);
        Listen();
        // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
        platform::Ref<platform::GameObject> firstGo(first->gameObject());
        std::vector<bool> seen;
        c.close(*first, seen);
        // No frame runs between the close and this line, so both panels exist at the same time.
        ProbePanel* second = Make(true);
        EXPECT_EQ(ProbePanel::Instance(), second);
        // Long enough for the slowest case, the delayed close, whose two times add up to 0.15 s.
        Run(0.5);
        EXPECT_FALSE(firstGo);
        ASSERT_EQ(ProbePanel::Instance(), second);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(panels->BackStackCount(), 1);
        // The count alone would also be 1 if the wrong entry had been removed, so the remaining
        // one is checked by its id.
        EXPECT_TRUE(panels->HasOnBack(second->BackEntryId()));
        driver.Back();
        EXPECT_EQ(second->closes, 1);
        Run(0.5);
        EXPECT_EQ(ProbePanel::Instance(), nullptr);
        EXPECT_EQ(panels->BackStackCount(), 0);
        // Each round calls Listen again. With the old handler left in, the next close would be
        // recorded twice, as {true, true}.
        ProbePanel::IsClosePanelEnd2().Clear();
    }
}

// With IsPopup false the panel registers no back entry, so the back key passes it by.
TEST_F(BaseUITest, NonPopupTemplateLeavesTheStackAsItWas) {
    ProbePanel* panel = Make(true, false);
    EXPECT_EQ(panels->BackStackCount(), 0);
    EXPECT_FALSE(panel->HasBackHandler());
    driver.Back();
    EXPECT_EQ(panel->closes, 0);
}

TEST_F(BaseUITest, CloseShrinksOnlyBgAndFadesTheBackdrop) {
    ProbePanel* panel = Make(true);
    Listen();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    platform::Transform* bg = panel->bg();
    panel->OnClose();
    EXPECT_EQ(panels->BackStackCount(), 0) << "off the stack as soon as closing starts";
    // In-back first swells a little, then shrinks.
    Run(0.05);
    EXPECT_GT(bg->localScale().x, 1.0f);
    Run(0.1);
    ASSERT_TRUE(go);
    EXPECT_LT(bg->localScale().x, 0.9f);
    // The root keeps its size because only bg is scaled; the backdrop fades from about 0.5 to
    // under 0.1 instead.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    EXPECT_LT(go->GetComponent<platform::Image>()->alpha(), 0.1f);
    EXPECT_EQ(ProbePanel::Instance(), panel) << "still the Instance while closing";
    Run(0.1);
    EXPECT_FALSE(go);
    EXPECT_EQ(ProbePanel::Instance(), nullptr);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

// With no bg child to scale, the tween falls back to the panel's own transform.
TEST_F(BaseUITest, CloseWithoutBgShrinksTheWholePanel) {
    ProbePanel* panel = Make(false);
    platform::Ref<platform::GameObject> go(panel->gameObject());
    panel->OnClose();
    Run(0.15);
    ASSERT_TRUE(go);
    EXPECT_LT(go->transform()->localScale().x, 0.9f);
    Run(0.1);
    EXPECT_FALSE(go);
}

TEST_F(BaseUITest, CloseWithCallbackReportsFalseThenTrueAndRaisesNoEvent) {
    ProbePanel* panel = Make(true);
    Listen();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    std::vector<bool> seen;
    panel->OnClose([&](bool gone) { seen.push_back(gone); });
    // The first report, false, comes from inside OnClose before any frame has run; true follows
    // only when the tween is over.
    EXPECT_EQ(seen, std::vector<bool>{false});
    Run(0.25);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(go);
    EXPECT_TRUE(ends.empty());
}

TEST_F(BaseUITest, ImmediateCloseRaisesTheEvent) {
    ProbePanel* panel = Make(true);
    Listen();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    panel->OnClose2();
    // The event is raised within the call, while the object itself lasts until the next frame has
    // run.
    EXPECT_EQ(ends, std::vector<bool>{true});
    Run(1.0 / 60.0);
    EXPECT_FALSE(go);
}

TEST_F(BaseUITest, DestroyedWhileClosingNeverCompletes) {
    ProbePanel* panel = Make(false);
    Listen();
    panel->OnClose();
    Run(0.1);
    // The tween is cut off at 0.1 s, before its end. The 0.3 s that follow would have let it
    // finish, so an empty list shows that destruction cancels the completion, while Instance is
    // still cleared.
    platform::DestroyImmediate(panel->gameObject());
    Run(0.3);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(ProbePanel::Instance(), nullptr);
}

TEST_F(BaseUITest, DelayCloseShrinksToATenthAndLeavesStackAndEventAlone) {
    ProbePanel* panel = Make(false);
    Listen();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    // The two times add up to 0.5 s. At 0.15 s the panel is still full size and on the back stack,
    // and at 0.55 s it is gone.
    panel->DelayClose(0.3f, 0.2f);
    Run(0.15);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    EXPECT_EQ(panels->BackStackCount(), 1);
    Run(0.4);
    EXPECT_FALSE(go);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(panels->BackStackCount(), 0) << "a destroyed panel takes its entry along";
}

}  // namespace
}  // namespace Pellora
