/*
 * Asks the player to confirm giving up or replaying a level and lists what would be lost. Init
 * rebuilds the list, shows one of two layouts under the root found by Awake and wires its buttons.
 * The chosen action goes through CloseThen, which sets acting_ and delays the next step until the
 * dialog has gone. The rocket count is settled before the level restarts: 0 for a plain replay, 1
 * after a completed video.
 */
#include "game/data/LevelAttempt.h"
#include "game/framework/PanelWidgets.h"
#include "game/ingame/SurePanel2.h"

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelNodes.h"
#include "game/ingame/ResultPanel.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Owned.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Pellora {

namespace {

using namespace PanelNodes;


// A null result is allowed: ShowLossList then leaves the entry's existing sprite alone.
platform::Sprite* IconAt(const std::vector<platform::Sprite*>& icons, size_t i) { return i < icons.size() ? icons[i] : nullptr; }

}  // namespace

void SurePanel2::Awake() {
    BaseUI<SurePanel2>::Awake();
    bgRoot = Child(transform(), "bg");
    SetActive(Child(bgRoot.get(), "loseSure"), false);
    SetActive(Child(bgRoot.get(), "loseReplay"), false);
}

// The order here is the order on screen: the goal's needs, then rockets, then map pieces. Without
// a HUD the rocket and map entries keep their amounts but have no icon.
void SurePanel2::BuildLossList() {
    loss_.clear();
    GameUIManager* ui = GameUIManager::Instance();
    if (ui) ui->TaskNeed("", &loss_);
    if (LevelAttempt::Current().RocketItemCount > 0)
        loss_.push_back({LevelAttempt::Current().RocketItemCount, ui ? IconAt(ui->rewardIconPngs, 5) : nullptr});
    if (Common::MapPiecesToPlace > 0)
        loss_.push_back({Common::MapPiecesToPlace, ui ? IconAt(ui->rewardIconPngs2, 1) : nullptr});
    platform::Log::Info(platform::Format("====surepanel2==taskNeedsArr={0}", loss_.size()));
}

void SurePanel2::Init(const std::string& mode) {
    mode_ = mode;
    // Reopening the dialog must accept taps again, since the previous action left this set.
    acting_ = false;
    BuildLossList();
    SetActive(Child(bgRoot.get(), "loseSure"), false);
    SetActive(Child(bgRoot.get(), "loseReplay"), false);
    // Cleared so that an unknown mode does not keep pointing at the layout of an earlier call.
    modeRoot = nullptr;
    if (mode != "loseSure" && mode != "loseReplay") {
        platform::Log::Warning("SurePanel2: no mode \"" + mode + "\"; only the loss list is built");
        return;
    }
    modeRoot = Child(bgRoot.get(), mode);
    platform::Transform* root = modeRoot.get();
    SetActive(root, true);
    platform::Ref<SurePanel2> self(this);
    auto backOut = [self] {
        if (self) self->OnClose();
    };
    SetText(root, "tip/Text", TextById(10027));
    if (mode == "loseSure") {
        SetText(root, "title/Text", TextById(10028));
        SetText(root, "btns/btn_yes/Text", TextById(10148));
        SetText(root, "btns/btn_no/Text", TextById(10149));
        PanelWidgets::OnTap(Child(root, "btns/btn_yes"), this, [self] { if (self) self->OnGiveUp(); });
        PanelWidgets::OnTap(Child(root, "btns/btn_no"), this, backOut);
    } else {
        SetText(root, "title/Text", TextById(10020));
        SetText(root, "btns/btn_replay/Text", TextById(10015));
        SetText(root, "btns/btn_replayAd/Text", TextById(10016));
        PanelWidgets::OnTap(Child(root, "btns/btn_replay"), this, [self] { if (self) self->OnReplay(); });
        PanelWidgets::OnTap(Child(root, "btns/btn_replayAd"), this, [self] { if (self) self->OnReplayAd(); });
        if (platform::Transform* png = Child(root, "btns/btn_replayAd/AdPng")) {
            // Kept so that OnDestroy can stop the shake loop started here.
            adPng = png;
            Common::PlayShakeLoop(png);
        }
    }
    PanelWidgets::OnTap(Child(root, "btn_close"), this, backOut);
    ShowLossList();
}

