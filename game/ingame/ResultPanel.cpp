#include "game/ingame/ResultPanel.h"

#include <algorithm>

#include "game/framework/PlaceholderPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"

namespace Pellora {

void ResultPanel::Awake() {
    BaseUI<ResultPanel>::Awake();
    WireCloseButton(this);
}

void ResultPanel::Init(const std::string& result, int stars) {
    result_ = result;
    stars_ = std::clamp(stars, 0, 3);
    if (stars != stars_) platform::Log::Warning("ResultPanel: star count out of range: " + std::to_string(stars));
    for (int i = 0; i < 3; ++i) {
        platform::Transform* star = transform()->Find("bg/stars/Star" + std::to_string(i) + "/star");
        if (!star) continue;
        bool won = i < stars_;
        star->gameObject()->SetActive(won);
        if (!won) continue;
        star->SetLocalScale({0, 0, 0});
        platform::DOScale(star, 1.0f, 0.35f).SetEase(platform::Ease::OutBack).SetDelay(0.3f + 0.25f * i);
    }
}

}  // namespace Pellora
