// The shared time rules: countdown labels, day counts, the season day, weeks and festivals.
// Every timer is a date text in the en-US general form of DateTime::ToString; a text that does
// not parse is treated like "-1" (a timer that is not running) and logged, never thrown.
#include <algorithm>
#include <memory>

#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/FestivalKind.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Pellora {
using platform::DateTime;
using platform::Format;
using platform::Log;

namespace {

// A stored timer that is no date: a defect of the stored data, read as "not running".
bool ParseTimer(const std::string& text, const char* rule, DateTime& out) {
    if (Common::TryParseDateText(text, out)) return true;
    Log::WarningOnce(rule, text, Format("{0}: '{1}' is no date; the timer counts as not running", rule, Log::Cut(text)));
    return false;
}

// Keeps fractions of a second and is negative while `start` still lies ahead.
double SecondsSince(const DateTime& start) { return (DateTime::Now() - start).TotalSeconds(); }

// Calendar days from `from` to `to` (negative when `from` is later).
int CalendarDays(const DateTime& from, const DateTime& to) { return (to.Date() - from.Date()).Days(); }



// The parts of a countdown label, as the label formats use them.
struct Remaining {
    int rest, hours, minutes, secs, days, dayHours;
};
// hours is the whole total, while minutes, secs and dayHours are remainders. For 93784 seconds:
// hours 26, minutes 1563 % 60 = 3, secs 4, days 1, dayHours 2. A label therefore uses either hours
// or the pair days and dayHours, not a mix.
Remaining Split(int rest) {
    Remaining r{};
    r.rest = rest;
    r.hours = static_cast<int>(static_cast<float>(rest) / 3600.0f);
    r.minutes = static_cast<int>(static_cast<float>(rest) / 60.0f) % 60;
    r.secs = rest % 60;
    r.days = static_cast<int>(static_cast<float>(r.hours) / 24.0f);
    r.dayHours = r.hours % 24;
    return r;
}

constexpr int kOneDaySeconds = 86400;

}  // namespace

std::string Common::ToDateText(const DateTime& time) { return time.ToString(); }

std::string Common::NowText() { return DateTime::Now().ToString(); }

bool Common::TryParseDateText(std::string_view text, DateTime& out) {
    DateTime parsed;
    // Parsed into a local first, so `out` keeps its old value when the text is no date.
    if (!DateTime::TryParse(text, parsed)) return false;
    out = parsed;
    return true;
}

// True means the timer is over or not running, false that it still counts. The label is written
// only in the false case, so on true the caller has to deal with the old text itself. A null label
// turns the call into a plain check.
bool Common::CheckCountdown(int seconds, const std::string& startText, platform::Text* label, int format) {
    if (startText == "-1" || startText.empty()) return true;
    DateTime start;
    if (!ParseTimer(startText, "CheckCountdown", start)) return true;
    double elapsed = SecondsSince(start);
    if (elapsed >= seconds) return true;
    if (!label) return false;
    // The fraction is cut off: with 60 seconds and 59.6 elapsed the label already reads 00:00:00
    // although the result is still false.
    Remaining r = Split(static_cast<int>(seconds - elapsed));
    switch (format) {
        case 0:
            // Exactly one day still shows as 24:00:00; from 86401 seconds on the label switches to
            // days and hours, here 01D:00H.
            label->SetText(r.rest < kOneDaySeconds + 1 ? Format("{0:D2}:{1:D2}:{2:D2}", r.hours, r.minutes, r.secs)
                                                       : Format("{0:D2}D:{1:D2}H", r.days, r.dayHours));
            break;
        case 1: label->SetText(Format("{0:D2}:{1:D2}", r.minutes, r.secs)); break;
        case 2:
            label->SetText(r.rest < kOneDaySeconds + 1 ? Format("{0:D2}:{1:D2}:{2:D2}", r.hours, r.minutes, r.secs)
                                                       : Format("{0}d {1}h", r.days, r.dayHours));
            break;
        // An unknown format leaves the label as it was; the result is still false.
        default: break;
    }
    return false;
}

