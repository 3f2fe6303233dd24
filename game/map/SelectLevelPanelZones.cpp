// The map's timed entries that count down while the map is shown: free gold and its cooldown,
// the treasure map's exploring and digging, and the event zones (bee, weekend, treasure-map zone,
// football activity) with their time-outs.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "game/data/Tuning.h"
#include "game/data/ZoneRow.h"
#include "game/framework/PanelNodes.h"
#include "game/data/AutoPopupKind.h"
#include "game/map/FreeGoldPanelPort.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Transform;

namespace {

// Shown every frame while it counts: the entries' refreshes may hide it meanwhile (the treasure
// map's tip shows over a running exploration), and the countdown shows regardless.
void ShowLabel(platform::Text* label) {
    if (label) label->gameObject()->SetActive(true);
}

// A stored start after now: the device clock was set back.
bool StartsLater(const std::string& start) {
    // A text that cannot be read as a date counts as not later, so it cannot end a zone through
    // this check.
    platform::DateTime at;
    return Common::TryParseDateText(start, at) && platform::DateTime::Now() < at;
}

// Empty, "0" and "-1" all stand for no running zone; any other text is taken as a start date.
bool Running(const std::string& limit) { return !limit.empty() && limit != "0" && limit != "-1"; }

}  // namespace

// Gives an empty text for a zone without a row, so callers can compare or report the result
// without a check of their own.
std::string SelectLevelPanel::ZoneColumn(InstanceZoneId zone, InstanceZoneColumn column) {
    const CsvRow* row = ZoneRow(zone);
    return row ? Cell(*row, column) : "";
}

// Fills the zone lengths once, indexed by zone ID. If the table is not there yet, the list stays
// empty and the next call tries again; the countdowns treat an empty list as not ready and let no
// zone time out.
void SelectLevelPanel::FillZoneTimes() {
    if (!ZoneTimes.empty()) return;
    auto rows = PreData::Instance()->InstanceZones();
    if (!rows) return;
    for (const CsvRow& row : *rows) {
        auto id = row.find("ID");
        auto time = row.find("Time");
        int index = id == row.end() ? -1 : platform::ParseIntOr(id->second, -1);
        // Bounds the growth of the list, since the ID comes from table text. A first row with ID 5
        // makes six entries, with 0 for the IDs not met so far.
        if (index < 0 || index > 64) continue;
        if (index >= static_cast<int>(ZoneTimes.size())) ZoneTimes.resize(static_cast<size_t>(index) + 1, 0);
        ZoneTimes[static_cast<size_t>(index)] = time == row.end() ? 0 : platform::ParseIntOr(time->second, 0);
    }
    // Filled together with the lengths, so a non-empty ZoneTimes also tells the activity countdown
    // that this was read.
    activityStart_ = ZoneColumn(InstanceZoneId::ActFootball, InstanceZoneColumn::StartTime);
}

int SelectLevelPanel::ZoneSeconds(InstanceZoneId zone) const {
    const int i = static_cast<int>(zone);
    return i >= 0 && i < static_cast<int>(ZoneTimes.size()) ? ZoneTimes[static_cast<size_t>(i)] : 0;
}

