/*
 * Holds a turn counter and keeps its label in step with it, with a short punch of the label on
 * each step down.
 */
#include "game/board/CoverCountdown.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Pellora {

void CoverCountdown::Awake() {
    BubbleCover::Awake();
    Text = gameObject()->GetComponentInChildren<platform::Text>(true);
}

void CoverCountdown::SetCountDown(int count) {
    if (count < 0) {
        platform::Log::Warning("CoverCountdown: start " + std::to_string(count) + " is below 0; it starts at 0");
        count = 0;
    }
    Count = count;
    Show();
}

void CoverCountdown::CountDown() {
    // At 0 the call ends here, so a finished counter neither changes nor punches again.
    if (Count <= 0) return;
    Count -= 1;
    Show();
    if (!Text) return;
    platform::Transform* label = Text->transform();
    // The previous punch is ended first, so that the new one doesn't start from a half-way scale.
    platform::Tweens::Kill(label, true);
    platform::DOPunchScale(label, platform::Vector3{0.3f, 0.3f, 0}, 0.3f, 6, 1);
}

void CoverCountdown::Show() {
    if (Text) Text->SetText(std::to_string(Count));
}

}  // namespace Pellora
