// The monthly sign-in calendar reached from start-up: its three month pages and their weekday
// grid, the default day and the missed day's ad, the chests that pay once their count is
// reached, the first challenge level, the challenge's result (gold stored before any tap), and
// a whole cycle: the map greets with the calendar, the bot wins today's challenge, the result
// pays, the calendar shows the day signed and the map takes over again. Midnight, the new year
// and a clock set back are crossed with the test's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "game/daily/Sign2Panel.h"
#include "game/daily/SignRewardPanel.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpGame.h"
#include "tests/game/ingame/LevelBot.h"

namespace Pellora {
namespace {

std::string Label(platform::Transform* t, const char* path) {
    platform::Transform* at = t ? t->Find(path) : nullptr;
    auto* text = at ? at->gameObject()->GetComponent<platform::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
}
bool Shown(platform::Transform* t, const char* path) {
    platform::Transform* at = t ? t->Find(path) : nullptr;
    return at && at->gameObject()->activeInHierarchy();
}
std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }

class SignCalendar : public test::StartUpGame {
protected:

    // From the logo to the map; with greet false its greeting chain is dropped.
    void ToMap(bool greet = false) {
        platform::Prefs::SetInt("unlock_level", 30);
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(app.RunUntil([&] { return Scene() == "Logo"; }, 5, Frame));
        ASSERT_TRUE(app.RunUntil([&] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 60, Frame));
        if (greet) return;
        app.RunFor(2, Frame);
        SelectLevelPanel::Instance()->PanelShowArr.clear();
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
    }

    // Taps the map's sign-in button and lets the pages settle.
    Sign2Panel* Open() {
        platform::Transform* button = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u2/left/btn_sign");
        EXPECT_NE(button, nullptr);
        if (!button || !driver.Click(button->gameObject())) {
            ADD_FAILURE() << "the sign-in button is not there to tap";
            return nullptr;
        }
        app.RunUntil([] { return Sign2Panel::Instance() != nullptr; }, 2, Frame);
        app.RunFor(0.8, Frame);
        return Sign2Panel::Instance();
    }
    void CloseEverything() {
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(0.6, Frame);
    }
    static platform::Transform* Cell(Sign2Panel* panel, int p, int day) {
        platform::Transform* content = panel->PageNode(p)->Find("content");
        return content && day - 1 < content->childCount() ? content->GetChild(day - 1) : nullptr;
    }
    static void Sign(int year, int month, std::string mask) {
        mask.resize(static_cast<size_t>(Common::GetDaysInMonth(year, month)), '0');
        platform::Prefs::SetString(platform::Format("{0}_{1}", year, month), mask);
    }
    static std::string Mask(int year, int month) { return platform::Prefs::GetString(platform::Format("{0}_{1}", year, month), ""); }
    static std::string ChestFlag(int year, int month, int t) {
        std::string flags = platform::Prefs::GetString(platform::Format("{0}_{1}_ChestReward", year, month), "");
        return t >= 1 && t <= static_cast<int>(flags.size()) ? flags.substr(static_cast<size_t>(t - 1), 1) : "";
    }
    // What a kill would leave: the store closed and opened again.
    static void ReopenStore() {
        const std::string dir = std::filesystem::path(platform::Prefs::FilePath()).parent_path().string();
        platform::Prefs::Close();
        ASSERT_TRUE(platform::Prefs::Open(dir));
    }

