/*
 * Asks the player to confirm a replay, a quit, a task refresh or a data wipe, then carries the
 * answer out. Awake finds the nodes; Init must follow with a mode text, which picks one page, its
 * labels and its handlers. Replay and quit answers go from an ad, through the life cost of a new
 * zone level, to a restart or a scene change. acting_ marks an answer under way: it turns further
 * taps away and also blocks this class's own OnClose, so those paths close through
 * BaseUIBase::OnClose. Delayed callbacks check a Ref first, because the panel may be gone by then.
 */
#include "game/settings/SurePanel.h"

#include <algorithm>

#include <limits>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "game/data/ZoneRow.h"
#include "game/data/LevelScreenPort.h"
#include "game/engine/GameLogic.h"
#include "game/engine/LevelEndStats.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/Loading.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/PanelManagerSteps.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {

namespace {

using namespace PanelNodes;

std::string Text(int id) { return platform::Format(PreData::Instance()->GetText(id)); }

void SetLabel(platform::Transform* widget, int id) { SetText(widget, "Text", Text(id)); }

// Null for an index past the end; FillLossList then leaves the entry's own picture in place.
platform::Sprite* IconAt(const std::vector<platform::Sprite*>& icons, size_t i) { return i < icons.size() ? icons[i] : nullptr; }

// A zone without a row gives an empty name, which goes into the analytics event as it is.
std::string ZoneName(InstanceZoneId zone) {
    const CsvRow* row = ZoneRow(zone);
    return row ? Cell(*row, InstanceZoneColumn::Name) : "";
}

// How long the top bar's lives take to count one down before the dialog goes on.
constexpr float LifeCountSeconds = 0.5f;

}  // namespace

void SurePanel::Awake() {
    BaseUI<SurePanel>::Awake();
    bg = Child(transform(), "bg");
    replayGroup = Child(bg.get(), "replay");
    quitGroup = Child(bg.get(), "quit");
    refreshTaskGroup = Child(bg.get(), "refreshTask");
    delDataGroup = Child(bg.get(), "delData");
    btnReplay = Child(replayGroup.get(), "rePlays/btn_replay");
    btnReplayAd = Child(replayGroup.get(), "rePlays/btn_replayAd");
    btnQuit = Child(quitGroup.get(), "btn_quit");
    btnQuitReplay = Child(quitGroup.get(), "btn_replay");
    topUI = Child(transform(), "TopUI");
    bool zone = LevelAttempt::Current().Mode == GameMode::InstanceZones;
    SetActive(topUI.get(), zone);
    if (zone) {
        // A display copy of the saved lives. It is read once here and afterwards moves only
        // through UpdateUI.
        shownLives_ = PlayerDataManager::Instance()->GetInstanceZoneLives(LevelAttempt::Current().Zone);
        SetText(topUI.get(), "life/Text", platform::Format("{0}", shownLives_));
    }
    SetText(replayGroup.get(), "tip/Text", Text(10112));
    SetText(quitGroup.get(), "tip/Text", Text(10112));
}

void SurePanel::OnDestroy() {
    // Init starts a looping shake on this icon; it is ended while the icon can still be found,
    // before the base class takes over.
    if (platform::Transform* ad = Child(btnReplayAd.get(), "AdPng")) platform::DOKill(ad);
    BaseUI<SurePanel>::OnDestroy();
}

// Collects what leaving the level would cost: what the level screen reports as task progress, then
// the rocket items, then the map pieces. FillLossList fills its entries in this order. Without an
// open game screen the list stays empty.
void SurePanel::BuildLossItems() {
    lossItems.clear();
    if (!LevelScreenView().IsGameScreenOpen()) return;
    LevelScreenPort& level = LevelScreenView();
    level.TaskProgress(lossItems);
    auto icon = [&level](std::string_view list, size_t i) {
        const std::vector<platform::Sprite*>* icons = level.GameUISprites(list);
        return icons ? IconAt(*icons, i) : nullptr;
    };
    if (LevelAttempt::Current().RocketItemCount > 0) lossItems.push_back({LevelAttempt::Current().RocketItemCount, icon("rewardIconPngs", 5)});
    if (Common::MapPiecesToPlace > 0) lossItems.push_back({Common::MapPiecesToPlace, icon("rewardIconPngs2", 1)});
}

