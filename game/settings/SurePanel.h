#pragma once
// The confirm dialog (panel id 6) behind seven questions (SureModes.def): replaying or leaving a
// running level ("replay", "loseReplay", "quit"), quitting the game ("quit game"), swapping a task
// for a new one ("refreshTask") and the two-step deletion of every stored value ("delData",
// "delData2"). Each question shows one page of the template under "bg". Leaving or replaying a level carries the
// level's rules: replays counted, zone lives spent (stored before the count-down shows them),
// carried rockets cleared, an interstitial before the choice.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/LevelScreenPort.h"
#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "game/settings/SureMode.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class SurePanel : public BaseUI<SurePanel>, public ArgumentPanel {
public:
    SurePanel() = default;

    // Sets the dialog up for one mode; an unknown mode logs and shows the quit page's close only.
    virtual void Init(const std::string& mode);
    void Init(SureMode question) { Init(std::string(SureModes::Name(question))); }
    // Opened by id: the first argument is the mode.
    void TakeArguments(const std::vector<std::string>& args) override { Init(args.empty() ? std::string() : args[0]); }
    const std::string& Mode() const { return mode; }

    // Counts the zone lives shown in the dialog's top bar by n (a life bought while it is open).
    void UpdateUI(int n);

    // The button handlers, public for the flows that tap them.
    void ReplayWithInterstitial();
    void ReplayWithRewardedAd();
    void ReplayLevel(const std::string& reason);
    void QuitWithInterstitial();
    void QuitReplayWithInterstitial();
    void ConfirmQuitChoice(const std::string& choice);
    void FinishQuitChoice(const std::string& choice);
    void ConfirmRefreshTask();
    void ConfirmDeleteData();
    void DeleteAllData();
    void QuitApplication();

    void OnClose() override;
    using BaseUIBase::OnClose;

    // The interstitial placement of a choice: the default one past `LitAdShowLevel`.
    static std::string InterstitialPlacement();
    // The level leaving a normal level moves the map to: the next one, wrapping after MaxLevel.
    static int NextMapLevel(int level, int maxLevel);
    // The task board's refresh after the player confirmed it (the board fills it in).
    static void RefreshTaskBoard();

    const std::vector<TaskNeedItem>& LossItems() const { return lossItems; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildLossItems();
    void FillLossList(platform::Transform* icons);
    void ShowLifeCost();
    // A zone level not passed and never scored: replaying or leaving it spends a life.
    static bool IsNewZoneLevel();
    void PlainClose();
    void CloseThenReplay();
    // Stores one life less and shows the count-down; `then` runs when it ends. With no life
    // left there is none to spend: `then` runs at once and the answer is false.
    bool SpendLife(std::function<void()> then);
    void Bind(platform::Transform* button, void (SurePanel::*handler)());
    void Lock(std::initializer_list<platform::Transform*> buttons);

    platform::Ref<platform::Transform> bg;                // "bg"
    platform::Ref<platform::Transform> title;             // "title" of the page in use
    platform::Ref<platform::Transform> replayGroup;       // "bg/replay"
    platform::Ref<platform::Transform> quitGroup;         // "bg/quit"
    platform::Ref<platform::Transform> refreshTaskGroup;  // "bg/refreshTask"
    platform::Ref<platform::Transform> delDataGroup;      // "bg/delData"
    platform::Ref<platform::Transform> btnClose;          // "btn_close" of the page in use
    platform::Ref<platform::Transform> btnReplay;         // "bg/replay/rePlays/btn_replay"
    platform::Ref<platform::Transform> btnReplayAd;       // "bg/replay/rePlays/btn_replayAd"
    platform::Ref<platform::Transform> btnQuit;           // "bg/quit/btn_quit"
    platform::Ref<platform::Transform> btnQuitReplay;     // "bg/quit/btn_replay"
    platform::Ref<platform::Transform> btnYes;            // "btn_yes" of the page in use
    platform::Ref<platform::Transform> btnNo;             // "btn_no" or "btn_cancel" of the page in use
    platform::Ref<platform::Transform> btnKeep;           // "btn_keep" of the page in use: play on
    platform::Ref<platform::Transform> topUI;             // "TopUI": the zone lives
    std::string mode;
    std::optional<SureMode> kind_;  // the question `mode` names, if it names one
    std::vector<TaskNeedItem> lossItems;
    int shownLives_ = 0;
    // A choice is under way (an advertisement, a count-down, the close): further taps do nothing.
    bool acting_ = false;
};

}  // namespace Pellora