    platform::TestDriver driver{app};
};

// 2026-01-15: the pages are November, December and January; each cell sits in its weekday's
// column and its week's row; today is chosen on the current page, the last missed day on the
// earlier ones, which ask for an ad.
TEST_F(SignCalendar, ThreeMonthPagesOnAWeekdayGrid) {
    ASSERT_NO_FATAL_FAILURE(ToMap());
    Sign2Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    struct PageCase { int p, year, month; const char* title; };
    for (PageCase c : {PageCase{0, 2025, 11, "2025-11"}, PageCase{1, 2025, 12, "2025-12"}, PageCase{2, 2026, 1, "2026-01"}}) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(panel->PageDate(c.p).Year(), c.year);
        EXPECT_EQ(panel->PageDate(c.p).Month(), c.month);
        EXPECT_EQ(Label(panel->PageNode(c.p), "title/Text"), c.title);
        EXPECT_EQ(panel->PageNode(c.p)->Find("content")->childCount(), Common::GetDaysInMonth(c.year, c.month));
    }
    // January 2026 starts on a Thursday, November 2025 on a Saturday (its 30th in the sixth row).
    struct CellCase { int p, day; float x, y; };
    for (CellCase c : {CellCase{2, 1, 4 * 185.71428f + 92.85714f, -58.333332f}, CellCase{2, 4, 92.85714f, -116.666664f - 58.333332f},
                       CellCase{2, 31, 6 * 185.71428f + 92.85714f, -4 * 116.666664f - 58.333332f},
                       CellCase{0, 1, 6 * 185.71428f + 92.85714f, -58.333332f},
                       CellCase{0, 30, 92.85714f, -5 * 116.666664f - 58.333332f}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.p << " day " << c.day);
        platform::Transform* cell = Cell(panel, c.p, c.day);
        ASSERT_NE(cell, nullptr);
        EXPECT_NEAR(cell->localPosition().x, c.x, 1e-3);
        EXPECT_NEAR(cell->localPosition().y, c.y, 1e-3);
        EXPECT_EQ(Label(cell, "Text"), std::to_string(c.day));
    }
    EXPECT_EQ(panel->CurPage(), 2);
    EXPECT_EQ(panel->SelectedDay(2), Cell(panel, 2, 15));
    EXPECT_TRUE(Shown(Cell(panel, 2, 15), "cur"));
    EXPECT_TRUE(Shown(panel->PageNode(2), "btn_play"));
    EXPECT_FALSE(Shown(panel->PageNode(2), "btn_play/ad")) << "today plays at once";
    EXPECT_EQ(panel->SelectedDay(0), Cell(panel, 0, 30));
    EXPECT_EQ(panel->SelectedDay(1), Cell(panel, 1, 31));
    // A future day takes no tap; an earlier open day becomes the choice and asks for an ad.
    driver.Click(Cell(panel, 2, 20)->gameObject());
    EXPECT_EQ(panel->SelectedDay(2), Cell(panel, 2, 15));
    ASSERT_TRUE(driver.Click(Cell(panel, 2, 3)->gameObject()));
    EXPECT_EQ(panel->SelectedDay(2), Cell(panel, 2, 3));
    EXPECT_TRUE(Shown(panel->PageNode(2), "btn_play/ad"));

    // The page's back button turns the pager, and the pager tells the calendar its page.
    EXPECT_FALSE(Shown(panel->PageNode(2), "title/btn_next"));
    ASSERT_TRUE(driver.Click(panel->PageNode(2)->Find("title/btn_prev")->gameObject()));
    app.RunFor(1, Frame);
    EXPECT_EQ(panel->CurPage(), 1);
    EXPECT_FALSE(Shown(panel->PageNode(2), "btn_play")) << "the page left hides its play button";
    EXPECT_TRUE(Shown(panel->PageNode(1), "btn_play"));
    EXPECT_TRUE(Shown(panel->PageNode(1), "btn_play/ad"));
    EXPECT_TRUE(Shown(panel->PageNode(1), "title/btn_next"));
}

// Every day up to today signed: the pager moves to the latest earlier page with an open day.
// Nothing open anywhere: the current month stays and no play button shows.
TEST_F(SignCalendar, FocusesTheLatestPageWithAnOpenDay) {
    Sign(2026, 1, std::string(15, '2'));
    ASSERT_NO_FATAL_FAILURE(ToMap());
    Sign2Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurPage(), 1);
    EXPECT_TRUE(Shown(Cell(panel, 2, 15), "finish"));
    CloseEverything();
    Sign(2025, 11, std::string(30, '2'));
    Sign(2025, 12, std::string(31, '2'));
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurPage(), 2);
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(Shown(panel->PageNode(p), "btn_play")) << p;
}

// A chest pays once its count is reached, also when the count went past it while the calendar
// was closed; the flag is stored with the reward's panel request, and a second showing pays
// nothing. With every avatar owned the all-days chest gives avatar pieces instead.
TEST_F(SignCalendar, ChestsPayOnceAtOrPastTheirCount) {
    Sign(2026, 1, std::string(8, '2'));
    ASSERT_NO_FATAL_FAILURE(ToMap());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ChestFlag(2026, 1, 7), "1") << "eight days still pay the seven-day chest";
    EXPECT_EQ(ChestFlag(2026, 1, 14), "0");
    ASSERT_NE(RewardPanel::Instance(), nullptr);
    ASSERT_TRUE(RewardPanel::Instance()->LastRequest().has_value());
    EXPECT_EQ(RewardPanel::Instance()->LastRequest()->source, "Sign2Panel");
    EXPECT_EQ(RewardPanel::Instance()->LastRequest()->rewards, (std::vector<std::string>{"0;300", "1;2"}))
        << "the player's first calendar month pays its own chests";
    ASSERT_NO_FATAL_FAILURE(ReopenStore());
    EXPECT_EQ(ChestFlag(2026, 1, 7), "1");
    CloseEverything();

    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(RewardPanel::Instance(), nullptr) << "a paid chest pays no more";
    CloseEverything();

    PlayerDataManager::Instance()->SetHead_common(std::string(50, '1'));
    Sign(2026, 1, std::string(31, '2'));
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(RewardPanel::Instance(), nullptr);
    const std::vector<std::string> rewards = RewardPanel::Instance()->LastRequest()->rewards;
    EXPECT_NE(std::find(rewards.begin(), rewards.end(), "16;200"), rewards.end());
    EXPECT_EQ(std::count_if(rewards.begin(), rewards.end(), [](const std::string& r) { return r.rfind("9;", 0) == 0; }), 0);
    EXPECT_EQ(ChestFlag(2026, 1, 14), "1");
    EXPECT_EQ(ChestFlag(2026, 1, 31), "1");
}