void SurePanel2::ShowLossList() {
    platform::Transform* icons = Child(modeRoot.get(), "tip/icons");
    if (!icons) return;
    // The layout's own entries set the limit: with 2 losses and 4 entries the last two are hidden,
    // while losses beyond the last entry are not shown.
    for (int i = 0; i < icons->childCount(); ++i) {
        platform::Transform* entry = icons->GetChild(i);
        bool shown = i < static_cast<int>(loss_.size());
        SetActive(entry, shown);
        if (!shown) continue;
        const TaskNeedItem& item = loss_[static_cast<size_t>(i)];
        if (auto* image = ComponentAt<platform::Image>(entry, "icon"); image && item.icon) image->SetSprite(item.icon);
        SetText(entry, "Text", platform::Format("x{0}", item.amount));
    }
}

void SurePanel2::CloseThen(std::function<void()> then) {
    // Locks the dialog before the close begins, so taps during the closing animation do nothing.
    acting_ = true;
    PanelWidgets::PlaySound("sound_click");
    // The base version is named explicitly because this class's own OnClose would return at once
    // now that acting_ is set. If the close reports that the dialog did not go, the next step is
    // dropped.
    BaseUIBase::OnClose([then = std::move(then)](bool gone) {
        if (gone && then) then();
    });
}

void SurePanel2::OnClose() {
    if (acting_) return;
    CloseThen([] {
        if (BaseUIPanel* panels = BaseUIPanel::Alive()) panels->LoadPref(PanelId::LosePanel1, true);
    });
}

void SurePanel2::OnGiveUp() {
    if (acting_) return;
    CloseThen([] {
        // The streak is reset only once the dialog has gone, so backing out costs nothing. The
        // result panel is loaded before its Instance is asked for and initialised.
        PlayerDataManager::Instance()->SetContinuityPass(0);
        BaseUIPanel* panels = BaseUIPanel::Alive();
        if (!panels) return;
        panels->LoadPref(PanelId::ResultPanel, true);
        if (ResultPanel* result = ResultPanel::Instance()) result->Init("lose", 0);
    });
}

void SurePanel2::OnReplay() {
    if (acting_) return;
    // A plain replay gives up the kept rockets; this happens before the restart is queued.
    LevelAttempt::Current().RocketItemCount = 0;
    CloseThen([] {
        if (GameUIManager* ui = GameUIManager::Instance()) ui->Button_RestartGame();
    });
}

void SurePanel2::OnReplayAd() {
    // acting_ is not set while the video is requested, so a failed one leaves the dialog usable.
    if (acting_) return;
    // The kept rocket is the advertisement's reward: nothing changes unless it completed.
    Common::ShowRewardedAdForButton(
        ButtonOf(Child(modeRoot.get(), "btns/btn_replayAd")), "SurePanel2",
        platform::Owned(this, [this] {
            // Checked a second time because another button may have been tapped between the
            // request and the reward.
            if (acting_) return;
            LevelAttempt::Current().RocketItemCount = 1;
            // The close and restart wait until the video is off the screen.
            Common::AfterRewardedAdClosed(platform::Owned(this, [this] {
                CloseThen([] {
                    if (GameUIManager* ui = GameUIManager::Instance()) ui->Button_RestartGame();
                });
            }));
        }),
        RewardedAdPlace::ReplayGetGoods);
}

void SurePanel2::OnDestroy() {
    // The shake loop would otherwise go on targeting a node that is being destroyed.
    if (adPng) platform::DOKill(adPng.get());
    BaseUI<SurePanel2>::OnDestroy();
}

}  // namespace Pellora
