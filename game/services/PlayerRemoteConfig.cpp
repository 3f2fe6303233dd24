/*
 * Fetches the remote configuration in two stages and writes its values into the player data, the
 * shared game settings and the analytics properties. From the first reply, OnRootConfigLoaded
 * picks one page for the player's country and app version; that page names the environment for the
 * second load. ApplyRemoteConfig then runs the table of steps in order over the second reply and
 * finally stores the page's tag, by which a later root reply is recognised as already applied.
 * Page() carries the chosen page between the stages. The Parse functions turn texts into values
 * and store nothing; the steps decide what to keep.
 */
#include "game/services/PlayerRemoteConfig.h"

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/LanguageCode.h"
#include "game/base/SingletonLifetime.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/services/LogoScreenPort.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/RemoteConfigRecords.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/MobileServices.h"
#include "platform/sdk/RemoteConfigClient.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Json.h"
#include "platform/store/Prefs.h"

namespace Pellora {

using Json = nlohmann::json;
using platform::Format;
using platform::Log;

namespace {

// The page picked by the root reply. The second stage reads it when it reports the configuration
// and when it stores the tag, so it has to survive the wait between the two loads.
struct PageState {
    std::string environmentId, version, pageTag;
};
// The static outlives an App, so its reset is registered here; without it the next App would start
// with the environment and tag of the last one.
PageState& Page() {
    static PageState page;
    SingletonLifetime::ResetAtAppEnd(&page, [] { page = {}; });
    return page;
}

PlayerDataManager& Data() { return *PlayerDataManager::Instance(); }
AnalyticsServerManager& Hub() { return *AnalyticsServerManager::Instance(); }

void Skip(const std::string& key, const std::string& why) {
    Log::Warning("remote config: \"" + key + "\" " + why + "; the current value stays");
}

// One step of the application. Steps are independent: whatever goes wrong in one is logged and
// the next still runs.
void Step(const char* name, const std::function<void()>& body) {
    // Only exceptions derived from std::exception are caught. What the step stored before it threw
    // stays stored.
    try {
        body();
    } catch (const std::exception& e) {
        Log::Error(std::string("remote config: step \"") + name + "\" failed: " + e.what());
    }
}

// The values of the fetched environment, read by kind. Absent keys give the caller's default;
// present keys of another kind give nothing, so the current value
// stays.
class Values {
public:
    // The largest record of the game is a few hundred values; these leave room many times over.
    static constexpr size_t kLongestRecordText = 256 * 1024;
    // An object or list has no text length until it is printed, so its size is measured in values
    // instead of bytes.
    static constexpr size_t kMostRecordValues = 20000;

    // The client's own values, shared: a page of megabytes is neither copied nor parsed again here.
    explicit Values(const platform::RemoteConfigClient& config) : doc_(config.Document()) {}
    bool Has(const std::string& key) const { return doc_->contains(key); }

    std::optional<std::string> Text(const std::string& key, const std::string& def = "") const {
        // There are three outcomes: the default for a missing key, the text, or nullopt for
        // another kind. Callers that write value_or("") treat the last like an empty text.
        auto it = doc_->find(key);
        if (it == doc_->end()) return def;
        if (it->is_string()) return it->get<std::string>();
        Skip(key, "is not a text");
        return std::nullopt;
    }
    // A JSON value: a text holding JSON, or the object or list itself. Records are printed and
    // read again here, on the main thread: one far larger than any the game has (a hostile reply
    // of megabytes under a record's key) would hold up frames, so it is skipped unread.
    std::optional<std::string> JsonText(const std::string& key, const std::string& def) const {
        auto it = doc_->find(key);
        if (it == doc_->end()) return def;
        if (it->is_string()) {
            if (it->get_ref<const std::string&>().size() <= kLongestRecordText) return it->get<std::string>();
        } else if (it->is_object() || it->is_array()) {
            // Counting comes before dump(), because printing a huge object is the very cost to be
            // avoided.
            if (WithinValues(*it, kMostRecordValues)) return it->dump();
        } else {
            Skip(key, "is not a JSON text");
            return std::nullopt;
        }
        Skip(key, "is larger than any record of the game");
        return std::nullopt;
    }
    std::optional<int> Int(const std::string& key, int def) const {
        auto it = doc_->find(key);
        if (it == doc_->end()) return def;
        if (it->is_number_integer()) {
            // The library keeps the positive whole numbers it parses as unsigned. Each number is
            // tested in its own stored type, because 18446744073709551615 read as int64_t would be
            // -1 and pass the range test. A value written as 3.0 is a float and is refused.
            if (it->is_number_unsigned() ? std::in_range<int>(it->get<uint64_t>())
                                         : std::in_range<int>(it->get<int64_t>()))
                return static_cast<int>(it->get<int64_t>());
        }
        Skip(key, "is not a whole number in range");
        return std::nullopt;
    }
    std::optional<bool> Bool(const std::string& key, bool def) const {
        auto it = doc_->find(key);
        if (it == doc_->end()) return def;
        if (it->is_boolean()) return it->get<bool>();
        Skip(key, "is not true or false");
        return std::nullopt;
    }

private:
    // Whether `value` holds at most `limit` values in all, counted no further than the limit.
    static bool WithinValues(const Json& value, size_t limit) {
        // An explicit stack replaces recursion, so deep nesting cannot use up the call stack. The
        // outer value counts too: {"a":[1,2]} holds 4 values, namely the object, the list and the
        // two numbers.
        std::vector<const Json*> open{&value};
        for (size_t seen = 0; !open.empty();) {
            const Json* v = open.back();
            open.pop_back();
            if (++seen > limit) return false;
            if (v->is_structured())
                for (const Json& child : *v) open.push_back(&child);
        }
        return true;
    }

