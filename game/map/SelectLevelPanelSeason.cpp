// The season block of the map: its 15-day calendar, the bar of the current season level and the
// items brought back from a level going into it.
#include <string>
#include <vector>

#include "game/base/TextLists.h"
#include "game/data/LevelAttempt.h"
#include "game/ingame/GameUIManager.h"
#include "game/data/AutoPopupKind.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/Saturating.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "platform/ui/Image.h"
#include <algorithm>
#include <array>
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelId.h"
#include "game/framework/PanelNodes.h"
#include "game/map/SelectLevelPanel.h"

namespace Pellora {

namespace {

using namespace PanelNodes;

// The season's avatars (element 7 of each track's first reward row) move on in their show mask
// from `from` to `to`.
void MarkSeasonAvatars(char from, char to) {
    // The mask is read again for each track, so when the free and the paid avatar share one mask
    // the second write keeps the first change.
    auto* pd = PlayerDataManager::Instance();
    for (auto rows : {PreData::Instance()->SeasonArrFree(), PreData::Instance()->SeasonArrPay()}) {
        // Element 7 is read only from a row of at least 8 values, and a 0 there means the track
        // has no avatar to mark.
        if (!rows || rows->empty() || rows->front().size() < 8 || rows->front()[7] == 0) continue;
        // The id splits into a mask choice and a position: {1, 3} picks the rare mask and its
        // fourth character, so going from '0' to '1' turns "0000" into "0001".
        std::array<int, 2> head = Common::SplitHeadId(rows->front()[7]);
        std::string mask = head[0] == 0 ? pd->Head_common_show() : head[0] == 1 ? pd->Head_rare_show() : pd->Head_limit_show();
        // Only a character that is exactly `from` moves on. This makes repeated calls harmless:
        // once at '2', an avatar is not touched by another '1' to '2' pass.
        if (head[1] < 0 || head[1] >= static_cast<int>(mask.size()) || mask[static_cast<size_t>(head[1])] != from) continue;
        mask[static_cast<size_t>(head[1])] = to;
        if (head[0] == 0) pd->SetHead_common_show(mask);
        else if (head[0] == 1) pd->SetHead_rare_show(mask);
        else pd->SetHead_limit_show(mask);
    }
}

}  // namespace

// Tests the states in a fixed order: season disabled, player level too low, season hidden by its
// day, season over. What gets past them has its waiting items credited or left for the popup, and
// then the bar is drawn from the stored level. Input is held near the top; the paths through
// endHidden, a full last level and a show without animation hand it back by GiveInputBack.
void SelectLevelPanel::UpdateSeasonShow() {
    auto* pd = PlayerDataManager::Instance();
    // The result screen's tally is in SeasonCollectNums now; the next win counts from nothing,
    // so that no item is counted twice.
    LevelAttempt::Current().PendingSeasonGain = 0;
    platform::Transform* block = ui1_ ? ui1_->Find("u1/season") : nullptr;
    if (!block) return;
    SetCatchInput(false);
    if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) home->IsCanOperation(false);
    // -1 stands for no target chosen yet. It becomes 0 before SeasonTargetText runs, which would
    // return an empty text for -1.
    if (pd->SeasonCollectTarget() == -1) pd->SetSeasonCollectTarget(0);
    PreData::Instance()->UpdateSeasonData();
    SetText(block, "goldenPass/Text", PreData::Instance()->GetText(20070));
    std::string target = SeasonTargetText();
    // A locked or hidden block takes no taps: a locked pass neither opens nor pays.
    auto* blockButton = block->gameObject()->GetComponent<platform::Button>();
    // Undoes the lock that endHidden may have left on the button in an earlier call.
    if (blockButton) blockButton->SetInteractable(true);
    // Shared ending of the early exits. It also drops the waiting items, so what was collected
    // while the season is locked or hidden is not credited by a later call.
    auto endHidden = [&] {
        if (blockButton) blockButton->SetInteractable(false);
        GiveInputBack();
        pd->SetSeasonCollectNums(0);
    };
    if (!Common::IsSeasonEnabled()) {
        block->gameObject()->SetActive(false);
        return endHidden();
    }
    std::shared_ptr<const std::vector<int>> needs = PreData::Instance()->SeasonArrNeed2();
    block->gameObject()->SetActive(true);
    // Level 30 is still locked and 31 opens the season; the same 30 is put into the lock text
    // below.
    if (pd->CurUnlockLevel() <= 30) {
        SetActive(Child(block, "progress"), false);
        SetActive(Child(block, "progress_lock"), true);
        Common::SetImagesGray(block, false);
        if (auto* bar = ComponentAt<platform::Slider>(block, "progress_lock/progress")) bar->SetValue(0);
        SetText(block, "progress_lock/Text", platform::Format("{0}/{1}", 0, SeasonNeed(1)));
        SetText(block, "progress_lock/Text_star", platform::Format(PreData::Instance()->GetText(20144), 30));
        return endHidden();
    }
    Common::ClearImagesGray(block);
    SetActive(Child(block, "progress"), true);
    SetActive(Child(block, "progress_lock"), false);
    // Taken once and not refreshed by the reset below, so the later steps go by SeasonTime and not
    // by this value.
    const int day = SeasonDay;
    // A season that has not started ("-1") passes here, whatever its day, because it is started
    // further down.
    if (day < 0 && pd->SeasonTime() != "-1") {
        block->gameObject()->SetActive(false);
        return endHidden();
    }
    // Up to day 15 the season runs, on days 16 to 18 the block is hidden, and from day 19 the
    // progress is reset. For example, day 17 marks the avatars and returns, while day 19 goes on
    // to start the next season in this same call.
    if (day >= 16) {
        // Must come before the reset: it reads the reward rows of the season that is ending, and
        // UpdateSeasonData runs again below.
        MarkSeasonAvatars('1', '2');
        if (day < 19) {
            block->gameObject()->SetActive(false);
            return;
        }
        // One count per target, joined by commas. With target 2, "2,0,1" becomes "2,0,2". This has
        // to happen before the target is set back to 0, or the wrong place would be raised.
        std::vector<std::string> counts = SplitText(pd->SeasonCountStrs(), ',');
        size_t t = static_cast<size_t>(std::max(0, pd->SeasonCollectTarget()));
        if (t < counts.size()) counts[t] = std::to_string(platform::ParseIntOr(counts[t], 0) + 1);
        pd->SetSeasonCountStrs(JoinText(counts, ','));
        // This value lets the start step below run without waiting for another call.
        pd->SetSeasonTime("-1");
        pd->SetSeasonCount(pd->SeasonCount() + 1);
        pd->SetCurUnlockLevel_Season(1);
        pd->SetIsPaySeason(false);
        pd->SetSeasonCurGetLevel("0;0");
        pd->SetIsCanGet_season(false);
        pd->SetSeasonCurLevelGetStarNums(0);
        pd->SetSeasonPrevLevel(-1);
        pd->SetSeasonCollectTarget(0);
        pd->SetSeasonCollectNums(0);
        PreData::Instance()->UpdateSeasonData();
        // The pointer and the text fetched earlier belong to the state before the reset, so both
        // are fetched again.
        needs = PreData::Instance()->SeasonArrNeed2();
        target = SeasonTargetText();
    }
    AnalyticsServerManager::Instance()->TrackShowActivity("Season", gameObject()->name);
    bool first = false;
    if (pd->SeasonTime() == "-1") {
        pd->SetSeasonTime(Common::NowText());
        Common::ScheduleNotifications(true);
        MarkSeasonAvatars('0', '1');
        // True only when a season starts in this call with the count at 1; a restart that has just
        // raised the count from 1 to 2 leaves it false.
        first = pd->SeasonCount() == 1;
    }
    // After a won level online the season popup flies the items in; otherwise they go in now,
    // so that none are lost.
    int items = pd->SeasonCollectNums();
    // While this holds, the items stay in SeasonCollectNums and the stored level is not raised
    // here.
    bool animate = items > 0 && LevelAttempt::Current().IsBackFromWin && Common::IsNetworkOn;
    // The map scroller lays out one flying star per item at the current level.
    LevelAttempt::Current().LastLevelSeasonGain = animate ? items : 0;
    // AddSeasonItems changes the two local copies, which are then written back. Clearing
    // SeasonCollectNums afterwards keeps the next call from crediting the same items again;
    // without a needs table they stay waiting.
    if (items > 0 && !animate && needs) {
        int level = pd->CurUnlockLevel_Season(), inLevel = pd->SeasonCurLevelGetStarNums();
        if (AddSeasonItems(*needs, level, inLevel, items)) pd->SetIsCanGet_season(true);
        pd->SetCurUnlockLevel_Season(level);
        pd->SetSeasonCurLevelGetStarNums(inLevel);
        pd->SetSeasonCollectNums(0);
    }
    if (pd->SeasonPrevLevel() == -1) pd->SetSeasonPrevLevel(pd->CurUnlockLevel_Season());
    SeasonCanGet(false);
    // Read again from the player data, since the credit above may have raised the level.
    const int level = pd->CurUnlockLevel_Season(), inLevel = pd->SeasonCurLevelGetStarNums();
    const int n = SeasonNeed(level);
    if (auto* bar = ComponentAt<platform::Slider>(block, "progress/progress"))
        bar->SetValue(n > 0 ? float(inLevel) / float(n) : 0);
    ShowSeasonBar(inLevel, n, level);
    SetText(block, "progress/Text_star", target);
    // Index 0 of the table counts towards its size, so with 4 entries the last level is 3, and it
    // is full once inLevel reaches needs[3].
    const bool lastFull = needs && level + 1 >= static_cast<int>(needs->size()) && inLevel >= n;
    bool queue = false;
    // The first match wins: a first season queues its popup whether or not items are waiting.
    if (first) {
        SeasonFirstPopup = true;
        queue = true;
    } else if (lastFull) {
        if (auto* bar = ComponentAt<platform::Slider>(block, "progress/progress")) bar->SetValue(1);
        SetText(block, "progress/Text", PreData::Instance()->GetText(20151));
        GiveInputBack();
    } else if (!animate) {
        GiveInputBack();
    } else {
        queue = true;
    }
    if (queue && Common::IsNetworkOn) QueueOnce(AutoPopupKind::Season);
}

