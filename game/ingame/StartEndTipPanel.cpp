#include "game/ingame/StartEndTipPanel.h"

#include "game/base/KestUtils.h"
#include "game/base/SpriteList.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/ingame/LevelGuideDriver.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/ingame/GameUIManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

void StartEndTipPanel::Awake() {
    BaseUI<StartEndTipPanel>::Awake();
    WireCloseButton(this);
}

void StartEndTipPanel::ShowText(const std::string& kind, bool autoHide, float seconds, bool /*layout*/,
                                bool isShowGuide) {
    kind_ = kind;
    Seconds = seconds;
    IsShowGuide = isShowGuide;
    // A new level's start tip: an earlier level's unclaimed grant is void.
    if (kind == "start") PendingGrant() = nullptr;
    // The tip speaks in icons and numbers: the goal and its size at the start, the shots left
    // when they run low.
    platform::Transform* icon = transform()->Find("bg/icon");
    platform::Transform* label = transform()->Find("bg/Text");
    GameUIManager* ui = GameUIManager::Instance();
    if (ui && icon && label) {
        auto* image = icon->gameObject()->GetComponent<platform::Image>();
        auto* text = label->gameObject()->GetComponent<platform::Text>();
        if (kind == "start") {
            GoalType goal = ui->GetGameGoal();
            if (platform::Sprite* s = SpriteAt(ui->GameGoalPng, static_cast<int>(goal)); s && image) image->SetSprite(s);
            int amount = goal == GoalType::Bubbles ? ui->targetNum : ui->levelInfo.GoalParam;
            if (text) text->SetText(platform::Format("{0}", amount));
        } else if (kind == "only10") {
            if (platform::Sprite* s = SpriteAt(ui->ColorBubblePngs, 0); s && image) image->SetSprite(s);
            if (text) text->SetText("10");
        }
    }
    if (!autoHide) return;
    KestUtils::Instance()->DoBeforeTime("textHide" + kind + platform::Format("{0}", seconds), seconds,
                                        [self = platform::Ref<StartEndTipPanel>(this)](int, int) {
                                            if (self) self->Hide();
                                        });
}

StartEndTipPanel::BonusLinks& StartEndTipPanel::Bonus() {
    static BonusLinks links;
    return links;
}

void StartEndTipPanel::Hide() {
    if (IsClosing || closed_) return;
    IsClosing = true;
    if (Seconds >= 1 && !IsGranted) GrantStartBonus();
    bool startGuide = IsShowGuide && kind_ == "start";
    if (!startGuide) GrantStartBonus();
    // A short tip of a tutorial level leaves its grant to the tutorial driver, which runs after
    // the tip is gone: the grant outlives the panel.
    if (startGuide && !IsGranted && kind_ == "start") {
        StartBonusState state{AdBonus, AdState};
        PendingGrant() = [state]() mutable { GrantShots(state.adBonus, state.adState); };
    }
    OnClose();
    if (startGuide) LevelGuideDriver::Start();
}

std::function<void()>& StartEndTipPanel::PendingGrant() {
    static std::function<void()> pending;
    return pending;
}

void StartEndTipPanel::GrantPending() {
    auto grant = std::move(PendingGrant());
    PendingGrant() = nullptr;
    if (grant) grant();
}

void StartEndTipPanel::StartAdOffer() { AdState = 1; }

void StartEndTipPanel::OnAdFinished(bool success) {
    if (!success) {
        // Nothing was watched: forget the request so the bonus is not held back for good.
        AdState = 0;
        AdBonus = 0;
        if (IsClosing) GrantStartBonus();
        return;
    }
    AdBonus = OfferBonus;
    if (IsClosing && AdState != 2) GrantStartBonus();
}

void StartEndTipPanel::GrantStartBonus() {
    if (kind_ != "start") return;
    if (AdState == 2 || (AdState == 1 && AdBonus == 0) || IsGranted) return;
    IsGranted = true;
    GrantShots(AdBonus, AdState);
}

void StartEndTipPanel::GrantShots(int adBonus, int& adState) {
    if (adState == 2 || (adState == 1 && adBonus == 0)) return;
    int total = 0;
    std::string reason;
    auto addReason = [&reason](const std::string& r) { reason += (reason.empty() ? "" : "-") + r; };
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (Common::CanShowRegressionReward()) {
        addReason("RegressionReward");
        total += data->RegressionReward();
        data->SetRegressionReward(data->RegressionReward() - 1);
    }
    if (adBonus > 0) {
        adState = 2;
        addReason("TargetShowBtnAd");
        total += adBonus;
    }
    if (total <= 0) return;
    if (Bonus().AddShots) Bonus().AddShots(total, reason);
    else if (GameUIManager* ui = GameUIManager::Instance()) ui->AddBubbles(total, reason, nullptr, false);
}

void StartEndTipPanel::OnClose() {
    if (closed_) return;
    closed_ = true;
    auto callback = std::move(closeCallback);
    closeCallback = nullptr;
    OnClose2();
    if (callback) callback();
}

}  // namespace Pellora
