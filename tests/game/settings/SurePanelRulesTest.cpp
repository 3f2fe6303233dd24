// The confirm dialog's rules that need no running level: the interstitial's placement, the map
// level after leaving, the loss list's slots, the two-step deletion's panel in charge and the
// lose flow's way back.
#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/events/Panels.h"
#include "game/framework/PanelTestSupport.h"
#include "game/settings/SurePanel.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class SurePanelRules : public PanelTest {
protected:
    // The current attempt is shared and outlives the fixture, so a rocket count left in it would
    // reach the next test.
    ~SurePanelRules() override {
        LevelAttempt::Current().RocketItemCount = 0;
    }
    // Init picks the page before the frames run, so the dialog has settled in its mode on return.
    // The result is null if the dialog did not open.
    SurePanel* Ask(const std::string& mode) {
        Open(PanelId::SurePanel);
        SurePanel* sure = SurePanel::Instance();
        if (sure) sure->Init(mode);
        Run(0.5);
        return sure;
    }
    // A path that does not exist counts as not shown, and so does a node that is active itself but
    // sits on a hidden page.
    bool Shown(SurePanel* sure, const char* path) {
        platform::Transform* t = sure->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    // A missing counter gives a text that no number matches, so the comparison fails with a
    // readable message.
    std::string LivesShown(SurePanel* sure) {
        platform::Transform* t = sure->transform()->Find("TopUI/life/Text");
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<no lives counter>";
    }
    // Runs no frames after the click, so a test can look at the state right after it; the path
    // must exist.
    void Press(SurePanel* sure, const char* path) {
        sure->transform()->Find(path)->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
    }
};

// "DefaultInterstitial" only past the stored level; a stored text that is no number counts as -1.
TEST_F(SurePanelRules, InterstitialPlacement) {
    struct Case { int level; const char* lit; const char* placement; };
    // Being level with the stored number is not past it: against "6", level 6 still gets
    // "Interstitial_lit" and 7 is the first to get the default.
    for (auto c : {Case{7, "6", "DefaultInterstitial"}, Case{6, "6", "Interstitial_lit"}, Case{5, "6", "Interstitial_lit"},
                   Case{1, "-1", "DefaultInterstitial"}, Case{1, "x", "DefaultInterstitial"}}) {
        SCOPED_TRACE(testing::Message() << c.level << " vs " << c.lit);
        PlayerDataManager::Instance()->SetCurSelectLevel(c.level);
        PlayerDataManager::Instance()->SetLitAdShowLevel(c.lit);
        EXPECT_EQ(SurePanel::InterstitialPlacement(), c.placement);
    }
}

// After the last level the map starts again from the beginning.
TEST_F(SurePanelRules, NextMapLevelWrapsAfterTheLast) {
    struct Case { int level, max, next; };
    // The result is one more than the level, held at the last: 8 of 9 gives 9, and 9 of 9 stays at
    // 9.
    for (auto c : {Case{7, 9, 8}, Case{8, 9, 9}, Case{9, 9, 9}, Case{200, 200, 200}, Case{1, 200, 2}}) {
        SCOPED_TRACE(testing::Message() << c.level << " of " << c.max);
        EXPECT_EQ(SurePanel::NextMapLevel(c.level, c.max), c.next);
    }
}

// Each mode shows only its own page and names its question.
TEST_F(SurePanelRules, EachModeShowsItsPage) {
    struct Case { const char* mode; const char* page; };
    // Seven modes share four pages, so the page alone does not tell the mode. Every page is
    // checked for every mode, which also catches one left visible beside the right one.
    for (auto c : {Case{"replay", "bg/replay"}, Case{"loseReplay", "bg/replay"}, Case{"quit", "bg/quit"},
                   Case{"quit game", "bg/quit"}, Case{"refreshTask", "bg/refreshTask"}, Case{"delData", "bg/delData"},
                   Case{"delData2", "bg/delData"}}) {
        SCOPED_TRACE(c.mode);
        SurePanel* sure = Ask(c.mode);
        ASSERT_NE(sure, nullptr);
        for (const char* page : {"bg/replay", "bg/quit", "bg/refreshTask", "bg/delData"})
            EXPECT_EQ(Shown(sure, page), std::string(page) == c.page) << page;
        sure->OnClose2();
        Run(0.1);
    }
}