// The tap holds a Ref beside the member pointer, so one that arrives after the panel has gone does
// nothing instead of calling into a dead object.
void SurePanel::Bind(platform::Transform* button, void (SurePanel::*handler)()) {
    PanelWidgets::OnTap(button, this, [self = platform::Ref<SurePanel>(this), handler] {
        if (self) (self.get()->*handler)();
    });
}

void SurePanel::Init(const std::string& newMode) {
    mode = newMode;
    // A text that names no mode leaves kind_ empty; `is` then answers false to every question and
    // the last branch below takes over.
    kind_ = SureModes::FromName(newMode);
    using M = SureMode;
    auto is = [this](std::initializer_list<M> modes) {
        return kind_ && std::find(modes.begin(), modes.end(), *kind_) != modes.end();
    };
    BuildLossItems();
    for (auto* page : {replayGroup.get(), quitGroup.get(), refreshTaskGroup.get(), delDataGroup.get()}) SetActive(page, false);

    platform::Transform* page = nullptr;
    if (is({M::replay, M::loseReplay})) {
        page = replayGroup.get();
        SetLabel(btnReplay.get(), 10015);
        SetLabel(btnReplayAd.get(), 10016);
        SetText(page, "Text", Text(10109));
        Bind(btnReplay.get(), &SurePanel::ReplayWithInterstitial);
        Bind(btnReplayAd.get(), &SurePanel::ReplayWithRewardedAd);
        const GameConfiguration& config = Common::GameConfiguration();
        // The ad replay needs the feature open and progress beyond StartLevel: with StartLevel 10,
        // a player whose newest unlocked level is 10 gets only the plain button, and one at 11
        // gets both.
        if (!(config.IsOpen && PlayerDataManager::Instance()->CurUnlockLevel() > config.StartLevel)) {
            SetActive(btnReplayAd.get(), false);
            if (is({M::replay}) && btnReplay) btnReplay->SetLocalScale({1.3f, 1.3f, 1.3f});
            // Alone on its row, the replay button stands in the middle.
            if (auto* rt = btnReplay ? btnReplay->gameObject()->GetComponent<platform::RectTransform>() : nullptr)
                rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
        }
        if (platform::Transform* ad = Child(btnReplayAd.get(), "AdPng")) Common::PlayShakeLoop(ad);
        if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
            analytics->TrackAdShowButton("SurePanel_replay", "reward");
    } else if (is({M::quit, M::quitGame})) {
        page = quitGroup.get();
        bool level = is({M::quit});
        // Each button says what it does: leaving the level (not the game), replaying it, or the
        // safe way on, in green. Quitting the game asks its question on the page and offers
        // "quit" and "keep playing".
        SetLabel(btnQuit.get(), level ? 30390 : 10113);
        SetText(page, "Text", Text(level ? 10110 : 10053));
        if (level) {
            SetLabel(btnQuitReplay.get(), 10015);
            Bind(btnQuit.get(), &SurePanel::QuitWithInterstitial);
            Bind(btnQuitReplay.get(), &SurePanel::QuitReplayWithInterstitial);
        } else {
            SetActive(btnQuitReplay.get(), false);
            // Alone on its row, the quit button stands in the middle, above the green answer.
            if (auto* rt = btnQuit ? btnQuit->gameObject()->GetComponent<platform::RectTransform>() : nullptr)
                rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
            Bind(btnQuit.get(), &SurePanel::QuitApplication);
        }
    } else if (is({M::refreshTask})) {
        page = refreshTaskGroup.get();
        btnYes = Child(page, "btn_yes");
        btnNo = Child(page, "btn_no");
        SetText(page, "Text", Text(10202));
        Bind(btnYes.get(), &SurePanel::ConfirmRefreshTask);
    } else if (is({M::delData, M::delData2})) {
        page = delDataGroup.get();
        btnYes = Child(page, "btn_yes");
        btnNo = Child(page, "btn_cancel");
        // Two questions share this page: the first yes only leads to the second question, and the
        // yes on that one deletes.
        bool first = is({M::delData});
        SetText(page, "Text", Text(first ? 20160 : 20162));
        SetText(page, "Text2", Text(first ? 20161 : 20163));
        Bind(btnYes.get(), first ? &SurePanel::ConfirmDeleteData : &SurePanel::DeleteAllData);
    } else {
        platform::Log::Warning("SurePanel: no mode \"" + mode + "\"; the quit page offers its close only");
        page = quitGroup.get();
        SetActive(btnQuit.get(), false);
        SetActive(btnQuitReplay.get(), false);
    }
    // The table's 10148/10149 read "give up" and "keep playing": beside deleting data or a task
    // they would invite the wrong tap, so these pages name their answers plainly.
    bool deleting = is({M::delData, M::delData2});
    // Both answers are looked up only on the refresh and delete pages; on the others they are null
    // and these steps are passed over.
    if (btnYes) SetLabel(btnYes.get(), deleting ? 30305 : 30307);
    if (btnNo) {
        SetLabel(btnNo.get(), 30306);
        Bind(btnNo.get(), &SurePanel::PlainClose);
    }
    // The page must be on before ShowLifeCost further down, which tells the pages apart by their
    // active state.
    SetActive(page, true);
    title = Child(page, "title");
    int titleId = is({M::replay, M::loseReplay})  ? 10020
                  : is({M::quit})                 ? 10111
                  : is({M::refreshTask})          ? 10203
                  : is({M::delData, M::delData2}) ? 20159
                                                  : 10019;
    SetLabel(title.get(), titleId);

    if (is({M::replay, M::quit})) {
        PlayerDataManager* data = PlayerDataManager::Instance();
        // In a normal level a rocket item is enough to show the tip; other losses show it only
        // above level 20. With one map piece to place and no rocket, level 20 shows nothing and
        // level 21 shows the list.
        if (LevelAttempt::Current().Mode == GameMode::Normal &&
            (LevelAttempt::Current().RocketItemCount > 0 || (!lossItems.empty() && data->CurSelectLevel() > 20))) {
            SetActive(Child(page, "tip"), true);
            FillLossList(Child(page, "tip/icons"));
        }
        ShowLifeCost();
    }
    // The level's questions and the game's quit end in a green "keep playing"; after a lost
    // level there is no playing on, and the other pages answer yes or no.
    const bool keeps = is({M::replay, M::quit, M::quitGame});
    if (page == replayGroup.get() || page == quitGroup.get()) {
        btnKeep = Child(page, "btn_keep");
        SetActive(btnKeep.get(), keeps);
    }
    if (keeps) {
        SetLabel(btnKeep.get(), 10149);
        Bind(btnKeep.get(), &SurePanel::PlainClose);
    }
    btnClose = Child(page, "btn_close");
    Bind(btnClose.get(), &SurePanel::PlainClose);
}

