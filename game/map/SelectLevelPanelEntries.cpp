// The timed feature entries of the map that queue popups: the piggy bank's fill tips, the
// second free-gold offer, the treasure map, the stage-reward and festival offers and the held
// treasure-map reel.
#include <algorithm>
#include <variant>
#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/FestivalKind.h"
#include "game/data/InstanceZoneReset.h"
#include "game/data/OnceGuideType.h"
#include "game/data/PlayerDataEnums.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelNodes.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "game/data/AutoPopupKind.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using PanelNodes::Child;
using PanelNodes::SetActive;

}  // namespace

// The tip holds one character per notice: position 1 for a bank more than half full, position 2
// for a full one. A position goes '0', '1', '2', and the step to '2' returns true, so each notice
// is reported once. With a capacity of 1000, "200" at 600 saved becomes "220" and returns true, a
// second call at 600 returns false, and at 1000 the tip becomes "222" and returns true again.
bool SelectLevelPanel::AdvancePiggyBankTip(std::string& tip, float saved, float capacity) {
    while (tip.size() < 3) tip.push_back('0');
    // Both bounds are strict here, so exactly half is not yet a notice. A bank that goes from
    // below half straight to full leaves position 1 at '0' and marks position 2 alone.
    if (capacity * 0.5f < saved && saved < capacity && tip[1] == '0') tip[1] = '1';
    else if (saved >= capacity && tip[2] == '0') tip[2] = '1';
    // Position 0 is moved on without returning true: the first showing of the button, marked by
    // UpdatePiggyBankShow, raises no popup.
    if (tip[0] == '1') tip[0] = '2';
    // If both later positions stand at '1', the half notice goes first and the full one waits for
    // the next call.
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

// Safe to call repeatedly, as it is after a reconnect: the tip read from the player data is
// advanced and stored back, so a notice already given is not queued again.
void SelectLevelPanel::UpdatePiggyBankShow() {
    auto* pd = PlayerDataManager::Instance();
    platform::Transform* button = ui1_ ? ui1_->Find("u2/right/btn_piggyBank") : nullptr;
    if (!button) return;
    if (!gameConfiguration.PiggyBank_IsOpen || pd->CurUnlockLevel() < gameConfiguration.PiggyBank_StartLevel) {
        button->gameObject()->SetActive(false);
        return;
    }
    std::string tip = pd->PiggyBankTip();
    // An empty tip is left as it is here; from level 11 on AdvancePiggyBankTip pads it to three
    // characters.
    if (!tip.empty() && tip[0] == '0') tip[0] = '1';
    button->gameObject()->SetActive(true);
    AnalyticsServerManager::Instance()->TrackShowActivity("piggyBank", gameObject()->name);
    const float cap = Tuning::Get().PiggyBankCapacity, saved = pd->PiggyBank();
    // The order of the tests matters. Below level 11 the tip is not advanced at all, so its
    // notices are kept for later; from level 11 it advances before the network is asked about.
    if (pd->CurUnlockLevel() >= 11 && AdvancePiggyBankTip(tip, saved, cap) && Common::IsNetworkOn)
        QueueOnce(AutoPopupKind::PiggyBank);
    pd->SetPiggyBankTip(tip);
    // Without the test for a positive capacity, a capacity of zero would show every bank as full,
    // since any saving from 0 up reaches it.
    bool full = cap > 0 && saved >= cap;
    SetActive(Child(button, "tip"), full);
    if (platform::Transform* label = full ? button->Find("tip/Text") : nullptr)
        if (auto* text = label->gameObject()->GetComponent<platform::Text>())
            text->SetText(platform::Format("{0}", PreData::Instance()->GetText(10039)));
}

// Both saved values are lists split by ';', and this offer uses entry 0 of each. It is queued when
// the countdown from the saved start has run out and the count is still "0".
void SelectLevelPanel::UpdateFreeGold2Offer() {
    auto* pd = PlayerDataManager::Instance();
    if (Edition::Get().Segment != PlayerSegment::Ad || Edition::Get().IsFree || pd->CurUnlockLevel() < 15) return;
    std::vector<std::string> times = SplitText(pd->FreeGold2Time(), ';');
    std::vector<std::string> counts = SplitText(pd->FreeGold2GetCount(), ';');
    if (times.empty() || counts.empty()) return;
    int cooldown = Tuning::Get().FreeGoldCountdowns.empty() ? 28800 : Tuning::Get().FreeGoldCountdowns[0];
    if (!Common::CheckCountdown(cooldown, times[0], nullptr, 0) || counts[0] != "0") return;
    // The saved start is replaced, and the whole list is joined again so that the entries after
    // the first are kept.
    times[0] = "-1";
    pd->SetFreeGold2Time(JoinText(times, ';'));
    if (Common::IsNetworkOn) QueueOnce(AutoPopupKind::FreeGold2);
}

int SelectLevelPanel::WeekendZoneCount(int stored, int week) {
    // The remote count chooses among the four weekend zones; anything else plays all four.
    int k = stored;
    // The range is settled before the division below, which a count of 0 would break. Zero is
    // taken as "not set" and passes without a warning; other values outside 1 to 4 are logged.
    if (k < 1 || k > 4) {
        if (k != 0) platform::Log::Warning(platform::Format("SelectLevelPanel: weekend zone count {0} out of range", k));
        k = 4;
    }
    // A week divisible by the count plays all four zones. With a count of 3, week 7 gives 3 and
    // week 9 gives 4. As 1 divides every week, the result is 2, 3 or 4.
    if (week % k == 0 && k != 4) k = 4;
    return k;
}

bool SelectLevelPanel::TreasureMapComplete(int map, int fragments, const std::string& mask) {
    // Each map has its own number of pieces; the second map must not count as done at the first's.
    const auto& needs = Tuning::Get().TreasureMapPieces;
    // A map index outside the list uses the first map's number, so the list must hold at least one
    // entry.
    int need = map >= 0 && map < static_cast<int>(needs.size()) ? needs[static_cast<size_t>(map)] : needs[0];
    // A need of zero would otherwise be met by a map without a single piece.
    if (need <= 0) return false;
    int pieces = static_cast<int>(std::count(mask.begin(), mask.end(), '1'));
    // Either record of the pieces is enough. With a need of 9, nine '1' characters in the mask
    // complete the map even if the fragment count is lower, and the reverse holds too.
    return pieces >= need || fragments >= need;
}

// Chooses one of three looks for the button: the progress bar while pieces are collected, the tip
// when something waits for the player, or the countdown text while a dig runs. It also queues the
// guide and the opening of the map.
void SelectLevelPanel::UpdateTreasureMap() {
    auto* pd = PlayerDataManager::Instance();
    platform::Transform* button = ui1_ ? ui1_->Find("u2/right/btn_treasureMap") : nullptr;
    if (!button) return;
    const int map = Common::CurTreasureMapIndex();
    const std::string step = pd->GetTreasureMapStep(map);
    const int fragments = pd->GetTreasureMapFragmentCount(map);
    // Three spellings all stand for a map on which no dig has begun. With no fragments either,
    // there is nothing to show and the button is hidden.
    const bool idle = step == "-1" || step == "Null" || step.empty();
    if (fragments <= 0 && idle) {
        button->gameObject()->SetActive(false);
        return;
    }
    button->gameObject()->SetActive(true);
    // The explore length of the map under way, for the countdowns.
    Common::CurDigSeconds = Tuning::Get().TreasureDigSeconds[static_cast<size_t>(map)];
    const bool complete = TreasureMapComplete(map, fragments, pd->GetTreasureMapFragmentMask(36));
    const int need = Tuning::Get().TreasureMapPieces[static_cast<size_t>(map)];
    SetActive(Child(button, "progress"), !complete && idle);
    if (!complete && idle) {
        if (platform::Transform* t = button->Find("progress/Text"))
            if (auto* text = t->gameObject()->GetComponent<platform::Text>())
                text->SetText(platform::Format("{0}/{1}", fragments, need));
        if (platform::Transform* t = button->Find("progress/progress"))
            if (auto* slider = t->gameObject()->GetComponent<platform::Slider>())
                slider->SetValue(need > 0 ? static_cast<float>(fragments) / static_cast<float>(need) : 0.f);
    }
    // The guide is for the first finished map: never opened, its guide not among the finished
    // ones, no other guide pending and no dig begun. The pending guide is set offline too, while
    // the popup needs the network.
    if (complete && pd->GetTreasureMapOpenCount(map) == 0 &&
        pd->GuideOnceStrs_finish().find("TreasureMap1") == std::string::npos && pd->GuideOnceStrs().empty() && idle) {
        Common::SetPendingOnceGuide(OnceGuideType::TreasureMap1);
        if (Common::IsNetworkOn) QueueOnce(AutoPopupKind::TreasureMap_Guide);
    }
    // The resting picture is set first, because the tip branch below returns early and relies on
    // it; the countdown at the end swaps the two.
    SetActive(Child(button, "Image"), true);
    SetActive(Child(button, "Image2"), false);
    // A complete map counts as waiting unless its dig is already in the Exploring or Excavate
    // step, where the countdown must be shown instead.
    if (step == "Receive" || step == "SpeedUping" || (complete && step != "Exploring" && step != "Excavate")) {
        SetActive(Child(button, "tip"), true);
        SetActive(Child(button, "Text"), false);
        BaseUIPanel* panels = BaseUIPanel::Instance();
        // IsFirstPopupPass is cleared at the end of RunAutoPopups, so later refreshes show the tip
        // without opening the map by themselves. A queued guide also keeps this kind out, since
        // the guide opens the map when it closes.
        if (IsFirstPopupPass && (complete || step == "Receive") && !IsQueued(AutoPopupKind::TreasureMap_Open) &&
            !IsQueued(AutoPopupKind::TreasureMap_Guide) && !(panels && panels->IsPanelOpen(PanelId::TreasureMapPanel)) &&
            Common::IsNetworkOn)
            PanelShowArr.push_back(AutoPopupKind::TreasureMap_Open);
        return;
    }
    SetActive(Child(button, "tip"), false);
    // A time of "-1" means that nothing is running; either of the two clocks is enough to show the
    // countdown.
    bool counting = pd->GetTreasureMapExploreTime(map) != "-1" || pd->GetTreasureMapExcavateTime(map) != "-1";
    SetActive(Child(button, "Text"), counting);
    if (counting) {
        SetActive(Child(button, "Image"), false);
        SetActive(Child(button, "Image2"), true);
    }
}

// Builds the offers once: with buttons already present it returns at once, so repeated calls add
// no copies. Buttons, time labels, stages and starts are four lists sharing one index, and every
// removal must take the same index from all of them.
void SelectLevelPanel::UpdateStageRewardOffers() {
    auto* pd = PlayerDataManager::Instance();
    platform::Transform* button = ui1_ ? ui1_->Find("u2/right/btn_StageReward") : nullptr;
    if (!button || pd->StageReward().empty() || !StageRewardBtns.empty()) return;
    StageRewardLevels = SplitText(pd->StageReward(), ';');
    StageRewardTimes = SplitText(pd->StageRewardTime(), ';');
    // A damaged pair of lists keeps only the offers that have both a stage and a start.
    if (StageRewardTimes.size() != StageRewardLevels.size()) {
        platform::Log::Warning("SelectLevelPanel: stage-reward stages and times differ in length");
        size_t n = std::min(StageRewardTimes.size(), StageRewardLevels.size());
        StageRewardLevels.resize(n);
        StageRewardTimes.resize(n);
    }
    for (size_t i = 0; i < StageRewardLevels.size(); ++i) {
        // The first offer uses the scene's own button, and each further one is a copy placed under
        // the same parent.
        platform::GameObject* offer = i == 0 ? button->gameObject()
                                             : platform::Instantiate(button->gameObject(), button->parent());
        offer->SetActive(true);
        platform::Transform* t = offer->transform();
        if (platform::Transform* title = t->Find("Text_title"))
            if (auto* text = title->gameObject()->GetComponent<platform::Text>())
                text->SetText(platform::Format("Lv{0}", StageRewardLevels[i]));
        platform::Transform* time = t->Find("Text_time");
        // An offer without a time label still adds an empty entry, or the later labels would slip
        // onto the wrong offers.
        StageRewardTimeTexts.emplace_back(time ? time->gameObject()->GetComponent<platform::Text>() : nullptr);
        StageRewardBtns.emplace_back(offer);
        if (auto* tap = offer->GetComponent<platform::Button>()) {
            tap->onClick.RemoveAllListeners();
            // The tap keeps the button, not its index, because indexes shift when an offer goes:
            // with three offers, removing the first moves the third from 2 to 1. The place is
            // looked up at the tap, and an offer no longer listed does nothing.
            tap->onClick.Listen(this, [this, go = platform::Ref<platform::GameObject>(offer)] {
                if (!go) return;
                auto& btns = StageRewardBtns;
                auto it = std::find_if(btns.begin(), btns.end(), [&](const auto& b) { return b.get() == go.get(); });
                if (it == btns.end()) return;
                OpenStageReward(StageRewardLevels[static_cast<size_t>(it - btns.begin())]);
            });
        }
    }
}

// Removes one offer from all four lists and saves the shortened stages and starts, so that the
// next build does not bring it back. Stages "10;20;30" with index 1 are saved as "10;30". An index
// outside the list changes nothing.
void SelectLevelPanel::UpdateStageRewardBuy(int index) {
    if (index < 0 || index >= static_cast<int>(StageRewardBtns.size())) return;
    const auto at = static_cast<size_t>(index);
    if (platform::GameObject* btn = StageRewardBtns[at].get()) {
        // The template stays for later offers; copies go.
        if (at == 0 && StageRewardBtns.size() == 1) btn->SetActive(false);
        else platform::Destroy(btn);
    }
    StageRewardBtns.erase(StageRewardBtns.begin() + index);
    StageRewardTimeTexts.erase(StageRewardTimeTexts.begin() + index);
    StageRewardLevels.erase(StageRewardLevels.begin() + index);
    StageRewardTimes.erase(StageRewardTimes.begin() + index);
    auto* pd = PlayerDataManager::Instance();
    pd->SetStageReward(JoinText(StageRewardLevels, ';'));
    pd->SetStageRewardTime(JoinText(StageRewardTimes, ';'));
}

void SelectLevelPanel::TickStageRewardOffers() {
    // Runs from the end because an expired offer is erased inside the loop; the entries before it
    // keep their indexes.
    for (int i = static_cast<int>(StageRewardBtns.size()) - 1; i >= 0; --i) {
        platform::Text* label = StageRewardTimeTexts[static_cast<size_t>(i)].get();
        if (label) label->gameObject()->SetActive(true);
        if (Common::CheckCountdown(StageRewardSeconds, StageRewardTimes[static_cast<size_t>(i)], label, 0))
            UpdateStageRewardBuy(i);
    }
}

// Goes through the activity rows and makes an offer for each festival that is running and switched
// on in the player's data. Like the stage rewards, it builds once and keeps its lists on a common
// index.
void SelectLevelPanel::UpdateFestivalOffers() {
    auto* pd = PlayerDataManager::Instance();
    platform::Transform* button = ui1_ ? ui1_->Find("u2/left/btn_festival") : nullptr;
    auto rows = PreData::Instance()->Activity();
    if (!button || !rows || !FestivalBtns.empty()) return;
    int i = 0;
    for (const CsvRow& row : *rows) {
        const std::string start = Cell(row, ActivityColumn::StartTime);
        if (start.empty()) continue;
        // Rows for festivals this game has no offer for are passed over without a word each visit.
        FestivalKind named = FestivalKind::Null;
        const std::string name = Cell(row, ActivityColumn::FestivalName);
        // The parsed value itself is not used further; the kind comes from CheckFestivalActive
        // below.
        if (!TryParseEnum(name, named)) {
            ++i;
            continue;
        }
        const int seconds = platform::ParseIntOr(Cell(row, ActivityColumn::IntervalSec), 0);
        const int kind = Common::CheckFestivalActive(start, seconds, name);
        const std::string open = pd->FestivalIsOpen();
        // The kind is a position in the player's switches, so it is checked against their length
        // first. With "0100", kind 1 gets an offer and kind 2 is passed over.
        if (kind < 0 || kind >= static_cast<int>(open.size()) || open[static_cast<size_t>(kind)] != '1') {
            ++i;
            continue;
        }
        platform::GameObject* offer =
            i == 0 ? button->gameObject() : platform::Instantiate(button->gameObject(), button->parent());
        ++i;
        platform::Transform* t = offer->transform();
        // A copy carries along the picture switched on for the button it was copied from, so all
        // pictures go off before the one named after this kind is switched on.
        if (platform::Transform* show = t->Find("show"))
            for (int c = 0; c < show->childCount(); ++c) show->GetChild(c)->gameObject()->SetActive(false);
        platform::Transform* label = t->Find("Text");
        FestivalTimes.push_back(start);
        FestivalSeconds.push_back(seconds);
        FestivalTimeTexts.emplace_back(label ? label->gameObject()->GetComponent<platform::Text>() : nullptr);
        FestivalBtns.emplace_back(offer);
        offer->SetActive(true);
        if (label) label->gameObject()->SetActive(true);
        SetActive(Child(t, "show/" + std::string(EnumName(static_cast<FestivalKind>(kind)))), true);
        // UpdateFestivalBtn and TickFestivalOffers read the kind back from the name, starting at
        // character 12, the length of "Btn_festival". Changing this prefix means changing both.
        offer->name = platform::Format("Btn_festival{0}", kind);
        if (auto* tap = offer->GetComponent<platform::Button>()) {
            tap->onClick.RemoveAllListeners();
            // The offer needs no server state: it opens offline too.
            tap->onClick.AddListener([self = platform::Ref<SelectLevelPanel>(this), kind] {
                if (self) self->OpenFestival(kind);
            });
        }
        // Each offer overwrites this, so the last one built decides which festival the queued
        // popup opens.
        PopupFestivalType = kind;
        const std::string types = pd->FestivalType();
        // '0' means not yet greeted. OpenPopup turns it into '1' once the panel is up, which stops
        // the popup on later visits.
        if (kind < static_cast<int>(types.size()) && types[static_cast<size_t>(kind)] == '0')
            QueueOnce(AutoPopupKind::Festival);
    }
}

// Finds the offer by the number in its name and removes it from every list. The whole rest of the
// name is compared, so 1 does not match a button ending in 12.
void SelectLevelPanel::UpdateFestivalBtn(int festival) {
    const std::string number = std::to_string(festival);
    for (int i = static_cast<int>(FestivalBtns.size()) - 1; i >= 0; --i) {
        platform::GameObject* btn = FestivalBtns[static_cast<size_t>(i)].get();
        if (!btn || btn->name.size() < 12 || btn->name.substr(12) != number) continue;
        if (FestivalBtns.size() == 1) btn->SetActive(false);  // the template stays for later offers
        else platform::Destroy(btn);
        FestivalBtns.erase(FestivalBtns.begin() + i);
        FestivalTimes.erase(FestivalTimes.begin() + i);
        FestivalSeconds.erase(FestivalSeconds.begin() + i);
        FestivalTimeTexts.erase(FestivalTimeTexts.begin() + i);
        auto* pd = PlayerDataManager::Instance();
        std::string types = pd->FestivalType();
        if (festival >= 0 && festival < static_cast<int>(types.size())) {
            // Any value but '0' keeps the festival from being queued by UpdateFestivalOffers.
            types[static_cast<size_t>(festival)] = '4';
            pd->SetFestivalType(types);
        }
        return;
    }
}

void SelectLevelPanel::TickFestivalOffers() {
    // Counts down because UpdateFestivalBtn erases from these same lists.
    for (int i = static_cast<int>(FestivalBtns.size()) - 1; i >= 0; --i) {
        const auto at = static_cast<size_t>(i);
        if (!Common::CheckCountdown(FestivalSeconds[at], FestivalTimes[at], FestivalTimeTexts[at].get(), 0)) continue;
        platform::GameObject* btn = FestivalBtns[at].get();
        UpdateFestivalBtn(btn && btn->name.size() > 12 ? platform::ParseIntOr(btn->name.substr(12), -1) : -1);
    }
}

void SelectLevelPanel::ResetZone(InstanceZoneId zone, bool timeOut) { ResetInstanceZone(zone, timeOut); }

// Returns true just when the flight has started, and OpenPopup uses that to hold the chain. With
// animate off it queues the reel and returns false; the chain later calls it again with animate
// on.
bool SelectLevelPanel::UpdateIZonesTreasureMapReel(bool animate) {
    auto* pd = PlayerDataManager::Instance();
    InstanceZoneId zone = InstanceZoneId::Null;
    if (pd->GetFragmentCount(PropType::InstanceZones_treasureMap) <= 0 ||
        !TryParseEnum(pd->InstanceZones_treasureMap(), zone))
        return false;
    std::string limit = pd->GetInstanceZoneTimeLimit(zone);
    // A zone with any other time limit saved gets no reel.
    if (limit != "0" && limit != "-1") return false;
    // The map stops taking input already when the reel is queued, so the player cannot tap during
    // the wait; GiveInputBack switches it on again.
    SetCatchInput(false);
    if (!animate) {
        PanelShowArr.push_back(AutoPopupKind::TreasureMapReel);
        return false;
    }
    PlayReelFlight(zone);
    return true;
}

}  // namespace Pellora
