// The ways out of the result screen. Every exit first checks that the result is still pending and
// then clears it, so a second tap (or the back key during the close) does nothing.
#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/data/Wallet.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/Loading.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/RewardsPort.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/RewardsPort.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Owned.h"
#include "platform/core/Saturating.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Pellora {

// These two signatures are declared by hand, not taken from a header, so a change to either
// function's name or parameters must be repeated here.
std::string ResultPanelZoneName(InstanceZoneId zone);
int ResultPanelZoneLevelCount(InstanceZoneId zone);

namespace {

void Click(const char* clip) {
    if (PlayerDataManager::Instance()->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(clip);
}

}  // namespace

// Picks the placement from the selected level, so it has to run before AdvanceSelectedLevel moves
// that on. With a lit level of 20, level 20 still gives "Interstitial_lit" and level 21 gives
// "DefaultInterstitial".
std::string ResultPanel::InterstitialPlacement() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    int lit = -1;
    // A remote value that is no number counts as "no lit levels".
    if (!platform::TryParseInt(data->LitAdShowLevel(), lit)) {
        // An empty value counts as not set and falls back without a warning.
        if (!data->LitAdShowLevel().empty())
            platform::Log::Warning("ResultPanel: the lit advertisement level is no number: " + platform::Log::Cut(data->LitAdShowLevel()));
        // With -1 every level from 0 up compares as higher, so the default placement is used.
        lit = -1;
    }
    return data->CurSelectLevel() > lit ? "DefaultInterstitial" : "Interstitial_lit";
}

// Two different levels are tested: the selected one against the entries, the unlocked one against
// the last entry. With "3,5,8", selected level 5 says yes; selected level 4 says no while the
// unlocked level is 8, but yes once it is 9. The last entry is taken as the end of the list, so
// the list has to be in ascending order.
bool ResultPanel::ShouldShowNextInterstitial() const {
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::vector<int> levels;
    const std::string& group = data->CurAdGroup();
    // Both an empty group and "-1" mean that no remote list is set.
    if (!group.empty() && group != "-1") {
        // Entries that are no number (a trailing comma, a typo) are skipped.
        for (const std::string& item : SplitText(group, ',')) {
            int level = 0;
            if (platform::TryParseInt(item, level)) levels.push_back(level);
            else if (!item.empty()) platform::Log::Warning("ResultPanel: advertisement level list entry is no number: " + platform::Log::Cut(item));
        }
    }
    // Also reached when a remote list held no usable number. The tuning list must have at least
    // one entry, because back() below is undefined on an empty vector.
    if (levels.empty()) levels.assign(Tuning::Get().InterstitialLevels.begin(), Tuning::Get().InterstitialLevels.end());
    if (std::find(levels.begin(), levels.end(), data->CurSelectLevel()) != levels.end()) return true;
    return levels.back() < data->CurUnlockLevel();
}

// Without an ad service, "then" runs before this function returns; with one, it runs from the ad's
// callback. Callers must be correct in both orders. The ad's result is ignored, so the exit goes
// on whatever the callback reports.
void ResultPanel::WithInterstitial(const std::string& reason, std::function<void()> then) {
    AdServerManager* ads = AdServerManager::Instance();
    if (!ads) {
        then();
        return;
    }
    // The advertisement calls back after it closed: only while this result is still there.
    ads->ShowInterstitialAd_Normal(reason, InterstitialPlacement(),
                                   platform::Owned(this, [then = std::move(then)](InterstitialResultType) { then(); }));
}

void ResultPanel::OnCloseButton() {
    if (resultKind.empty()) return;
    Click("sound_click");
    if (resultKind == "win") {
        if (Common::InterstitialShownBeforeResult) LeaveToMapAfterWin();
        else WithInterstitial("WinCloseButton", [this] { LeaveToMapAfterWin(); });
    } else if (resultKind == "lose") {
        if (Common::InterstitialShownBeforeResult) LeaveAfterLose();
        else WithInterstitial("LoseCloseButton", [this] { LeaveAfterLose(); });
    }
    // Clearing here is fine even if the ad's callback comes later, since neither of the two leave
    // functions reads resultKind. Meanwhile it blocks the other buttons and the back key.
    resultKind.clear();
}

