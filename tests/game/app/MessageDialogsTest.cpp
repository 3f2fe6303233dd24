// The floating message lines and their pool, the update prompt and the rating request.
#include <gtest/gtest.h>

#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/FrameworkPeripheryComponents.h"
#include "game/framework/MsgPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/map/RatePanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/NewUpdatePanel.h"
#include "platform/core/Application.h"
#include "platform/device/Device.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/core/NodeLookup.h"

namespace Pellora {
namespace {

// Drives the message lines, the update prompt and the rating request through clicks and stepped
// time, and checks what they show, store and open. Each group has a fixture built on Dialogs,
// which keeps store links from really opening and resets the device afterwards. Panels close some
// time after the click, so the tests hold them through a Ref, which turns false once the object is
// gone, and call Run before looking. Expected words come from the game's text table by id.
std::string TextAt(platform::GameObject* root, const char* path) {
    platform::Transform* t = root->transform()->Find(path);
    // A wrong path yields a readable mismatch in the test output instead of a null access.
    return t ? t->gameObject()->GetComponent<platform::Text>()->text() : "<missing>";
}
std::string GameText(int id) { return PreData::Instance()->GetText(id); }

class Dialogs : public test::PanelTest {
protected:
    Dialogs() {
        RegisterFrameworkPeripheryComponents();
        platform::Device::SetOpenUrlDryRun(true);
    }
    // The device state is static and would outlive the test. The close button test expects an
    // empty last URL, which holds only if an earlier test's store link was cleared.
    ~Dialogs() override { platform::Device::ResetForTests(); }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
};

// ---------------------------------------------------------------- message lines

class Messages : public Dialogs {
protected:
    MsgPanel* OpenMessages() {
        platform::GameObject* go = Open(PanelId::MsgPanel, false, false, 0);
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<MsgPanel>() : nullptr;
    }
    // The lines on screen, in drawing order.
    std::vector<platform::Transform*> Shown(MsgPanel* panel) {
        // Lines are siblings of the template, so the active check drops both the template and the
        // idle pooled lines. The pointers are good only while the panel lives.
        std::vector<platform::Transform*> out;
        platform::Transform* parent = panel->TemplateLine()->parent();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) out.push_back(parent->GetChild(i));
        return out;
    }
    static float Alpha(platform::Transform* line) { return line->gameObject()->GetComponent<platform::CanvasGroup>()->alpha(); }
};

TEST_F(Messages, AMessageFadesInRisesAndIsGoneAfterOnePointTwoSeconds) {
    MsgPanel* panel = OpenMessages();
    ASSERT_EQ(MsgPanel::Instance(), panel);
    EXPECT_EQ(panel->FreeLineCount(), MsgPanel::PoolSize);
    EXPECT_FALSE(panel->TemplateLine()->gameObject()->activeSelf()) << "the template line is never shown";
    // The panel destroys itself at the end, so its raw pointer can't be asked then; the Ref can.
    platform::Ref<platform::GameObject> go(panel->gameObject());
    float startY = panel->TemplateLine()->localPosition().y;

    panel->SetText(GameText(10114), 0, {});
    auto shown = Shown(panel);
    ASSERT_EQ(shown.size(), 1u);
    platform::Transform* line = shown[0];
    EXPECT_EQ(line->gameObject()->GetComponentInChildren<platform::Text>()->text(), GameText(10114));
    // Nothing has run since SetText, so this is the very start of the fade.
    EXPECT_FLOAT_EQ(Alpha(line), 0);
    Run(0.31);
    EXPECT_FLOAT_EQ(Alpha(line), 1);
    Run(0.2);
    EXPECT_NEAR(line->localPosition().y, startY + MsgPanel::RiseUnits, 0.01f);
    Run(0.62);  // 1.13 s
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_GT(Alpha(line), 0);
    Run(0.1);  // 1.23 s
    EXPECT_FALSE(go) << "the last line back closes the panel";
    EXPECT_EQ(MsgPanel::Instance(), nullptr);
}

TEST_F(Messages, TwoQuickMessagesAreSeparateLinesTheLaterOnTop) {
    MsgPanel* panel = OpenMessages();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    panel->SetText("first", 0, {});
    Run(0.2);
    panel->SetText("second", 0, {});
    auto shown = Shown(panel);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->gameObject()->GetComponentInChildren<platform::Text>()->text(), "second") << "drawn last";
    EXPECT_FLOAT_EQ(shown[1]->localPosition().y, panel->TemplateLine()->localPosition().y) << "from the same place";
    // The first line is now 1.3 s old, past its 1.2 s, and the second only 1.1 s. The 0.2 s
    // further down brings the second to 1.3 s, and the panel goes with it.
    Run(1.1);  // the first is back
    EXPECT_TRUE(go);
    EXPECT_EQ(Shown(panel).size(), 1u);
    Run(0.2);
    EXPECT_FALSE(go);
}

