#pragma once
// The screen that closes a level of the normal mode or of an event zone. Init writes the
// outcome into the player data at once (unlock, stars, score, zone progress, map fragments);
// then the player closes, replays or goes on, with an interstitial in between. After a win the
// celebration runs (ResultPanelWin.cpp): stars drop in, coins fly to the piggy bank, the level
// box fills and a full one is granted, then the stage reward may open.
//
// Sources: ResultPanel.cpp (creation, records, layouts), ResultPanelExits.cpp (buttons, back
// key, interstitials, scene changes), ResultPanelWin.cpp (the win sequence).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class ResultPanel : public BaseUI<ResultPanel> {
public:
    ResultPanel() = default;

    // "win" (with the level's stars) or "lose" (with 0). Anything else writes only the shared
    // records and shows neither layout.
    void Init(const std::string& result, int starCount);
    // Plays the lives change on the top bar when it is shown.
    void UpdateUI(int lives);
    // The back key: leaves without an interstitial.
    void OnClose() override;
    using BaseUIBase::OnClose;

    void OnCloseButton();
    void OnReplayButton();
    void OnReplayAdButton();
    void OnNextButton();

    // Next asks for an interstitial on the listed levels, and on every level past the list.
    bool ShouldShowNextInterstitial() const;
    // "DefaultInterstitial" above the remote "lit" level, else "Interstitial_lit".
    static std::string InterstitialPlacement();

    const std::string& result() const { return resultKind; }
    int stars() const { return starCount; }
    bool IsFirstPass() const { return isFirstPass; }
    bool IsPiggyShown() const { return piggyShown; }
    bool StarsDone() const { return starsDone; }
    int LevelBoxState() const { return levelBoxState; }
    int TreasureChestState() const { return treasureChestState; }
    // The treasure box picked up in the level: 0 not flown, 1 in its reward panel, 2 done.
    int LevelGiftState() const { return giftBoxState_; }
    bool StageRewardDue() const { return stageRewardDue; }
    // How many stars have landed so far.
    int StarsLanded() const { return starsLanded_; }

    std::array<int, 3> goldPerCoin{10, 10, 5};

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadResultConfig();
    void FindChildren();
    void BindButtons();
    void WriteProgress();
    void WriteWinRecords(int score);
    void WinLayout();
    void LoseLayout();
    void ReportLevelEnd();
    std::string TitleText() const;

    // ---- exits (ResultPanelExits.cpp)
    void WithInterstitial(const std::string& reason, std::function<void()> then);
    void LeaveToMapAfterWin();
    void LeaveAfterWin();
    void LeaveAfterLose();
    void ReplayAfterWin();
    void ReplayAfterLose();
    void CloseAndRestart();
    void GoToNextLevel();
    void AdvanceSelectedLevel();
    void LoseZoneLife();
    void CountReplay();
    void ChangeScene(const std::string& scene);
    void KillSequence();

    // ---- win sequence (ResultPanelWin.cpp)
    void StartStars();
    void DropStar(int index);
    void OnStarLanding(int index);
    void OnGoldTick(int n);
    void AfterPiggyCoins();
    void ShowResultButtons();
    void SetWinButtons(bool on);
    void OpenStageReward();
    void GrantLevelBox();
    bool LevelGiftDue() const;
    void UpdateLevelGift();
    void StepAside(bool aside);

    // ---- treasure dig (ResultPanelTreasure.cpp)
    void SetUpTreasure();
    void UpdateTreasure();
    void DigEnd();
    void GrantChest();
    void FinishChest();
    void StartSpeedUp();

    std::string resultKind;
    int starCount = 0;
    bool isFirstPass = false;
    bool zoneCompleted = false;
    bool stageRewardDue = false;
    bool piggyShown = false;
    bool starsDone = false;
    std::vector<int> levelBoxProgress;
    int levelBoxState = 0;
    bool levelBoxHandedOver_ = false;  // the full box went to the reward panel
    int treasureChestState = 0;
    int giftBoxState_ = 0;
    bool musicStopped_ = false;
    bool stageRewardOpened_ = false;
    int starsLanded_ = 0;
    bool digEnded_ = false;
    std::array<bool, 3> starLanded_{};
    float piggyShownGold_ = 0;

    platform::Ref<platform::Transform> bgRoot;           // "bg"
    platform::Ref<platform::Transform> winRoot;          // "bg/Win"
    platform::Ref<platform::Transform> loseRoot;         // "bg/Lose"
    platform::Ref<platform::Transform> showRoot;         // "Win/show"
    platform::Ref<platform::Transform> scoresRoot;       // "Win/show/Scores"
    platform::Ref<platform::Transform> winCloseButton;   // "Win/btn_close"
    platform::Ref<platform::Transform> nextButton;       // "Win/btns/btn_next"
    platform::Ref<platform::Transform> winReplayButton;  // "Win/btns/btn_replay"
    platform::Ref<platform::Transform> pigsRoot;         // "Win/pigs"
    platform::Ref<platform::Transform> loseCloseButton;  // "Lose/btn_close"
    platform::Ref<platform::Transform> loseReplayButton;    // "Lose/rePlays/btn_replay"
    platform::Ref<platform::Transform> loseReplayAdButton;  // "Lose/rePlays/btn_replayAd"
    platform::Ref<platform::Transform> topBar;              // "TopUI"
    platform::Ref<platform::Transform> levelBoxRoot;        // "Win/progress_level"
    platform::Ref<platform::Slider> levelBoxSlider;         // "Win/progress_level/progress"
    platform::Ref<platform::Text> levelBoxText;             // "Win/progress_level/Text"
    platform::Ref<platform::Transform> skip;                // "skip"
    platform::Ref<platform::Transform> treasureRoot;        // "bg/treasureMap"
    platform::Ref<platform::Text> treasureTimeText;         // "treasureMap/progress/Text_time"
    platform::Ref<platform::Slider> treasureSlider;         // "treasureMap/progress" (its slider)
};

}  // namespace Pellora
