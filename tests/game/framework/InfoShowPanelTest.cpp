// The info panel: the text of each notice, its own timed close, the skip tap, and the back key
// that cannot dismiss it.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "game/base/KestUtils.h"
#include "game/data/PreData.h"
#include "game/framework/InfoShowPanel.h"
#include "platform/core/Format.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

class InfoPanel : public test::PanelTest {
protected:
    // Opens another panel on each call, even while an earlier one is still up; the stacking test
    // depends on that.
    InfoShowPanel* OpenInfo() { return Open(PanelId::InfoShowPanel)->GetComponent<InfoShowPanel>(); }
    static std::string TextOf(InfoShowPanel* p, const char* path) {
        return p->transform()->Find(path)->gameObject()->GetComponent<platform::Text>()->text();
    }
    static bool Shown(InfoShowPanel* p, const char* group) {
        return p->transform()->Find(std::string("bg/") + group)->gameObject()->activeSelf();
    }
};

TEST_F(InfoPanel, EachKindShowsItsText) {
    struct Case {
        InfoKind kind;
        int textId;
        // When set, it is the expected text and textId is not looked up, as for Copy with its id
        // of 0.
        const char* literal;
    };
    for (auto c : {Case{InfoKind::AdFail, 10054, nullptr}, Case{InfoKind::NoLottery, 20050, nullptr},
                   Case{InfoKind::NoHammer, 10159, nullptr}, Case{InfoKind::NoGold, 20138, nullptr},
                   Case{InfoKind::InstanceZonesNoLife, 20138, nullptr}, Case{InfoKind::Copy, 0, "复制成功"}}) {
        SCOPED_TRACE(EnumName(c.kind));
        InfoShowPanel* panel = OpenInfo();
        // With false as the second argument the panel has no timed close, so its labels can be
        // read at leisure. Panels from earlier rounds stay open underneath.
        panel->ShowText(c.kind, false, 0);
        std::string want = c.literal ? c.literal : PreData::Instance()->GetText(c.textId);
        // Without this, a text id missing from the table could match a blank label and pass.
        EXPECT_FALSE(want.empty());
        EXPECT_EQ(TextOf(panel, "bg/t1/Text"), want);
        EXPECT_EQ(panel->CurrentText(), panel->transform()->Find("bg/t1/Text")->gameObject()->GetComponent<platform::Text>());
        EXPECT_TRUE(Shown(panel, "t1"));
        EXPECT_FALSE(Shown(panel, "t2"));
        EXPECT_FALSE(Shown(panel, "t3"));
    }
}

TEST_F(InfoPanel, ClosesItselfAfterItsSecondsAndIgnoresTheBackKeyUntilThen) {
    InfoShowPanel* panel = OpenInfo();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    panel->ShowText(InfoKind::NoGold, true, 2.3f);
    // The timed close runs as a KestUtils delay under the tag "infoShow", which is how it can be
    // seen from outside.
    EXPECT_TRUE(KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("infoShow"));
    driver.Back();
    Run(1.0);
    EXPECT_TRUE(go) << "the back key cannot dismiss a notice";
    EXPECT_FALSE(panel->CanClose());
    // 1.0 + 1.25 = 2.25 s, just short of the 2.3 s asked for.
    Run(1.25);
    EXPECT_TRUE(go);
    Run(0.1);  // 2.3 s: the close starts
    EXPECT_TRUE(panel->CanClose());
    // 2.6 s in all. The panel outlives its time by a short closing phase, in which CanClose is
    // already true, and only then is the object destroyed and the instance cleared.
    Run(0.25);
    EXPECT_FALSE(go);
    EXPECT_EQ(InfoShowPanel::Instance(), nullptr);
}

TEST_F(InfoPanel, NullShowsNothingAndStillCloses) {
    InfoShowPanel* panel = OpenInfo();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    panel->ShowText(InfoKind::Null, true, 1.0f);
    EXPECT_FALSE(Shown(panel, "t1"));
    EXPECT_FALSE(Shown(panel, "t2"));
    EXPECT_EQ(panel->CurrentText(), nullptr);
    // 1.0 s of display plus 0.3 s for the closing phase. A notice with no text must still run its
    // timer, or an invisible panel would stay open.
    Run(1.3);
    EXPECT_FALSE(go);
}

TEST_F(InfoPanel, SkipTapRunsTheActionAndClosesAtOnce) {
    InfoShowPanel* panel = OpenInfo();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    int skipped = 0;
    panel->ShowText(InfoKind::Skip, false, 0, [&] { ++skipped; });
    EXPECT_TRUE(Shown(panel, "t3"));
    EXPECT_EQ(TextOf(panel, "bg/t3/Text_skip"), PreData::Instance()->GetText(10045));
    // Panels pop in by default; the wait lets that finish before the tap.
    Run(0.3);
    driver.Click(platform::Vector2(540, 300));
    EXPECT_EQ(skipped, 1);
    EXPECT_FALSE(go);
}

TEST_F(InfoPanel, TapsOnOtherNoticesDoNothingAndSkipWithoutActionOnlyCloses) {
    InfoShowPanel* line = OpenInfo();
    platform::Ref<platform::GameObject> lineGo(line->gameObject());
    line->ShowText(InfoKind::AdFail, false, 0);
    Run(0.3);
    // The same point as in the skip test, so it is the kind of notice that makes this tap do
    // nothing, not where it lands.
    driver.Click(platform::Vector2(540, 300));
    EXPECT_TRUE(lineGo);

    InfoShowPanel* skip = OpenInfo();
    platform::Ref<platform::GameObject> skipGo(skip->gameObject());
    skip->ShowText(InfoKind::Skip, false, 0);
    Run(0.3);
    driver.Click(platform::Vector2(540, 300));
    EXPECT_FALSE(skipGo);
    // The tap closes the skip panel on top and does not reach through to the older notice.
    EXPECT_TRUE(lineGo);
}

TEST_F(InfoPanel, TwoNoticesStackWithTheirOwnTimers) {
    InfoShowPanel* first = OpenInfo();
    platform::Ref<platform::GameObject> a(first->gameObject());
    first->ShowText(InfoKind::AdFail, true, 1.0f);
    Run(0.5);
    InfoShowPanel* second = OpenInfo();
    platform::Ref<platform::GameObject> b(second->gameObject());
    second->ShowText(InfoKind::NoGold, true, 1.0f);
    // Instance keeps naming the panel opened first, so code that needs the newest one has to hold
    // its own pointer.
    EXPECT_EQ(InfoShowPanel::Instance(), first);
    // Now 1.3 s after the first notice and 0.8 s after the second. One shared timer would close
    // both together or restart the first.
    Run(0.8);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    Run(0.5);
    EXPECT_FALSE(b);
}

}  // namespace
}  // namespace Pellora
