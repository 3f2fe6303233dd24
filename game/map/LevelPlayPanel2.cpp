/*
 * Keeps a running rocket total for the streak layout. Start computes it in full from the streak
 * and the rocket selection, and each later toggle in the base dialog steps it by one through the
 * virtual ShowRocketNums.
 */
#include "game/map/LevelPlayPanel2.h"

#include <algorithm>

#include "game/data/PlayerDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

void LevelPlayPanel2::Start() {
    Init();
    auto find = [this](const char* path) { return platform::Ref<platform::Transform>(transform()->Find(path)); };
    bg2_ = find("bg");
    reward1_ = find("bg/jiangli1");
    reward2_ = find("bg/jiangli2");
    reward3_ = find("bg/jiangli3");
    streakBar_ = find("bg/jindus/jindu");
    btnPlayAd2_ = find("bg/plays/btn_play2");
    // Follows Init, which may clear the rocket selection that the total counts.
    UpdateShowRocketNums();
}

// Recomputes bar and total from the player data. A streak of 3 fills 0.6 of the bar; a streak of 7
// fills it completely and, with a rocket selected, gives 5 + 1 = 6.
void LevelPlayPanel2::UpdateShowRocketNums() {
    auto* pd = PlayerDataManager::Instance();
    int streak = pd->ContinuityPass();
    if (auto* bar = streakBar_ ? streakBar_->gameObject()->GetComponent<platform::Image>() : nullptr)
        bar->SetFillAmount(std::min(streak * 0.2f, 1.0f));
    ShownRockets = std::min(streak, 5) + (pd->IsSelect_Rocket() ? 1 : 0);
    WriteRockets();
}

// Expects exactly one call per toggle, after the flag has changed: 4 becomes 5 on selecting and 4
// again on deselecting. An extra call would make the total drift.
void LevelPlayPanel2::ShowRocketNums() {
    ShownRockets += PlayerDataManager::Instance()->IsSelect_Rocket() ? 1 : -1;
    WriteRockets();
}

void LevelPlayPanel2::WriteRockets() {
    platform::Transform* label = bg2_ ? bg2_->Find("show/Text") : nullptr;
    if (auto* text = label ? label->gameObject()->GetComponent<platform::Text>() : nullptr)
        text->SetText(platform::Format("x{0}", ShownRockets));
}

void LevelPlayPanel2::OnDestroy() {
    for (auto* reward : {reward1_.get(), reward2_.get(), reward3_.get()})
        if (platform::Transform* icon = reward ? reward->Find("icon") : nullptr) platform::Tweens::Kill(icon);
    if (btnPlayAd2_)
        if (platform::Transform* ad = btnPlayAd2_->Find("AdPng")) platform::Tweens::Kill(ad);
    platform::OptionalLookup fading;  // only a template whose rocket slots fade holds "shandian"
    if (bg2_)
        if (platform::Transform* slots = bg2_->Find("shandian"))
            for (int i = 0; i < 2 && i < slots->childCount(); ++i)
                if (auto* group = slots->GetChild(i)->gameObject()->GetComponent<platform::CanvasGroup>())
                    platform::Tweens::Kill(group);
    LevelPlayPanel::OnDestroy();
}

}  // namespace Pellora