// A hidden parent, a button locked by endHidden or a canvas group that takes no input each refuse
// the tap; a block without a button component is judged by the other two.
bool SelectLevelPanel::SeasonBlockTakesTaps() const {
    platform::Transform* block = ui1_ ? ui1_->Find("u1/season") : nullptr;
    if (!block || !block->gameObject()->activeInHierarchy()) return false;
    auto* button = block->gameObject()->GetComponent<platform::Button>();
    return (!button || button->interactable()) && platform::CanvasGroup::InteractableOf(block->gameObject());
}

// Gives 0 for a missing table or a level outside it, which is why the bar's fill is divided only
// when the need is above 0.
int SelectLevelPanel::SeasonNeed(int level) const {
    std::shared_ptr<const std::vector<int>> needs = PreData::Instance()->SeasonArrNeed2();
    return needs && level >= 0 && level < static_cast<int>(needs->size()) ? (*needs)[static_cast<size_t>(level)] : 0;
}

// Writes the texts only; the slider is set by the caller. `total` is the amount inside the current
// level, so 3 of 12 reads "3/12".
void SelectLevelPanel::ShowSeasonBar(int total, int needed, int level) {
    platform::Transform* block = Child(ui1_.get(), "u1/season");
    SetText(block, "progress/Text", platform::Format("{0}/{1}", total, needed));
    SetText(block, "progress/level/Text", std::to_string(level));
    SetText(block, "progress/level2/Text", std::to_string(level));
}

