// The panel that follows a win, the player's A/B user group, the small guide rules, the user
// hash and version comparison.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/base/KestUtils.h"
#include "game/base/MetaRandom.h"
#include "game/base/TextLists.h"
#include "game/data/AnalyticsPropertiesPort.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {


// Entries compare whole and case-sensitively, so "a" is not found in a list that holds just "ab".
bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The result is false in each case, so a rule of ChooseWinPopup can log its reason and end the
// decision in one return statement.
bool Stop(const char* text) {
    Log::Info(text);
    return false;
}

std::string FirstEntry(const std::string& list) { return SplitText(list, ';').front(); }

// Whole seconds since a date text; false for "-1" or a text that is no date.
bool SecondsSince(const std::string& text, double& out) {
    platform::DateTime start;
    // "-1" is the stored mark for "no time set". On false `out` keeps the caller's value, so it
    // may be read only after a true result.
    if (text == "-1" || !Common::TryParseDateText(text, start)) return false;
    out = (platform::DateTime::Now() - start).TotalSeconds();
    return true;
}

// The integer of one list entry; a stored value that is no number counts as 0 (logged).
int EntryInt(const std::string& text, const char* what) {
    int v = 0;
    if (platform::TryParseInt(text, v)) return v;
    Log::WarningOnce(what, text, Format("{0}: '{1}' is no number; using 0", what, Log::Cut(text)));
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- the panel after a win

bool Common::ChooseWinPopup() {
    // The rules run in their numbered order and the first that applies ends the decision with
    // false; true is reached only when none of them did. Moving a rule changes which reason wins,
    // and rule 6 relies on rule 1 having run before it.
    PlayerDataManager* pd = PlayerDataManager::Instance();
    const int unlock = pd->CurUnlockLevel();
    const int seasonDay = GetSeasonDay();
    // Both ends count: days 1 and 15 are inside the window, days 0 and 16 are not.
    const bool seasonWindow = seasonDay >= 1 && seasonDay <= 15;
    auto need = PreData::Instance()->SeasonArrNeed2();
    const int seasonLevel = pd->CurUnlockLevel_Season();
    // Without the table this is -1, so no season level counts as known and the lookup below never
    // indexes a missing or shorter table.
    const int lastSeasonLevel = need ? static_cast<int>(need->size()) - 1 : -1;
    const bool seasonLevelKnown = seasonLevel >= 0 && seasonLevel <= lastSeasonLevel;
    const int seasonNeed = seasonLevelKnown ? (*need)[static_cast<size_t>(seasonLevel)] : 0;
    const int seasonHeld = platform::AddSaturating(pd->SeasonCurLevelGetStarNums(), pd->SeasonCollectNums());

    // 1. A season that is not full yet.
    if (seasonWindow && unlock > 30 && seasonLevelKnown) {
        // With ten table entries the last level is 9. Levels 0 to 8 stop here whatever is held;
        // level 9 stops only while the stars fall short, so with a need of 50 a player holding 49
        // stops and one holding 50 goes on to the next rules.
        if (seasonLevel < lastSeasonLevel || seasonHeld < seasonNeed) return Stop(">30且赛季未满跳出==================");
    }

    // 2. Levels after which the map always comes back.
    const float capacity = Tuning::Get().PiggyBankCapacity;
    const float piggy = pd->PiggyBank();
    if (unlock == 31 || unlock == 71) return false;
    if (unlock > 10 && !pd->IsFirstOpenSign()) return false;
    if (unlock == 13 && piggy >= capacity * 0.5f) return false;

    // 3. The piggy bank's half-full and full tips.
    const std::string& tip = pd->PiggyBankTip();
    // One character per tip, where anything but '0' means shown. A text too short to have the
    // position counts as not shown. Position 1 is the half-full tip, position 2 the full one.
    auto tipShown = [&](size_t i) { return i < tip.size() && tip[i] != '0'; };
    // Both bounds are strict: with a capacity of 100, 51 is half full, exactly 50 is neither, and
    // 100 belongs to the full case below. The half-full tip needs a bank that was used before, the
    // full tip one that was never used.
    if (capacity * 0.5f < piggy && piggy < capacity && !tipShown(1)) {
        if (pd->PiggyBankUseNums() > 0) return Stop("金猪过半跳出==================");
    } else if (piggy >= capacity && !tipShown(2) && pd->PiggyBankUseNums() == 0) {
        return Stop("金猪满跳出==================");
    }

    // 4. Free gold of the ad edition.
    if (Edition::Get().Segment == PlayerSegment::Ad && !Edition::Get().IsFree && unlock > 14) {
        std::vector<std::string> times = SplitText(pd->FreeGold2Time(), ';');
        int countdown = Tuning::Get().FreeGoldCountdowns.empty() ? 0 : Tuning::Get().FreeGoldCountdowns[0];
        if (CheckCountdown(countdown, times[0], nullptr, 0) && FirstEntry(pd->FreeGold2GetCount()) == "0") {
            // Only the first entry is reset; the others are joined back as they were, so "t1;t2"
            // is stored as "-1;t2".
            times[0] = "-1";
            std::string joined;
            for (size_t i = 0; i < times.size(); ++i) joined += (i ? ";" : "") + times[i];
            pd->SetFreeGold2Time(joined);
            return Stop("免费金币获取2(广告版)==================");
        }
    }

    // 5.
    if (unlock == 21) return false;

    // 6. A season reward to collect.
    if (pd->SeasonTime() != "-1" && seasonWindow && IsSeasonEnabled()) {
        Log::Info(Format("{0}=================497=====================SeasonCollectStars=======", pd->SeasonCollectNums()));
        // Past level 30, rule 1 has already stopped each season level below the last, so the first
        // return serves players up to level 30. On the last level, stars still to be collected
        // must make the difference: with a need of 50, 45 held plus 5 collected stops, while 50
        // held plus 0 does not.
        if (seasonLevelKnown && seasonHeld >= seasonNeed) {
            if (seasonLevel < lastSeasonLevel) return Stop("赛季跳出==================");
            if (pd->SeasonCurLevelGetStarNums() < seasonNeed) return Stop("赛季跳出================最后一级==");
        }
    }

    // 7. The treasure map's pieces.
    const int map = CurLevelMap;
    std::string pieces = pd->GetTreasureMapFragmentMask(36);
    const int collected = static_cast<int>(std::count(pieces.begin(), pieces.end(), '1'));
    const int openCount = pd->GetTreasureMapOpenCount(map);
    // Passes when either the collected marks or the fragment count has reached 36. The first
    // return below also asks for fewer than 36 marks, so there it is the fragment count that got
    // to 36.
    if (!(collected < 36 && pd->GetTreasureMapFragmentCount(map) < 36)) {
        if (openCount == 0 && collected < 36 && pd->GuideOnceStrs().empty())
            return Stop("藏宝图跳出==================00000");
        if (openCount > 0 && pd->CoolingLevelNums() == 0 && pd->ShowFragmentLevels().empty())
            return Stop("藏宝图跳出==================11111");
    }

    // 8. A finished dig.
    const int excavateSeconds = Tuning::Get().TreasureTimings[0];
    std::string explore = pd->GetTreasureMapExploreTime(map);
    if (explore != "-1" && CheckCountdown(CurDigSeconds, explore, nullptr, 0)) {
        Log::Info("藏宝图探索倒计时结束======");
        double age = 0;
        if (SecondsSince(pd->GetTreasureMapTime(map), age) && age > CurDigSeconds) {
            // Between the end of the dig and the end of the excavation the rule only logs and goes
            // on. With 600 and 60 seconds, an age of 630 logs and an age of 661 stops.
            if (age > CurDigSeconds + excavateSeconds) return Stop("挖掘完成====0000====");
            Log::Info("未挖掘完成========");
        }
    }
    std::string excavate = pd->GetTreasureMapExcavateTime(map);
    if (excavate != "-1" && CheckCountdown(excavateSeconds, excavate, nullptr, 0)) return Stop("挖掘完成====1111====");

    // 9. A new weekend zone.
    if (unlock >= 100 && IsWeekendDay() && GetWeekIndex() != pd->InstanceZones_weekendNum())
        return Stop("周末副本=========");

    Log::Info("是否连续通关==================True");
    return true;
}

// ---------------------------------------------------------------- user group

void Common::StoreRemoteRootVersion() {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    if (pd->RomoteVersion() != RemoteRootVersion) pd->SetRomoteVersion(RemoteRootVersion);
}

void Common::AssignUserGroup() {
    StoreRemoteRootVersion();
    ConfigPassCount = 0;
    // A position the remote values do not have reads as empty text, which switches off the rule
    // that uses it.
    auto entry = [](size_t i) { return i < RemoteGroupValues.size() ? RemoteGroupValues[i] : std::string(); };
    const std::string freeCountries = entry(0), seasonOffGroups = entry(1);
    const std::string freeAdLevels = entry(2), paidAdLevels = entry(3);
    PlayerDataManager* pd = PlayerDataManager::Instance();

    Log::Info(CurUserCurrencyCode() + "===CurUserCurrencyCode");
    Log::Info(Format("免费国家:{0} 当前国家:{1}={2} 货币:{3} \n是否免费版:{4}", freeCountries,
                     KestUtils::getUserCountry_TwoLetter(), KestUtils::getUserCountry_ThreeLetter(),
                     CurUserCurrencyCode(), Edition::Get().IsFree ? "True" : "False"));

    const std::string stored = pd->UserGroup();
    // Only an empty group, "c" or "d" is drawn anew; any other stored group is kept, so a player
    // stays in the same group from one call to the next. The upper bound of the draw is exclusive,
    // which makes it an even choice between "a" and "b".
    if (stored.empty() || stored == "c" || stored == "d") {
        if (!stored.empty()) Log::Info("重新分配组");
        pd->SetUserGroup(MetaRandom::Range(0, 2) == 0 ? "a" : "b");
        AnalyticsProperties().SetUserGroupProperty(pd->UserGroup());
    }
    UserGroup = pd->UserGroup();
    Log::Info("随机分组:" + UserGroup);

    IsSeasonOffGroup = !seasonOffGroups.empty() && Contains(SplitText(seasonOffGroups, ';'), UserGroup);
    pd->SetCurUserGroup_isSeasonOFF(IsSeasonOffGroup);
    Log::Info(Format("用户分组：赛季关闭组{0}，分组{1},当前{2},是否关闭{3}", seasonOffGroups, UserGroup, UserGroup,
                     IsSeasonOffGroup ? "True" : "False"));

    // One entry holds for both groups; with two, "5;8" gives group "a" level 5 and group "b" level
    // 8. Any other group gets 0. An empty text leaves the stored opening level untouched.
    const std::string& levels = Edition::Get().IsFree ? freeAdLevels : paidAdLevels;
    if (!levels.empty()) {
        std::vector<std::string> parts = SplitText(levels, ';');
        int level = 0;
        if (parts.size() == 1) level = EntryInt(parts[0], "advertisement start level");
        else if (UserGroup == "a") level = EntryInt(parts[0], "advertisement start level");
        else if (UserGroup == "b") level = EntryInt(parts[1], "advertisement start level");
        pd->SetInterstitialAdOpenLevel(level);
        Log::Info(Format(Edition::Get().IsFree ? "免费广告起始关卡:{0};当前广告起始关卡:{1}" : "付费广告起始关卡:{0};当前广告起始关卡:{1}",
                         levels, level));
    }

    std::string segment(EnumName(Edition::Get().Segment));
    Log::Info(Format("货币{0};国家{1}", CurUserCurrencyCode(), KestUtils::getUserCountry_ThreeLetter()));
    Log::Info(Format("GameEdition:{0}", segment));
    AnalyticsProperties().SetGameModeProperty(segment);
    AnalyticsProperties().SetUserCountryNumberProperty(CurUserCurrencyCode());
    AnalyticsProperties().SetUserCountryNumber2Property(KestUtils::getUserCountry_ThreeLetter());
}

int Common::GetUserIdHash() {
    std::string id = AnalyticsProperties().GetDistinctId();
    if (id.empty()) return 0;
    // 32-bit FNV-1a over the bytes: the same text gives the same group everywhere.
    uint32_t hash = 2166136261u;
    // The bytes are taken as unsigned char because a signed char would extend the sign of bytes
    // from 0x80 up and give another hash. The 32-bit unsigned product wraps by definition, which
    // the algorithm counts on.
    for (unsigned char c : id) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Clearing the top bit keeps the result in 0 to 2147483647, so a caller can take a remainder
    // without meeting a negative number. An empty id gives 0 as well.
    return static_cast<int>(hash & 0x7fffffffu);
}

// ---------------------------------------------------------------- guides, feedback, versions

bool Common::TryStartGuide(GuideType guide) {
    std::string name(EnumName(guide));
    // A guide starts only while its name is in the comma-separated list; otherwise CurGuide stays
    // as it is and no event is sent.
    if (name.empty() || !Contains(SplitText(PlayerDataManager::Instance()->GuideStrs(), ','), name)) return false;
    CurGuide = guide;
    AnalyticsProperties().TrackGuideStart(static_cast<int>(guide));
    return true;
}

void Common::SetPendingOnceGuide(OnceGuideType guide) {
    // This replaces the stored text, so one guide is pending at a time. While it is set, the first
    // treasure-map stop in ChooseWinPopup is held back.
    PlayerDataManager::Instance()->SetGuideOnceStrs(std::string(EnumName(guide)));
}

void Common::FinishOnceGuide(OnceGuideType guide) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    std::string name(EnumName(guide));
    const std::string& done = pd->GuideOnceStrs_finish();
    // Names are appended with commas: "A" followed by "B" is stored as "A,B". The pending text is
    // then emptied, whichever guide it named.
    pd->SetGuideOnceStrs_finish(done.empty() ? name : done + "," + name);
    pd->SetGuideOnceStrs("");
}

