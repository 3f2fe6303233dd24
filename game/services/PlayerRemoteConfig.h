#pragma once
// The remote configuration as the player data applies it, in two stages. The root environment
// names one page per platform, country and app version; the chosen page names the environment
// that holds the game's values and its version. The second stage runs only when that page (key
// and version) differs from the one applied last, and writes every value through its player-data
// setter, so a later start that skips it keeps the values of the last application.
//
// Every value is checked on its own: one of the wrong kind or out of range keeps the current
// value (with a diagnostic) and never keeps the others from being applied. The page is recorded
// as applied only after all of them ran.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class RemoteConfigClient;
}

namespace Pellora {

class PlayerRemoteConfig {
public:
    // First stage: fetches the root environment (PlayerDataManager::FetchRemoteConfig()).
    static void FetchRemoteConfig();
    static void OnRootConfigLoaded(bool ok, platform::RemoteConfigClient& config);
    // [EnvironmentID, Version] of a page text; empty (logged) when the text is no JSON object.
    static std::vector<std::string> ParseRootConfigPage(const std::string& json);
    // Second stage.
    static void FetchEnvironment(const std::string& environmentId);
    static void ApplyRemoteConfig(bool ok, platform::RemoteConfigClient& config);
    // The second stage as a table of named steps, in the order they apply; each is found by
    // the key it reads ("ad_config", "countries", "sale", ...).
    struct ApplyContext;
    struct ApplyStep {
        const char* key;
        void (*apply)(ApplyContext&);
    };
    static std::span<const ApplyStep> ApplySteps();
    static const ApplyStep* FindApplyStep(std::string_view key);

    // What the first stage chose; in memory only.
    static const std::string& EnvironmentId();
    static const std::string& Version();
    static const std::string& PageTag();

    // ---- sub-parsers: each takes the JSON text of one key.
    // The group of a value object: the user hash when parts is 0, 0 when -1, else hash mod parts;
    // then its absolute value, in decimal.
    static std::string GroupKey(int parts, int userHash);

    struct AdShowTime {
        int index = -1;  // the group; -99 when "other" was used, -1 without "parts"
        std::vector<int> list;
    };
    static std::optional<AdShowTime> ParseAdShowTime(const std::string& json);
    static std::optional<bool> ParseIsShock(const std::string& json);
    struct LevelTestSwitch {
        std::optional<std::string> text;
        std::optional<std::vector<int>> levels;
    };
    static LevelTestSwitch ParseLevelTestSwitch(const std::string& json);
    struct AdSdkNetwork {
        std::optional<std::string> load, show, version;
    };
    static AdSdkNetwork ParseAdSDKNetwork(const std::string& json);
    static std::optional<std::string> ParseLitAdShow(const std::string& json);
    static std::optional<std::string> ParseLanguageTestSwitch(const std::string& json);
    static std::optional<std::string> ParseLevelboxButtonSwitch(const std::string& json);
    // The reporting rule: false for a banned country or app version (and without "ban_Country");
    // nothing when the rule says nothing.
    static std::optional<bool> ParseThinkingControl(const std::string& json);
};

}  // namespace Pellora