    std::shared_ptr<const Json> doc_;  // always an object
};

// A parsed JSON object, or nothing (logged) for a text that is none.
std::optional<Json> Object(const std::string& text, const char* what) {
    // Text that does not parse is told by is_discarded(), and a valid list or number by
    // is_object(); both end in the same empty result, with at most 120 characters of the text in
    // the log.
    Json doc = platform::ParseJsonValue(text);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning(std::string("remote config: ") + what + " is not a JSON object: " + text.substr(0, 120));
        return std::nullopt;
    }
    return doc;
}

std::optional<int> AsInt(const Json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    if (v.is_number_unsigned() ? !std::in_range<int>(v.get<uint64_t>()) : !std::in_range<int>(v.get<int64_t>()))
        return std::nullopt;
    return static_cast<int>(v.get<int64_t>());
}

// One element that is no int refuses the whole list, since a shortened list would pass for a
// complete one. An empty array is a valid, empty list.
std::optional<std::vector<int>> AsIntList(const Json& v) {
    if (!v.is_array()) return std::nullopt;
    std::vector<int> out;
    for (const Json& e : v) {
        auto i = AsInt(e);
        if (!i) return std::nullopt;
        out.push_back(*i);
    }
    return out;
}

// Only the whole number 1 opens. A missing "open", true or "1" counts as closed, since an empty
// optional never equals 1.
bool IsOpen(const Json& obj) {
    auto it = obj.find("open");
    return it != obj.end() && AsInt(*it) == 1;
}

// The entry a player's group gets from {"parts": P, "value": {"0": ..., "other": ...}}, or the
// object's own "value" without "parts". usedOther tells whether the fallback was taken.
const Json* GroupPick(const Json& obj, bool* usedOther = nullptr, std::string* groupKey = nullptr) {
    // The returned pointer aims into obj, so obj has to outlive it. With parts 4 and a user hash
    // of 10 the key is "2": the entry "2" is taken if there is one, else "other", else nothing.
    auto parts = obj.find("parts");
    auto value = obj.find("value");
    if (value == obj.end()) return nullptr;
    if (parts == obj.end()) return &*value;
    auto p = AsInt(*parts);
    if (!p || !value->is_object()) return nullptr;
    std::string key = PlayerRemoteConfig::GroupKey(*p, Common::GetUserIdHash());
    if (groupKey) *groupKey = key;
    if (auto it = value->find(key); it != value->end()) return &*it;
    if (usedOther) *usedOther = true;
    if (auto it = value->find("other"); it != value->end()) return &*it;
    return nullptr;
}

std::optional<std::string> PickedText(const Json& obj) {
    const Json* e = GroupPick(obj);
    if (!e || !e->is_string() || e->get<std::string>().empty()) return std::nullopt;
    return e->get<std::string>();
}

std::string Join(const std::vector<int>& list, const char* sep) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) out += (i ? sep : "") + std::to_string(list[i]);
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Dotted numbers only ("1.4.2"): what a version text must look like to be compared and shown.
bool IsVersionText(const std::string& text) {
    if (text.empty()) return false;
    for (const std::string& part : SplitText(text, '.')) {
        int v = 0;
        if (part.empty() || !platform::TryParseInt(part, v) || v < 0) return false;
    }
    return true;
}

// "3,3,3": three counts of bubbles.
bool IsBallList(const std::string& text) {
    auto parts = SplitText(text, ',');
    if (parts.size() != 3) return false;
    for (auto& p : parts) {
        int v = 0;
        if (!platform::TryParseInt(p, v) || v < 0) return false;
    }
    return true;
}

float SecondsSinceStart() { return static_cast<float>(platform::Time::realtimeSinceStartup()); }

}  // namespace

const std::string& PlayerRemoteConfig::EnvironmentId() { return Page().environmentId; }
const std::string& PlayerRemoteConfig::Version() { return Page().version; }
const std::string& PlayerRemoteConfig::PageTag() { return Page().pageTag; }

// A hash of 10 with 4 parts gives group "2", and -7 gives -3, hence "3" after the absolute value.
// Parts 0 uses the whole hash as the group, and -1 puts all players into group "0". The arithmetic
// runs in long long because the absolute value of the smallest int does not fit an int.
std::string PlayerRemoteConfig::GroupKey(int parts, int userHash) {
    long long index = parts == 0 ? userHash : parts == -1 ? 0 : static_cast<long long>(userHash) % parts;
    return std::to_string(std::llabs(index));
}

// ---------------------------------------------------------------- first stage

void PlayerRemoteConfig::FetchRemoteConfig() {
    // Starts the first stage with RootID as the environment; the reply arrives in
    // OnRootConfigLoaded. The attributes describe the player at this moment and are read afresh
    // for the second load.
    PlayerDataManager& data = Data();
    RemoteConfigUserAttributes user;
    user.unlockLevel = data.CurUnlockLevel();
    user.gold = data.CurGold();
    user.lotteryCount = data.LotteryCount();
    user.eventVersion = data.Event1_Version();
    RemoteConfigGameAttributes game;
    game.unlockLevel = data.CurUnlockLevel();
    RemoteConfigManager::Instance()->load(user, game, &PlayerRemoteConfig::OnRootConfigLoaded,
                                          RemoteConfigManager::RootID());
}