// Brings one zone button in line with the stored state: a fresh pass resets the zone and queues
// its reward, a running zone shows the button, and anything else hides it. Returns whether the
// button is shown, so callers style it only then.
bool SelectLevelPanel::UpdateZoneEntry(const char* path, InstanceZoneId zone, bool announce) {
    auto* pd = PlayerDataManager::Instance();
    Transform* button = PanelNodes::Child(ui1_.get(), path);
    bool shown = false;
    if (pd->GetInstanceZonePassed(zone) == 1) {
        // 2 = passed and its reward announced: the result screen still sees a pass, and the
        // next visit does not announce it again.
        ResetZone(zone, false);
        // Written after the reset, so the 2 stands whatever the reset does to the zone's stored
        // values.
        pd->SetInstanceZonePassed(zone, 2);
        platform::Log::Info(platform::Format("SelectLevelPanel: zone {0} passed", EnumName(zone)));
        PanelShowArr.push_back(AutoPopupKind::InstanceZonesReward_Bee);
    } else if (Running(pd->GetInstanceZoneTimeLimit(zone))) {
        FillZoneTimes();
        shown = true;
        if (pd->GetInstanceZonePanelShow(zone) == 0) {
            // Set on the first refresh that finds the zone running, whether or not the popup is
            // queued below, so later refreshes do not announce the zone again.
            pd->SetInstanceZonePanelShow(zone, 1);
            // ShownZoneId holds a single zone, so a second popup must not be queued while one
            // waits; it would replace the zone the first one was meant for.
            if (announce && Common::IsNetworkOn && !IsQueued(AutoPopupKind::InstanceZones)) {
                ShownZoneId = zone;
                PanelShowArr.push_back(AutoPopupKind::InstanceZones);
            }
        }
    }
    PanelNodes::SetActive(button, shown);
    PanelNodes::SetActive(PanelNodes::Child(button, "Text_time"), shown);
    return shown;
}

void SelectLevelPanel::UpdateInstanceZones_treasureMap() {
    auto* pd = PlayerDataManager::Instance();
    constexpr const char* path = "u2/right/btn_InstanceZones_treasureMap";
    InstanceZoneId zone = InstanceZoneId::Null;
    if (pd->InstanceZones_treasureMap().empty() || !TryParseEnum(pd->InstanceZones_treasureMap(), zone)) {
        PanelNodes::SetActive(PanelNodes::Child(ui1_.get(), path), false);
        return;
    }
    if (UpdateZoneEntry(path, zone, false)) Common::ApplyZonePortalStyle(PanelNodes::Child(ui1_.get(), path), zone);
}

void SelectLevelPanel::UpdateInstanceZones_activity() {
    auto* pd = PlayerDataManager::Instance();
    constexpr const char* path = "u2/right/btn_InstanceZones_activity";
    InstanceZoneId zone = InstanceZoneId::Null;
    // With no activity zone stored the button keeps the look the map gave it: hidden outside the
    // activity's week, greyed with its unlock text inside it.
    if (pd->InstanceZones_activity().empty()) return;
    if (!TryParseEnum(pd->InstanceZones_activity(), zone)) {
        PanelNodes::SetActive(PanelNodes::Child(ui1_.get(), path), false);
        return;
    }
    UpdateZoneEntry(path, zone, false);
}

void SelectLevelPanel::UpdateInstanceZonesBee() {
    auto* pd = PlayerDataManager::Instance();
    constexpr InstanceZoneId bee = InstanceZoneId::Bee;
    // The zone starts by itself once, at the first refresh with an unlocked level of 71 or more;
    // the first-show mark keeps later refreshes from starting it again.
    if (pd->CurUnlockLevel() > 70 && pd->GetInstanceZoneFirstShow(bee) == 0) {
        pd->SetInstanceZoneFirstShow(bee, 1);
        // Despite its name the field holds the start of the zone, not its end. The countdown sets
        // it against the length from ZoneSeconds.
        pd->SetInstanceZoneTimeLimit(bee, Common::NowText());
    }
    UpdateZoneEntry("u2/right/btn_InstanceZones", bee, true);
}

