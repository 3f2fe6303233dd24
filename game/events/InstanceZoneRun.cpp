/*
 * Keeps the life of a zone run in the player data, from arrival to its end. BuildRecord fills
 * Common::CurZoneInfo and marks the run as playing; the buying calls add lives through AddLife;
 * time-out, giving up and claiming all end in ResetRun. The shared state is the held record
 * together with the current attempt's Zone: the record counts as a zone's own only when both
 * agree, otherwise the store is read. Reports that need the level or lives take them before
 * ResetRun, which overwrites both.
 */
#include "game/events/InstanceZoneRun.h"

#include <nlohmann/json.hpp>

#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/Edition.h"
#include "game/data/InstanceZoneInfo.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/rewards/RewardCredit.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Pellora {

namespace {

// Marks a run whose lives were never set or were reset, which is different from a run with a real
// count; BuildRecord refills from the table on seeing it.
constexpr int NoLives = Wallet::NoZoneLives;

PlayerDataManager& Data() { return *PlayerDataManager::Instance(); }

// The test relies on the order of the enum: a new zone must be placed between Bee and ActFootball
// to be accepted. It also stops numbers cast from data that match no zone.
bool IsZone(InstanceZoneId zone) {
    return zone >= InstanceZoneId::Bee && zone <= InstanceZoneId::ActFootball;
}

// Zones are grouped by a piece of their enum name, case included, so renaming an enum entry can
// change how ResetRun treats it.
bool NameHas(InstanceZoneId zone, const char* part) {
    return std::string(EnumName(zone)).find(part) != std::string::npos;
}

// The record of `zone` when it is the one held, else one read from the table.
InstanceZoneInfo RecordOf(InstanceZoneId zone) {
    if (Common::CurZoneInfo && LevelAttempt::Current().Zone == zone) return *Common::CurZoneInfo;
    InstanceZoneInfo info;
    InstanceZoneInfo::FromRow(zone, info);
    // The table's Life is what a run starts with, so the stored count replaces it here.
    info.Life = Data().GetInstanceZoneLives(zone);
    return info;
}

// The map level behind the selected zone level, as the zone's reports name it.
int TrueLevel(const InstanceZoneInfo& info, int level) {
    return Common::ResolveNextLevel(info.MapLevel(level), Common::GameConfiguration());
}

AnalyticsServerManager* Analytics() { return AnalyticsServerManager::Instance(); }

// The lives and level of the end report are those of the run that ended, taken before the reset.
struct EndReport {
    std::string name;
    int appear = 0, level = 1, trueLevel = 0, lives = 0;
};

// Works on a copy of the record and plain values, so the report stays valid after the reset and
// after LeaveZone drops the record.
EndReport TakeEndReport(InstanceZoneId zone) {
    InstanceZoneInfo info = RecordOf(zone);
    EndReport r;
    r.name = info.Name;
    r.appear = Data().GetInstanceZoneAppearCount(zone);
    r.level = Data().GetInstanceZoneSelectedLevel(zone);
    r.trueLevel = TrueLevel(info, r.level);
    r.lives = Data().GetInstanceZoneLives(zone);
    return r;
}

void SendEnd(const std::string& way, const EndReport& r) {
    if (auto* a = Analytics()) a->TrackDungeonEnd(way, r.name, r.appear, r.level, r.trueLevel, r.lives);
}

// Zone itself is left as it was; dropping the record is enough for RecordOf and StoredLives to go
// back to the store.
void LeaveZone(const std::string& reason) {
    Common::CurZoneInfo.reset();
    LevelAttempt::Current().Mode = GameMode::Normal;
    Common::SelectedLevel = 0;
    LevelAttempt::Current().IsBackFromWin = false;
    Common::VoteSource = reason;
}

// Turns "code;rest" entries into "name:rest" joined by semicolons: "3;10" and "7;2" become the
// name of 3 with ":10", then ";", then the name of 7 with ":2". An entry without a semicolon or
// with a code that is no number is left out.
std::string RewardList(const std::vector<std::string>& rewards) {
    std::string out;
    for (const std::string& item : rewards) {
        auto cut = item.find(';');
        int code = 0;
        if (cut == std::string::npos || !platform::TryParseInt(item.substr(0, cut), code)) continue;
        if (!out.empty()) out += ';';
        out += RewardCredit::ItemName(code) + ":" + item.substr(cut + 1);
    }
    return out;
}

}  // namespace