// The template's entries are the limit: with three entries, two items leave the third entry
// hidden, and four items lose the fourth.
void SurePanel::FillLossList(platform::Transform* icons) {
    if (!icons) return;
    for (int i = 0; i < icons->childCount(); ++i) {
        platform::Transform* entry = icons->GetChild(i);
        bool shown = i < static_cast<int>(lossItems.size());
        SetActive(entry, shown);
        if (!shown) continue;
        const TaskNeedItem& item = lossItems[static_cast<size_t>(i)];
        if (auto* image = ComponentAt<platform::Image>(entry, "icon"); image && item.icon) image->SetSprite(item.icon);
        SetText(entry, "Text", platform::Format("x{0}", item.amount));
    }
}

// True for a zone level at or beyond the newest unlocked one whose stored score is still 0. Only
// such a level costs a life, so this decides between paying and going on free, in ReplayLevel as
// in ConfirmQuitChoice.
bool SurePanel::IsNewZoneLevel() {
    if (LevelAttempt::Current().Mode != GameMode::InstanceZones) return false;
    PlayerDataManager* data = PlayerDataManager::Instance();
    InstanceZoneId zone = LevelAttempt::Current().Zone;
    int level = data->GetInstanceZoneSelectedLevel(zone);
    return level >= data->GetInstanceZoneUnlockLevel(zone) && data->GetInstanceZoneLevelStat(zone, level, LevelStat::Score) == 0;
}

