/*
 * Resets and animates the current-level markers of a map slot, and stores the start of the weekly
 * countdown in Common. A refill calls ResetMarker first, because the pulses loop without end and
 * start from whatever scale and alpha the node has.
 */
#include "game/map/MapSlotLooks.h"

#include "game/data/Common.h"
#include "game/framework/PanelNodes.h"
#include "platform/core/DateTime.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Pellora::MapSlots {

using platform::Transform;

void ResetMarker(Transform* t, platform::Vector3 scale) {
    if (!t) return;
    PanelNodes::SetActive(t, false);
    // The scale and fade tweens have different targets, so both are killed, and before the writes,
    // or a running loop would overwrite them.
    platform::Tweens::Kill(t);
    if (auto* group = Get<platform::CanvasGroup>(t)) {
        platform::Tweens::Kill(group);
        group->SetAlpha(1);
    }
    t->SetLocalScale(scale);
}

void PulseCurrentMarkers(Transform* tip, float tipScale, Transform* ring, bool ringGrowsLinearly) {
    if (tip) {
        PanelNodes::SetActive(tip, true);
        platform::DOScale(tip, tipScale, 0.5f).SetLoops(-1, platform::LoopType::Yoyo);
        platform::DOLocalMoveY(tip, -10, 0.5f).SetRelative(true).SetLoops(-1, platform::LoopType::Yoyo);
    }
    if (ring) {
        PanelNodes::SetActive(ring, true);
        auto grow = platform::DOScale(ring, 1, 1);
        if (ringGrowsLinearly) grow.SetEase(platform::Ease::Linear);
        grow.SetLoops(-1, platform::LoopType::Restart);
        if (auto* group = Get<platform::CanvasGroup>(ring))
            platform::DOFade(group, 0, 1).SetEase(platform::Ease::Linear).SetLoops(-1, platform::LoopType::Restart);
    }
}

void StartNewLevelsWeek() {
    platform::DateTime today = platform::DateTime::Today();
    // On a Wednesday (3) this goes back 5 days, on a Friday (5) none.
    Common::MapTimerStart = today.AddDays(-DaysSinceFriday(static_cast<int>(today.DayOfWeek())));
}

}  // namespace Pellora::MapSlots