// While a record is held for the zone, its count wins over the store.
int InstanceZoneRun::StoredLives(InstanceZoneId zone) {
    if (Common::CurZoneInfo && LevelAttempt::Current().Zone == zone) return Common::CurZoneInfo->Life;
    return Data().GetInstanceZoneLives(zone);
}

bool InstanceZoneRun::BuildRecord(InstanceZoneId sceneZone) {
    PlayerDataManager& pd = Data();
    if (Common::CurZoneInfo) {
        // Back from a zone level: the level screen spent its lives in the store.
        int stored = pd.GetInstanceZoneLives(LevelAttempt::Current().Zone);
        // A store already reset holds NoLives, which must not overwrite the count in the record.
        if (stored != NoLives) Common::CurZoneInfo->Life = stored;
        // False here means that no new run was built, although a record is present; callers have
        // to look at CurZoneInfo to tell this from a failure.
        return false;
    }
    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    Common::LastStartedMode = GameMode::InstanceZones;
    // A zone chosen earlier takes precedence over the scene's own.
    if (LevelAttempt::Current().Zone == InstanceZoneId::Null) LevelAttempt::Current().Zone = sceneZone;
    const InstanceZoneId zone = LevelAttempt::Current().Zone;
    InstanceZoneInfo info;
    if (!IsZone(zone) || !InstanceZoneInfo::FromRow(zone, info)) {
        platform::Log::Error(platform::Format("zone {0} cannot be entered", static_cast<int>(zone)));
        LevelAttempt::Current().Mode = GameMode::Normal;
        return false;
    }
    int challenge = 0;
    {
        // The first lives, the state and the run count belong together, so they are written in one
        // batch, closed before the report is sent.
        platform::Prefs::Batch batch;
        int lives = pd.GetInstanceZoneLives(zone);
        if (lives == NoLives) {
            lives = info.Life;
            Wallet::Reset(Goods(PropType::HP, static_cast<int>(zone)), lives);
        }
        info.Life = lives;
        Common::CurZoneInfo = std::make_shared<InstanceZoneInfo>(info);
        std::string state = pd.GetInstanceZoneState(zone);
        challenge = pd.GetInstanceZoneChallengeTimes(zone);
        // Only a run that was finished or given up counts as a new one: a count of 2 becomes 3.
        // Coming back to a run still marked Playing leaves it at 2.
        if (state == "Null" || state == "GiveUp") {
            pd.SetInstanceZoneState(zone, InstanceZoneState::Playing);
            pd.SetInstanceZoneChallengeTimes(zone, ++challenge);
        }
    }
    int level = pd.GetInstanceZoneSelectedLevel(zone);
    if (auto* a = Analytics())
        a->TrackDungeonStart(pd.GetInstanceZoneLives(zone), info.Name, level, TrueLevel(info, level), challenge,
                             pd.GetInstanceZoneAppearCount(zone));
    return true;
}

// Clears lives, level progress, purchase counts and the passed flag, then decides by the kind of
// ending whether the zone's panel closes. The run state, challenge count and reborn count are not
// touched; callers set the state themselves.
void InstanceZoneRun::ResetRun(InstanceZoneId zone, ZoneRunEnd end) {
    if (!IsZone(zone)) {
        // A reset of no zone would write a slot that is no zone's.
        platform::Log::Error(platform::Format("zone run reset of zone {0} ignored", static_cast<int>(zone)));
        return;
    }
    PlayerDataManager& pd = Data();
    platform::Prefs::Batch batch;
    Wallet::Reset(Goods(PropType::HP, static_cast<int>(zone)), NoLives);
    pd.SetInstanceZoneSelectedLevel(zone, 1);
    pd.SetInstanceZoneGoldLifeBuys(zone, 0);
    pd.SetInstanceZoneAdLifeBuys(zone, 0);
    // Read before the unlock level goes back to 1, since it bounds the loop: with 5 levels
    // unlocked, 5 x 4 = 20 values are cleared.
    const int unlocked = pd.GetInstanceZoneUnlockLevel(zone);
    for (int level = 1; level <= unlocked; ++level)
        for (LevelStat stat : {LevelStat::Score, LevelStat::Star, LevelStat::RePlayCount, LevelStat::PlayTimes})
            pd.SetInstanceZoneLevelStat(zone, level, stat, 0);
    pd.SetInstanceZoneUnlockLevel(zone, 1);
    pd.SetInstanceZonePassed(zone, 0);
    const bool weekend = NameHas(zone, "Weekend"), treasure = NameHas(zone, "TreasureMap");
    bool close = false;
    switch (end) {
        case ZoneRunEnd::TimeOut: close = true; break;
        // A given-up weekend zone stays open for another try within its window.
        case ZoneRunEnd::GiveUp:
            close = treasure;
            if (treasure) pd.SetInstanceZones_treasureMap("");
            break;
        // The calendar zone's window comes from the table: its countdown stays.
        case ZoneRunEnd::Reward:
            close = zone != InstanceZoneId::ActFootball;
            if (weekend) pd.SetInstanceZones_weekend("");
            if (treasure) pd.SetInstanceZones_treasureMap("");
            break;
    }
    // Closes on every time-out, on giving up only for a treasure map zone, and on a reward for all
    // zones but ActFootball.
    if (close) {
        pd.SetInstanceZonePanelShow(zone, 0);
        pd.SetInstanceZoneTimeLimit(zone, "0");
    }
}

