// The chain of popups that greets the player on the map: who queues what on arrival, the
// entry popup of a launch, and PanelsShow opening one queued kind after another by priority.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/MetaRandom.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameplayEnums.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/RewardsPort.h"
#include "game/data/AutoPopupKind.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/map/TaskBoardPort.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace Pellora {

using platform::GameObject;
using platform::Transform;

namespace {

// Highest first; the task board pays its chests before any greeting. AdGetGold and
// InstanceZones_End have no popup of their own.
constexpr std::array kPriority{
    AutoPopupKind::TaskBox,          AutoPopupKind::Regression,       AutoPopupKind::TreasureMapReel,
    AutoPopupKind::FreeGold2,
    AutoPopupKind::InstanceZones,    AutoPopupKind::InstanceZonesReward_Bee, AutoPopupKind::Vote,
    AutoPopupKind::LevelBox,         AutoPopupKind::Season,            AutoPopupKind::Rate,
    AutoPopupKind::Gift,             AutoPopupKind::Sign,              AutoPopupKind::Turn,
    AutoPopupKind::PiggyBank,        AutoPopupKind::RemoveAds,         AutoPopupKind::NewUpdate,
    AutoPopupKind::Rocket,           AutoPopupKind::TreasureMap_Guide, AutoPopupKind::TreasureMap_Open,
    AutoPopupKind::Festival,
};

// A missing root or path counts as inactive. The flag chooses between really visible, with all
// parents active, and the object's own switch alone.
bool ActiveAt(platform::Transform* root, const char* path, bool inHierarchy) {
    platform::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) return false;
    return inHierarchy ? t->gameObject()->activeInHierarchy() : t->gameObject()->activeSelf();
}

}  // namespace

// One replaceable source of chance shared by all instances. While it is empty,
// ShowRandomEntryPopup draws from MetaRandom; setting it makes the draw predictable.
std::function<int(int)>& SelectLevelPanel::EntryRandom() {
    static std::function<int(int)> draw;
    return draw;
}

// A panel without a canvas group takes input, which is the state before SetCatchInput first adds
// one.
bool SelectLevelPanel::CatchesInput() const {
    auto* group = gameObject()->GetComponent<platform::CanvasGroup>();
    return !group || group->interactable();
}

void SelectLevelPanel::SetCatchInput(bool on) {
    auto* group = gameObject()->GetComponent<platform::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<platform::CanvasGroup>();
    group->SetInteractable(on);
}

// Input is held in two places, this panel's canvas group and the home panel's own switch, and both
// must be released or part of the screen stays dead.
void SelectLevelPanel::GiveInputBack() {
    SetCatchInput(true);
    if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) home->IsCanOperation(true);
}

// The order of the pushes does not decide what opens first; PanelsShow picks by kPriority.
void SelectLevelPanel::QueueArrivalPopups() {
    auto* pd = PlayerDataManager::Instance();
    int days = HomeIntervalDays();
    // OpenPopup stores the days when the greeting comes up. With 3 stored, an interval of 5 queues
    // it and then stores 5, so the next one needs at least 6.
    if (days > 0 && pd->RegressionReward() < days) PanelShowArr.push_back(AutoPopupKind::Regression);
    if (TaskBoardView().HasNewProgress()) PanelShowArr.push_back(AutoPopupKind::TaskBox);

    // The stars are those of the level just played: after a win the selection has already moved
    // on to the next level, which has none yet.
    int level = pd->CurSelectLevel();
    // Each earlier prompt raises the level needed by 100: with a base of 20 and a count of 2, the
    // level must be above 220. A count of 0 asks nothing.
    if (!pd->IsRate() && Common::SelectedLevel > 0 && pd->GetLevelStars(Common::SelectedLevel) == 3 &&
        pd->RateShowCount() >= 1 && level > Tuning::Get().RatePromptBaseLevel + 100 * pd->RateShowCount())
        PanelShowArr.push_back(AutoPopupKind::Rate);

    // The zone whose feedback is asked for indexes the answer mask; an index outside it asks nothing.
    int feedback = static_cast<int>(Common::VoteZone);
    std::string answers = pd->FeedBackType();
    if (feedback >= 0 && feedback < static_cast<int>(answers.size())) {
        // The popup is decided before the answer is marked below; the other way round the question
        // would never be asked.
        if (answers[static_cast<size_t>(feedback)] == '0') PanelShowArr.push_back(AutoPopupKind::Vote);
        // Coming from these two sources, the zone is marked at once, so it is asked about a single
        // time: "000" with index 1 becomes "010". Other sources leave the mark to be set
        // elsewhere.
        if (Common::VoteSource == "InstanceZones_GiveUp" || Common::VoteSource == "InstanceZones_Reward") {
            answers[static_cast<size_t>(feedback)] = '1';
            pd->SetFeedBackType(answers);
        }
    } else if (feedback != -1) {
        platform::Log::Warning(platform::Format("SelectLevelPanel: feedback index {0} outside the answers", feedback));
    }

    if (!pd->IsFirstOpenSign() && pd->CurUnlockLevel() > 10 && Common::IsNetworkOn)
        PanelShowArr.push_back(AutoPopupKind::Sign);
}