// Marks the buttons that will take a life. On the quit page both leaving and replaying carry the
// mark, since ConfirmQuitChoice charges for either.
void SurePanel::ShowLifeCost() {
    if (!IsNewZoneLevel()) return;
    if (replayGroup && replayGroup->gameObject()->activeSelf()) {
        SetActive(Child(btnReplay.get(), "life"), true);
    } else if (quitGroup && quitGroup->gameObject()->activeSelf()) {
        SetActive(Child(btnQuitReplay.get(), "life"), true);
        SetActive(Child(btnQuit.get(), "life"), true);
    }
}

// Changes the shown number only; the saved lives are spent elsewhere. `n` is added: 3 shown and -1
// give 2. With the bar hidden, as outside a zone, the shown count isn't moved either.
void SurePanel::UpdateUI(int n) {
    if (!topUI || !topUI->gameObject()->activeSelf()) return;
    shownLives_ += n;
    SetText(topUI.get(), "life/Text", platform::Format("{0}", shownLives_));
}

// Nothing here turns the buttons on again, so use it only on the way out of the dialog.
void SurePanel::Lock(std::initializer_list<platform::Transform*> buttons) {
    for (platform::Transform* t : buttons)
        if (platform::Button* b = ButtonOf(t)) b->SetInteractable(false);
}

// Takes the life at once, but may run `then` later. `then` runs straight away when the wallet
// refuses or no lives bar is shown; otherwise it waits for the countdown and is dropped if the
// panel has gone by then. The result says whether a life was taken, not whether `then` has run.
bool SurePanel::SpendLife(std::function<void()> then) {
    if (!Wallet::Spend(PropType::HP, 1, {.reason = mode, .source = "SurePanel", .unreported = true})) {
        then();
        return false;
    }
    if (!topUI || !topUI->gameObject()->activeSelf()) {
        then();
        return true;
    }
    UpdateUI(-1);
    platform::Tweens::DelayedCall(LifeCountSeconds, [self = platform::Ref<SurePanel>(this), then = std::move(then)] {
        if (self) then();
    });
    return true;
}

// Picks the ad placement by the selected level. A limit of "20" gives the lit placement up to
// level 20 and the default one from 21. A text that is no number counts as -1, so level 0 and
// above get the default; the smallest int serves as the mark for such a text.
std::string SurePanel::InterstitialPlacement() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    constexpr int NoNumber = std::numeric_limits<int>::min();
    int litLevel = platform::ParseIntOr(data->LitAdShowLevel(), NoNumber);
    if (litLevel == NoNumber) {
        platform::Log::Warning("SurePanel: litAdShowLevel \"" + platform::Log::Cut(data->LitAdShowLevel()) + "\" is no level; -1 used");
        litLevel = -1;
    }
    return data->CurSelectLevel() > litLevel ? "DefaultInterstitial" : "Interstitial_lit";
}

// Steps one level on and stops at the last: with maxLevel 100, 99 gives 100, and 100 gives 101 %
// 101 = 0, which becomes 100 again. A level already past the end wraps instead: 101 gives 102 %
// 101 = 1.
int SurePanel::NextMapLevel(int level, int maxLevel) {
    int n = level + 1;
    if (n > maxLevel) {
        int r = n % (maxLevel + 1);
        n = r == 0 ? maxLevel : r;
    }
    return n;
}

// ---------------------------------------------------------------- replay page

namespace {
// `then` runs whatever result the ad reports, and at once when there is no ad manager, so the
// player's choice doesn't depend on an ad having been watched.
void ShowInterstitialThen(const std::string& reason, std::function<void()> then) {
    AdServerManager* ads = AdServerManager::HasInstance() ? AdServerManager::Instance() : nullptr;
    if (!ads) {
        then();
        return;
    }
    ads->ShowInterstitialAd_Normal(reason, SurePanel::InterstitialPlacement(), [then = std::move(then)](InterstitialResultType) { then(); });
}
}  // namespace