void SelectLevelPanel::UpdateInstanceZonesWeekend() {
    auto* pd = PlayerDataManager::Instance();
    if (pd->CurUnlockLevel() < 100) return;
    constexpr const char* path = "u2/right/btn_InstanceZones_weekend";
    Transform* button = PanelNodes::Child(ui1_.get(), path);
    const int week = Common::GetWeekIndex();
    // A new week alone does not replace the zone. One is picked only on a weekend day and with no
    // name stored, so a zone left from an earlier week stays until it is cleared.
    if (week != pd->InstanceZones_weekendNum()) {
        WeekendFlag = true;
        if (pd->InstanceZones_weekend().empty() && Common::IsWeekendDay()) {
            int k = WeekendZoneCount(pd->Interstitial_InstanceZonesNums(), week);
            platform::DateTime now = platform::DateTime::Now();
            int dow = Common::GetDayOfWeek(now.Year(), now.Month(), now.Day());
            // Gives the days to this weekend's Friday, with Sunday as 0: Friday (5) gives 0,
            // Saturday (6) gives -1 and Sunday gives -2 instead of the Friday to come. The zone
            // therefore counts from Friday midnight, and a player who first opens the map on
            // Saturday has already used up a day of it.
            int toFriday = dow == 0 ? -2 : 5 - dow;
            platform::DateTime friday = platform::DateTime(now.Year(), now.Month(), now.Day(), 0, 0, 0).AddDays(toFriday);
            // The weekend zones take turns by week number: with k = 3, week 10 gives the second
            // one (10 % 3 = 1) and week 12 the first. This needs the weekend values of the enum to
            // follow one another.
            auto zone = static_cast<InstanceZoneId>(static_cast<int>(InstanceZoneId::Weekend0) + week % k);
            pd->SetInstanceZoneTimeLimit(zone, Common::ToDateText(friday));
            pd->SetInstanceZones_weekend(std::string(EnumName(zone)));
            pd->SetInstanceZones_weekendNum(week);
            pd->SetInstanceZoneAppearCount(zone, pd->GetInstanceZoneAppearCount(zone) + 1);
            WeekendFlag = false;
        }
    }
    InstanceZoneId zone = InstanceZoneId::Null;
    if (pd->InstanceZones_weekend().empty() || !TryParseEnum(pd->InstanceZones_weekend(), zone)) {
        PanelNodes::SetActive(button, false);
        return;
    }
    LevelAttempt::Current().Zone = zone;
    if (!UpdateZoneEntry(path, zone, true)) return;
    PanelNodes::SetActive(PanelNodes::Child(button, "Bee"), false);
    // The hard weekend zone glows purple.
    if (ZoneColumn(zone, InstanceZoneColumn::Difficulty) != "1" || WeekendFlag) return;
    if (Transform* bg = PanelNodes::Child(button, "Bg"))
        if (auto* image = bg->gameObject()->GetComponent<platform::Image>())
            image->SetColor(platform::Color(0.6862745f, 0, 1, 1));
    if (Transform* portal = PanelNodes::Child(button, "UIParticle/Portal01")) {
        auto systems = portal->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true);
        if (systems.size() > 0) systems[0]->main().startColor = platform::Color(0.78431374f, 0.13725491f, 1, 1);
        if (systems.size() > 1) systems[1]->main().startColor = platform::Color(0.91764706f, 0.13333334f, 1, 1);
    }
}

void SelectLevelPanel::UpdateFreeGold() {
    auto* pd = PlayerDataManager::Instance();
    Transform* button = PanelNodes::Child(ui1_.get(), "u2/left/btn_adGetGold");
    // Hidden first, so the early return for the free edition and for levels below 15 leaves no
    // button behind.
    PanelNodes::SetActive(button, false);
    if (Edition::Get().IsFree || pd->CurUnlockLevel() < 15) return;
    if (Edition::Get().Segment == PlayerSegment::Ad) {
        PanelNodes::SetActive(button, true);
        UpdateFreeGold2Offer();
        return;
    }
    // "-1" means no cooldown is running. The time and the tip exclude each other, and the button
    // goes away once the count reaches the target.
    const bool cooling = pd->FreeGoldStartCountTime() != "-1";
    PanelNodes::SetActive(PanelNodes::Child(button, "Text_time"), cooling);
    PanelNodes::SetActive(PanelNodes::Child(button, "tip"), !cooling);
    PanelNodes::SetActive(button, pd->FreeGoldCount() < Common::FreeGoldBoxTarget);
}

