/*
 * Wires the replay offer's two buttons and restarts the level once the panel has gone. A watched
 * ad puts a rolled booster index into Common::ReplayPropIndex and then takes the same OnClose path
 * as a refusal, so both answers reach RestartLevel through one call. done_ turns true at the first
 * close and from then on blocks both a further ad and a second restart.
 */
#include "game/framework/PanelNodes.h"
#include "game/rewards/GetPropPanel.h"

#include <memory>
#include <string>

#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/data/LevelScreenPort.h"
#include "game/framework/PanelWidgets.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

using PanelNodes::SetText;

namespace {

platform::Button* ButtonOf(platform::Transform* t) { return t ? t->gameObject()->GetComponent<platform::Button>() : nullptr; }

}  // namespace

void GetPropPanel::Start() {
    platform::Transform* bg = transform()->Find("bg");
    if (!bg) return;
    AdButton = bg->Find("btn_ad");
    NoButton = bg->Find("btn_no");
    PreData* pre = PreData::Instance();
    SetText(bg, "Text", platform::Format("{0}", pre->GetText(20125)));
    SetText(AdButton.get(), "Text", platform::Format("{0}", pre->GetText(31500)));
    SetText(NoButton.get(), "Text", platform::Format("{0}", pre->GetText(10126)));
    if (platform::Button* b = ButtonOf(AdButton.get())) b->onClick.AddListener([this] { ReplayAd(); }, AliveToken());
    if (platform::Button* b = ButtonOf(NoButton.get()))
        b->onClick.AddListener([this] {
            PanelWidgets::PlaySound("sound_click");
            OnClose();
        }, AliveToken());
}

void GetPropPanel::ReplayAd() {
    if (done_) return;
    PanelWidgets::PlaySound("sound_click");
    AnalyticsServerManager::Instance()->TrackAdClickButton(gameObject()->name, "reward");
    // The index is written as soon as the reward is earned, but closing waits until the ad is off
    // the screen; the Ref lets that late callback notice a panel that is already gone.
    Common::ShowRewardedAdForButton(
        ButtonOf(AdButton.get()), gameObject()->name,
        [self = platform::Ref<GetPropPanel>(this)] {
            // Light 60, Thunder 7, Wind 3, Fire 30 in a hundred.
            Common::ReplayPropIndex = Common::PickWeightedIndex({60, 7, 3, 30}, 100);
            Common::AfterRewardedAdClosed([self] {
                if (self) self->OnClose();
            });
        },
        RewardedAdPlace::SelectLevel_FreeGold);
}

void GetPropPanel::OnClose() {
    if (done_) return;
    done_ = true;
    BaseUIBase::OnClose();
    auto id = std::make_shared<platform::Event<bool>::Id>(0);
    *id = IsClosePanelEnd2().Add([id](bool gone) {
        // The handler removes itself on its first call, whatever it is told, so one close cannot
        // restart the level twice. The id is shared because Add returns it only after the lambda
        // has been made.
        IsClosePanelEnd2().Remove(*id);
        if (!gone) return;
        LevelScreenView().RestartLevel();
    });
}

}  // namespace Pellora