std::vector<std::string> PlayerRemoteConfig::ParseRootConfigPage(const std::string& json) {
    // Returns an empty list for a text that is no JSON object, and otherwise exactly two entries,
    // environment and version. A missing or non-text field becomes "", which the caller tests for
    // the environment.
    auto doc = Object(json, "the configuration page");
    if (!doc) return {};
    auto text = [&](const char* key) {
        auto it = doc->find(key);
        return it != doc->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::string env = text("EnvironmentID"), version = text("Version");
    Log::Info(Format("EnvironmentID:{0},Version:{1}", env, version));
    return {env, version};
}

void PlayerRemoteConfig::OnRootConfigLoaded(bool ok, platform::RemoteConfigClient& config) {
    if (!ok) return;
    Step("root", [&] {
        Values values(config);
        float seconds = SecondsSinceStart();
        Log::Info("云配置root读取成功 " + platform::ToText(seconds));
        Hub().TrackRootConfigLoadTime(seconds);

        std::string local = Data().RomoteVersion();
        // A missing or unusable rootVersion counts as the local one. The two versions are only
        // recorded and logged; whether to fetch is decided by the page tag below.
        std::string root = values.Text("rootVersion", local).value_or(local);
        Common::RemoteRootVersion = root;
        Log::Info("本机版本号:" + local + " 服务端版本号:" + root);
        Log::Info("云配置版本不一致,对本地配置进行升级");

        std::string country = IpResolutionServerManager::GetCountry_TwoLetter();
        // From the most to the least specific. With country US and version 1.4.2 the keys are
        // "Android_US_1.4.2", "Android_US" and "Android_base". While the country is still "", the
        // first two become "Android__1.4.2" and "Android_".
        const std::string keys[] = {Format("Android_{0}_{1}", country, platform::Application::version()),
                                    "Android_" + country, "Android_base"};
        const char* tries[] = {"云配置国家+版本:", "云配置国家:", "云配置base:"};
        std::string pageKey, pageText;
        for (int i = 0; i < 3 && pageText.empty(); ++i) {
            // A page that is missing, empty or of the wrong kind becomes "" and the loop goes on
            // to the next key; the first page with a text ends it.
            pageText = values.JsonText(keys[i], "").value_or("");
            Log::Info(tries[i] + keys[i] + " " + Log::Cut(pageText, 200));
            if (!pageText.empty()) pageKey = keys[i];
        }
        if (pageText.empty()) return;

        std::vector<std::string> page = ParseRootConfigPage(pageText);
        if (page.size() < 2) return;
        if (page[0].empty()) {
            Log::Warning("remote config: the page \"" + pageKey + "\" names no environment");
            return;
        }
        PageState& state = Page();
        state.environmentId = page[0];
        state.version = page[1];
        // For example, page "Android_US" with version "7" gives "Android_US_7", so a new version
        // or another page makes a new tag and is fetched.
        state.pageTag = Format("{0}_{1}", pageKey, page[1]);
        if (Data().CurCloudConfigData() == state.pageTag) return;  // this page's values are stored
        Log::Info("拉取对应配置页");
        // The callback runs later, so it carries its own copy of the id and not a reference into
        // Page().
        std::string env = state.environmentId;
        KestUtils::Instance()->DoBeforeTime_Once(0.1f, [env] { FetchEnvironment(env); });
    });
}

void PlayerRemoteConfig::FetchEnvironment(const std::string& environmentId) {
    PlayerDataManager& data = Data();
    RemoteConfigUserAttributes user;
    user.unlockLevel = data.CurUnlockLevel();
    user.gold = data.CurGold();
    user.lotteryCount = data.LotteryCount();
    user.eventVersion = data.Event1_Version();
    RemoteConfigGameAttributes game;
    game.unlockLevel = data.CurUnlockLevel();
    RemoteConfigManager::Instance()->load(user, game, &PlayerRemoteConfig::ApplyRemoteConfig, environmentId);
}

// ---------------------------------------------------------------- second stage

// What every step reads: the fetched values, the player data, the app version, and the country
// lists that the "countries" step reads for the "user group" step.
struct PlayerRemoteConfig::ApplyContext {
    Values v;
    PlayerDataManager& data;
    const std::string& appVersion;
    std::string groupTexts[9];  // a later list wins
};

// The steps in the order they apply, each named after the key (or keys) it reads.
std::span<const PlayerRemoteConfig::ApplyStep> PlayerRemoteConfig::ApplySteps() {
    // The order matters. "countries" has to fill groupTexts and set the segment before "user
    // group" and "ad show times" use them; "ConfigPassCount" counts before "user group" tests the
    // count; and "ad_CD_time" follows "ad_config", so its interval replaces that of the record.
    // The lambdas capture nothing and get the fetched values through the context.
    static const ApplyStep steps[] = {
        {"report", [](ApplyContext&) {
            Log::Info("云配置读取成功");
            Hub().SetGotCloudConfigProperty(true);
            Hub().SetConfigEnvNameProperty(Page().environmentId);
            Hub().SetConfigVersionProperty(Page().version);
            Hub().SetConfigUpdateTimeProperty(platform::DateTime::Now().ToString());
            Hub().TrackConfigLoadTime(SecondsSinceStart());
        }},
        {"last_version_info", [](ApplyContext& c) { Log::Info("last_version_info " + c.v.Text("last_version_info", "last_rc_version").value_or("")); }},
        {"open_level_continue", [](ApplyContext& c) { if (auto on = c.v.Bool("open_level_continue", true)) c.data.SetIsLevelContinueMode(*on); }},
        {"season_config", [](ApplyContext& c) {
            // A missing key is handed to the parser as an empty object; a value of the wrong kind
            // ends the step with the current season kept.
            auto text = c.v.JsonText("season_config", "{}");
            if (!text) return;
            auto season = SeasonConfig::Parse(*text);
            if (!season) return Skip("season_config", "is no record");
            if (season->index < 0) return Skip("season_config", "has a negative index");
            c.data.SetSeasonIndex(season->index);
            Log::Info(Format("赛季id:{0},name:{1}", season->index, season->name));
        }},
        {"ad_config", [](ApplyContext& c) {
            auto text = c.v.JsonText("ad_config", "{}");
            if (!text) return;
            auto ad = AdConfig::Parse(*text);
            if (!ad) return Skip("ad_config", "is no record");
            // A level matters only while its kind is open, so a closed kind may carry any level.
            // All three tests come before the first setter, so a refused record leaves nothing
            // half stored.
            if ((ad->banner_open && ad->banner_level < 1) || (ad->Interstitial_open && ad->Interstitial_level < 1) ||
                ad->IntervalSec_InterstitialAd < 0)
                return Skip("ad_config", "has a level below 1 or a negative interval");
            // A closed kind gets INT_MAX as its opening level, which no smaller level reaches, so
            // the stored level doubles as the switch.
            c.data.SetBannerAdOpenLevel(ad->banner_open ? ad->banner_level : INT_MAX);
            c.data.SetInterstitialAdOpenLevel(ad->Interstitial_open ? ad->Interstitial_level : INT_MAX);
            Common::InterstitialIntervalSeconds = ad->IntervalSec_InterstitialAd;
            Log::Info(Format("banner开启关卡:{0},interstitial开启关卡:{1}", c.data.BannerAdOpenLevel(),
                             c.data.InterstitialAdOpenLevel()));
        }},
        {"notice_config", [](ApplyContext& c) {
            auto text = c.v.JsonText("notice_config", "{}");
            if (!text) return;
            auto notice = NoticeConfig::Parse(*text);
            if (!notice) return Skip("notice_config", "is no record");
            if (notice->remove_ad_level < 1 || notice->remove_ad_level_gap < 1 || !IsBallList(notice->loseAdGetBall))
                return Skip("notice_config", "has a level or gap below 1 or a broken ball list");
            c.data.SetRemoveAdNoticeLevel(notice->remove_ad_level);
            c.data.SetRemoveAdNoticeIntervalLevel(notice->remove_ad_level_gap);
            c.data.SetLoseAdGetBall(notice->loseAdGetBall);
            Log::Info("广告移除通知关卡配置:" + std::to_string(notice->remove_ad_level));
        }},
        {"event1", [](ApplyContext& c) {
            auto active = c.v.Bool("event1_active", false);
            auto remote = c.v.Int("event1_version", 0);
            Log::Info("event1_active " + std::string(active.value_or(false) ? "True" : "False"));
            Log::Info("curEventVsersion:" + std::to_string(c.data.Event1_Version()));
            Log::Info("remoteventVsersion:" + std::to_string(remote.value_or(0)));
            if (!active || !remote) return;
            // Only a version above the stored one is read, so an equal or lower remote version
            // keeps the present promotion.
            if (*active && c.data.Event1_Version() < *remote) {
                auto text = c.v.JsonText("event1_config", "{}");
                auto promotion = text ? EventPromotionData::Parse(*text) : std::nullopt;
                if (promotion) {
                    c.data.SetEvent1ConfigData(*promotion);
                    // With 2 stored and 5 fetched, 4 is stored: 4 < 5 still holds when the step
                    // runs again. This matters because SetEvent1ConfigData keeps the promotion in
                    // memory only.
                    c.data.SetEvent1_Version(*remote - 1);  // so that the next application reads it again
                } else {
                    Log::Info("活动1配置错误");
                }
                Log::Info("本地配置:" + Log::Cut(c.data.Event1ConfigData().deadline));
            } else {
                Log::Info("活动1关闭");
            }
        }},
        {"markScore/skipLevel", [](ApplyContext& c) {
            // Both texts are checked before either is stored, so a broken one keeps its old record.
            auto mark = c.v.JsonText("markScore", "");
            auto skip = c.v.JsonText("skipLevel", "");
            // A missing key or an empty text clears the stored text and drops the parsed record. A
            // broken value is skipped and both stay.
            if (mark) {
                auto record = mark->empty() ? std::nullopt : MarkScore::Parse(*mark);
                if (mark->empty() || record) {
                    c.data.SetMarkScore(*mark);
                    Common::MarkScoreConfig = record ? std::make_shared<MarkScore>(*record) : nullptr;
                } else {
                    Skip("markScore", "is no record");
                }
            }
            if (skip) {
                auto record = skip->empty() ? std::nullopt : SkipLevels::Parse(*skip);
                if (skip->empty() || record) {
                    c.data.SetSkipLevel(*skip);
                    Common::SkipLevelsConfig = record ? std::make_shared<SkipLevels>(*record) : nullptr;
                } else {
                    Skip("skipLevel", "is no record");
                }
            }
        }},
        {"ConfigPassCount", [](ApplyContext&) {
            Log::Info("ConfigPassCount " + std::to_string(Common::ConfigPassCount));
            // The country step raises the same counter before it asks for the configuration; "user
            // group" below compares the sum with 2.
            Common::ConfigPassCount += 1;
        }},
        {"countries", [](ApplyContext& c) {
            const char* keys[] = {"freeCountry", "adCountry", "payCountry", "pay_seasonGroupOFF", "free_AdLevel",
                                  "pay_AdLevel", "freeAdShow", "adAdShow", "payAdShow"};
            // The positions are fixed: 0, 1 and 2 are the country lists tested below, and "user
            // group" picks all nine by number. A value of the wrong kind becomes "", a list that
            // names nobody.
            for (int i = 0; i < 9; ++i) c.groupTexts[i] = c.v.Text(keys[i], "").value_or("");
            const std::string& code = Common::CurUserCurrencyCode();
            // Splitting and comparing whole entries means "US" matches in "CA;US" but not as part
            // of a longer entry. An empty list is turned away first.
            auto listed = [&](const std::string& list) { return !list.empty() && Contains(SplitText(list, ';'), code); };
            // The three tests are separate, not else-if: a code in both the free and the pay list
            // ends as Pay. A code in none keeps the segment it had.
            if (listed(c.groupTexts[0])) {
                Edition::SetFree(true);
                c.data.SetIsFree(true);
                Edition::SetSegment(PlayerSegment::Free);
                Log::Info(Format("免费国家:{0}", code));
            }
            if (listed(c.groupTexts[1])) {
                Edition::SetFree(false);
                c.data.SetIsFree(false);
                Edition::SetSegment(PlayerSegment::Ad);
                Log::Info(Format("广告国家:{0}", code));
            }
            if (listed(c.groupTexts[2])) {
                Edition::SetFree(false);
                c.data.SetIsFree(false);
                Edition::SetSegment(PlayerSegment::Pay);
                Log::Info(Format("付费国家:{0}", code));
            }
        }},
        {"user group", [](ApplyContext& c) {
            // freeCountry, pay_seasonGroupOFF, free_AdLevel, pay_AdLevel, adCountry, payCountry,
            // freeAdShow, adAdShow, payAdShow: the order the group rule reads them in.
            for (int i : {0, 3, 4, 5, 1, 2, 6, 7, 8}) Common::RemoteGroupValues.push_back(c.groupTexts[i]);
            // The group is assigned after the nine texts have been handed over, and at a count of
            // exactly 2; at another count they are only handed over.
            if (Common::ConfigPassCount == 2) Common::AssignUserGroup();
        }},
        {"updateTip", [](ApplyContext& c) {
            auto tip = c.v.Text("updateTip", "");
            // The stored version is first raised to the running app's, even without a tip. With
            // 1.2.0 stored, app 1.4.0 and tip 1.3.0 it becomes 1.4.0, so the older tip announces
            // nothing.
            if (c.data.UpdateVersion() == "0.0.0" || Common::CompareVersions(c.data.UpdateVersion(), c.appVersion) < 0)
                c.data.SetUpdateVersion(c.appVersion);
            if (!tip || tip->empty()) return;
            if (!IsVersionText(*tip)) return Skip("updateTip", "is no version");
            if (Common::CompareVersions(c.data.UpdateVersion(), *tip) < 0) {
                Common::NewVersionText = *tip;
                c.data.SetNewUpdateVersion(*tip);
            }
            Log::Info(Format("版本更新000===旧版本:{0}新版本{1}", Log::Cut(c.data.UpdateVersion()), Log::Cut(*tip)));
        }},
        {"ad show times", [](ApplyContext& c) {
            std::string segment(EnumName(Edition::Get().Segment));
            if (c.data.GameEdition() == segment) return;  // the group is fixed once per segment
            const char* key = Edition::Get().Segment == PlayerSegment::Pay    ? "payAdShowTime"
                              : Edition::Get().Segment == PlayerSegment::Free ? "freeAdShowTime"
                                                                          : "adAdShowTime";
            auto text = c.v.JsonText(key, "");
            std::optional<AdShowTime> shown = text && !text->empty() ? ParseAdShowTime(*text) : std::nullopt;
            // -1 stands for no group: the key is missing or unreadable, or its value has no
            // "ad_show_time" or no "parts". The property is still sent, but nothing is stored, so
            // a later application tries again.
            int index = shown ? shown->index : -1;
            Hub().SetAdGroupProperty(std::to_string(index));
            if (index == -1) return;
            // Index 0 becomes "a" and 2 becomes "c". The fallback index -99 gives code -2, which
            // is no character and becomes "?".
            int code = 97 + index;
            std::string letter = code >= 0 && code < 128 ? std::string(1, static_cast<char>(code)) : "?";
            c.data.SetGameEdition(segment);
            c.data.SetCurAdGroup(Join(shown->list, ","));
            c.data.SetCurAdGroupIndex(letter);
            c.data.SetCurAdVersion("");
            Log::Info(Log::Cut(c.data.CurAdGroup()));
            Log::Info(Format("广告分组:{0}_{1}_{2}", segment, letter, ""));
            Hub().SetUserGroupProperty(Format("{0}_{1}_{2}", segment, letter, ""));
        }},
        {"is_shock", [](ApplyContext& c) {
            auto text = c.v.JsonText("is_shock", "");
            if (!text || text->empty()) return;
            auto shock = ParseIsShock(*text);
            if (!shock) return Skip("is_shock", "gives no switch");
            Log::Info(Format("===isShcok{0}", *shock ? "True" : "False"));
            if (c.data.IsUseShock()) return;  // the player chose for themselves
            c.data.SetIsShock_cloud(*shock);
            Hub().SetShockProperty(*shock);
            c.data.SetIsShock(c.data.IsShock_cloud());
        }},
        {"ad_CD_time", [](ApplyContext& c) {
            auto text = c.v.JsonText("ad_CD_time", "");
            if (!text || text->empty()) return;
            int seconds = 0;
            // JsonText gives texts, objects and lists, so the seconds have to come as a text such
            // as "30"; 0 is accepted, and a bare JSON number is skipped before this test.
            if (!platform::TryParseInt(*text, seconds) || seconds < 0)
                return Skip("ad_CD_time", "is no count of seconds");
            c.data.SetIntervalSec_InterstitialAd(seconds);
            Common::InterstitialIntervalSeconds = seconds;
        }},
        {"level_group", [](ApplyContext& c) {
            auto text = c.v.JsonText("level_group", "");
            if (text && !text->empty()) c.data.SetLevel_group(*text);
        }},
        {"polling_times", [](ApplyContext& c) {
            auto times = c.v.Int("polling_times", -1);
            // -1 is both the default for a missing key and the value for "no change". An unchanged
            // count ends here too, so AdServerManager is not called for nothing.
            if (!times || *times == -1 || *times == c.data.Polling_times()) return;
            if (*times < 1) return Skip("polling_times", "is below 1");
            c.data.SetPolling_times(*times);
            if (platform::Sdk::Mobile().IsAdvertisingInitialized() && AdServerManager::HasInstance())
                AdServerManager::Instance()->UpdateBottomMax(*times);
        }},
        {"level_test_switch", [](ApplyContext& c) {
            auto text = c.v.JsonText("level_test_switch", "");
            if (!text || text->empty()) return;
            LevelTestSwitch test = ParseLevelTestSwitch(*text);
            // Neither part, as from a closed switch, clears the stored test. Both parts are stored
            // as one text, for example "B;3,5,8". One without the other is refused and the stored
            // test stays.
            if (!test.text && !test.levels) {
                c.data.SetLevelTestSwitch("");
            } else if (test.text && test.levels) {
                c.data.SetLevelTestSwitch(Format("{0};{1}", *test.text, Join(*test.levels, ",")));
            } else {
                Skip("level_test_switch", "gives a test without its levels, or levels without a test");
            }
        }},
        {"adSDKNetworkNew", [](ApplyContext& c) {
            auto text = c.v.JsonText("adSDKNetworkNew", "");
            if (!text || text->empty()) return;
            AdSdkNetwork net = ParseAdSDKNetwork(*text);
            if (!net.version || !net.show) return Skip("adSDKNetworkNew", "gives no network or no version");
            // The network changes only if the app is at least at the named version. A show text
            // other than "AdMob" is stored as "AppLovin", so this step puts no third name into the
            // player data.
            if (KestUtils::CompareToStr_Left(c.appVersion, *net.version) >= 0)
                c.data.SetAdSDKNetwork(*net.show == "AdMob" ? "AdMob" : "AppLovin");
        }},
        {"LitAdShow", [](ApplyContext& c) {
            auto text = c.v.JsonText("LitAdShow", "");
            if (!text || text->empty()) return;
            auto level = ParseLitAdShow(*text);
            if (!level) return;
            int n = 0;
            if (!platform::TryParseInt(*level, n)) return Skip("LitAdShow", "is no level");
            c.data.SetLitAdShowLevel(*level);
            Hub().SetLitAdLevelProperty(n);
        }},
        {"language_test_switch", [](ApplyContext& c) {
            // The language test is for the first start; at another start count the step returns at
            // once and leaves the language alone.
            if (c.data.GameStartTimes() != 1) return;
            auto text = c.v.JsonText("language_test_switch", "");
            auto language = text && !text->empty() ? ParseLanguageTestSwitch(*text) : std::nullopt;
            LanguageCode code{};
            if (language && *language != "default" && !TryParseEnum(*language, code)) {
                Skip("language_test_switch", "names no language");
            } else if (language && LogoScreen().IsLogoPanelOpen()) {
                // Reached only while the logo panel is open. "default" keeps the selected language
                // and records it as the test's result; another name changes the selection as well.
                if (*language == "default") {
                    c.data.SetAbj_language_test(c.data.SelectLanguage());
                } else {
                    c.data.SetSelectLanguage(*language);
                    c.data.SetAbj_language_test(*language);
                }
                Hub().SetLanguageTestProperty(c.data.Abj_language_test());
            }
            Log::Info("language_test_switch==SelectLanguage=======" + Log::Cut(c.data.SelectLanguage()) + "===" +
                      std::to_string(c.data.GameStartTimes()));
        }},
        {"index_Interstitial/index_Rewarded", [](ApplyContext& c) {
            auto interstitial = c.v.Int("index_Interstitial", -1);
            auto rewarded = c.v.Int("index_Rewarded", -1);
            // -1 means no change, and nullopt a value already skipped by Int. The two indexes are
            // judged apart, so a bad one does not hold up the other.
            if (interstitial && *interstitial != -1) {
                if (*interstitial < 0)
                    Skip("index_Interstitial", "is negative");
                else
                    c.data.SetIndex_Interstitial(*interstitial);
            }
            if (rewarded && *rewarded != -1) {
                if (*rewarded < 0)
                    Skip("index_Rewarded", "is negative");
                else
                    c.data.SetIndex_Rewarded(*rewarded);
            }
        }},
        {"levelbox_button_switch", [](ApplyContext& c) {
            auto text = c.v.JsonText("levelbox_button_switch", "");
            auto group = text && !text->empty() ? ParseLevelboxButtonSwitch(*text) : std::nullopt;
            // The first group to arrive stays: once one is stored, later pages cannot change it
            // here.
            if (group && c.data.Abj_levelbox_button().empty()) c.data.SetAbj_levelbox_button(*group);
            Log::Info("Abj_levelbox_button===" + Log::Cut(c.data.Abj_levelbox_button()));
        }},
        {"thinkingControl", [](ApplyContext& c) {
            auto text = c.v.JsonText("thinkingControl", "");
            auto report = text && !text->empty() ? ParseThinkingControl(*text) : std::nullopt;
            // Runs only while reporting is on. An empty result, from unreadable or missing
            // settings, leaves the switch on.
            if (report && c.data.IsReport()) {
                // The property goes out while the switch is still on, so the service learns that
                // reporting stops; nothing here ever switches it on again.
                Hub().SetReportProperty(*report);
                if (!*report) c.data.SetIsReport(false);
            }
            Log::Info(std::string("thinkingControl===") + (c.data.IsReport() ? "True" : "False"));
        }},
        {"sale", [](ApplyContext& c) {
            auto text = c.v.JsonText("sale", "");
            if (!text || text->empty()) return;
            auto sale = Object(*text, "\"sale\"");
            if (!sale) return;
            // One character per festival, by position: with "00" stored, {"NewYear":1} gives "01".
            // Festivals the object does not name keep their character.
            std::string flags = c.data.FestivalIsOpen();
            const std::pair<const char*, size_t> festivals[] = {{"Christmas", 0}, {"NewYear", 1}};
            for (auto [name, at] : festivals) {
                auto it = sale->find(name);
                if (it == sale->end()) continue;
                auto flag = AsInt(*it);
                // The position is checked as well, because a stored text that is too short has no
                // character to replace.
                if (!flag || (*flag != 0 && *flag != 1) || at >= flags.size()) {
                    Skip(std::string("sale.") + name, "is no 0 or 1");
                    continue;
                }
                flags[at] = static_cast<char>('0' + *flag);
            }
            c.data.SetFestivalIsOpen(flags);
        }},
    };
    return steps;
}

const PlayerRemoteConfig::ApplyStep* PlayerRemoteConfig::FindApplyStep(std::string_view key) {
    // Finds a step by its full name, combined names such as "markScore/skipLevel" included. The
    // pointer stays valid, as the table is static; an unknown name gives null.
    for (const ApplyStep& s : ApplySteps())
        if (key == s.key) return &s;
    return nullptr;
}

void PlayerRemoteConfig::ApplyRemoteConfig(bool ok, platform::RemoteConfigClient& config) {
    // A failed second load leaves the stored tag alone, so the page is fetched again at the next
    // root reply that picks it.
    if (!ok) return;
    // Every value of the page is one commit: after a crash the page is there whole or not at all
    // (and then applied again, as it is not recorded as applied).
    platform::Prefs::Batch batch;
    ApplyContext c{Values(config), Data(), platform::Application::version(), {}};
    // Step catches what an entry throws, so one failed entry keeps neither the later ones from
    // running nor the tag below from being stored.
    for (const ApplyStep& s : ApplySteps()) Step(s.key, [&] { s.apply(c); });
    // Last: a page whose application was cut short is applied again at the next start.
    c.data.SetCurCloudConfigData(Page().pageTag);
}

// ---------------------------------------------------------------- the player data's side

void PlayerDataManager::FetchRemoteConfig() { PlayerRemoteConfig::FetchRemoteConfig(); }

const EventPromotionData& PlayerDataManager::Event1ConfigData() {
    // Created on first use, so the reference has an object behind it before any configuration
    // came. SetEvent1ConfigData puts in a new object, so do not keep the reference across that
    // call.
    if (!event1ConfigData_) event1ConfigData_ = std::make_shared<EventPromotionData>();
    return *event1ConfigData_;
}

void PlayerDataManager::SetEvent1ConfigData(const EventPromotionData& data) {
    event1ConfigData_ = std::make_shared<EventPromotionData>(data);
}

// ---------------------------------------------------------------- sub-parsers

std::optional<PlayerRemoteConfig::AdShowTime> PlayerRemoteConfig::ParseAdShowTime(const std::string& json) {
    // Index -1 means no grouping, -99 the "other" list, and another value is the player's group.
    // With parts 2 and hash 7 the key is "1", so "1":[5,9] gives index 1 and the list 5,9.
    auto doc = Object(json, "the ad show times");
    if (!doc) return std::nullopt;
    Log::Info("=--------groupStr=" + Log::Cut(json, 200));
    auto ast = doc->find("ad_show_time");
    if (ast == doc->end()) return AdShowTime{-1, {-1}};
    if (!ast->is_object()) return std::nullopt;
    auto value = ast->find("value");
    if (value == ast->end()) return std::nullopt;
    // Without "parts" the list is the same for all players, and index -1 keeps the caller from
    // storing it.
    if (!ast->contains("parts")) {
        auto list = AsIntList(*value);
        if (!list) return std::nullopt;
        Log::Info("-------ValueArr-" + Join(*list, ","));
        return AdShowTime{-1, *list};
    }
    // No reseed of the shared generator here: nothing below draws, and draws are seeded once.
    bool usedOther = false;
    std::string key;
    const Json* entry = GroupPick(*ast, &usedOther, &key);
    Log::Info("-------parts-" + ast->at("parts").dump());
    Log::Info("groupStr=========" + key);
    if (!entry) return std::nullopt;
    auto list = AsIntList(*entry);
    if (!list) return std::nullopt;
    if (usedOther) Log::Info("other=========" + Join(*list, ","));
    int index = -99;
    // With parts 0 the key can be 2147483648, which fits no int. Setting -99 again makes the
    // result independent of what the failed parse left in index.
    if (!usedOther && !platform::TryParseInt(key, index)) index = -99;
    return AdShowTime{index, *list};
}

std::optional<bool> PlayerRemoteConfig::ParseIsShock(const std::string& json) {
    auto doc = Object(json, "\"is_shock\"");
    if (!doc) return std::nullopt;
    const Json* e = GroupPick(*doc);
    if (!e || !e->is_boolean()) return std::nullopt;
    Log::Info(Format("isShock:{0}", e->get<bool>() ? "True" : "False"));
    return e->get<bool>();
}

PlayerRemoteConfig::LevelTestSwitch PlayerRemoteConfig::ParseLevelTestSwitch(const std::string& json) {
    LevelTestSwitch out;
    auto doc = Object(json, "\"level_test_switch\"");
    // A broken text and a closed switch give the same empty result, which makes the caller clear
    // its stored test.
    if (!doc || !IsOpen(*doc)) return out;
    out.text = PickedText(*doc);
    if (auto it = doc->find("test_level"); it != doc->end()) out.levels = AsIntList(*it);
    Log::Info("-------Level_Test_Switch-" + out.text.value_or(""));
    return out;
}

PlayerRemoteConfig::AdSdkNetwork PlayerRemoteConfig::ParseAdSDKNetwork(const std::string& json) {
    AdSdkNetwork out;
    auto doc = Object(json, "\"adSDKNetworkNew\"");
    if (!doc) return out;
    // Here one "parts" at the top governs both load and show, so the key is worked out once;
    // GroupPick, which expects "value" beside "parts", does not fit.
    std::optional<std::string> key;
    if (auto parts = doc->find("parts"); parts != doc->end()) {
        if (auto p = AsInt(*parts)) key = GroupKey(*p, Common::GetUserIdHash());
    }
    auto read = [&](const char* name) -> std::optional<std::string> {
        auto it = doc->find(name);
        if (it == doc->end()) return std::nullopt;
        const Json* e = &*it;
        // With a key the field must be an object of groups: hash 4 and parts 2 give "0", then
        // "other" if that is missing. Without a key, also when "parts" is no int, the field has to
        // be the text itself.
        if (key) {
            if (!it->is_object()) return std::nullopt;
            auto g = it->find(*key);
            if (g == it->end()) g = it->find("other");
            if (g == it->end()) return std::nullopt;
            e = &*g;
        }
        if (!e->is_string() || e->get<std::string>().empty()) return std::nullopt;
        return e->get<std::string>();
    };
    out.load = read("load");
    out.show = read("show");
    if (auto it = doc->find("version"); it != doc->end() && it->is_string() && !it->get<std::string>().empty())
        out.version = it->get<std::string>();
    Log::Info("===-------AdSDKNetworkJsonParse-" + out.show.value_or("") + "," + out.version.value_or(""));
    return out;
}

std::optional<std::string> PlayerRemoteConfig::ParseLitAdShow(const std::string& json) {
    auto doc = Object(json, "\"LitAdShow\"");
    if (!doc) return std::nullopt;
    auto text = PickedText(*doc);
    Log::Info("===-------LitAdShowJsonParse-" + text.value_or(""));
    return text;
}

std::optional<std::string> PlayerRemoteConfig::ParseLanguageTestSwitch(const std::string& json) {
    auto doc = Object(json, "\"language_test_switch\"");
    if (!doc || !IsOpen(*doc)) return std::nullopt;
    auto text = PickedText(*doc);
    Log::Info("===-------Language_Test_SwitchJsonParse-" + text.value_or(""));
    return text;
}

std::optional<std::string> PlayerRemoteConfig::ParseLevelboxButtonSwitch(const std::string& json) {
    auto doc = Object(json, "\"levelbox_button_switch\"");
    if (!doc || !IsOpen(*doc)) return std::nullopt;
    auto text = PickedText(*doc);
    Log::Info("===-------levelbox_button_switch-" + text.value_or(""));
    return text;
}

std::optional<bool> PlayerRemoteConfig::ParseThinkingControl(const std::string& json) {
    auto doc = Object(json, "\"thinkingControl\"");
    if (!doc) return std::nullopt;
    const std::string& app = platform::Application::version();
    auto texts = [](const Json& v) {
        std::vector<std::string> out;
        if (v.is_array())
            for (const Json& e : v)
                if (e.is_string()) out.push_back(e.get<std::string>());
        return out;
    };
    // Reporting starts out forbidden: it needs a ban_Country key that does not list the player's
    // code. Each later test can only take the permission away.
    bool allowed = false;
    if (auto it = doc->find("ban_Country"); it != doc->end())
        allowed = !Contains(texts(*it), Common::CurUserCurrencyCode());
    if (allowed) {
        if (auto it = doc->find("ban_AppVersion"); it != doc->end() && it->is_string() && !it->get<std::string>().empty()) {
            // Both ends belong to the range: "1.2.0-1.4.0" bans 1.2.0, 1.4.0 and what lies
            // between.
            auto range = SplitText(it->get<std::string>(), '-');
            if (range.size() != 2)
                Log::Warning("remote config: \"thinkingControl.ban_AppVersion\" is no range of two versions; ignored");
            else if (KestUtils::CompareToStr_Left(app, range[0]) >= 0 && KestUtils::CompareToStr_Left(app, range[1]) <= 0)
                allowed = false;
        }
    }
    if (allowed)
        if (auto it = doc->find("ban_AppVersion2"); it != doc->end() && Contains(texts(*it), app)) allowed = false;
    // A ban answers false here, before "report" is looked at, so no group setting can lift it.
    if (!allowed) return false;
    auto report = doc->find("report");
    if (report == doc->end() || !report->is_object() || !report->contains("open")) return std::nullopt;
    // A closed group test lets everyone who is not banned report; an open one leaves it to the
    // group's true or false.
    if (AsInt(report->at("open")) != 1) return true;
    const Json* e = GroupPick(*report);
    if (!e || !e->is_boolean()) return std::nullopt;
    return e->get<bool>();
}

}  // namespace Pellora
