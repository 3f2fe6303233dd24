// The shared time rules: countdown labels, day counts across years, the season day, weeks and
// festivals, all against the test's device clock.
#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {
using platform::DateTime;

// Each test works on one text label and the app's settable clock. The label is created in the
// constructor body, after the app member has been built.
class TimeRules : public ::testing::Test {
protected:
    TimeRules() { label = platform::GameObject::Create("label")->AddComponent<platform::Text>(); }
    void SetNow(DateTime t) { app.SetNow(t); }
    // Start texts are relative to the device clock, so Ago(60) is a timer begun a minute ago. The
    // text form keeps whole seconds only.
    std::string Ago(double seconds) const { return Common::ToDateText(app.Now().AddSeconds(-seconds)); }
    PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }

    platform::TestApp app;
    platform::Text* label = nullptr;
};

TEST_F(TimeRules, DateTextsRoundTripInOneForm) {
    DateTime t(2026, 3, 7, 15, 4, 5);
    // Month, day and hour carry no leading zero and the clock is 12-hour, so 15:04:05 becomes
    // 3:04:05 PM.
    EXPECT_EQ(Common::ToDateText(t), "3/7/2026 3:04:05 PM");
    DateTime back;
    ASSERT_TRUE(Common::TryParseDateText(Common::ToDateText(t), back));
    EXPECT_EQ(back, t);
    EXPECT_FALSE(Common::TryParseDateText("2026-03-07T15:04:05", back));
    EXPECT_EQ(back, t) << "a failed parse leaves the value alone";
}

TEST_F(TimeRules, CountdownLabels) {
    struct Case {
        int seconds, format;
        const char* text;
    };
    // Exactly one day still shows as 24:00:00; the day form of format 0 begins one second later.
    // 3725 seconds are 1 h 2 min 5 s, and format 1 drops the hour. Format 2 falls back to hours,
    // minutes and seconds below a day.
    for (auto c : {Case{86400, 0, "24:00:00"}, Case{86401, 0, "01D:00H"}, Case{3725, 0, "01:02:05"},
                   Case{3725, 1, "02:05"}, Case{90061, 2, "1d 1h"}, Case{59, 2, "00:00:59"}}) {
        SCOPED_TRACE(c.text);
        // The marker text shows whether the call wrote to the label at all.
        label->SetText("?");
        EXPECT_FALSE(Common::CheckCountdown(c.seconds, Ago(0), label, c.format));
        EXPECT_EQ(label->text(), c.text);
    }
    label->SetText("?");
    EXPECT_FALSE(Common::CheckCountdown(60, Ago(0), label, 7));
    EXPECT_EQ(label->text(), "?") << "an unknown format writes nothing";
    // The label is optional: with null the call still reports that the countdown is running.
    EXPECT_FALSE(Common::CheckCountdown(60, Ago(10), nullptr, 0));
}

TEST_F(TimeRules, CountdownThatIsNotRunningOrOverAnswersTrueAndLeavesTheLabel) {
    // Both "-1" and an empty text mean no timer. Ago(60) is the boundary: a 60-second countdown is
    // over once exactly 60 seconds have passed.
    for (const std::string& start : {std::string("-1"), std::string(""), Ago(60), Ago(61)}) {
        SCOPED_TRACE(start);
        label->SetText("?");
        EXPECT_TRUE(Common::CheckCountdown(60, start, label, 0));
        EXPECT_EQ(label->text(), "?");
    }
}

TEST_F(TimeRules, ForeignOrBrokenDatesCountAsTimersNotRunning) {
    // The last text has the right shape but an impossible month and day, so it must be turned down
    // as well.
    for (const char* bad : {"15.01.2026 10:00", "2026-01-15", "garbage", "13/45/2026 1:00:00 PM"}) {
        SCOPED_TRACE(bad);
        app.log().Clear();
        label->SetText("?");
        EXPECT_TRUE(Common::CheckCountdown(600, bad, label, 0));
        EXPECT_TRUE(Common::CheckCountdownTmp(600, bad, label, 0));
        EXPECT_EQ(label->text(), "?");
        EXPECT_TRUE(app.log().Contains("is no date"));
        // Each helper has its own answer for an unreadable date: 0 seconds elapsed, -1 for day
        // counts and festivals, false for the day comparison.
        EXPECT_EQ(Common::GetElapsedSecondsCapped(bad, 5), 0.0f);
        EXPECT_EQ(Common::GetDaysSinceDate(bad), -1);
        EXPECT_FALSE(Common::IsBeforeToday(bad));
        pd().SetSeasonTime(bad);
        EXPECT_EQ(Common::GetSeasonDay(), -1);
        EXPECT_EQ(Common::CheckFestivalActive(bad, 100, "Christmas"), -1);
    }
}