// A level's questions say what each button does: leaving the level (not the game), replaying it,
// and keeping on playing, the safe answer in green, which only closes the dialog. After a lost
// level there is nothing to keep playing.
TEST_F(SurePanelRules, TheLevelsQuestionsNameEachButtonAndOfferKeepPlayingInGreen) {
    auto label = [&](SurePanel* sure, const std::string& path) {
        platform::Transform* t = sure->transform()->Find(path + "/Text");
        return t ? t->gameObject()->GetComponent<platform::Text>()->text() : "<none>";
    };
    // The checks compare this with a fresh load of the same path, so they count on both loads
    // giving equal sprites.
    auto sprite = [&](SurePanel* sure, const std::string& path) {
        return sure->transform()->Find(path)->gameObject()->GetComponent<platform::Image>()->sprite();
    };
    PreData* pre = PreData::Instance();
    struct Case { const char* mode; const char* page; bool keeps; };
    for (auto c : {Case{"quit", "bg/quit", true}, Case{"replay", "bg/replay", true}, Case{"loseReplay", "bg/replay", false}}) {
        SCOPED_TRACE(c.mode);
        SurePanel* sure = Ask(c.mode);
        const std::string page = c.page;
        // Only this page offers leaving and replaying side by side, so only here are those two
        // buttons checked against each other.
        if (page == "bg/quit") {
            EXPECT_EQ(label(sure, page + "/btn_quit"), pre->GetText(30390));
            EXPECT_EQ(label(sure, page + "/btn_replay"), pre->GetText(10015));
            EXPECT_EQ(sprite(sure, page + "/btn_quit"), platform::Sprite::Load("UI/button_red"));
            EXPECT_NE(sprite(sure, page + "/btn_replay"), platform::Sprite::Load("UI/button_green")) << "a replay is no safe way on";
        }
        // An assertion, because the steps below press the button and need it to be there.
        ASSERT_EQ(Shown(sure, (page + "/btn_keep").c_str()), c.keeps);
        // Without a keep button there is nothing to press, so the dialog is closed here, along
        // with whatever else is open, before the next case.
        if (!c.keeps) {
            sure->OnClose2();
            Run(0.5);
            panels->CloseAllPanel();
            Run(0.5);
            continue;
        }
        EXPECT_EQ(label(sure, page + "/btn_keep"), pre->GetText(10149));
        EXPECT_EQ(sprite(sure, page + "/btn_keep"), platform::Sprite::Load("UI/button_green"));
        // Read before the press and compared afterwards for the same level: keeping on must not
        // count as a replay.
        const int replays = PlayerDataManager::Instance()->GetLevelStat(PlayerDataManager::Instance()->CurSelectLevel(),
                                                                       LevelStat::RePlayCount);
        Press(sure, (page + "/btn_keep").c_str());
        Run(0.5);
        EXPECT_EQ(SurePanel::Instance(), nullptr) << "keeping on closes the dialog";
        EXPECT_EQ(PlayerDataManager::Instance()->GetLevelStat(PlayerDataManager::Instance()->CurSelectLevel(),
                                                             LevelStat::RePlayCount),
                  replays)
            << "and replays nothing";
    }
    // A language without one of these two texts would leave its button blank, so all ten are
    // checked.
    for (const std::string& lang : {"CN", "EN", "HK", "PT", "ES", "DE", "FR", "JP", "ID", "RU"}) {
        PlayerDataManager::Instance()->SetSelectLanguage(lang);
        EXPECT_FALSE(pre->GetText(30390).empty()) << lang;
        EXPECT_FALSE(pre->GetText(10149).empty()) << lang;
    }
    // The loop ends on RU; going back to EN keeps that from staying the selected language.
    PlayerDataManager::Instance()->SetSelectLanguage("EN");
}

TEST_F(SurePanelRules, ReplayWithoutTheRocketFeatureOffersNoAdvertisement) {
    // Level 2 is too early for the rocket feature, so the advertisement button is hidden and the
    // plain replay button is enlarged to 1.3 in its place.
    PlayerDataManager::Instance()->SetCurUnlockLevel(2);
    SurePanel* sure = Ask("replay");
    EXPECT_FALSE(Shown(sure, "bg/replay/rePlays/btn_replayAd"));
    EXPECT_FLOAT_EQ(sure->transform()->Find("bg/replay/rePlays/btn_replay")->localScale().x, 1.3f);
}

TEST_F(SurePanelRules, RefreshingATaskRemembersTheQuestionWasAnswered) {
    SurePanel* sure = Ask("refreshTask");
    // Showing the question must not count as answering it; the flag is set only by the yes button
    // below.
    EXPECT_FALSE(PlayerDataManager::Instance()->IsRefreshTaskTip());
    Press(sure, "bg/refreshTask/btn_no");
    Run(0.5);
    EXPECT_FALSE(PlayerDataManager::Instance()->IsRefreshTaskTip()) << "cancelled";
    sure = Ask("refreshTask");
    Press(sure, "bg/refreshTask/btn_yes");
    Run(0.5);
    EXPECT_TRUE(PlayerDataManager::Instance()->IsRefreshTaskTip());
    EXPECT_EQ(SurePanel::Instance(), nullptr);
}

// The first dialog is still closing while the second is open: the second stays the Instance.
TEST_F(SurePanelRules, TheSecondDeletionQuestionStaysInCharge) {
    SurePanel* first = Ask("delData");
    Press(first, "bg/delData/btn_yes");
    // Read with no frames run since the press: the second dialog opens within the click itself,
    // while the first still exists.
    SurePanel* second = SurePanel::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Mode(), "delData2");
    Run(0.5);
    // By now the first dialog has had time to finish closing. Its end must not clear the Instance,
    // which belongs to the second one.
    EXPECT_EQ(SurePanel::Instance(), second);
    EXPECT_TRUE(Shown(second, "bg/delData"));
}

