/*
 * Switches a bubble between destroyable and not, with one sprite for each state. CustomInit sets
 * state, sprites and bubble at once, while CustomUpdate flips the state, shakes the cover and
 * leaves the sprites and the bubble to Settle.
 */
#include "game/board/Cover_SparSwitch.h"

#include "game/board/Bubble.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Pellora {
namespace {
platform::SpriteRenderer* ChildRenderer(platform::Transform* t, const char* name) {
    platform::Transform* c = t->Find(name);
    // Null when the child or its renderer is missing; the code that uses ON and OFF tests for
    // that.
    return c ? c->gameObject()->GetComponent<platform::SpriteRenderer>() : nullptr;
}

void SetAlpha(platform::SpriteRenderer* sr, float a) {
    if (!sr) return;
    platform::Color c{1, 1, 1, a};
    sr->SetColor(c);
}
}  // namespace

void Cover_SparSwitch::Awake() {
    BubbleCover::Awake();
    ON = ChildRenderer(transform(), "on");
    OFF = ChildRenderer(transform(), "off");
}

void Cover_SparSwitch::CustomInit(int param) {
    if (param == 2)
        CurState = 0;
    else if (param == 1)
        CurState = 1;
    else if (param == 0)
        CurState = platform::Random::Range(0, 2);
    Bubble* b = CoveredBubble();
    if (CurState == 1) {
        SetAlpha(ON, 1);
        SetAlpha(OFF, 0);
    } else {
        SetAlpha(ON, 0);
        SetAlpha(OFF, 1);
        // Only the off state writes to the bubble here; on leaves canBeDestroyed as it was.
        if (b) b->canBeDestroyed = false;
    }
}

void Cover_SparSwitch::CustomUpdate(bool /*flag*/) {
    // CurState changes at once, but canBeDestroyed keeps its old value until the 0.4 s shake
    // completes and Settle runs.
    CurState = (CurState + 1) % 2;
    if (ON) platform::Tweens::Kill(ON, false);
    if (OFF) platform::Tweens::Kill(OFF, false);
    platform::Tweens::Kill(transform(), true);
    platform::Ref<Cover_SparSwitch> self(this);
    platform::DOShakeRotation(transform(), 0.4f, platform::Vector3{0, 0, 15}, 20, 90, true).OnComplete([self] {
        if (self) self->Settle();
    });
}

void Cover_SparSwitch::Settle() {
    // Clears whatever angle the shake left behind.
    transform()->SetLocalRotation(0);
    Bubble* b = CoveredBubble();
    // Without a bubble the sprites are not faded either.
    if (!b) return;
    const bool on = CurState == 1;
    if (ON) platform::DOFade(ON, on ? 1.0f : 0.0f, 0.2f);
    if (OFF) platform::DOFade(OFF, on ? 0.0f : 1.0f, 0.2f);
    b->canBeDestroyed = on;
}

}  // namespace Pellora
