/*
 * Adds earned stars to the shared dialog: Start lets Init build the common part first and then
 * lights the stars, and OnDestroy stops this layout's own tweens before the base stops the rest.
 */
#include "game/map/LevelPlayPanel1.h"

#include <variant>

#include "game/data/Common.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Pellora {

void LevelPlayPanel1::Start() {
    Init();
    bg1_ = platform::Ref<platform::Transform>(transform()->Find("bg"));
    btnPlayAd1_ = platform::Ref<platform::Transform>(transform()->Find("bg/plays/btn_play2"));
    stars_ = platform::Ref<platform::Transform>(transform()->Find("bg/stars"));
    auto params = Common::BuildLevelEventParams();
    // The star count sits at index 4 of the event parameters; a shorter list or a value that is
    // not an int counts as no stars.
    int earned = params.size() > 4 && std::holds_alternative<int>(params[4]) ? std::get<int>(params[4]) : 0;
    if (!stars_) return;
    // Two earned stars light children 0 and 1; the child count caps a larger number.
    for (int k = 0; k < earned && k < stars_->childCount(); ++k)
        if (platform::Transform* star = stars_->GetChild(k)->Find("star2")) star->gameObject()->SetActive(true);
}

void LevelPlayPanel1::OnDestroy() {
    if (btnPlayAd1_)
        if (platform::Transform* ad = btnPlayAd1_->Find("AdPng")) platform::Tweens::Kill(ad);
    platform::OptionalLookup fading;  // only a template whose rocket slots fade holds "shandian"
    if (bg1_)
        if (platform::Transform* slots = bg1_->Find("shandian"))
            for (int i = 0; i < 2 && i < slots->childCount(); ++i)
                if (auto* group = slots->GetChild(i)->gameObject()->GetComponent<platform::CanvasGroup>())
                    platform::Tweens::Kill(group);
    LevelPlayPanel::OnDestroy();
}

}  // namespace Pellora