// The result takes the level's gold and stores it before any tap: a win shows the gain and
// reports one coin event, a loss shows "+0", reports none and offers the way back.
TEST_F(SignCalendar, TheResultStoresTheGoldAtOnce) {
    ASSERT_NO_FATAL_FAILURE(ToMap());
    Common::SignChallengeData = {std::any(2026), std::any(1), std::any(15)};
    struct Case { const char* gold; const char* result; int gain; const char* shown; int events; bool close; };
    for (Case c : {Case{"40", "win", 40, "+40", 1, false}, Case{"0", "lose", 0, "+0", 0, true}}) {
        SCOPED_TRACE(c.result);
        const int before = PlayerDataManager::Instance()->CurGold();
        const int events = sdk.calls.Count("AppAnalytics", "LogEvent", "get_coins");
        platform::Transform* root = BaseUIPanel::Instance()->OpenPanel(PanelId::SignRewardPanel, {c.gold, c.result}, false);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(PlayerDataManager::Instance()->CurGold(), before + c.gain);
        ASSERT_NO_FATAL_FAILURE(ReopenStore());
        EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), before + c.gain) << "stored before any tap";
        EXPECT_EQ(Label(root, "bg/gold2/Text"), c.shown);
        EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "get_coins"), events + c.events);
        app.RunFor(0.3, Frame);
        EXPECT_EQ(Shown(root, "btn_close"), c.close);
        if (c.close) {
            ASSERT_TRUE(driver.Click(root->Find("btn_close")->gameObject()));
            app.RunFor(0.5, Frame);
            EXPECT_NE(Sign2Panel::Instance(), nullptr) << "a loss leads back to the calendar";
            EXPECT_EQ(SignRewardPanel::Instance(), nullptr);
            CloseEverything();
            continue;
        }
        CloseEverything();
        platform::DestroyImmediate(root->gameObject());
    }
}