void ResultPanel::OnReplayButton() {
    if (resultKind.empty()) return;
    Click("sound_levelclick");
    std::string kind = resultKind;
    // The replay itself clears the result; until then a second tap must not start another.
    resultKind.clear();
    // The kind is put back before the replay runs because ReplayAfterLose can stop at the life
    // offer, and the exits must then still find a pending result. The lambda holds its own copy,
    // as the member is empty by then.
    auto replay = [this, kind] {
        resultKind = kind;
        if (kind == "win") ReplayAfterWin();
        else ReplayAfterLose();
    };
    if (Common::InterstitialShownBeforeResult) replay();
    else WithInterstitial(kind == "win" ? "WinReplayBtn" : "LoseReplayBtn", replay);
    // A plain replay on a first pass drops a bonus left over from a watched ad; OnReplayAdButton
    // sets its own.
    if (isFirstPass && Common::ReplayBonus > 0) Common::ReplayBonus = 0;
}

// This way out restarts directly: unlike ReplayAfterLose it spends no life, counts no replay and
// does not go through ReplayGetProp.
void ResultPanel::OnReplayAdButton() {
    if (resultKind.empty()) return;
    Click("sound_levelclick");
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackAdClickButton("ResultPanel_Lose", "reward");
    auto* button = loseReplayAdButton ? loseReplayAdButton->gameObject()->GetComponent<platform::Button>() : nullptr;
    // The result stays pending until the advertisement has been watched: a skipped or failed one
    // leaves every exit working.
    Common::ShowRewardedAdForButton(
        button, "BtnLoseRePlayAd",
        platform::Owned(this, [this] {
            // Tested again because another exit may have been taken between the tap and the
            // reward.
            if (resultKind.empty()) return;
            resultKind.clear();
            Common::ReplayBonus = 1;
            Common::AfterRewardedAdClosed(platform::Owned(this, [this] {
                OnClose([](bool gone) {
                    if (!gone) return;
                    if (GameUIManager* ui = GameUIManager::Instance()) ui->Button_RestartGame();
                });
            }));
        }),
        RewardedAdPlace::LoseGetShoot);
}

void ResultPanel::OnNextButton() {
    if (resultKind != "win") return;
    Click("sound_levelclick");
    // The check reads the level just played, so it must come before GoToNextLevel advances the
    // selection.
    if (!ShouldShowNextInterstitial() || Common::InterstitialShownBeforeResult) {
        GoToNextLevel();
        return;
    }
    // Blocks taps and the back key while the ad is up; the callback restores the result just
    // before leaving.
    resultKind.clear();
    WithInterstitial("NextButton", [this] {
        resultKind = "win";
        GoToNextLevel();
    });
}

void ResultPanel::GoToNextLevel() {
    if (nextButton)
        if (auto* b = nextButton->gameObject()->GetComponent<platform::Button>()) b->SetInteractable(false);
    if (skip)
        if (auto* b = skip->gameObject()->GetComponent<platform::Button>()) b->SetInteractable(false);
    // The flag and the new selection are written before the scene change, so the next scene finds
    // them in place.
    LevelAttempt::Current().IsBackFromWin = true;
    AdvanceSelectedLevel();
    KillSequence();
    LeaveAfterWin();
    resultKind.clear();
}

