/*
 * Drops loose bubbles off the field and opens gift bubbles that come loose. Falling::Fall starts
 * one tween for each axis; the vertical one ends the fall, scores the bubble and gives it back to
 * its pool. Falling_Gift::Fall moves nothing and plays the gift's opening instead. Both use
 * started_ to run once until the object is enabled again.
 */
#include "game/engine/Falling.h"

#include <cmath>

#include "game/board/Blocker_GiftBubble.h"
#include "game/board/Bubble.h"
#include "game/board/FxPool.h"
#include "game/engine/GameLogic.h"
#include "game/base/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::Ref;
using platform::Vector3;

// A pooled bubble comes back with the state of its last fall; clearing started_ is what lets it
// fall again.
void Falling::OnEnable() {
    platform::Tweens::Kill(transform(), false);
    started_ = false;
}

void Falling::Fall(GameLogic* gameLogic) {
    if (!gameObject()->activeInHierarchy() || started_) return;
    started_ = true;
    if (auto* collider = GetComponent<platform::CircleCollider2D>()) collider->SetEnabled(false);
    GameLogic* logic = GameLogic::Instance() ? GameLogic::Instance() : gameLogic;
    platform::Transform* t = transform();
    // The parent changes before the local position is read, so start and target are both measured
    // in gameUI's space.
    if (logic && logic->gameUI) t->SetParent(logic->gameUI.get(), true);

    Bubble* bubble = GetComponent<Bubble>();
    Vector3 local = t->localPosition();
    if (bubble && logic) bubble->ShowFallBeginFx(logic->FxPool(), local);

    // The target lies up to 20 to either side and between -690 and -610 in height. A drop of 1000
    // units takes 0.39 s times 0.9 to 1.0, plus 0.1: about 0.45 to 0.49 s.
    Vector3 target{local.x + platform::Random::Range(20.0f, -20.0f), platform::Random::Range(-40.0f, 40.0f) - 650, local.z};
    float duration = std::fabs(local.y - target.y) * 0.00039f * platform::Random::Range(0.9f, 1.0f) + 0.1f;

    // The logic can be gone by the time a tween ends, so the callbacks test this reference first.
    Ref<GameLogic> owner(logic);
    // Ends 0.1 s before the vertical tween, so the end effect starts while the bubble is still
    // active and not yet back in its pool.
    platform::DOLocalMoveX(t, target.x, duration - 0.1f)
        .SetEase(platform::Ease::OutSine)
        .SetOwner(this)
        .OnComplete([this, owner, target] {
            if (!owner) return;
            if (Bubble* b = GetComponent<Bubble>()) b->ShowFallEndFx(owner->FxPool(), target);
        });
    platform::DOLocalMoveY(t, target.y, duration).SetEase(platform::Ease::InSine).SetOwner(this).OnComplete([this, owner] {
        FinishFall();
        if (owner) owner->FallCallBackFun();
    });
}

// Scoring and CheckRemoveDestory need the bubble as it fell, so they come before it is returned or
// switched off. Air bubbles score nothing.
void Falling::FinishFall() {
    Bubble* bubble = GetComponent<Bubble>();
    if (!bubble || !gameObject()->activeInHierarchy()) return;
    GameLogic* logic = GameLogic::Instance();
    if (logic && !bubble->IsAir) logic->CalculationScore(1, ScoreType::FallBubble, true);
    if (logic) logic->CheckRemoveDestory(bubble);
    if (ObjectPool* pool = bubble->Pool())
        pool->ReturnObject(gameObject());
    else
        gameObject()->SetActive(false);
}

void Falling_Gift::Fall(GameLogic* gameLogic) {
    if (!gameObject()->activeInHierarchy() || started_) return;
    started_ = true;
    if (auto* collider = GetComponent<platform::CircleCollider2D>()) collider->SetEnabled(false);
    GameLogic* logic = GameLogic::Instance() ? GameLogic::Instance() : gameLogic;
    // Set before the gift is looked up, so the wait applies even when the component is absent.
    if (logic) logic->SetWaitResolveTime(1.0f);
    auto* gift = GetComponent<Blocker_GiftBubble>();
    if (!gift) return;
    gift->BubbleFade(1, 0.75f);
    if (FxPool* fx = logic ? logic->FxPool() : nullptr)
        if (ObjectPool* pool = fx->GetColorBubbleParticlePool(ColorType::Null))
            if (platform::GameObject* burst = pool->GetObject(gift->ResolveScale * 1.85f)) {
                // The burst is placed first and then attached to the same transform, so it follows
                // the gift from there.
                platform::Transform* at = gift->destory ? gift->destory : transform();
                burst->transform()->SetPosition(at->position());
                burst->transform()->SetParent(at, true);
            }
    if (gift->curGiftType == GiftType::Gift_GuidePet) gift->PetGetFree();
    gift->ShowGiftAndFade();
}

}  // namespace Pellora