// Compares stored start dates with the clock and ends whatever has run out. Without a network
// nothing is ended; as the starts are stored dates, an entry that ran out meanwhile is handled at
// the first tick with a network.
void SelectLevelPanel::TickEntryCountdowns() {
    if (!Common::IsNetworkOn) return;
    auto* pd = PlayerDataManager::Instance();
    Transform* ui = ui1_.get();
    if (!ui) return;

    if (const std::string start = pd->FreeGoldStartCountTime(); start != "-1") {
        ShowLabel(freeGoldTime_.get());
        if (Common::CheckCountdown(Tuning::Get().FreeGoldCooldownSeconds, start, freeGoldTime_.get(), 0)) {
            // Cleared before the refresh, because UpdateFreeGold reads this value to choose
            // between the time and the tip.
            pd->SetFreeGoldStartCountTime("-1");
            UpdateFreeGold();
            FreeGoldPanelView().UpdateBtnAd();
        }
    }

    TickTreasureMap();

    // CheckCountdown stands first so that it runs, and is given the label, on every call. With
    // future set, a start ahead of the clock also ends the zone; otherwise a clock set back by a
    // week would add a week to it.
    auto zoneTimeOut = [&](InstanceZoneId zone, platform::Text* label, const std::string& start, bool future) {
        return Common::CheckCountdown(ZoneSeconds(zone), start, label, 0) || (future && StartsLater(start));
    };
    if (const std::string limit = pd->GetInstanceZoneTimeLimit(InstanceZoneId::Bee); limit != "0" && !ZoneTimes.empty()) {
        ShowLabel(beeTime_.get());
        if (zoneTimeOut(InstanceZoneId::Bee, beeTime_.get(), limit, false)) {
            ResetZone(InstanceZoneId::Bee, true);
            UpdateInstanceZonesBee();
        }
    }
    // A zone kept by its stored name counts down from its own start; once over it is reset,
    // forgotten and reported.
    auto tickStoredZone = [&](const std::string& stored, platform::Text* label, auto forget, auto refresh) {
        if (stored.empty()) return;
        ShowLabel(label);
        // The zone is kept as an enum value because the stored name is gone after forget(), while
        // the final report still needs it. Forgetting comes before the refresh, which then finds
        // no name and hides the button, or for the weekend may pick a new zone.
        InstanceZoneId zone = InstanceZoneId::Null;
        if (!TryParseEnum(stored, zone)) return;
        const std::string limit = pd->GetInstanceZoneTimeLimit(zone);
        if (limit == "0" || ZoneTimes.empty() || !zoneTimeOut(zone, label, limit, true)) return;
        ResetZone(zone, true);
        forget();
        Common::ScheduleNotifications(true);
        refresh();
        TrackZoneTimeOut(zone);
    };
    tickStoredZone(pd->InstanceZones_weekend(), weekendTime_.get(),
                   [pd] { pd->SetInstanceZones_weekend(""); }, [this] { UpdateInstanceZonesWeekend(); });
    tickStoredZone(pd->InstanceZones_treasureMap(), treasureZoneTime_.get(),
                   [pd] { pd->SetInstanceZones_treasureMap(""); }, [this] { UpdateInstanceZones_treasureMap(); });
    if (!pd->InstanceZones_activity().empty()) {
        ShowLabel(activityTime_.get());
        // The activity runs on the table's calendar, not from a start of its own.
        constexpr InstanceZoneId football = InstanceZoneId::ActFootball;
        if (!ZoneTimes.empty() && zoneTimeOut(football, activityTime_.get(), activityStart_, false)) {
            ResetZone(football, true);
            pd->SetInstanceZones_activity("");
            pd->SetIsEnd_FootBall("1");
            // With the name just emptied, this refresh returns at once and leaves the button as it
            // is, so the button has to be hidden separately below.
            UpdateInstanceZones_activity();
            // Over for good: no teaser either.
            PanelNodes::SetActive(PanelNodes::Child(ui, "u2/right/btn_InstanceZones_activity"), false);
            TrackZoneTimeOut(football);
        }
    }
}

