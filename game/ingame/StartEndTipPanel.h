#pragma once
// The level's short banner. The back key leaves a level alone while it is open.
// It shows one kind in one of six layouts under "bg": the level goal at the start ("start", t6,
// with a boss mark and, for advertisement players past level 13 who have seen a result screen,
// extra shots for a video), the win banner ("end", t1) and the notices ("only10", "adFail",
// "buyLose", "loginFail", "copy", "noGold", ...). It hides after its timer or a tap; after the
// start banner the level's tutorial runs or the start bonus is granted. closeCallback runs once
// when the banner ends, however it ends.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class StartEndTipPanel : public BaseUI<StartEndTipPanel> {
public:
    StartEndTipPanel() = default;

    // With autoHide the banner hides itself after `seconds` (2 s while the shot offer is up);
    // each call gets a timer of its own. showTip false shows no layout but keeps the timer.
    void ShowText(const std::string& kind, bool autoHide, float seconds, bool showTip, bool isShowGuide);
    // Ends the banner at once: no bonus, no tutorial.
    using BaseUI<StartEndTipPanel>::OnClose;
    void OnClose() override;
    // The timed or tapped end: after the start banner the level's tutorial runs (with
    // isShowGuide), else the start bonus is granted.
    void Hide();

    // The start bonus, granted at most once per banner and never while an advertisement for it
    // runs: the regression reward, the watched offer and the start dialog's won row.
    void GrantStartBonus();
    // The offer's advertisement answered; a failed or skipped one clears the request so the
    // grant still runs.
    void OnAdFinished(bool success);
    void StartAdOffer();
    // A tap on "btn_ad": asks for the rewarded advertisement of the offer.
    void OnAdButton();

    // The start banner offers shots for a video: advertisement players of the paid edition past
    // level 13, once a result screen has opened.
    static bool ShotOfferDue();
    // The offered shots for a weighted pick 0..2 (weights 50, 35, 15).
    static int OfferShots(int pick);

    // A stand-in for the HUD's shot flight and booster fly-in (tests); empty: the HUD plays them.
    struct BonusLinks {
        std::function<void(int shots, const std::string& reason)> AddShots;
    };
    static BonusLinks& Bonus();
    // The grant a closed start banner left for the tutorial driver; runs it once.
    static void GrantPending();

    std::vector<platform::Sprite*> Icons1;  // t5 icons: 0 copied, 1 login failed
    int AdBonus = 0;
    int OfferBonus = 0;
    int AdState = 0;  // 0 none, 1 requested, 2 granted
    bool IsGranted = false;
    bool IsClosing = false;
    bool IsShowGuide = true;
    float Seconds = 0;

    // Called with true when the panel goes, after a banner of at least 1 s.
    using PanelEndHandler = std::function<void(bool)>;
    void PanelEnd(PanelEndHandler handler) { panelEnd_ = std::move(handler); }

    std::function<void()> closeCallback;
    const std::string& shownKind() const { return kind_; }
    // How long the timer of the banner runs (0 without a timer).
    float DisplaySeconds() const { return display_; }

    PLATFORM_FIELDS(StartEndTipPanel, BaseUI<StartEndTipPanel>)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The shots a short banner of a tutorial level left to grant: its ad bonus and ad state.
    struct PendingShots {
        int adBonus = 0;
        int adState = 0;
    };
    static std::optional<PendingShots>& PendingGrant();
    static void GrantShots(int adBonus, int& adState);
    void KillHideTimer();
    platform::Transform* Layout(int n) const;
    void ShowStartBanner();

    std::string kind_;
    std::string hideTimer_;  // the tag KestUtils gave the running hide timer
    float display_ = 0;
    bool closed_ = false;
    PanelEndHandler panelEnd_;
};

}  // namespace Pellora
