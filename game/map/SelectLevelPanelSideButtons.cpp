// The side buttons of the map that open the season pass, the treasure map, the event zones and
// the starter bundle.
#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/CommonEnums.h"
#include "game/data/FestivalKind.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/TableColumns.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"

namespace Pellora {

namespace {

// Entry `index` of a separated list as a number, 0 when it is missing or no number.
int ListEntry(const std::string& list, char separator, int index) {
    std::vector<std::string> parts = SplitText(list, separator);
    // Positions start at 0: "3,7,2" gives 7 for index 1 and 0 for index 3 or -1, so callers can
    // pass a stored number unchecked.
    if (index < 0 || index >= static_cast<int>(parts.size())) return 0;
    return platform::ParseIntOr(parts[static_cast<size_t>(index)], 0);
}

}  // namespace

void SelectLevelPanel::OpenSeason() { OpenSeasonPanel(); }

// Returns the opened panel, or null when the block takes no taps, in which case nothing is tracked
// either. The collect sequence relies on this to decide whether to wait for the panel or go on.
platform::Transform* SelectLevelPanel::OpenSeasonPanel() {
    // A hidden or locked block takes no taps (the season starts at level 31).
    if (!SeasonBlockTakesTaps()) return nullptr;
    platform::Transform* panel = BaseUIPanel::Instance()->LoadPref(PanelId::SeasonPanel, false, true, 0);
    auto* pd = PlayerDataManager::Instance();
    // One number serves twice: as the enum value that gives the reported name, and as the position
    // in the comma-separated counts. The level list uses semicolons instead, so "4;1" reports 4
    // and 1, and a missing second part reports 0.
    int target = pd->SeasonCollectTarget();
    std::string name(EnumName(static_cast<Pellora::SeasonCollectTarget>(target)));
    AnalyticsServerManager::Instance()->TrackSeasonClick(
        name, ListEntry(pd->SeasonCountStrs(), ',', target), Common::GetSeasonDay(), pd->CurUnlockLevel_Season(),
        ListEntry(pd->SeasonCurGetLevel(), ';', 0), ListEntry(pd->SeasonCurGetLevel(), ';', 1));
    AnalyticsServerManager::Instance()->TrackTapActivity("Season", gameObject()->name);
    return panel;
}

void SelectLevelPanel::OpenTreasureMap() { OpenTreasureMapPanel(); }

// Null means that clicks were blocked and nothing was opened or tracked.
platform::Transform* SelectLevelPanel::OpenTreasureMapPanel() {
    if (!IsCanClickBtn()) return nullptr;
    platform::Transform* panel = BaseUIPanel::Instance()->LoadPref(PanelId::TreasureMapPanel, false, false, 0);
    AnalyticsServerManager::Instance()->TrackTapActivity("TreasureMap", gameObject()->name);
    return panel;
}

void SelectLevelPanel::OpenTreasureMapZone() {
    const std::string stored = PlayerDataManager::Instance()->InstanceZones_treasureMap();
    InstanceZoneId zone = InstanceZoneId::Null;
    if (!TryParseEnum(stored, zone)) {
        // The button shows only while a treasure zone runs; a stored name that is no zone opens nothing.
        platform::Log::Warning(platform::Format("SelectLevelPanel: treasure zone \"{0}\" is no zone", platform::Log::Cut(stored)));
        return;
    }
    // The tap is reported with the zone's own name attached, while the weekend and activity
    // buttons share the plain "InstanceZones".
    OpenZone(zone, platform::Format("InstanceZones_{0}", stored));
}

void SelectLevelPanel::OpenWeekendZone() {
    const std::string stored = PlayerDataManager::Instance()->InstanceZones_weekend();
    InstanceZoneId zone = InstanceZoneId::Null;
    // The name is parsed before anything is touched, so a bad one leaves the current attempt, the
    // tap counters and the panels as they were.
    if (!TryParseEnum(stored, zone)) {
        platform::Log::Warning(platform::Format("SelectLevelPanel: weekend zone \"{0}\" is no zone", platform::Log::Cut(stored)));
        return;
    }
    OpenZone(zone, "InstanceZones");
}

void SelectLevelPanel::OpenActivityZone() { OpenZone(InstanceZoneId::ActFootball, "InstanceZones"); }

// Common path of the three zone buttons. The level choice, the win flag and the zone are set
// before the panel loads, so whatever it reads on opening already belongs to this zone.
void SelectLevelPanel::OpenZone(InstanceZoneId zone, const std::string& tap) {
    Common::SelectedLevel = 0;
    LevelAttempt::Current().IsBackFromWin = false;
    LevelAttempt::Current().Zone = zone;
    BaseUIPanel::Instance()->LoadPref(PanelId::InstanceZonesPanel, true, false, 0);
    auto* pd = PlayerDataManager::Instance();
    // The new count is stored and the same figure reported: a fifth tap stores 5 and sends 5.
    int taps = pd->GetInstanceZoneButtonCount(zone) + 1;
    pd->SetInstanceZoneButtonCount(zone, taps);
    auto* analytics = AnalyticsServerManager::Instance();
    analytics->TrackTapActivity(tap, gameObject()->name);
    analytics->TrackDungeonTap(taps, ZoneColumn(zone, InstanceZoneColumn::Name), pd->GetInstanceZoneAppearCount(zone));
}

void SelectLevelPanel::OpenStarterBundle() {
    BaseUIPanel::Instance()->LoadPref(PanelId::StarterBundlePanel, true, false, 0);
    auto* pd = PlayerDataManager::Instance();
    // Stored first and read back for the report, so the figure sent includes this click.
    pd->SetStarterClickCount(pd->StarterClickCount() + 1);
    AnalyticsServerManager::Instance()->TrackStarterClickIcon(pd->StarterClickCount());
    AnalyticsServerManager::Instance()->TrackTapActivity("StarterBundle", gameObject()->name);
}

// The stage text goes to the panel unchanged and to the analytics with a prefix, so "12" is
// reported as "lv12".
void SelectLevelPanel::OpenStageReward(const std::string& stage) {
    PlayClick();
    BaseUIPanel::Instance()->OpenPanel(PanelId::StageRewardPanel, {stage}, true);
    auto* pd = PlayerDataManager::Instance();
    // The saturating add keeps the counter at the largest int instead of overflowing, which would
    // be undefined for a signed number.
    pd->SetStageClickCount(platform::AddSaturating(pd->StageClickCount(), 1));
    auto* analytics = AnalyticsServerManager::Instance();
    analytics->TrackStageClickIcon(pd->StageClickCount(), platform::Format("lv{0}", stage));
    analytics->TrackTapActivity("StageReward", gameObject()->name);
}

// The kind travels to the panel as text and is cast to FestivalKind for the reported name, so
// callers have to pass the enum's numeric value.
void SelectLevelPanel::OpenFestival(int kind) {
    PlayClick();
    BaseUIPanel::Instance()->OpenPanel(PanelId::FestivalPanel, {std::to_string(kind)}, true);
    auto* pd = PlayerDataManager::Instance();
    pd->SetSaleClickCount(platform::AddSaturating(pd->SaleClickCount(), 1));
    AnalyticsServerManager::Instance()->TrackSaleClickIcon(pd->SaleClickCount(),
                                                           std::string(EnumName(static_cast<FestivalKind>(kind))));
}

}  // namespace Pellora