// Same result rule as CheckCountdown, but without a day form: in format 0 the hours run past 24,
// so 93784 seconds read 26:03:04. An empty text has no early exit here and goes through
// ParseTimer.
bool Common::CheckCountdownTmp(int seconds, const std::string& startText, platform::Text* label, int format) {
    if (startText == "-1") return true;
    DateTime start;
    if (!ParseTimer(startText, "CheckCountdownTmp", start)) return true;
    double elapsed = SecondsSince(start);
    if (elapsed >= seconds) return true;
    if (!label) return false;
    Remaining r = Split(static_cast<int>(seconds - elapsed));
    switch (format) {
        case 0: label->SetText(Format("{0:D2}:{1:D2}:{2:D2}", r.hours, r.minutes, r.secs)); break;
        case 1:
            // Uses the total minutes instead of r.minutes, so 3725 seconds read 62:05.
            label->SetText(Format("{0:D2}:{1:D2}", static_cast<int>(static_cast<float>(r.rest) / 60.0f), r.secs));
            break;
        default: break;
    }
    return false;
}

// Counts midnights passed, not spans of 24 hours: from 23:59 yesterday to 00:01 today is 1. A
// later date gives a negative count, so -1 stands for tomorrow as well as for a text that does not
// parse.
int Common::GetDaysSinceDate(const std::string& dateText) {
    Log::Debug(Format("PrevSaveTime：{0}", Log::Cut(dateText)));
    DateTime date;
    if (!TryParseDateText(dateText, date)) {
        Log::Debug(Format("间隔天数0000：{0}", -1));
        return -1;
    }
    // Counted on the calendar, so a date several years back counts every year between.
    int d = CalendarDays(date, DateTime::Now());
    Log::Debug(Format("间隔天数22222：{0}", d));
    return d;
}

// The time of day plays no part: any moment of today gives false. A text that is no date also
// gives false, without the warning of ParseTimer.
bool Common::IsBeforeToday(const std::string& dateText) {
    DateTime date;
    if (!TryParseDateText(dateText, date)) return false;
    return date.Date() < DateTime::Today();
}

int Common::GetSeasonDay() {
    const std::string& started = PlayerDataManager::Instance()->SeasonTime();
    int result = -1;
    DateTime start;
    if (started != "-1" && ParseTimer(started, "GetSeasonDay", start)) {
        int d = CalendarDays(start, DateTime::Now());
        // The start day itself is day 1, so a start two calendar days ago gives 3. A start dated
        // tomorrow stays -1 instead of becoming 0.
        result = d == -1 ? -1 : d + 1;
    }
    Log::Debug(Format("赛季天数：{0}", result));
    return result;
}

// A timer that is not running counts as 0 seconds elapsed. Only the upper end is capped: 500
// seconds with a limit of 300 give 300, while a start still ahead gives a negative value.
float Common::GetElapsedSecondsCapped(const std::string& startText, int limit) {
    DateTime start;
    if (startText == "-1" || startText.empty() || !ParseTimer(startText, "GetElapsedSecondsCapped", start))
        return std::min(0.0f, static_cast<float>(limit));
    return std::min(static_cast<float>(SecondsSince(start)), static_cast<float>(limit));
}

// Counts from 0 to `seconds` within about `duration` seconds. The tween is built to last `seconds`
// and its time scale then shortens it: 60 seconds in a duration of 3 give a speedUp of 20. Both
// callbacks may be empty.
void Common::RunSpeedUpCountdown(int seconds, float duration, SpeedUpUpdateCallback update,
                                 std::function<void()> end) {
    // Owned by its tween: the callbacks keep it alive exactly as long as the tween runs.
    struct SpeedUpCountdown {
        int value = 0;
        SpeedUpUpdateCallback update;
        platform::Tween tween;
        float speedUp = 1;
        std::function<void()> end;
    };
    auto state = std::make_shared<SpeedUpCountdown>();
    state->update = std::move(update);
    state->end = std::move(end);
    if (duration <= 0) {
        Log::Warning(Format("RunSpeedUpCountdown: duration {0} is not positive; finishing at once", duration));
        // Keeps the division below from dividing by zero and the scale from turning negative
        // through the duration.
        duration = 1e-4f;
    }
    state->speedUp = static_cast<float>(seconds) / duration;
    // The getter and setter need no ownership, since the update and complete callbacks already
    // hold the state.
    std::weak_ptr<SpeedUpCountdown> weak = state;
    state->tween = platform::Tweens::To(
                       [weak] {
                           auto s = weak.lock();
                           return s ? s->value : 0;
                       },
                       [weak](int v) {
                           if (auto s = weak.lock()) s->value = v;
                       },
                       seconds, static_cast<float>(seconds))
                       .SetEase(platform::Ease::Linear)
                       .OnUpdate([state] {
                           if (state->update) state->update(state->tween, state->speedUp, state->value);
                       })
                       .OnComplete([state] {
                           if (state->end) state->end();
                       });
    // With `seconds` at zero or below the scale would not be positive, so the tween keeps its own.
    if (state->speedUp > 0) state->tween.SetTimeScale(state->speedUp);
}