// Moves the selection on by one and is called once per exit after a win; a second call would skip
// a level. Replays do not call it, so they stay on the same level.
void ResultPanel::AdvanceSelectedLevel() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    switch (LevelAttempt::Current().Mode) {
        case GameMode::InstanceZones: {
            InstanceZoneId zone = LevelAttempt::Current().Zone;
            // Stops at the zone's last level: in a zone of 10, level 10 stays 10.
            int next = std::min(platform::AddSaturating(data->GetInstanceZoneSelectedLevel(zone), 1), ResultPanelZoneLevelCount(zone));
            data->SetInstanceZoneSelectedLevel(zone, next);
            break;
        }
        case GameMode::Normal: {
            int max = Common::GameConfiguration().MaxLevel;
            int next = platform::AddSaturating(data->CurSelectLevel(), 1);
            if (next > max) {
                // Wraps a selection beyond the last level. With a maximum of 100, level 100 gives
                // 101, then 0, then 100, so the last level repeats; a selection of 150 gives 151
                // and wraps to 50.
                next %= max + 1;
                if (next == 0) next = max;
            }
            data->SetCurSelectLevel(next);
            break;
        }
        case GameMode::SignChallenge: break;
    }
}

void ResultPanel::ChangeScene(const std::string& scene) {
    if (Loading* loading = Loading::Instance()) loading->ChangScene("out", scene);
    else platform::SceneManager::LoadScene(scene);
}

// The win sequence's timers are held by the shared KestUtils under these tags, so they are stopped
// here before a scene change. A new timer tag in the sequence has to be added to this list.
void ResultPanel::KillSequence() {
    if (KestUtils* timers = KestUtils::Instance()) {
        for (const char* tag : {"star", "goldAction", "win2"}) timers->KillDoBeforeTime(tag);
    }
}

// Used by Next and the back key. In normal mode it can skip the map and load the game scene at
// once, which is why the selection must already be advanced.
void ResultPanel::LeaveAfterWin() {
    switch (LevelAttempt::Current().Mode) {
        case GameMode::InstanceZones: ChangeScene("InstanceZonesScreen"); break;
        case GameMode::Normal: {
            bool straightOn = Common::ChooseWinPopup() && PlayerDataManager::Instance()->IsLevelContinueMode();
            ChangeScene(straightOn ? "GameScreen" : "LevelScreen");
            break;
        }
        case GameMode::SignChallenge: break;
    }
}

// The close button's way out: unlike LeaveAfterWin it goes to the map even in continue mode.
void ResultPanel::LeaveToMapAfterWin() {
    LevelAttempt::Current().IsBackFromWin = true;
    AdvanceSelectedLevel();
    KillSequence();
    if (LevelAttempt::Current().Mode == GameMode::Normal) ChangeScene("LevelScreen");
    else if (LevelAttempt::Current().Mode == GameMode::InstanceZones) ChangeScene("InstanceZonesScreen");
}

// Takes a life for leaving a lost zone level, only while isFirstPass is set and at least one life
// is left.
void ResultPanel::LoseZoneLife() {
    if (LevelAttempt::Current().Mode != GameMode::InstanceZones || !isFirstPass) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    InstanceZoneId zone = LevelAttempt::Current().Zone;
    int lives = data->GetInstanceZoneLives(zone);
    if (lives <= 0) return;
    Wallet::Spend(Goods(PropType::HP, static_cast<int>(zone)), 1,
                  {.reason = "lose", .source = "ResultPanel", .unreported = true});
    // Uses the count read before the spend: 1 means that the last life has just gone, and the
    // failed zone is reported then.
    if (lives - 1 == 0)
        if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance()) {
            int level = Common::LevelEventInt(Common::BuildLevelEventParams(), 1);
            analytics->TrackDungeonFailed(data->GetInstanceZoneLives(zone), ResultPanelZoneName(zone), level,
                                          LevelAttempt::Current().RealLevel, data->GetInstanceZoneChallengeTimes(zone),
                                          data->GetInstanceZoneAppearCount(zone));
        }
}

void ResultPanel::LeaveAfterLose() {
    LevelAttempt::Current().IsBackFromWin = false;
    KillSequence();
    if (LevelAttempt::Current().Mode == GameMode::Normal) {
        ChangeScene("LevelScreen");
    } else if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
        LoseZoneLife();
        ChangeScene("InstanceZonesScreen");
    }
}

