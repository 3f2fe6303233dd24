#pragma once
// The level start and end tip. The back key leaves a level alone while it is open.
// It shows a tip by kind ("start", "end", "only10", ...) and may close itself; closeCallback
// runs once when the tip ends, however it ends.
#include <functional>
#include <string>

#include "game/framework/BaseUI.h"

namespace Pellora {

class StartEndTipPanel : public BaseUI<StartEndTipPanel> {
public:
    StartEndTipPanel() = default;
    StartEndTipPanel(const StartEndTipPanel& o) : BaseUI<StartEndTipPanel>(o) {}

    // With autoHide the tip closes itself after `seconds` (tagged "textHide" + kind + seconds).
    void ShowText(const std::string& kind, bool autoHide, float seconds, bool layout, bool isShowGuide);
    // Ends the tip at once: no bonus, no tutorial.
    using BaseUI<StartEndTipPanel>::OnClose;
    void OnClose() override;
    // The timed or tapped end: after the start tip the level's tutorial runs (with isShowGuide),
    // else the start bonus is granted.
    void Hide();

    // The start bonus, granted at most once per tip and never while an advertisement for it runs.
    void GrantStartBonus();
    // The rewarded offer's answer; a failed or skipped ad clears its state so the grant still runs.
    void OnAdFinished(bool success);
    void StartAdOffer();

    // A stand-in for the HUD's shot flight (tests); empty: the HUD flies the shots in.
    struct BonusLinks {
        std::function<void(int shots, const std::string& reason)> AddShots;
    };
    static BonusLinks& Bonus();
    // The grant a closed start tip left for the tutorial driver; runs it once.
    static void GrantPending();

    int AdBonus = 0;
    int OfferBonus = 0;
    int AdState = 0;  // 0 none, 1 requested, 2 granted
    bool IsGranted = false;
    bool IsClosing = false;
    bool IsShowGuide = true;
    float Seconds = 0;

    std::function<void()> closeCallback;
    const std::string& shownKind() const { return kind_; }

protected:
    void Awake() override;

private:
    struct StartBonusState {
        int adBonus = 0;
        int adState = 0;
    };
    static std::function<void()>& PendingGrant();
    static void GrantShots(int adBonus, int& adState);

    std::string kind_;
    bool closed_ = false;
};

}  // namespace Pellora