void SelectLevelPanel::QueueLeavingPopups() {
    auto* pd = PlayerDataManager::Instance();
    std::string gift = pd->CurlevelGift();
    // The saved gift is a level and a gift name split by ';', and "0;null" stands for none. Just
    // the two box kinds named below queue a popup here; OpenPopup later reads the level from the
    // first part.
    if (gift != "0;null") {
        std::vector<std::string> parts = SplitText(gift, ';');
        GiftType kind = GiftType::Gift_Empty;
        if (parts.size() > 1 && TryParseEnum(parts[1], kind) &&
            (kind == GiftType::Gift_TreasureBoxB || kind == GiftType::Gift_TreasureBoxC))
            PanelShowArr.push_back(AutoPopupKind::LevelBox);
    }
    const std::string& latest = Common::NewVersionText;
    if (!latest.empty() && Common::CompareVersions(latest, pd->UpdateVersion()) == 1) {
        PanelShowArr.push_back(AutoPopupKind::NewUpdate);
        // Stored as soon as the popup is queued, so the same version is announced once.
        pd->SetUpdateVersion(latest);
    }
}

// Starts the chain on arrival. An active blocker returns before anything is opened and leaves
// IsFirstPopupPass set, so a later call still counts as the first pass.
void SelectLevelPanel::RunAutoPopups() {
    {
        platform::OptionalLookup optional;  // a map template may hold a blocker of the chain start
        if (ActiveAt(transform(), "power_move", false)) return;
    }
    // The random popup is a filler: it needs an empty queue, a network and an arrival that is not
    // from a win. If it opens a panel, the PanelsShow call after it finds the chain held and
    // waits.
    if (PanelShowArr.empty() && !LevelAttempt::Current().IsBackFromWin && Common::IsNetworkOn) ShowRandomEntryPopup();
    PanelsShow();
    IsFirstPopupPass = false;
}

