// A panel's delayed calls, tweens, button listeners and service callbacks belong to it: once it
// is destroyed none of them runs, so no callback has to ask whether its panel still exists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/base/KestUtils.h"
#include "game/framework/BaseUI.h"
#include "game/framework/PanelWidgets.h"
#include "PanelTestSupport.h"
#include "platform/core/Objects.h"
#include "platform/core/Owned.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Template.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
namespace {

class TimedPanel : public BaseUI<TimedPanel> {
public:
    // Everything a panel starts that may outlive it; `elsewhere` stands outside the panel. Each
    // callback reads the panel, as a real one would (a run on a freed panel is what asan sees).
    void StartAll(platform::Transform* elsewhere, std::function<void()>& serviceCallback,
                  std::vector<std::string>& ran) {
        auto note = [this, &ran](const char* what) { ran.push_back(name() + ":" + what); };
        After(0.5f, [note] { note("after"); });
        Every(0.3f, [note] { note("every"); }, 1);
        KestUtils::Instance()->DoBeforeTime(this, "timedPanel", 0.5f, [note](int, int) { note("tagged"); });
        platform::DOMoveX(elsewhere, 10, 0.5f).SetOwner(this).OnComplete([note] { note("tween"); });
        PanelWidgets::OnTap(elsewhere, this, [note] { note("tap"); });
        serviceCallback = platform::Owned(this, [note] { note("service"); });
    }
};

class OwnedTime : public test::PanelTest {
protected:
    OwnedTime() { platform::ComponentRegistry::Register<TimedPanel>("TimedPanel"); }

    TimedPanel* Make() {
        auto tpl = platform::Template::Parse(
            R"({"name":"Timed","components":[{"type":"RectTransform","stretch":true},{"type":"TimedPanel"}],)"
            R"("children":[{"name":"bg","components":[{"type":"RectTransform"}]}]})",
            "timed");
        return tpl->Instantiate(canvas->transform())->GetComponent<TimedPanel>();
    }
    platform::Transform* MakeButton() {
        auto* go = platform::GameObject::Create("elsewhere");
        go->transform()->SetParent(canvas->transform(), false);
        go->AddComponent<platform::RectTransform>();
        go->AddComponent<platform::Button>();
        return go->transform();
    }
};

TEST_F(OwnedTime, NothingOfADestroyedPanelRuns) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "open");
        TimedPanel* panel = Make();
        platform::Transform* elsewhere = MakeButton();
        std::function<void()> serviceCallback;
        std::vector<std::string> ran;
        panel->StartAll(elsewhere, serviceCallback, ran);
        platform::Ref<TimedPanel> held(panel);
        if (destroy) {
            panel->OnClose2();
            Run(0.05);
            ASSERT_FALSE(held);
        }
        Run(1.0);
        elsewhere->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
        serviceCallback();
        if (destroy) {
            EXPECT_TRUE(ran.empty()) << ran.front();
            EXPECT_FALSE(KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("timedPanel"));
        } else {
            EXPECT_EQ(ran, (std::vector<std::string>{"Timed:every", "Timed:after", "Timed:tagged", "Timed:tween",
                                                     "Timed:tap", "Timed:service"}));
            panel->OnClose2();
            Run(0.05);
        }
        platform::DestroyImmediate(elsewhere->gameObject());
    }
}

}  // namespace
}  // namespace Pellora