// Counts against the selected level, so it must run while that is still the level played. The sum
// saturates rather than overflowing.
void ResultPanel::CountReplay() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
        int s = data->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone);
        data->SetInstanceZoneLevelStat(LevelAttempt::Current().Zone, s, LevelStat::RePlayCount,
                                       platform::AddSaturating(data->GetInstanceZoneLevelStat(LevelAttempt::Current().Zone, s, LevelStat::RePlayCount), 1));
    } else if (LevelAttempt::Current().Mode == GameMode::Normal) {
        int level = data->CurSelectLevel();
        data->SetLevelStat(level, LevelStat::RePlayCount, platform::AddSaturating(data->GetLevelStat(level, LevelStat::RePlayCount), 1));
    }
}

void ResultPanel::ReplayAfterWin() {
    CountReplay();
    CloseAndRestart();
    LevelAttempt::Current().IsBackFromWin = true;
}

void ResultPanel::ReplayAfterLose() {
    CountReplay();
    // Normal mode, and zone levels that are no first pass, restart without costing a life. The
    // branch below handles the zone's first pass, where the life count decides.
    if (LevelAttempt::Current().Mode == GameMode::Normal || (LevelAttempt::Current().Mode == GameMode::InstanceZones && !isFirstPass)) {
        CloseAndRestart();
    } else if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
        PlayerDataManager* data = PlayerDataManager::Instance();
        int lives = data->GetInstanceZoneLives(LevelAttempt::Current().Zone);
        if (lives == 1) {
            // The last life: the event's life offer takes over, the result stays pending.
            BaseUIPanel::Instance()->OpenPanel(PanelId::Panels, {"LifeRunOut"});
            return;
        }
        if (lives > 1) {
            // Disabled before the spend, so that further taps cannot pay a second life.
            for (platform::Transform* t : {loseCloseButton.get(), loseReplayButton.get(), loseReplayAdButton.get()})
                if (auto* b = t ? t->gameObject()->GetComponent<platform::Button>() : nullptr) b->SetInteractable(false);
            Wallet::Spend(PropType::HP, 1, {.reason = "replay", .source = "ResultPanel", .unreported = true});
            if (topBar && topBar->gameObject()->activeSelf()) {
                // The bar counts the spent life down; the restart waits as long on the panel's own
                // timer, never on the bar's callback (a bar gone early would hold it for good).
                Rewards().CountLives(topBar.get(), -1);
                // Cleared ahead of the wait so the back key cannot leave, and take another life,
                // during the half second.
                resultKind.clear();
                After(0.5f, [this] {
                    CloseAndRestart();
                });
            } else {
                CloseAndRestart();
            }
        }
    }
    LevelAttempt::Current().IsBackFromWin = false;
}

void ResultPanel::CloseAndRestart() {
    // With the result cleared first, the back key's OnClose() returns at once while the panel is
    // closing.
    resultKind.clear();
    OnClose([](bool gone) {
        if (!gone) return;
        GameUIManager* ui = GameUIManager::Instance();
        if (!ui) return;
        platform::Ref<GameUIManager> held(ui);
        // Restarts only if the answer is that nothing was shown. The manager is tested again
        // inside, since the answer may come after it has gone.
        ui->ReplayGetProp([held](bool shown) {
            if (!shown && held) held->Button_RestartGame();
        });
    });
}

// Does nothing once another exit has claimed the result, which keeps the selection from advancing
// twice or a life from being taken twice.
void ResultPanel::OnClose() {
    if (resultKind.empty()) return;
    RemoveBack();
    KillSequence();
    if (resultKind == "win") {
        LevelAttempt::Current().IsBackFromWin = true;
        AdvanceSelectedLevel();
        LeaveAfterWin();
    } else if (resultKind == "lose") {
        LevelAttempt::Current().IsBackFromWin = false;
        if (LevelAttempt::Current().Mode == GameMode::Normal) {
            ChangeScene("LevelScreen");
        } else if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
            LoseZoneLife();
            ChangeScene("InstanceZonesScreen");
        }
    }
    resultKind.clear();
}

}  // namespace Pellora