void SelectLevelPanel::ShowRandomEntryPopup() {
    auto* pd = PlayerDataManager::Instance();
    // The first visit of a new day spends its turn on the season panel. The flag is cleared even
    // if the panel does not open, and no random draw is made.
    if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance(); home && home->IsNewDay) {
        if (SeasonBlockTakesTaps() && pd->IsCanGet_season()) OpenChainPanel(static_cast<int>(PanelId::SeasonPanel), false, true);
        home->IsNewDay = false;
        return;
    }
    // Cleared after the draw below, so further arrivals make no draw until it is set again.
    if (!CanShowEntryPopup) return;
    Transform* root = ui1_.get();
    // From here the queue serves as the list of candidates; RunAutoPopups calls this with the
    // queue empty.
    if (Edition::Get().IsFree) {
        if (btnSign_ && btnSign_->activeInHierarchy() && pd->SignDouble() == 0) PanelShowArr.push_back(AutoPopupKind::Sign);
        if (btnTurn_ && btnTurn_->activeInHierarchy() && pd->TurnAdsCount() < Tuning::Get().DailyAdSpinMax)
            PanelShowArr.push_back(AutoPopupKind::Turn);
    } else {
        if (PopupFestivalType != -1) PanelShowArr.push_back(AutoPopupKind::Festival);
        if (btnSign_ && ActiveAt(btnSign_->transform(), "tip", true)) PanelShowArr.push_back(AutoPopupKind::Sign);
        if (btnTurn_ && btnTurn_->activeInHierarchy() && pd->LotteryNums() >= Tuning::Get().SpinTicketPrice)
            PanelShowArr.push_back(AutoPopupKind::Turn);
        if (ActiveAt(root, "u2/left/btn_adGetGold", true) && pd->FreeGoldCount() < Common::FreeGoldBoxTarget)
            PanelShowArr.push_back(AutoPopupKind::AdGetGold);
    }
    auto draw = [](int n) {
        if (EntryRandom()) return EntryRandom()(n);
        return MetaRandom::Range(0, n);
    };
    const int n = static_cast<int>(PanelShowArr.size());
    int i = n;
    // With draws from 0 to 99, 41 of 100 visits go on to pick a candidate. With three candidates,
    // a first draw of 40 leads to draw(3), while 41 leaves i at 3, meaning no pick. The test of n
    // keeps draw(0) from being called.
    if (draw(100) <= 40 && n > 0) i = draw(n);
    CanShowEntryPopup = false;
    if (i >= n) {
        // Candidates that were not picked must go, or PanelsShow would open them one after
        // another.
        PanelShowArr.clear();
        return;
    }
    AutoPopupKind pick = PanelShowArr[static_cast<size_t>(i)];
    PanelId panel;
    switch (pick) {
        case AutoPopupKind::AdGetGold:
            panel = Edition::Get().Segment == PlayerSegment::Ad ? PanelId::FreeGold2Panel : PanelId::FreeGoldPanel;
            break;
        case AutoPopupKind::Turn: panel = PanelId::TurntablePanel; break;
        case AutoPopupKind::Sign: panel = PanelId::SignPanel; break;
        default: return;  // the festival offer: the chain's next step opens it
    }
    // Emptied before opening, so that no other candidate follows when this panel closes.
    PanelShowArr.clear();
    OpenChainPanel(static_cast<int>(panel), true, false);
}

bool SelectLevelPanel::IsQueued(AutoPopupKind kind) const {
    return std::find(PanelShowArr.begin(), PanelShowArr.end(), kind) != PanelShowArr.end();
}

// The feature entries are refreshed more than once per visit, for example after a reconnect; this
// keeps a kind from opening twice in a row.
void SelectLevelPanel::QueueOnce(AutoPopupKind kind) {
    if (!IsQueued(kind)) PanelShowArr.push_back(kind);
}

// Tells whether a panel that should hold the chain is open. A new kind of passing notice has to be
// added to the list, or it will hold the greetings back while it is up.
bool SelectLevelPanel::GreetingsOpen() {
    BaseUIPanel* panels = BaseUIPanel::Alive();
    if (!panels) return false;
    for (const auto& [id, root] : panels->OpenPanels()) {
        switch (id) {
            // Notices and loading overlays come and go by themselves; they hold nothing back.
            case PanelId::MsgPanel:
            case PanelId::InfoShowPanel:
            case PanelId::AdLoadingPanel:
            case PanelId::LoadingPanel:
            case PanelId::NetworkPanel: break;
            default: return true;
        }
    }
    return false;
}

// Two separate holds: chainStep_ covers delays and animations that have no panel yet,
// chainWaiting_ covers a popup on screen. Once the popup and all other holding panels are gone,
// the second hold ends by itself.
bool SelectLevelPanel::ChainHeld() const {
    return chainStep_ || (chainWaiting_ && (chainPanel_ || GreetingsOpen()));
}