// Moves the current map from exploring to "Excavate" and on to "Receive". In both time fields "-1"
// means not running. The dig time is read after the exploring part, so a dig started there is
// already counted down in the same tick.
void SelectLevelPanel::TickTreasureMap() {
    auto* pd = PlayerDataManager::Instance();
    const int map = Common::CurTreasureMapIndex();
    platform::Text* label = treasureMapText_.get();
    const int digSeconds = Tuning::Get().TreasureTimings[0];
    auto tellDialog = [](const char* kind) {
        if (LevelPlayPanel* dialog = LevelPlayPanel::Instance()) dialog->TreasureMapTimeEnd(kind);
    };
    if (const std::string explore = pd->GetTreasureMapExploreTime(map); explore != "-1") {
        ShowLabel(label);
        if (Common::CheckCountdown(Common::CurDigSeconds, explore, label, 0)) {
            pd->SetTreasureMapExploreTime(map, "-1");
            platform::DateTime began;
            // No earlier start is known, so the dig begins now. Its start is kept in both fields;
            // the second one stays when the dig time is cleared at the end.
            if (pd->GetTreasureMapTime(map) == "-1") {
                pd->SetTreasureMapStep(map, "Excavate");
                pd->SetTreasureMapExcavateTime(map, Common::NowText());
                pd->SetTreasureMapTime(map, pd->GetTreasureMapExcavateTime(map));
            } else if (Common::TryParseDateText(pd->GetTreasureMapTime(map), began)) {
                // Back after a while: the dig went on meanwhile, or is over.
                const double over = (platform::DateTime::Now() - began).TotalSeconds() - Common::CurDigSeconds;
                // With 600 s of exploring and 300 s of digging, a start 1000 s ago gives over =
                // 400: the dig is finished too. A start 700 s ago gives 100, so the dig is dated
                // 100 s back and has 200 s left.
                if (over > digSeconds) {
                    pd->SetTreasureMapStep(map, "Receive");
                    Common::ScheduleNotifications(true);
                } else if (over > 0) {
                    pd->SetTreasureMapExcavateTime(map, Common::ToDateText(platform::DateTime::Now().AddSeconds(-over)));
                    pd->SetTreasureMapTime(map, pd->GetTreasureMapExcavateTime(map));
                }
            }
            UpdateTreasureMap();
            tellDialog("Explore");
        }
    }
    if (const std::string dig = pd->GetTreasureMapExcavateTime(map); dig != "-1") {
        ShowLabel(label);
        if (Common::CheckCountdown(digSeconds, dig, label, 0)) {
            // Time and step are written before UpdateTreasureMap and the notifications run, so
            // both work from the finished dig.
            pd->SetTreasureMapExcavateTime(map, "-1");
            pd->SetTreasureMapStep(map, "Receive");
            UpdateTreasureMap();
            Common::ScheduleNotifications(true);
            tellDialog("Excavate");
        }
    }
}

void SelectLevelPanel::TrackZoneTimeOut(InstanceZoneId zone) {
    auto* pd = PlayerDataManager::Instance();
    auto params = Common::BuildLevelEventParams();
    // The parameters are variants, so a missing second entry or one that is not an int reports
    // level 0 instead of throwing from std::get.
    int level = params.size() > 1 && std::holds_alternative<int>(params[1]) ? std::get<int>(params[1]) : 0;
    // The zone's own level list is known only while a zone is played; from the map the level
    // stands for itself.
    AnalyticsServerManager::Instance()->TrackDungeonEnd("TimeOut", ZoneColumn(zone, InstanceZoneColumn::Name),
                                                        pd->GetInstanceZoneAppearCount(zone), level, level,
                                                        pd->GetInstanceZoneLives(zone));
}

}  // namespace Pellora