// The state is kept, so a run that was Playing is not counted again on the next arrival, though
// its lives are refilled.
void InstanceZoneRun::TimeOut(InstanceZoneId zone) {
    EndReport report = TakeEndReport(zone);
    ResetRun(zone, ZoneRunEnd::TimeOut);
    SendEnd("TimeOut", report);
}

ZoneLifePrices InstanceZoneRun::LoadLifePrices() {
    ZoneLifePrices prices;
    const std::string text = CsvTableReader::Instance().LoadTextAsset("Data/InstanceZonesJson");
    // With exceptions turned off, bad or empty text gives a value that is no object, and the test
    // below catches it.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const std::string segment(EnumName(Edition::Get().Segment));
    if (!doc.is_object() || !doc.contains(segment) || !doc[segment].is_object()) {
        platform::Log::Warning("Data/InstanceZonesJson has no prices for " + segment + ": the default prices hold");
        return prices;
    }
    const nlohmann::json& row = doc[segment];
    // Each number is checked alone: a row with only addNums 50 gives 100 and 50. A price written
    // as text or with a fraction is passed over.
    if (row.contains("baseNums") && row["baseNums"].is_number_integer()) prices.baseNums = row["baseNums"].get<int>();
    if (row.contains("addNums") && row["addNums"].is_number_integer()) prices.addNums = row["addNums"].get<int>();
    return prices;
}

// With the default prices the first life costs 100, the second 200 and the third 300. A negative
// stored count is taken as 0.
int InstanceZoneRun::NextGoldLifePrice(InstanceZoneId zone, const ZoneLifePrices& prices) {
    return prices.baseNums + prices.addNums * std::max(0, Data().GetInstanceZoneGoldLifeBuys(zone));
}

void InstanceZoneRun::AddLife(InstanceZoneId zone, const std::string& reason, const std::string& source) {
    PlayerDataManager& pd = Data();
    platform::Prefs::Batch batch;
    const Goods zoneLives(PropType::HP, static_cast<int>(zone));
    // The life is added to what the run counts (a run not started counts none).
    const int had = std::max(0, StoredLives(zone));
    // The grant adds to the wallet, so the wallet must first agree with the run: with 2 in the
    // record and 3 stored, it is set to 2 and the grant makes 3.
    if (Wallet::Count(zoneLives) != had) Wallet::Reset(zoneLives, had);
    InstanceZoneInfo info = RecordOf(zone);
    int level = pd.GetInstanceZoneSelectedLevel(zone);
    Wallet::Grant(zoneLives, 1,
                  {.reason = reason,
                   .source = source,
                   .level = WalletLevel{std::string(EnumName(zone)), level, LevelAttempt::Current().RealLevel}});
    const int lives = Wallet::Count(zoneLives);
    // The held record is brought level with the wallet, as StoredLives reads the record first.
    if (Common::CurZoneInfo && LevelAttempt::Current().Zone == zone) Common::CurZoneInfo->Life = lives;
    int reborn = pd.GetInstanceZoneRebornTimes(zone) + 1;
    pd.SetInstanceZoneRebornTimes(zone, reborn);
    if (auto* a = Analytics()) {
        a->TrackDungeonReborn(lives, info.Name, level, TrueLevel(info, level), pd.GetInstanceZoneChallengeTimes(zone),
                              reason == "Coin" ? "LifeRunOut_Gold" : "LifeRunOut_Ad", reborn,
                              pd.GetInstanceZoneAppearCount(zone));
    }
}