// Friday counts too: the days are numbered from Sunday as 0, so 5 and 6 are Friday and Saturday.
bool Common::IsWeekendDay() {
    int day = static_cast<int>(DateTime::Now().DayOfWeek());
    return day == 0 || day == 5 || day == 6;
}

// Whole weeks since a fixed Friday at midnight, so the index steps up as the three days of
// IsWeekendDay begin: 13 days give 1, 14 give 2. A clock set before that start gives 0.
int Common::GetWeekIndex() {
    int days = (DateTime::Now() - DateTime(2022, 10, 14, 0, 0, 0)).Days();
    int weeks = static_cast<int>(static_cast<float>(days) / 7.0f);
    return weeks < 0 ? 0 : weeks;
}

// Returns the festival's enum value while it runs, otherwise -1. That value is also its position
// in two saved lists: one mark character per festival and one comma-separated start text per
// festival. A call can write to the player data, so it is more than a query.
int Common::CheckFestivalActive(const std::string& startText, int durationSeconds, const std::string& festivalName) {
    if (startText.empty()) return -1;
    DateTime start;
    if (!ParseTimer(startText, "CheckFestivalActive", start)) return -1;
    FestivalKind kind = FestivalKind::Null;
    if (!TryParseEnum(festivalName, kind) || kind == FestivalKind::Null) {
        Log::Warning("CheckFestivalActive: '" + festivalName + "' is no festival");
        return -1;
    }
    int index = static_cast<int>(kind);
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::string marks = data->FestivalType();
    // Saved marks may be shorter than the enum: index 5 with "000" becomes "000000", which keeps
    // the access below in range.
    if (index >= static_cast<int>(marks.size())) marks.resize(static_cast<size_t>(index) + 1, '0');
    char mark = marks[static_cast<size_t>(index)];
    DateTime now = DateTime::Now();
    // The start moment belongs to the festival, the end moment does not. Marks '3' and '4' close
    // it even inside that span.
    if (now < start || now >= start.AddSeconds(durationSeconds) || mark == '3' || mark == '4') return -1;

    Log::Debug("节日中==" + festivalName);
    std::vector<std::string> shown = SplitText(data->FestivalShowTime(), ',');
    if (index >= static_cast<int>(shown.size())) shown.resize(static_cast<size_t>(index) + 1, "-1");
    // A reference into `shown`, so assigning to it edits the list that is joined and saved below.
    // It must be taken after the resize, which can move the elements.
    std::string& entry = shown[static_cast<size_t>(index)];
    DateTime shownAt;
    if (entry == "-1" || !TryParseDateText(entry, shownAt)) {
        // First showing on record: the start text is stored and the mark stays untouched.
        entry = startText;
        Log::Debug("FestivalShowTime=11==");
    } else {
        // An entry from this year or later is already recorded, so nothing is written. An older
        // year is replaced by the new start and its mark goes back to '0'.
        if (now.Year() <= shownAt.Year()) return index;
        entry = startText;
        marks[static_cast<size_t>(index)] = '0';
        data->SetFestivalType(marks);
        Log::Debug("FestivalShowTime=22==");
    }
    data->SetFestivalShowTime(JoinText(shown, ','));
    Log::Debug("FestivalShowTime==" + Log::Cut(data->FestivalShowTime()));
    return index;
}

// Month texts sit at consecutive ids, so n = 1 reads 20276; n is not range-checked here.
std::string Common::GetMonthText(int n) { return PreData::Instance()->GetText(20275 + n); }

int Common::GetDaysInMonth(int year, int month) { return DateTime::DaysInMonth(year, month); }

// Uses the same day numbers as IsWeekendDay.
int Common::GetDayOfWeek(int year, int month, int day) {
    return static_cast<int>(DateTime(year, month, day).DayOfWeek());
}

}  // namespace Pellora