void SelectLevelPanel::ChainStepDone() {
    // Must be cleared first, since PanelsShow returns while the step is set.
    chainStep_ = false;
    PanelsShow();
}

// Opens the queued kind of highest priority and returns; Update or ChainStepDone calls it again
// for the next. Extra calls are harmless, because a held chain ignores them. When nothing is left
// to open, FinishPopups ends the chain.
void SelectLevelPanel::PanelsShow() {
    if (!PanelsShowRequested.Empty()) PanelsShowRequested.Invoke();
    // One greeting at a time: a call while the chain's popup (or a reward box or fly-in it
    // raised) is still up, or while a timed step runs, waits; the chain goes on when they are gone.
    if (ChainHeld()) return;
    chainWaiting_ = false;
    chainPanel_.Reset();
    if (Common::LastStartedMode == GameMode::SignChallenge) PanelShowArr.clear();
    // Without a panel manager the queue is kept for a later call. An empty queue goes on to the
    // end, where the input is given back.
    if (!BaseUIPanel::Instance() && !PanelShowArr.empty()) return;
    // A kind that opens nothing (none of its own, or its panel missing) is dropped and the next
    // one tried, so the chain always ends with the input back.
    while (!PanelShowArr.empty()) {
        auto best = PanelShowArr.end();
        // The outer loop runs over the priorities, so the order of queueing does not matter:
        // Festival, Sign and Rate queued in this order open as Rate, Sign, Festival.
        for (AutoPopupKind kind : kPriority) {
            best = std::find(PanelShowArr.begin(), PanelShowArr.end(), kind);
            if (best != PanelShowArr.end()) break;
        }
        // What remains here are kinds missing from kPriority, so a new kind must be added there to
        // be opened at all.
        if (best == PanelShowArr.end()) {
            platform::Log::Info("SelectLevelPanel: the queued popups open nothing");
            PanelShowArr.clear();
            break;
        }
        // Copied before the erase, which makes the iterator invalid. The kind also leaves the
        // queue before it opens, since opening may clear the queue.
        AutoPopupKind kind = *best;
        PanelShowArr.erase(best);
        if (OpenPopup(kind)) return;
    }
    FinishPopups();
}

void SelectLevelPanel::FinishPopups() {
    GiveInputBack();
    OpenStart();
}

// Loads a panel and makes the chain wait for it to go. On failure the chain's state is untouched
// and the caller can try the next kind.
bool SelectLevelPanel::OpenChainPanel(int panelId, bool popIn, bool noScale) {
    BaseUIPanel* panels = BaseUIPanel::Instance();
    Transform* panel = panels ? panels->LoadPref(static_cast<PanelId>(panelId), popIn, noScale, 0) : nullptr;
    if (!panel) return false;
    WatchChainPanel(panel);
    return true;
}

// From here on Update watches the reference and continues once it is empty.
void SelectLevelPanel::WatchChainPanel(Transform* panel) {
    chainPanel_ = platform::Ref<GameObject>(panel->gameObject());
    chainWaiting_ = true;
}

void SelectLevelPanel::Update() {
    TickSideBars();
    TickNetworkWatch(platform::Time::deltaTime());
    TickEntryCountdowns();
    TickStageRewardOffers();
    TickFestivalOffers();
    // Closing the chain's own panel is not enough: a further panel raised from it must be gone as
    // well.
    if (!chainWaiting_ || chainPanel_ || GreetingsOpen()) return;
    chainWaiting_ = false;
    if (AfterChainPanel) {
        // Moved out and cleared before it runs, so the callback may set a new one and the old one
        // cannot run twice. The callback takes over the duty of continuing the chain.
        auto after = std::move(AfterChainPanel);
        AfterChainPanel = {};
        after();
        return;
    }
    PanelsShow();
}