ZoneLifeBuy InstanceZoneRun::BuyLifeWithGold(InstanceZoneId zone, const ZoneLifePrices& prices, const std::string& source) {
    if (!IsZone(zone)) return ZoneLifeBuy::NoZone;
    PlayerDataManager& pd = Data();
    // Priced before the purchase count goes up; raising it first would charge for the life after
    // this one.
    const int price = NextGoldLifePrice(zone, prices);
    if (pd.CurGold() < price) return ZoneLifeBuy::NoGold;
    {
        platform::Prefs::Batch batch;
        const int level = pd.GetInstanceZoneSelectedLevel(zone);
        Wallet::Spend(Currency::Gold, price,
                      {.reason = "LifeRunOut_Gold", .source = source,
                       .level = WalletLevel{std::string(EnumName(zone)), level, TrueLevel(RecordOf(zone), level)}});
        pd.SetInstanceZoneGoldLifeBuys(zone, pd.GetInstanceZoneGoldLifeBuys(zone) + 1);
        AddLife(zone, "Coin", source);
    }
    return ZoneLifeBuy::Bought;
}

ZoneLifeBuy InstanceZoneRun::GrantAdLife(InstanceZoneId zone, const std::string& source) {
    if (!IsZone(zone)) return ZoneLifeBuy::NoZone;
    PlayerDataManager& pd = Data();
    // ResetRun sets this count back to 0, which makes the ad life available again in the next run.
    if (pd.GetInstanceZoneAdLifeBuys(zone) > 0) return ZoneLifeBuy::AdUsed;
    platform::Prefs::Batch batch;
    pd.SetInstanceZoneAdLifeBuys(zone, pd.GetInstanceZoneAdLifeBuys(zone) + 1);
    AddLife(zone, "Ad", source);
    return ZoneLifeBuy::Bought;
}

void InstanceZoneRun::GiveUp(InstanceZoneId zone) {
    if (!IsZone(zone)) {
        platform::Log::Error("giving up no zone ignored");
        return;
    }
    PlayerDataManager& pd = Data();
    InstanceZoneInfo info = RecordOf(zone);
    int level = pd.GetInstanceZoneSelectedLevel(zone);
    // Reported before the reset, while the selected level and lives are still those of the
    // abandoned run.
    if (auto* a = Analytics())
        a->TrackDungeonGiveUp(pd.GetInstanceZoneLives(zone), info.Name, level, TrueLevel(info, level),
                              pd.GetInstanceZoneChallengeTimes(zone), pd.GetInstanceZoneAppearCount(zone));
    {
        platform::Prefs::Batch batch;
        // ResetRun leaves this state alone, and BuildRecord reads it on the next arrival to count
        // a new challenge.
        pd.SetInstanceZoneState(zone, InstanceZoneState::GiveUp);
        ResetRun(zone, ZoneRunEnd::GiveUp);
    }
    LeaveZone("InstanceZones_GiveUp");
}

std::vector<std::string> InstanceZoneRun::BeginClaim(InstanceZoneId zone) {
    if (!IsZone(zone)) {
        platform::Log::Error("the reward box of no zone is not rolled");
        return {};
    }
    // The passed flag also guards against a second claim: the reset clears it, so another call
    // gets an empty list and ClaimReward stops before showing anything.
    if (Data().GetInstanceZonePassed(zone) != 1) {
        platform::Log::Warning(std::string("zone ") + std::string(EnumName(zone)) + " is not passed: no reward box");
        return {};
    }
    return Common::RollRewards(RewardRollKind::InstanceZonesBox, static_cast<int>(zone));
}

void InstanceZoneRun::FinishClaim(InstanceZoneId zone, const std::vector<std::string>& rewards) {
    PlayerDataManager& pd = Data();
    EndReport report = TakeEndReport(zone);
    // Raised before the report, so the number sent includes this success.
    pd.SetIZonesSucceedTimes(pd.IZonesSucceedTimes() + 1);
    if (auto* a = Analytics())
        a->TrackDungeonSucceed(report.lives, report.name, report.level, report.trueLevel,
                               pd.GetInstanceZoneChallengeTimes(zone), RewardList(rewards), report.appear,
                               pd.IZonesSucceedTimes());
    pd.SetInstanceZoneState(zone, InstanceZoneState::Null);
    ResetRun(zone, ZoneRunEnd::Reward);
    LeaveZone("InstanceZones_Reward");
    SendEnd("Success", report);
}

}  // namespace Pellora