void SurePanel::ReplayWithInterstitial() {
    if (acting_ || IsLeaving()) return;
    // Set before the ad is asked for, so a second tap while it is up can't start a second replay.
    acting_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    ShowInterstitialThen("SetReplayReplayBtn", [self = platform::Ref<SurePanel>(this)] {
        if (self) self->ReplayLevel("replay");
    });
}

void SurePanel::ReplayWithRewardedAd() {
    if (acting_ || IsLeaving()) return;
    acting_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackAdClickButton("SurePanel_replay", "reward");
    // acting_ stays set while the ad runs. A watched ad goes on to ReplayLevel; the last callback
    // gives the dialog back to the player.
    Common::ShowRewardedAdForButton(
        ButtonOf(btnReplayAd.get()), "SurePanel",
        [self = platform::Ref<SurePanel>(this)] {
            // The level starts again once the ad has closed.
            Common::AfterRewardedAdClosed([self] {
                if (self) self->ReplayLevel("replayAd");
            });
        },
        RewardedAdPlace::LoseGetShoot,
        [self = platform::Ref<SurePanel>(this)] {
            if (self) self->acting_ = false;  // not watched: the dialog stays as it was
        });
}

// Calls the base close directly, because the class's own OnClose returns early while acting_ is
// set. This also leaves out the listener that brings LosePanel1 back, so a replay after a lost
// level doesn't reopen it. The level restarts only once the base reports the panel gone.
void SurePanel::CloseThenReplay() {
    BaseUIBase::OnClose([](bool gone) {
        if (!gone) return;
        LevelScreenView().ReplayOrRestart();
    });
}

// Counts the replay in the statistics of the mode being played and restarts the level. A zone has
// three cases: a level that costs nothing restarts freely; a new one with a single life left opens
// the LifeRunOut panel and counts nothing; with two or more lives, one is spent before the
// restart.
void SurePanel::ReplayLevel(const std::string& reason) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    auto countReplay = [] {
        PlayerDataManager* data = PlayerDataManager::Instance();
        InstanceZoneId zone = LevelAttempt::Current().Zone;
        int level = data->GetInstanceZoneSelectedLevel(zone);
        data->SetInstanceZoneLevelStat(zone, level, LevelStat::RePlayCount,
                                       data->GetInstanceZoneLevelStat(zone, level, LevelStat::RePlayCount) + 1);
    };
    switch (LevelAttempt::Current().Mode) {
        case GameMode::Normal: {
            int level = data->CurSelectLevel();
            data->SetLevelStat(level, LevelStat::RePlayCount, data->GetLevelStat(level, LevelStat::RePlayCount) + 1);
            CloseThenReplay();
            break;
        }
        case GameMode::SignChallenge: {
            int level = Common::SignChallengeDay;
            data->SetSignChallengeLevelStat(level, LevelStat::RePlayCount,
                                            data->GetSignChallengeLevelStat(level, LevelStat::RePlayCount) + 1);
            CloseThenReplay();
            break;
        }
        case GameMode::InstanceZones:
            if (!IsNewZoneLevel()) {
                CloseThenReplay();
                countReplay();
            } else if (data->GetInstanceZoneLives(LevelAttempt::Current().Zone) <= 1) {
                // The last life is only spent by leaving; the dialog stays usable beneath.
                acting_ = false;
                BaseUIPanel::Instance()->OpenPanel(PanelId::Panels, {"LifeRunOut"}, true);
                // Returning here also skips the rocket items below: no replay has begun, so they
                // stay as they were.
                return;
            } else {
                Lock({btnReplay.get(), btnReplayAd.get(), btnClose.get()});
                SpendLife([self = platform::Ref<SurePanel>(this)] {
                    if (self) self->CloseThenReplay();
                });
                countReplay();
            }
            break;
    }
    // A plain replay gives up the rocket items held, while one earned by an ad starts with exactly
    // one, whatever the count was: 3 held become 0 or 1.
    if (reason == "replay") {
        if (LevelAttempt::Current().RocketItemCount > 0) LevelAttempt::Current().RocketItemCount = 0;
    } else if (reason == "replayAd") {
        LevelAttempt::Current().RocketItemCount = 1;
    }
}