// Besides returning the text it changes the block's picture, so it has to run again whenever the
// target changes. Targets 0 and 2 share one text and differ in their picture.
std::string SelectLevelPanel::SeasonTargetText() {
    platform::Transform* block = ui1_ ? ui1_->Find("u1/season") : nullptr;
    auto* image = block ? block->gameObject()->GetComponent<platform::Image>() : nullptr;
    // A missing image or sprite leaves the present picture in place.
    auto picture = [&](size_t i) {
        if (image && i < SeasonPngs_selectLevel.size() && SeasonPngs_selectLevel[i]) image->SetSprite(SeasonPngs_selectLevel[i]);
    };
    platform::Transform* icon = block ? block->Find("progress/icon") : nullptr;
    switch (PlayerDataManager::Instance()->SeasonCollectTarget()) {
        case 2:
            if (icon && icon->childCount() > 0) icon->GetChild(0)->gameObject()->SetActive(false);
            picture(2);
            return PreData::Instance()->GetText(20077);
        case 1:
            if (icon && icon->childCount() > 0) icon->GetChild(0)->gameObject()->SetActive(false);
            // The blue bubble the season counts, as the level screen draws it.
            if (auto* iconImage = icon ? icon->gameObject()->GetComponent<platform::Image>() : nullptr)
                if (GameUIManager* ui = GameUIManager::Instance(); ui && ui->ColorBubblePngs.size() > 2 && ui->ColorBubblePngs[2])
                    iconImage->SetSprite(ui->ColorBubblePngs[2]);
            picture(1);
            return PreData::Instance()->GetText(20150);
        case 0: picture(0); return PreData::Instance()->GetText(20077);
        default: return "";
    }
}

// Carries items over level by level and returns whether at least one level was completed. With
// need {0, 5, 8, 10}, level 1, inLevel 3 and 12 items, the sum 15 pays 5 for level 1 and 8 for
// level 2, ending at level 3 with 2 inside.
bool SelectLevelPanel::AddSeasonItems(const std::vector<int>& need, int& level, int& inLevel, int items) {
    const int last = static_cast<int>(need.size()) - 1;
    // Levels count from 1, so entry 0 is never read; with a shorter table or a lower level both
    // references stay unchanged.
    if (last < 1 || level < 1) return false;
    if (level > last) level = last;
    bool completed = false;
    // A plain sum could overflow int, which is undefined; this one stops at the limit.
    int s = platform::AddSaturating(inLevel, items);
    while (true) {
        int n = need[static_cast<size_t>(level)];
        if (s < n) break;
        // The last level has no successor, so its amount is capped at the need and the surplus is
        // dropped. Filling it does not count as a completed level.
        if (level == last) {
            s = n;
            break;
        }
        ++level;
        s -= n;
        completed = true;
        if (level == last && s >= need[static_cast<size_t>(level)]) {
            s = need[static_cast<size_t>(level)];
            break;
        }
    }
    inLevel = s;
    return completed;
}

}  // namespace Pellora