// Opened by a tap and not watched, so it is no step of the chain; while it is open, GreetingsOpen
// still counts it and holds a waiting chain.
void SelectLevelPanel::OpenTaskBoard() {
    AnalyticsServerManager::Instance()->TrackTapActivity("task", gameObject()->name);
    BaseUIPanel::Instance()->LoadPref(PanelId::TaskPanel, true, false, 0);
}

// True means that a panel is up or a timed step is running, and that one of them will continue the
// chain. False makes PanelsShow try the next kind, so a case must not return true without leaving
// something to wait for.
bool SelectLevelPanel::OpenPopup(AutoPopupKind kind) {
    auto* pd = PlayerDataManager::Instance();
    auto open = [this](PanelId id, bool popIn = true, bool noScale = false) {
        return OpenChainPanel(static_cast<int>(id), popIn, noScale);
    };
    switch (kind) {
        case AutoPopupKind::Regression: {
            float delay = CanShowEntryPopup ? 1.0f : 0.0f;
            // Holds the chain through the delay, when there is no panel to watch yet. The callback
            // clears it first, or its own call to PanelsShow would be ignored.
            chainStep_ = true;
            KestUtils::Instance()->DoBeforeTime(
                this, "Regression", delay,
                [this](int, int) {
                    chainStep_ = false;
                    int days = HomeIntervalDays();
                    PlayerDataManager::Instance()->SetRegressionReward(days);
                    BaseUIPanel* panels = BaseUIPanel::Instance();
                    Transform* panel = panels ? panels->OpenPanel(PanelId::Panels, {"Regression"}) : nullptr;
                    if (panel) WatchChainPanel(panel);
                    else PanelsShow();
                });
            return true;
        }
        case AutoPopupKind::TreasureMapReel:
            // The reel replaces whatever else was queued. If it does not start, the empty queue
            // ends the chain, which gives the input back.
            PanelShowArr.clear();
            chainStep_ = UpdateIZonesTreasureMapReel(true);
            return chainStep_;
        case AutoPopupKind::FreeGold2: return open(PanelId::FreeGold2Panel);
        case AutoPopupKind::InstanceZones: {
            ShownZoneId = InstanceZoneId::Null;
            BaseUIPanel* panels = BaseUIPanel::Instance();
            Transform* panel = panels ? panels->LoadPref(PanelId::InstanceZonesPanel, true, false, 0) : nullptr;
            if (!panel) return false;
            WatchChainPanel(panel);
            return true;
        }
        case AutoPopupKind::InstanceZonesReward_Bee: {
            BaseUIPanel* panels = BaseUIPanel::Instance();
            Transform* panel = panels ? panels->OpenPanel(PanelId::Panels, {"InstanceZonesReward"}) : nullptr;
            if (panel) WatchChainPanel(panel);
            return panel != nullptr;
        }
        case AutoPopupKind::Vote: return open(PanelId::VotePanel);
        case AutoPopupKind::LevelBox: {
            std::vector<std::string> gift = SplitText(pd->CurlevelGift(), ';');
            // Stays 0 when the saved gift has no readable level; the box is still requested after
            // the warning.
            int level = 0;
            if (gift.empty() || !platform::TryParseInt(gift[0], level))
                platform::Log::Warning("SelectLevelPanel: the saved level gift '" + platform::Log::Cut(pd->CurlevelGift()) + "' names no box level");
            Transform* panel = Rewards().OpenLevelBox(level);
            if (panel) WatchChainPanel(panel);
            return panel != nullptr;
        }
        case AutoPopupKind::Season:
            // The first season popup is an ordinary panel and needs the input back. Later ones
            // play a collecting step on the map instead, so input is blocked on both panels and
            // chainStep_ holds the chain.
            if (SeasonFirstPopup) {
                GiveInputBack();
                AnalyticsServerManager::Instance()->TrackTapActivity("Season_first", gameObject()->name);
                return open(PanelId::SeasonPanel, false, true);
            }
            SetCatchInput(false);
            if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) home->IsCanOperation(false);
            chainStep_ = true;
            KestUtils::Instance()->DoBeforeTime("SeasonProgressShow", 0.4f,
                                                [self = platform::Ref<SelectLevelPanel>(this)](int, int) {
                                                    if (self) self->StartSeasonCollect();
                                                });
            return true;
        case AutoPopupKind::Rate:
            // Whole division: level 250 stores 2, which raises the level QueueArrivalPopups asks
            // for next. At 100 or below the count is left alone.
            if (pd->CurUnlockLevel() > 100) pd->SetRateShowCount(pd->CurUnlockLevel() / 100);
            return open(PanelId::RatePanel);
        case AutoPopupKind::Gift: {
            Transform* panel = Rewards().OpenLevelGift();
            if (panel) WatchChainPanel(panel);
            return panel != nullptr;
        }
        case AutoPopupKind::Sign: return open(PanelId::SignPanel);
        case AutoPopupKind::Turn: return open(PanelId::TurntablePanel);
        case AutoPopupKind::PiggyBank: return open(PanelId::PiggyBankPanel);
        case AutoPopupKind::RemoveAds:
            // The same scheme in steps of 50: level 130 stores 2.
            if (pd->CurUnlockLevel() > 50) pd->SetRemoveAdsShowCount(pd->CurUnlockLevel() / 50);
            return open(PanelId::RemoveAdsPanel);
        case AutoPopupKind::NewUpdate:
            AnalyticsServerManager::Instance()->TrackTapActivity("NewUpdatePanel", gameObject()->name);
            return open(PanelId::NewUpdatePanel);
        case AutoPopupKind::Rocket:
            pd->SetRocketFirst(true);
            return open(PanelId::RocketInfoPanel);
        case AutoPopupKind::TreasureMap_Guide: {
            // Leaves before AfterChainPanel is set; a leftover callback would otherwise run after
            // some other popup.
            if (!open(PanelId::GuidePanel, false)) return false;
            // The overlay points at the treasure-map button and says what the finished map is for.
            if (GuidePanel* guide = GuidePanel::Instance()) {
                Transform* target = ui1_ ? ui1_->Find("u2/right/btn_treasureMap") : nullptr;
                guide->GuideShow(true, true, target, false, GuideTipLayout::t1, false, {0, -400, 0},
                                 PreData::Instance()->GetText(20105), false);
                guide->SkipClick();
            }
            // When the guide goes the treasure map opens; its close goes on with the chain.
            AfterChainPanel = [this] {
                if (Transform* map = OpenTreasureMapPanel()) WatchChainPanel(map);
                else PanelsShow();
            };
            return true;
        }
        case AutoPopupKind::TreasureMap_Open: {
            Transform* map = OpenTreasureMapPanel();
            if (map) WatchChainPanel(map);
            return map != nullptr;
        }
        case AutoPopupKind::Festival: {
            BaseUIPanel* panels = BaseUIPanel::Instance();
            Transform* panel =
                panels ? panels->OpenPanel(PanelId::FestivalPanel, {std::to_string(PopupFestivalType), "true"}) : nullptr;
            if (!panel) return false;
            std::string kinds = pd->FestivalType();
            // Marked after the panel has opened, so a failed opening can be tried on a later
            // visit. Just '0' is changed, which leaves the '4' set by UpdateFestivalBtn in place.
            if (PopupFestivalType >= 0 && PopupFestivalType < static_cast<int>(kinds.size()) &&
                kinds[static_cast<size_t>(PopupFestivalType)] == '0') {
                kinds[static_cast<size_t>(PopupFestivalType)] = '1';
                pd->SetFestivalType(kinds);
            }
            WatchChainPanel(panel);
            return true;
        }
        case AutoPopupKind::TaskBox: return open(PanelId::TaskPanel);
        case AutoPopupKind::AdGetGold:
        case AutoPopupKind::InstanceZones_End: return false;
    }
    return false;
}

}  // namespace Pellora