// Closing "loseReplay" without replaying returns to the continue offer; "replay" does not.
TEST_F(SurePanelRules, BackingOutOfTheLoseReplayReturnsToTheOffer) {
    struct Case { const char* mode; bool offer; };
    for (auto c : {Case{"loseReplay", true}, Case{"replay", false}}) {
        SCOPED_TRACE(c.mode);
        SurePanel* sure = Ask(c.mode);
        // Closes the dialog with neither of its buttons pressed, which is what backing out means
        // here.
        sure->OnClose();
        Run(0.5);
        bool offer = false;
        for (auto& [id, go] : panels->OpenPanels()) offer |= id == PanelId::LosePanel1;
        EXPECT_EQ(offer, c.offer);
        // Closes the offer too, or the "replay" case would find the one left by "loseReplay" and
        // fail.
        panels->CloseAllPanel();
        Run(0.5);
    }
}

// Quitting the game asks first: "keep playing" only closes, "quit" asks the application to quit.
TEST_F(SurePanelRules, QuitGameQuitsOnlyOnQuit) {
    SurePanel* sure = Ask("quit game");
    EXPECT_FALSE(Shown(sure, "bg/quit/btn_replay")) << "no replay beside quitting the game";
    auto* quit = sure->transform()->Find("bg/quit/btn_quit")->gameObject()->GetComponent<platform::RectTransform>();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->anchoredPosition().x, 0) << "alone on its row, the quit button stands in the middle";
    // Keep comes first, so that quitRequested can be seen false before the quit button turns it
    // true.
    Press(sure, "bg/quit/btn_keep");
    Run(0.5);
    EXPECT_EQ(SurePanel::Instance(), nullptr);
    EXPECT_FALSE(platform::Application::quitRequested());
    sure = Ask("quit game");
    Press(sure, "bg/quit/btn_quit");
    // No frames are run in between: the request is made by the click itself.
    EXPECT_TRUE(platform::Application::quitRequested());
}

// A zone's last life: the life offer opens over the dialog, and a life bought there counts up on
// the dialog's own lives counter while it stays open.
TEST_F(SurePanelRules, ALifeBoughtOverTheDialogCountsUpOnIt) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // In zone mode the dialog counts the lives of the current zone, so mode and zone are set
    // before it opens.
    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    LevelAttempt::Current().Zone = InstanceZoneId::Weekend0;
    pd->SetInstanceZoneLives(InstanceZoneId::Weekend0, 1);
    // Enough gold for the life bought further down.
    pd->SetCurGold(5000);
    SurePanel* sure = Ask("replay");
    ASSERT_NE(sure, nullptr);
    ASSERT_TRUE(Shown(sure, "TopUI"));
    EXPECT_EQ(LivesShown(sure), "1");
    panels->OpenPanel(PanelId::Panels, {"LifeRunOut"}, true);
    Run(2);
    ASSERT_NE(Panels::Instance(), nullptr);
    Panels::Instance()->transform()->Find("bg/lifeRunOut/btns/btn_GetLife_Gold")->gameObject()
        ->GetComponent<platform::Button>()->onClick.Invoke();
    Run(1);
    EXPECT_EQ(pd->GetInstanceZoneLives(InstanceZoneId::Weekend0), 2);
    // The same object as before, so the counter was updated in place and not merely filled in by a
    // newly opened dialog.
    EXPECT_EQ(SurePanel::Instance(), sure) << "the dialog stays";
    EXPECT_EQ(LivesShown(sure), "2") << "and shows the life bought";
}

// Leaving a new zone level spends a life, but never one the player does not have.
TEST_F(SurePanelRules, LeavingANewZoneLevelWithNoLifeLeftKeepsNoLives) {
    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    LevelAttempt::Current().Zone = InstanceZoneId::Bee;
    PlayerDataManager* data = PlayerDataManager::Instance();
    // The selected level equals the unlocked one, which makes it a new level; that is why leaving
    // it costs a life.
    data->SetInstanceZoneUnlockLevel(InstanceZoneId::Bee, 3);
    data->SetInstanceZoneSelectedLevel(InstanceZoneId::Bee, 3);
    struct Case { int lives, left; };
    // The count stops at zero: 2 becomes 1, 1 becomes 0, and 0 stays 0 instead of turning to -1.
    for (Case c : {Case{2, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.lives);
        data->SetInstanceZoneLives(InstanceZoneId::Bee, c.lives);
        SurePanel* sure = Ask("quit");
        ASSERT_NE(sure, nullptr);
        // Makes the choice directly instead of through the button, and the lives are checked
        // before another frame runs.
        sure->ConfirmQuitChoice("");
        EXPECT_EQ(data->GetInstanceZoneLives(InstanceZoneId::Bee), c.left);
        panels->CloseAllPanel();
        Run(0.5);
    }
}

}  // namespace
}  // namespace Pellora::test
