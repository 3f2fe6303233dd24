// Every panel id has a template that opens, with the children the panel code looks up.
#include <gtest/gtest.h>

#include "game/framework/BaseUI.h"
#include "game/framework/PanelId.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/PlaceholderPanel.h"
#include "platform/core/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Checks chosen table entries against their exact paths, then the values on either side of the
// range. With 59 members counted from 0, 59 is the first value past the end and -1 the last before
// the start; both give an empty path instead of reading outside the table.
TEST(PanelIdPaths, TableEntriesAndOutOfRange) {
    struct Case {
        PanelId id;
        const char* path;
    };
    for (auto c : {Case{PanelId::LevelPlayPanel1, "Prefabs/UI/selectLevel/LevelPlayPanel1"},
                   Case{PanelId::ResultPanel, "Prefabs/UI/Result/ResultPanel"},
                   Case{PanelId::LosePanel1, "Prefabs/UI/result/LosePanel1"},
                   Case{PanelId::SignPanel, "Prefabs/UI/sign/Sign2Panel"},
                   Case{PanelId::SignPanel2, "Prefabs/UI/sign/SignPanel2"},
                   Case{PanelId::LoadingPanel, "Prefabs/UI/LoadingPanel"},
                   Case{PanelId::InfoShowPanel, "Prefabs/UI/common/InfoShowPanel"},
                   Case{PanelId::Sign2Panel, "Prefabs/UI/sign/Sign2Panel"},
                   Case{PanelId::SignRewardPanel, "Prefabs/UI/sign/New/SignRewardPanel"},
                   Case{PanelId::TaskPanel, "Prefabs/UI/task/TaskPanel"}}) {
        SCOPED_TRACE(EnumName(c.id));
        // The comparison is case-sensitive: ResultPanel lies under "Result" but LosePanel1 under
        // "result". SignPanel and Sign2Panel are expected to share one path.
        EXPECT_EQ(BaseUIPanel::GetPrefabPath(c.id), c.path);
    }
    EXPECT_EQ(BaseUIPanel::GetPrefabPath(static_cast<PanelId>(59)), "");
    EXPECT_EQ(BaseUIPanel::GetPrefabPath(static_cast<PanelId>(-1)), "");
    EXPECT_EQ(Members<PanelId>().size(), 59u);
}

class PanelTemplates : public test::PanelTest {};

// The minimal templates stand in for panels not built yet; a folder that builds its panel
// replaces the template, so only the shared shape is checked for those.
TEST_F(PanelTemplates, EveryIdOpensWithBackdropAndContentBox) {
    for (const auto& member : Members<PanelId>()) {
        SCOPED_TRACE(member.name);
        // Taken before opening, so the later check measures what this one panel adds.
        int before = panels->BackStackCount();
        platform::GameObject* go = Open(member.value);
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go->GetComponent<platform::Image>(), nullptr) << "backdrop";
        platform::Transform* bg = go->transform()->Find("bg");
        ASSERT_NE(bg, nullptr);
        EXPECT_TRUE(panels->IsPanelOpen(member.value));
        // Templates without a BaseUIBase component skip these checks. For the rest, a popup adds
        // one entry to the back stack and others add none: from 0, a popup gives 1.
        if (auto* panel = go->GetComponent<BaseUIBase>()) {
            EXPECT_EQ(panel->bg(), bg);
            EXPECT_EQ(panels->BackStackCount(), before + (panel->IsPopup ? 1 : 0));
        }
        // The notice has its own required children, looked up relative to `bg`.
        if (member.value == PanelId::InfoShowPanel) {
            for (const char* path : {"t1/Text", "t2", "t3/Text_skip"}) EXPECT_NE(bg->Find(path), nullptr) << path;
        }
        // Title and close button are demanded of placeholder templates alone, since a finished
        // panel may arrange its children differently.
        if (go->GetComponent<PlaceholderPanel>()) {
            platform::Transform* title = bg->Find("title");
            ASSERT_NE(title, nullptr);
            EXPECT_NE(title->gameObject()->GetComponent<platform::Text>(), nullptr);
            platform::Transform* close = bg->Find("btn_close");
            ASSERT_NE(close, nullptr);
            EXPECT_NE(close->gameObject()->GetComponent<platform::Button>(), nullptr);
        }
        // Removed at once rather than at the end of a frame, so the next id opens without this
        // panel still there.
        platform::DestroyImmediate(go);
    }
    // Back at 0 after the loop, which shows that destroying a popup directly also takes its entry
    // off the back stack.
    EXPECT_EQ(panels->BackStackCount(), 0);
    test::ExpectNoWarnings(app);
}

TEST_F(PanelTemplates, CloseButtonClosesThePanel) {
    platform::GameObject* go = Open(PanelId::BagPanel);
    Run(0.3);
    ASSERT_TRUE(driver.Click(go->transform()->Find("bg/btn_close")->gameObject()));
    // The raw pointer cannot tell whether its object still exists; the Ref turns false once the
    // object is destroyed, which is what the check after the wait relies on.
    platform::Ref<platform::GameObject> ref(go);
    Run(0.3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(panels->BackStackCount(), 0);
}

}  // namespace
}  // namespace Pellora