TEST_F(TimeRules, RichTextCountdownFormats) {
    // 3725 seconds are 62 * 60 + 5, so this variant shows 62:05 where CheckCountdown shows 02:05
    // for the same format. Likewise 90061 seconds stay in hours, as 25:01:01.
    EXPECT_FALSE(Common::CheckCountdownTmp(3725, Ago(0), label, 1));
    EXPECT_EQ(label->text(), "62:05") << "total minutes";
    EXPECT_FALSE(Common::CheckCountdownTmp(90061, Ago(0), label, 0));
    EXPECT_EQ(label->text(), "25:01:01") << "no day form";
    EXPECT_TRUE(Common::CheckCountdownTmp(60, "-1", label, 0));
}

TEST_F(TimeRules, DaysSinceADateCountEveryCalendarDay) {
    SetNow(DateTime(2026, 1, 1, 8, 0, 0));
    // Only the dates count, not the hours between: barely eight hours across midnight make 1 day,
    // and a later time on the same day makes 0.
    EXPECT_EQ(Common::GetDaysSinceDate(Common::ToDateText(DateTime(2025, 12, 31, 23, 59, 0))), 1);
    EXPECT_EQ(Common::GetDaysSinceDate(Common::ToDateText(DateTime(2026, 1, 1, 23, 0, 0))), 0);
    EXPECT_EQ(Common::GetDaysSinceDate(Common::ToDateText(DateTime(2024, 1, 1, 0, 0, 0))), 731)
        << "two year boundaries, one of them a leap year";
    // 214 days from June 1 to the end of 2020, then 365 * 4 + 366 for 2021 to 2025, make 2040.
    EXPECT_EQ(Common::GetDaysSinceDate(Common::ToDateText(DateTime(2020, 6, 1, 0, 0, 0))), 2040);
}

TEST_F(TimeRules, BeforeTodayComparesCalendarDays) {
    SetNow(DateTime(2026, 1, 1, 8, 0, 0));
    EXPECT_TRUE(Common::IsBeforeToday(Common::ToDateText(DateTime(2025, 12, 31, 23, 59, 0))));
    EXPECT_FALSE(Common::IsBeforeToday(Common::ToDateText(DateTime(2026, 1, 1, 0, 0, 1))));
    EXPECT_FALSE(Common::IsBeforeToday(Common::ToDateText(DateTime(2026, 1, 2, 0, 0, 0))));
}

TEST_F(TimeRules, SeasonDay) {
    SetNow(DateTime(2026, 1, 1, 8, 0, 0));
    struct Case {
        std::string start;
        int day;
    };
    // The start date itself is day 1, so the result is the calendar days passed plus one: 366 days
    // since 2024-12-31 give 367. A start in the future gives -1, like no season.
    for (const auto& c : {Case{"-1", -1}, Case{Common::ToDateText(DateTime(2026, 1, 1, 7, 0, 0)), 1},
                          Case{Common::ToDateText(DateTime(2025, 12, 31, 23, 0, 0)), 2},
                          Case{Common::ToDateText(DateTime(2026, 1, 2, 0, 0, 0)), -1},
                          Case{Common::ToDateText(DateTime(2024, 12, 31, 0, 0, 0)), 367}}) {
        SCOPED_TRACE(c.start);
        pd().SetSeasonTime(c.start);
        EXPECT_EQ(Common::GetSeasonDay(), c.day);
    }
}

TEST_F(TimeRules, ElapsedSecondsAreCapped) {
    EXPECT_FLOAT_EQ(Common::GetElapsedSecondsCapped(Ago(3), 5), 3.0f);
    EXPECT_FLOAT_EQ(Common::GetElapsedSecondsCapped(Ago(30), 5), 5.0f);
    EXPECT_FLOAT_EQ(Common::GetElapsedSecondsCapped("-1", 5), 0.0f);
    // The cap also applies when no timer runs: 0 elapsed seconds against a cap of -2 give -2, so a
    // negative cap comes straight back.
    EXPECT_FLOAT_EQ(Common::GetElapsedSecondsCapped("", -2), -2.0f);
}

TEST_F(TimeRules, WeekendAndWeekIndex) {
    struct Case {
        DateTime now;
        bool weekend;
        int week;
    };
    // The weekend includes Friday, and the week index steps on Fridays too. Friday 2022-10-21
    // opens week 1 and earlier dates give 0. 2026-01-15 is 1182 days later, and 1182 / 7 + 1 = 169
    // in whole numbers.
    for (auto c : {Case{DateTime(2022, 10, 20, 23, 0, 0), false, 0}, Case{DateTime(2022, 10, 21, 0, 0, 0), true, 1},
                   Case{DateTime(2020, 5, 3, 12, 0, 0), true, 0}, Case{DateTime(2026, 1, 15, 10, 0, 0), false, 169},
                   Case{DateTime(2026, 1, 17, 10, 0, 0), true, 170}}) {
        SCOPED_TRACE(Common::ToDateText(c.now));
        SetNow(c.now);
        EXPECT_EQ(Common::IsWeekendDay(), c.weekend);
        EXPECT_EQ(Common::GetWeekIndex(), c.week);
    }
}

