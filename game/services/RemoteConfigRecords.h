#pragma once
// The JSON shapes of the remote configuration's record values. Field names are the JSON keys. A
// key that is missing keeps the default; a key whose value is of another kind keeps the default
// too (with a diagnostic), so one bad field never costs the others. Parse answers nothing when
// the text is not a JSON object at all.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Pellora {

struct AdConfig {
    bool banner_open = true;
    int banner_level = 25;
    bool Interstitial_open = true;
    int Interstitial_level = 3;
    int IntervalSec_InterstitialAd = 120;

    static std::optional<AdConfig> Parse(std::string_view json);
};

struct SeasonConfig {
    int index = 1;
    std::string name = "Bubble Season";  // only logged

    static std::optional<SeasonConfig> Parse(std::string_view json);
};

struct NoticeConfig {
    int remove_ad_level = 26;
    int remove_ad_level_gap = 30;
    std::string loseAdGetBall = "3,3,3";

    static std::optional<NoticeConfig> Parse(std::string_view json);
};

struct EventPromotionData {
    std::string id = "christmas_event";
    std::string name = "Christmas";
    std::string type = "Promotion";
    int show_level = 12;
    int open_level = 12;
    int life = 1;
    int duration = 4320;
    std::string deadline;
    std::string param;

    static std::optional<EventPromotionData> Parse(std::string_view json);
};

struct LevelsData {
    std::string time;
    std::string missMax;
    std::string timeMax;
    std::string check;
};

struct Check1 {
    std::string version = "1";
    std::string applyVersion = "1-5";
    int startLevel = 0;
    int levelLength = 10;
    std::string range;
    LevelsData level;
};

struct MarkScore {
    Check1 check1;

    static std::optional<MarkScore> Parse(std::string_view json);
};

struct SkipLevel {
    std::string A, B, C, D;
};

struct SkipLevels {
    std::string version;
    SkipLevel skipLevel;

    static std::optional<SkipLevels> Parse(std::string_view json);
};

}  // namespace Pellora