// ---------------------------------------------------------------- quit page

void SurePanel::QuitWithInterstitial() {
    if (acting_ || IsLeaving()) return;
    acting_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    ShowInterstitialThen("SetQuitQuitBtn", [self = platform::Ref<SurePanel>(this)] {
        if (self) self->ConfirmQuitChoice("");
    });
}

void SurePanel::QuitReplayWithInterstitial() {
    if (acting_ || IsLeaving()) return;
    acting_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    ShowInterstitialThen("SetQuitReplayBtn", [self = platform::Ref<SurePanel>(this)] {
        if (self) self->ConfirmQuitChoice("replay");
    });
}

// An empty `choice` means leave, "replay" means start again. On a new zone level both cost a life,
// but only the replay is refused with one life left: leaving may spend the last one.
void SurePanel::ConfirmQuitChoice(const std::string& choice) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (IsNewZoneLevel()) {
        InstanceZoneId zone = LevelAttempt::Current().Zone;
        if (data->GetInstanceZoneLives(zone) <= 1 && choice == "replay") {
            acting_ = false;
            BaseUIPanel::Instance()->OpenPanel(PanelId::Panels, {"LifeRunOut"}, true);
            return;
        }
        Lock({btnQuit.get(), btnQuitReplay.get(), btnClose.get()});
        // The life is taken before SpendLife returns, so the count read below is already the new
        // one: 1 life before gives 0 and the failure is reported, while 2 give 1 and it isn't.
        const bool spent = SpendLife([self = platform::Ref<SurePanel>(this), choice] {
            if (self) self->FinishQuitChoice(choice);
        });
        // The run failed with the last life spent here, not on a leave with none left.
        if (spent && data->GetInstanceZoneLives(zone) <= 0)
            if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
                analytics->TrackDungeonFailed(data->GetInstanceZoneLives(zone),
                                              ZoneName(zone),
                                              Common::LevelEventInt(Common::BuildLevelEventParams(), 1), LevelAttempt::Current().RealLevel,
                                              data->GetInstanceZoneChallengeTimes(zone), data->GetInstanceZoneAppearCount(zone));
    } else {
        FinishQuitChoice(choice);
    }
    if (LevelAttempt::Current().Mode == GameMode::Normal && data->CurSelectLevel() == data->CurUnlockLevel() &&
        LevelAttempt::Current().RocketItemCount > 0)
        data->SetContinuityPass(0);
    // Cleared after the check above, which still needs the count.
    if (LevelAttempt::Current().RocketItemCount > 0) LevelAttempt::Current().RocketItemCount = 0;
}

// Carries out the choice once any life has been paid. A replay closes the dialog and restarts the
// level when it is gone; leaving ends in a scene change instead of a close.
void SurePanel::FinishQuitChoice(const std::string& choice) {
    if (choice == "replay") {
        BaseUIBase::OnClose([](bool gone) {
            if (gone)
                LevelScreenView().RestartLevel();
        });
        return;
    }
    // Read before the level is ended: leaving clears the board.
    GameLogic* logic = GameLogic::Instance();
    int bubblesLeft = logic ? logic->LastBubbleCount : 0;
    int bubblesAtStart = logic ? logic->TotalBubbleCount : 0;
    int shots = LevelScreenView().ShotsFired();
    LevelScreenView().ExitLevel();
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::string target = "LevelScreen";
    switch (LevelAttempt::Current().Mode) {
        case GameMode::Normal:
            if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
                analytics->TrackExitLevel(shots, LevelEndStats::CleanRatio(bubblesLeft, bubblesAtStart));
            // Only a level from before the newest unlocked one moves the selection on: with 8
            // unlocked, leaving level 5 selects 6, while leaving 8 stays on 8.
            if (data->CurSelectLevel() < data->CurUnlockLevel())
                data->SetCurSelectLevel(NextMapLevel(data->CurSelectLevel(), Common::GameConfiguration().MaxLevel));
            break;
        case GameMode::SignChallenge: break;
        case GameMode::InstanceZones: {
            InstanceZoneId zone = LevelAttempt::Current().Zone;
            int selected = data->GetInstanceZoneSelectedLevel(zone);
            // Needs no upper limit like NextMapLevel's: `selected` is below the unlocked level, so
            // adding one can't pass it.
            if (selected < data->GetInstanceZoneUnlockLevel(zone)) data->SetInstanceZoneSelectedLevel(zone, selected + 1);
            target = "InstanceZonesScreen";
            break;
        }
    }
    if (Loading* loading = Loading::Instance()) loading->ChangScene("out", target);
    else platform::SceneManager::LoadScene(target);
}