void Common::SetFeedbackPanelForZone(InstanceZoneId zone) {
    int value = static_cast<int>(zone);
    // The cast needs InstanceZoneId and InstanceZoneKey to share their numbers from Bee to
    // ActFootball. A zone outside that range leaves VoteZone at its earlier value.
    if (value >= static_cast<int>(InstanceZoneId::Bee) && value <= static_cast<int>(InstanceZoneId::ActFootball))
        VoteZone = static_cast<InstanceZoneKey>(value);
    Log::Info(std::string(EnumName(VoteZone)) + "=============CurFeedbackPanel==" + std::string(EnumName(zone)));
}

int Common::CompareVersions(const std::string& a, const std::string& b) {
    std::vector<std::string> pa = SplitText(a, '.'), pb = SplitText(b, '.');
    size_t shorter = std::min(pa.size(), pb.size());
    int result = 0;
    // Parts compare as numbers from the left and the first difference decides, so "1.10" is newer
    // than "1.9", which a text comparison would turn round.
    for (size_t i = 0; i < shorter && result == 0; ++i) {
        int x = EntryInt(pa[i], "version part"), y = EntryInt(pb[i], "version part");
        if (x > y) result = 1;
        else if (x < y) result = -1;
    }
    // When all shared parts are equal the version with more parts is the newer one, so "1.2.0"
    // ranks above "1.2" even though the extra part is 0.
    if (result == 0 && pa.size() != pb.size()) result = pa.size() > pb.size() ? 1 : -1;
    Log::Info(Format("{0}=={1}=={2}==============sssssssssssssssssssss=={3}=={4}", Log::Cut(a), Log::Cut(b), result,
                     static_cast<int>(pa.size()), static_cast<int>(pb.size())));
    return result;
}

}  // namespace Pellora