TEST_F(TimeRules, FestivalRunsInItsWindowAndRecordsItsFirstShow) {
    SetNow(DateTime(2025, 12, 24, 12, 0, 0));
    std::string start = Common::ToDateText(DateTime(2025, 12, 20, 0, 0, 0));
    EXPECT_EQ(Common::CheckFestivalActive("", 86400, "Christmas"), -1);
    // Noon on December 24 is four and a half days after the start, past a window of one day but
    // inside one of ten.
    EXPECT_EQ(Common::CheckFestivalActive(start, 86400, "Christmas"), -1) << "window over";
    EXPECT_EQ(Common::CheckFestivalActive(start, 10 * 86400, "Easter"), -1) << "no such festival";
    EXPECT_EQ(Common::CheckFestivalActive(start, 10 * 86400, "NewYear"), 1);
    // Show times are a comma-separated list with "-1" for a festival not shown yet. NewYear has
    // slot 1, so slot 0 must still read "-1", which with its comma makes the 3 extra characters.
    EXPECT_EQ(pd().FestivalShowTime().substr(0, 3 + start.size()), "-1," + start);

    EXPECT_EQ(Common::CheckFestivalActive(start, 10 * 86400, "Christmas"), 0);
    EXPECT_EQ(pd().FestivalShowTime().substr(0, start.size()), start);

    std::string marks = pd().FestivalType();
    // The marks string holds one character per festival, at the index that CheckFestivalActive
    // answers; Christmas is 0.
    marks[0] = '3';
    pd().SetFestivalType(marks);
    EXPECT_EQ(Common::CheckFestivalActive(start, 10 * 86400, "Christmas"), -1) << "a mark of 3 never runs";
}

TEST_F(TimeRules, FestivalShownInAnEarlierYearStartsAfreshWithItsMarkCleared) {
    std::string lastYear = Common::ToDateText(DateTime(2024, 12, 20, 0, 0, 0));
    std::string shown = pd().FestivalShowTime();
    // Dropping the first two characters removes the "-1" of slot 0 and keeps the comma, so last
    // year's date takes its place in the list.
    pd().SetFestivalShowTime(lastYear + shown.substr(2));
    std::string marks = pd().FestivalType();
    marks[0] = '1';
    pd().SetFestivalType(marks);
    SetNow(DateTime(2025, 12, 24, 12, 0, 0));
    std::string start = Common::ToDateText(DateTime(2025, 12, 20, 0, 0, 0));
    EXPECT_EQ(Common::CheckFestivalActive(start, 10 * 86400, "Christmas"), 0);
    EXPECT_EQ(pd().FestivalType()[0], '0');
    // Comparing through the comma shows that the new start replaced the old date completely.
    EXPECT_EQ(pd().FestivalShowTime().substr(0, start.size() + 1), start + ",");
}

TEST_F(TimeRules, SpeedUpCountdownReachesItsEndInTheGivenRealTime) {
    std::vector<int> values;
    float factor = 0;
    bool ended = false;
    // The callbacks write to locals by reference, so the countdown has to finish before the test
    // returns.
    Common::RunSpeedUpCountdown(
        100, 1.0f,
        [&](const platform::TweenHandle&, float f, int v) {
            factor = f;
            values.push_back(v);
        },
        [&] { ended = true; });
    app.RunFor(0.9, 0.1);
    EXPECT_FALSE(ended);
    ASSERT_FALSE(values.empty());
    EXPECT_GT(values.back(), 80);
    // 0.9 s plus 0.15 s passes the 1.0 s duration, so the last step must land on exactly 100 and
    // not beyond it.
    app.RunFor(0.15, 0.05);
    EXPECT_TRUE(ended);
    EXPECT_EQ(values.back(), 100);
    EXPECT_FLOAT_EQ(factor, 100.0f);
}

TEST_F(TimeRules, CalendarHelpers) {
    EXPECT_EQ(Common::GetMonthText(1), PreData::Instance()->GetText(20276));
    EXPECT_FALSE(Common::GetMonthText(12).empty());
    EXPECT_EQ(Common::GetDaysInMonth(2024, 2), 29);
    EXPECT_EQ(Common::GetDaysInMonth(2025, 2), 28);
    // Days of the week count from Sunday as 0, so Thursday 2026-01-15 is 4.
    EXPECT_EQ(Common::GetDayOfWeek(2026, 1, 15), 4);
    EXPECT_EQ(Common::GetDayOfWeek(2026, 1, 18), 0);
}

}  // namespace
}  // namespace Pellora