// ---------------------------------------------------------------- other pages

void SurePanel::PlainClose() {
    if (acting_ || IsLeaving()) return;
    PanelWidgets::PlaySound("sound_click");
    OnClose();
}

void SurePanel::ConfirmRefreshTask() {
    // acting_ is only read here, not set: setting it would make OnClose below return without
    // closing.
    if (acting_ || IsLeaving()) return;
    PanelWidgets::PlaySound("sound_click");
    OnClose();
    PlayerDataManager::Instance()->SetIsRefreshTaskTip(true);
    RefreshTaskBoard();
}

void SurePanel::ConfirmDeleteData() {
    if (acting_ || IsLeaving()) return;
    PanelWidgets::PlaySound("sound_click");
    OnClose();
    // The second question gets a panel of its own, as this one is already closing. Init needs the
    // mode's exact text; one it doesn't know would end on the quit page.
    if (platform::Transform* second = BaseUIPanel::Instance()->LoadPref(PanelId::SurePanel, true))
        if (auto* sure = second->gameObject()->GetComponent<SurePanel>()) sure->Init("delData2");
}

// The second yes. It wipes the stored prefs and goes to the "Logo" scene instead of closing the
// dialog; acting_ stays set, so no other answer gets through while that scene loads.
void SurePanel::DeleteAllData() {
    if (acting_ || IsLeaving()) return;
    acting_ = true;
    PanelWidgets::PlaySound("sound_click");
    Common::IsInitialised = false;
    Common::Init();
    platform::Prefs::DeleteAll();
    PlayerDataManager::Instance()->Destory();
    // The comparison is with the text "NULL", not with an empty or missing code.
    if (IpResolutionServerManager::IsWorking() && Common::CurUserCurrencyCode() == "NULL") PanelManagerSteps::CompleteCountry();
    platform::Tweens::KillAll(false);
    platform::SceneManager::LoadSceneAsync("Logo");
}

void SurePanel::QuitApplication() {
    if (acting_ || IsLeaving()) return;
    acting_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    platform::Tweens::KillAll(false);
    platform::Application::Quit();
}

// The way out without an answer under way. After the question that follows a lost level it brings
// LosePanel1 back once the close has ended, so the player returns to that panel.
void SurePanel::OnClose() {
    if (IsLeaving() || acting_) return;
    BaseUIBase::OnClose();
    // The event belongs to the class: the handler removes itself on the first close it hears.
    const bool loseReplay = kind_ == SureMode::loseReplay;
    // Add returns the id only after the lambda has been made, so the lambda holds a shared box
    // that is filled right afterwards. A plain copy would keep the initial 0, and the handler
    // could not remove itself. loseReplay is copied too, since the panel may no longer exist when
    // the event comes.
    auto id = std::make_shared<platform::Event<bool>::Id>(0);
    *id = IsClosePanelEnd2().Add([loseReplay, id](bool flag) {
        IsClosePanelEnd2().Remove(*id);
        if (flag && loseReplay)
            if (BaseUIPanel* panels = BaseUIPanel::Alive()) panels->LoadPref(PanelId::LosePanel1, true);
    });
}

}  // namespace Pellora