// A whole cycle from start-up: the map greets with the calendar, today's challenge (the first:
// level 9) is played by the bot and won, the result pays the level's gold, the calendar opens
// again in the game with the day signed, and closing it brings the map back.
TEST_F(SignCalendar, TodaysChallengeFromTheGreetingToTheSignedDay) {
    ASSERT_NO_FATAL_FAILURE(ToMap(true));
    // The greetings before it are passed by the back key, as a player taps them away.
    int step = 0;
    ASSERT_TRUE(app.RunUntil(
        [&] {
            if (Sign2Panel::Instance()) return true;
            if (++step % 60 == 0 && BaseUIPanel::Instance()->BackStackCount() > 0) BaseUIPanel::Instance()->OnBackKey();
            return false;
        },
        40, Frame))
        << "the map greets with the calendar";
    app.RunFor(1, Frame);
    Sign2Panel* panel = Sign2Panel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(PlayerDataManager::Instance()->IsFirstOpenSign());
    ASSERT_TRUE(driver.Click(panel->PageNode(2)->Find("btn_play")->gameObject()));
    EXPECT_EQ(Common::SignChallengeDay, 9) << "the first challenge is level 9";
    EXPECT_EQ(PlayerDataManager::Instance()->MonthSignFirstLevel(), 1);
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::SignChallenge);
    EXPECT_EQ(Common::LastStartedMode, GameMode::SignChallenge) << "the map's greetings wait meanwhile";

    std::optional<Testing::LevelBot> bot;
    ASSERT_TRUE(app.RunUntil(
        [&] {
            if (Scene() != "GameScreen" || !GameLogic::Instance()) return false;
            auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
            auto* input = platform::FindObjectOfType<InputDetector>();
            if (!launcher || !input) return false;
            if (!bot) bot.emplace(app, *GameLogic::Instance(), *launcher, *input);
            return bot->Ready();
        },
        30, Frame));
    const int goal = GameLogic::Instance()->GoalParam;
    const int gold = PlayerDataManager::Instance()->CurGold();
    Testing::LevelBot::Result r = bot->Play(300);
    ASSERT_TRUE(r.won) << "shots " << r.shots;
    ASSERT_TRUE(app.RunUntil([] { return SignRewardPanel::Instance() != nullptr; }, 10, Frame));
    ASSERT_NO_FATAL_FAILURE(ReopenStore());
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + goal);
    EXPECT_EQ(Mask(2026, 1)[14], '2');
    EXPECT_EQ(platform::Prefs::GetInt("monthSignDays", 0), 1);
    EXPECT_EQ(platform::Prefs::GetString("monthSignLevel", ""), "000000001000000");

    app.RunFor(1, Frame);
    const std::filesystem::path shots = testing::TempDir();
    EXPECT_TRUE(driver.Screenshot((shots / "sign_result_win.png").string()));
    ASSERT_TRUE(driver.Click(SignRewardPanel::Instance()->transform()->Find("bg/btn_collect")->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return SignRewardPanel::Instance() == nullptr && Sign2Panel::Instance(); }, 5, Frame));
    app.RunFor(1, Frame);
    panel = Sign2Panel::Instance();
    EXPECT_TRUE(Shown(Cell(panel, 2, 15), "finish")) << "the calendar shows the day signed";
    EXPECT_TRUE(driver.Screenshot((shots / "sign_calendar_signed.png").string()));
    EXPECT_EQ(PlayerDataManager::Instance()->CurGold(), gold + goal) << "the claim only showed the gold";
    EXPECT_EQ(platform::Prefs::GetInt("monthSignDays", 0), 1) << "signed once";
    ASSERT_TRUE(driver.Click(panel->transform()->Find("bg/btn_close")->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return Scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 30, Frame));
}

// A missed day plays only after a completed rewarded ad; a skipped one starts nothing and the
// day stays chosen for another try.
TEST_F(SignCalendar, AMissedDayPlaysAfterACompletedAd) {
    ASSERT_NO_FATAL_FAILURE(ToMap());
    Sign2Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(driver.Click(Cell(panel, 2, 3)->gameObject()));
    platform::GameObject* play = panel->PageNode(2)->Find("btn_play")->gameObject();
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Skipped);
    ASSERT_TRUE(driver.Click(play));
    app.RunFor(1, Frame);
    EXPECT_NE(LevelAttempt::Current().Mode, GameMode::SignChallenge);
    EXPECT_EQ(Scene(), "LevelScreen");
    EXPECT_EQ(panel->SelectedDay(2), Cell(panel, 2, 3));

    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
    ASSERT_TRUE(driver.Click(play));
    ASSERT_TRUE(app.RunUntil([] { return LevelAttempt::Current().Mode == GameMode::SignChallenge; }, 3, Frame));
    ASSERT_EQ(Common::SignChallengeData.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(Common::SignChallengeData[2]), 3);
    ASSERT_TRUE(app.RunUntil([] { return Scene() == "GameScreen"; }, 30, Frame));
}

// The test clock crosses midnight into the new year, then goes back a day: each opening pages
// the months of its own today, and a day signed "tomorrow" stays signed.
TEST_F(SignCalendar, MidnightTheNewYearAndAClockSetBack) {
    app.SetNow(platform::DateTime(2025, 12, 31, 23, 59, 0));
    ASSERT_NO_FATAL_FAILURE(ToMap());
    Sign2Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PageDate(2).Month(), 12);
    EXPECT_EQ(panel->SelectedDay(2), Cell(panel, 2, 31));
    CloseEverything();

    app.SetNow(platform::DateTime(2026, 1, 1, 0, 0, 30));
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PageDate(0).Year(), 2025);
    EXPECT_EQ(panel->PageDate(0).Month(), 11);
    EXPECT_EQ(panel->PageDate(2).Year(), 2026);
    EXPECT_EQ(panel->PageDate(2).Month(), 1);
    EXPECT_EQ(panel->SelectedDay(2), Cell(panel, 2, 1));
    EXPECT_FALSE(Shown(panel->PageNode(2), "btn_play/ad"));
    CloseEverything();

    Sign(2026, 1, "2");
    app.SetNow(platform::DateTime(2025, 12, 31, 12, 0, 0));
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PageDate(2).Month(), 12);
    EXPECT_EQ(panel->SelectedDay(2), Cell(panel, 2, 31));
    EXPECT_EQ(Mask(2026, 1)[0], '2');
}

}  // namespace
}  // namespace Pellora