TEST_F(Messages, AnOffsetStartStillRisesTheFullWay) {
    MsgPanel* panel = OpenMessages();
    platform::Vector3 base = panel->TemplateLine()->localPosition();
    panel->SetText("lower", 0, {0, -250, 0});
    platform::Transform* line = Shown(panel)[0];
    EXPECT_FLOAT_EQ(line->localPosition().y, -250);
    Run(0.55);
    // The rise is a distance and not a fixed height: from -250 the line climbs 250 and ends at 0.
    EXPECT_NEAR(line->localPosition().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(line->localPosition().x, base.x);
}

TEST_F(Messages, AStayingLineKeepsThePanelOpenAndAnEmptyTextKeepsTheOldOne) {
    MsgPanel* panel = OpenMessages();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    // The second argument decides whether a line stays: 1 keeps it up, 0 lets it rise and fade.
    panel->SetText("stays", 1, {});
    panel->SetText("moves", 0, {});
    // Longer than the 1.2 s of a moving line, so "moves" is back in the pool while "stays" is
    // still out and holds the panel open.
    Run(1.5);
    EXPECT_TRUE(go);
    auto shown = Shown(panel);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(Alpha(shown[0]), 1);
    // The next line off the stack is the one "moves" used; an empty text leaves its words.
    panel->SetText("", 0, {});
    EXPECT_EQ(Shown(panel).back()->gameObject()->GetComponentInChildren<platform::Text>()->text(), "moves");
}

TEST_F(Messages, TwentyMessagesInARowAllShowAndThePoolComesBackWhole) {
    MsgPanel* panel = OpenMessages();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    // No time passes between the calls, so all twenty lines end together: none is free at 1.1 s,
    // and by 1.3 s all are back and the panel has closed.
    for (int i = 0; i < 20; ++i) panel->SetText("message " + std::to_string(i), 0, {});
    EXPECT_EQ(Shown(panel).size(), 20u);
    EXPECT_EQ(panel->LineCount(), 20);
    // LineCount covers the lines in use as well as the idle ones, so 20 lines with 0 free means
    // each message got its own.
    EXPECT_EQ(panel->FreeLineCount(), 0);
    Run(1.1);
    EXPECT_TRUE(go);
    EXPECT_EQ(panel->FreeLineCount(), 0);
    Run(0.2);
    EXPECT_FALSE(go);
}

TEST_F(Messages, DisablingDropsThePoolAndStopsTheLastMessageWithoutBreakingLaterOnes) {
    MsgPanel* panel = OpenMessages();
    platform::Ref<platform::GameObject> go(panel->gameObject());
    panel->SetText("cut short", 0, {});
    Run(0.4);
    // Fetched before the disabling, as this line's animation is cut at 0.4 s and nothing hands it
    // back later.
    platform::Transform* stopped = Shown(panel)[0];
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(panel->FreeLineCount(), 0);
    EXPECT_FALSE(panel->CurrentSequence().IsActive());
    panel->gameObject()->SetActive(true);
    panel->SetText("after", 0, {});  // the stack is empty: a new line, no crash
    // Disabling empties only the stack of free lines; the old line objects still exist and still
    // count, so the new one makes PoolSize + 1.
    EXPECT_EQ(panel->LineCount(), MsgPanel::PoolSize + 1);
    Run(2.0);
    EXPECT_TRUE(go) << "the stopped line never returns, so the panel stays";
    EXPECT_TRUE(stopped->gameObject()->activeSelf());
    // Only "after" came back. One free line out of PoolSize + 1 is not the full set, which is why
    // the panel doesn't close.
    EXPECT_EQ(panel->FreeLineCount(), 1);
}

// ---------------------------------------------------------------- update prompt

TEST_F(Dialogs, UpdatePromptTextsAndItsUpdateButtonOpensTheStorePage) {
    platform::GameObject* go = Open(PanelId::NewUpdatePanel);
    Run(0.3);
    EXPECT_EQ(TextAt(go, "bg/title/Text"), GameText(10187));
    EXPECT_EQ(TextAt(go, "bg/Text"), GameText(10185));
    EXPECT_EQ(TextAt(go, "bg/btn_update/Text"), GameText(10187));
    int before = pd()->UpdateVersionClickCount();
    platform::Ref<platform::GameObject> ref(go);
    ASSERT_TRUE(driver.Click(go->transform()->Find("bg/btn_update")->gameObject()));
    EXPECT_EQ(platform::Device::lastOpenedURL(),
              "https://play.google.com/store/apps/details?id=" + platform::Application::identifier());
    // The click is counted at once, while the panel itself needs the next 0.3 s to go.
    EXPECT_EQ(pd()->UpdateVersionClickCount(), before + 1);
    Run(0.3);
    EXPECT_FALSE(ref);
    // The closed prompt must also leave the back stack, or the back key would still be aimed at
    // it.
    EXPECT_EQ(panels->BackStackCount(), 0);
}

TEST_F(Dialogs, UpdatePromptCloseButtonCountsNothing) {
    platform::GameObject* go = Open(PanelId::NewUpdatePanel);
    Run(0.3);
    int before = pd()->UpdateVersionClickCount();
    platform::Ref<platform::GameObject> ref(go);
    ASSERT_TRUE(driver.Click(go->transform()->Find("bg/btn_close")->gameObject()));
    Run(0.3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(pd()->UpdateVersionClickCount(), before);
    EXPECT_EQ(platform::Device::lastOpenedURL(), "");
}

// ---------------------------------------------------------------- rating request

class Rating : public Dialogs {
protected:
    // Members are set up before the constructor body runs, so this lookup is already in place when
    // the body adds the map panel.
    platform::OptionalLookup bareMap;  // the map panel stands without its template
    Rating() {
        auto* map = platform::GameObject::Create("SelectLevelPanel")->AddComponent<SelectLevelPanel>();
        // The map's own arrival chain runs and ends first.
        Run(0.3);
        // Subscribed only after the arrival chain has ended, so nothing the chain raises is
        // counted as a resumed queue.
        map->PanelsShowRequested.Add([this] { ++queueResumed; });
    }
    platform::GameObject* OpenRate() {
        platform::GameObject* go = Open(PanelId::RatePanel);
        Run(0.3);
        return go;
    }
    int queueResumed = 0;
    platform::TestSdk sdk = platform::TestSdk::Install();
};

TEST_F(Rating, ShowsItsTextsAndBothButtonsAndCountsEachShowing) {
    int before = pd()->RateShowCount();
    platform::GameObject* go = OpenRate();
    EXPECT_EQ(pd()->RateShowCount(), before + 1);
    EXPECT_EQ(TextAt(go, "bg/Title/Text"), GameText(10079));
    EXPECT_EQ(TextAt(go, "bg/Text"), GameText(10080));
    // The buttons are taken by their order here and by name in the other tests, so swapping the
    // two children breaks only these text checks.
    platform::Transform* btns = go->transform()->Find("bg/btns");
    EXPECT_TRUE(btns->GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(btns->GetChild(1)->Find("Text")->gameObject()->GetComponent<platform::Text>()->text(), GameText(20039));
    EXPECT_EQ(btns->GetChild(0)->Find("Text")->gameObject()->GetComponent<platform::Text>()->text(), GameText(10126));
}

TEST_F(Rating, NotNowCloseAndBackKeyResumeTheMapQueue) {
    for (const char* how : {"bg/btns/btn_no", "bg/btn_close", "back"}) {
        SCOPED_TRACE(how);
        // One fixture serves all three ways of closing, so the counter restarts and the stored
        // show count is read anew on each pass: from 0 the passes end at 1, 2 and 3.
        queueResumed = 0;
        int shows = pd()->RateShowCount();
        platform::Ref<platform::GameObject> ref(OpenRate());
        // Made a string first, since comparing two char pointers would compare addresses.
        if (std::string(how) == "back")
            driver.Back();
        else
            ASSERT_TRUE(driver.Click(ref->transform()->Find(how)->gameObject()));
        EXPECT_EQ(queueResumed, 0) << "not before the panel is gone";
        Run(0.3);
        EXPECT_FALSE(ref);
        // Exactly one: none would leave the map's queue stuck, and two would move it on twice.
        EXPECT_EQ(queueResumed, 1);
        EXPECT_EQ(pd()->RateShowCount(), shows + 1);
        EXPECT_EQ(RatePanel::Instance(), nullptr);
    }
}

TEST_F(Rating, RateButtonHandsOverToTheRateOperationAndTheQueueWaits) {
    // The rate button acts on this flag: false leads to the review request and sets it to true,
    // which the second half then relies on to reach the store page.
    pd()->SetIsRate(false);
    platform::Ref<platform::GameObject> ref(OpenRate());
    ASSERT_TRUE(driver.Click(ref->transform()->Find("bg/btns/btn_rate")->gameObject()));
    Run(0.3);
    EXPECT_FALSE(ref);
    // Unlike the other ways out, rating leaves the queue waiting even after the panel is gone.
    EXPECT_EQ(queueResumed, 0);
    EXPECT_TRUE(pd()->IsRate());
    EXPECT_NE(sdk.calls.Describe().find("RequestStoreReview"), std::string::npos) << sdk.calls.Describe();

    // Rated already: the store page instead.
    platform::Ref<platform::GameObject> again(OpenRate());
    ASSERT_TRUE(driver.Click(again->transform()->Find("bg/btns/btn_rate")->gameObject()));
    // Read without a Run in between, so the page has to be opened within the click itself.
    EXPECT_EQ(platform::Device::lastOpenedURL(),
              "https://play.google.com/store/apps/details?id=" + platform::Application::identifier());
}

}  // namespace
}  // namespace Pellora
