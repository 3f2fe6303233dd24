// The timed feature entries of the map that queue popups: the piggy bank's fill tips, the
// second free-gold offer, the weekend zone and the held treasure-map reel.
#include <algorithm>
#include <variant>
#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/map/AutoPopupKind.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

void QueueOnce(std::vector<AutoPopupKind>& queue, AutoPopupKind kind) {
    if (std::find(queue.begin(), queue.end(), kind) == queue.end()) queue.push_back(kind);
}

void SetActive(platform::Transform* root, const char* path, bool on) {
    if (platform::Transform* t = root ? root->Find(path) : nullptr) t->gameObject()->SetActive(on);
}

}  // namespace

bool SelectLevelPanel::AdvancePiggyBankTip(std::string& tip, float saved, float capacity) {
    while (tip.size() < 3) tip.push_back('0');
    if (capacity * 0.5f < saved && saved < capacity && tip[1] == '0') tip[1] = '1';
    else if (saved >= capacity && tip[2] == '0') tip[2] = '1';
    if (tip[0] == '1') tip[0] = '2';
    if (tip[1] == '1') {
        tip[1] = '2';
        return true;
    }
    if (tip[2] == '1') {
        tip[2] = '2';
        return true;
    }
    return false;
}

void SelectLevelPanel::UpdatePiggyBankShow() {
    auto* pd = PlayerDataManager::Instance();
    platform::Transform* button = ui1_ ? ui1_->Find("u2/right/btn_piggyBank") : nullptr;
    if (!button) return;
    if (!gameConfiguration.PiggyBank_IsOpen || pd->CurUnlockLevel() < gameConfiguration.PiggyBank_StartLevel) {
        button->gameObject()->SetActive(false);
        return;
    }
    std::string tip = pd->PiggyBankTip();
    if (!tip.empty() && tip[0] == '0') tip[0] = '1';
    button->gameObject()->SetActive(true);
    AnalyticsServerManager::Instance()->TrackShowActivity("piggyBank", gameObject()->name);
    const float cap = Common::PiggyBankCapacity, saved = pd->PiggyBank();
    if (pd->CurUnlockLevel() >= 11 && AdvancePiggyBankTip(tip, saved, cap) && Common::IsNetworkOn)
        QueueOnce(PanelShowArr, AutoPopupKind::PiggyBank);
    pd->SetPiggyBankTip(tip);
    bool full = cap > 0 && saved >= cap;
    SetActive(button, "tip", full);
    if (platform::Transform* label = full ? button->Find("tip/Text") : nullptr)
        if (auto* text = label->gameObject()->GetComponent<platform::Text>())
            text->SetText(platform::Format("{0}", PreData::Instance()->GetText(10039)));
}

void SelectLevelPanel::UpdateFreeGold2Offer() {
    auto* pd = PlayerDataManager::Instance();
    if (Common::CurSegment != PlayerSegment::Ad || Common::IsFreeEdition || pd->CurUnlockLevel() < 15) return;
    std::vector<std::string> times = SplitText(pd->FreeGold2Time(), ';');
    std::vector<std::string> counts = SplitText(pd->FreeGold2GetCount(), ';');
    if (times.empty() || counts.empty()) return;
    int cooldown = Common::FreeGoldCountdowns.empty() ? 28800 : Common::FreeGoldCountdowns[0];
    if (!Common::CheckCountdown(cooldown, times[0], nullptr, 0) || counts[0] != "0") return;
    times[0] = "-1";
    pd->SetFreeGold2Time(JoinText(times, ';'));
    if (Common::IsNetworkOn) QueueOnce(PanelShowArr, AutoPopupKind::FreeGold2);
}

int SelectLevelPanel::WeekendZoneCount(int stored, int week) {
    // The remote count chooses among the four weekend zones; anything else plays all four.
    int k = stored;
    if (k < 1 || k > 4) {
        if (k != 0) platform::Log::Warning(platform::Format("SelectLevelPanel: weekend zone count {0} out of range", k));
        k = 4;
    }
    if (week % k == 0 && k != 4) k = 4;
    return k;
}

void SelectLevelPanel::UpdateInstanceZonesWeekend() {
    auto* pd = PlayerDataManager::Instance();
    if (pd->CurUnlockLevel() < 100) return;
    platform::Transform* button = ui1_ ? ui1_->Find("u2/right/btn_InstanceZones_weekend") : nullptr;
    const int week = Common::GetWeekIndex();
    if (week != pd->InstanceZones_weekendNum()) {
        WeekendFlag = true;
        if (pd->InstanceZones_weekend().empty() && Common::IsWeekendDay()) {
            int k = WeekendZoneCount(pd->Interstitial_InstanceZonesNums(), week);
            platform::DateTime now = platform::DateTime::Now();
            int dow = Common::GetDayOfWeek(now.Year(), now.Month(), now.Day());
            int toFriday = dow == 0 ? -2 : 5 - dow;
            platform::DateTime friday = platform::DateTime(now.Year(), now.Month(), now.Day(), 0, 0, 0).AddDays(toFriday);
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
        if (button) button->gameObject()->SetActive(false);
        return;
    }
    Common::CurZoneId = zone;
    std::string limit = pd->GetInstanceZoneTimeLimit(zone);
    bool runs = pd->GetInstanceZonePassed(zone) != 1 && limit != "0" && limit != "-1";
    if (button) {
        button->gameObject()->SetActive(runs);
        SetActive(button, "Text_time", runs);
        SetActive(button, "Bee", false);
    }
    if (runs && pd->GetInstanceZonePanelShow(zone) == 0) {
        pd->SetInstanceZonePanelShow(zone, 1);
        if (Common::IsNetworkOn && std::find(PanelShowArr.begin(), PanelShowArr.end(), AutoPopupKind::InstanceZones) ==
                                       PanelShowArr.end()) {
            ShownZoneId = zone;
            PanelShowArr.push_back(AutoPopupKind::InstanceZones);
        }
    }
}

bool SelectLevelPanel::UpdateIZonesTreasureMapReel(bool animate) {
    auto* pd = PlayerDataManager::Instance();
    InstanceZoneId zone = InstanceZoneId::Null;
    if (pd->GetFragmentCount(PropType::InstanceZones_treasureMap) <= 0 ||
        !TryParseEnum(pd->InstanceZones_treasureMap(), zone))
        return false;
    std::string limit = pd->GetInstanceZoneTimeLimit(zone);
    if (limit != "0" && limit != "-1") return false;
    SetCatchInput(false);
    if (!animate) {
        PanelShowArr.push_back(AutoPopupKind::TreasureMapReel);
        return false;
    }
    PanelShowArr.clear();
    KestUtils::Instance()->DoBeforeTime_Once(1.7f, [self = platform::Ref<SelectLevelPanel>(this), zone] {
        if (!self) return;
        auto* data = PlayerDataManager::Instance();
        int before = data->GetFragmentCount(PropType::InstanceZones_treasureMap);
        data->SetFragmentCount(PropType::InstanceZones_treasureMap, before - 1);
        auto params = Common::BuildLevelEventParams();
        std::string mode = params.size() > 0 ? std::get<std::string>(params[0]) : "";
        int level = params.size() > 1 ? std::get<int>(params[1]) : 0;
        AnalyticsServerManager::Instance()->TrackBoosterChange(mode, level, Common::RealLevel,
                                                               PropType::InstanceZones_treasureMap, "AutoUse",
                                                               self->gameObject()->name, -1, before, before - 1);
        data->SetInstanceZoneTimeLimit(zone, Common::NowText());
        self->PanelsShow();
    });
    return true;
}

}  // namespace Pellora
