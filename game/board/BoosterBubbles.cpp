/*
 * Plays the bursts, sounds, shakes and haptics of the booster kinds and runs the wind's timed
 * blow-away. The burst methods take a pooled effect and place it; without a pool the picture is
 * dropped but the sound still plays. ShowLittleWind shares one target list between its delayed
 * calls, which strike out bubbles that died meanwhile, and a closing step that removes the shot
 * and clears what is left. Its callbacks hold Refs and test them again when they fire, because
 * bubbles, effects and the board may be gone by then.
 */
#include "game/board/BoosterBubbles.h"

#include <algorithm>

#include "game/base/ObjectPool.h"
#include "game/board/BoardLogic.h"
#include "game/board/FxPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {
// Null when there is no pool or the pool hands out nothing, so callers that go on to use the
// effect must test the result.
GameObject* TakeEffect(ObjectPool* pool, float scale, Vector3 at) {
    if (!pool) return nullptr;
    GameObject* fx = pool->GetObject(scale);
    if (fx) fx->transform()->SetPosition(at);
    return fx;
}


// Shake and haptic feedback come from the HUD through the turn engine.
void Feedback(const Bubble& b, float duration, float strength, int times, HapticType haptic, float intensity) {
    BoardLogic* logic = b.GameLogic.get();
    if (!logic) return;
    logic->Shake(duration, strength, times, 0, ShakeType::ShakeMedium, b.transform()->position(), {});
    logic->Hapic(haptic, intensity, 0, 1, 1);
}

void EndBomb(const Bubble& b, FxPool* fxPool) {
    // Only the particle depends on fxPool; the boom is heard either way.
    if (fxPool)
        TakeEffect(fxPool->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_EndBombVFX), 0.45f,
                   b.transform()->position());
    Bubble::PlaySound("sound_boom_bomb", 0.8f, 1.2f);
}
}  // namespace

void BoosterBubble_Bomb::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType /*vfxType*/) {
    const Vector3 at = transform()->position();
    if (fxPool) TakeEffect(fxPool->GetBoosterBubbleParticlePool(static_cast<int>(PropType::Booster_Light)), 1.2f, at);
    PlaySound("sound_boom_bomb2", 0.9f, 1);
    Feedback(*this, 0.45f, 1.05f, 60, HapticType::Medium, 1);
    BoardLogic* logic = GameLogic.get();
    // In a dark level the blast also lights the field: a light effect is placed and the board is
    // told of a light at the same spot.
    if (logic && logic->IsDark && fxPool) {
        if (GameObject* light = TakeEffect(fxPool->GetBlockerBubbleParticlePool(BlockerType::Blocker_Light), 0.7f, at)) {
            Transform* t = light->transform();
            // Both children are set explicitly, so the look does not depend on the state the
            // pooled object comes with.
            if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
            if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(false);
        }
        // Runs even when the pool gave no light effect, so the board's light does not depend on
        // the visual.
        logic->AddLight(at, false, true, true);
    }
}

void BoosterBubble_Bomb::ShowExplosionEndFx(FxPool* fxPool) { EndBomb(*this, fxPool); }

// Resolve must have stored PreResolvePos before this runs, otherwise the effect sits at the
// field's default height. The shake still starts from the bubble's own position.
void BoosterBubble_HorizontalBomb::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType /*vfxType*/) {
    // Centred on the row where the shot resolved, not on the bubble.
    if (fxPool)
        TakeEffect(fxPool->GetBoosterBubbleParticlePool(static_cast<int>(PropType::Booster_Thunder)), 0.9f,
                   {0, PreResolvePos.y, 0});
    PlaySound("sound_blocker_thunder", 1, 1);
    Feedback(*this, 0.45f, 1, 70, HapticType::Heavy, 0.9f);
}

void BoosterBubble_VerticalBomb::ShowExplosionEndFx(FxPool* fxPool) { EndBomb(*this, fxPool); }

void BoosterBubble_Wind::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType /*vfxType*/) {
    if (fxPool)
        TakeEffect(fxPool->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_Remove_Wind), 0.4f,
                   transform()->position());
    PlaySound("sound_boom_wind", 1, 1);
    Feedback(*this, 0.75f, 1.4f, 120, HapticType::Heavy, 1);
}

float BoosterBubble_Wind::ShowLittleWind(BoardLogic* gameLogic, Bubble* shotBubble,
                                         std::shared_ptr<BubbleList> bubblesToExplode, FxPool* fxPool,
                                         bool isCheckFall) {
    // A null list counts as empty: the duration is then 1 second and only the shot is removed at
    // the end.
    if (!bubblesToExplode) bubblesToExplode = std::make_shared<BubbleList>();
    const int n = static_cast<int>(bubblesToExplode->size());
    const float T = WindDuration(n);
    if (!shotBubble) return T;
    Ref<Bubble> shot(shotBubble);
    Ref<BoardLogic> logic(gameLogic);
    Ref<FxPool> pool(fxPool);
    Transform* body = shotBubble->main;
    Transform* vfx = shotBubble->vfx;

    // These shakes loop without end; the closing step has to kill them.
    for (Transform* t : {body, vfx})
        if (t)
            platform::DOShakePosition(t, 0.25f, Vector3(0.02f, 0.02f, 0.02f), 40, 90, false, false)
                .SetLoops(-1, platform::LoopType::Incremental)
                .SetEase(platform::Ease::Linear);

    auto running = std::make_shared<std::vector<Ref<GameObject>>>();
    // The starts fill the first 80% of the duration. With 8 bubbles, T is 1 and the gap 0.1 s, so
    // the last gust starts at 0.7 s and lands at 0.9 s.
    const float m = WindStagger(n);
    int k = 0;
    for (int i = n - 1; i >= 0; --i) {
        Ref<Bubble> b = (*bubblesToExplode)[static_cast<size_t>(i)];
        // Skipped bubbles do not advance k, so they leave no pause in the sequence.
        if (!b || !b->IsAlive()) continue;
        platform::Tweens::DelayedCall(m * static_cast<float>(k++), [shot, b, bubblesToExplode, pool, running] {
            // A bubble that died while waiting leaves the shared list, which keeps the closing
            // step from clearing it again.
            if (!b || !b->IsAlive()) {
                auto& list = *bubblesToExplode;
                list.erase(std::remove(list.begin(), list.end(), b), list.end());
                return;
            }
            ObjectPool* windPool = pool ? pool->GetBoosterBubbleParticlePool(static_cast<int>(PropType::Booster_Wind)) : nullptr;
            GameObject* fx = windPool ? windPool->GetObject(1) : nullptr;
            if (fx) {
                Transform* from = shot && shot->main ? shot->main : nullptr;
                fx->transform()->SetPosition(from ? from->position() : b->transform()->position());
                if (auto* ps = fx->GetComponent<platform::ParticleSystem>()) ps->Play();
                Ref<GameObject> fxRef(fx);
                running->push_back(fxRef);
                platform::DOMove(fx->transform(), b->transform()->position(), 0.2f).OnComplete([fxRef, b, running] {
                    // While the target lives, its gust stays on it until the closing step;
                    // otherwise the gust goes back to its pool at once.
                    if (b && b->IsAlive()) return;
                    auto& list = *running;
                    list.erase(std::remove(list.begin(), list.end(), fxRef), list.end());
                    if (fxRef) ReturnToOwnPool(fxRef.get());
                });
            }
            PlaySound("sound_boom_wind_little", 1, 1, 0, 2);
        }, false);
    }

    auto finish = [shot, logic, bubblesToExplode, running, isCheckFall] {
        Bubble* s = shot.get();
        BoardLogic* g = logic.get();
        if (!s || !g) return;
        // The endless shake is stopped and its offset removed before the shot is destroyed.
        for (Transform* t : {s->main, s->vfx})
            if (t) {
                platform::Tweens::Kill(t, true);
                t->SetLocalPosition({});
            }
        g->DestoryBubble(s, -1, 0, false, true, true, false, true, ColorType::Null, false,
                         GamePlayVFXType::GamePlayVFX_Remove_Null);
        for (auto& fx : *running)
            if (fx) ReturnToOwnPool(fx.get());
        running->clear();
        // One step id serves both the blockers and the general clearing, so the two calls count as
        // the same step.
        const int id = g->TakePostHash();
        // A copy is walked, so changes to the shared list during resolving cannot disturb the
        // loop.
        BubbleList list = *bubblesToExplode;
        for (const auto& b : list)
            if (b && b->bubbleType == BubbleType::BlockerBubble)
                g->ResolveContinuousTypeBubble(b.get(), id, 0, ColorType::Null, GamePlayVFXType::GamePlayVFX_Remove_Null);
        g->DestroyTiles_Customize(list, id, nullptr, true, isCheckFall, false, false, ColorType::Null, true, true,
                                  GamePlayVFXType::GamePlayVFX_Remove_Wind);
    };

    // Each loop lasts 0.5 s, so T = 2 gives 4 loops and the closing step runs at 0.2 + 4 * 0.5 =
    // 2.2 s, 0.2 s after the returned duration.
    const int yoyos = static_cast<int>(2 * T);
    if (body) {
        platform::DOScale(body, body->localScale() + Vector3::one() * 0.1f, 0.2f);
        if (vfx) platform::DOScale(vfx, vfx->localScale() + Vector3::one() * 0.1f, 0.2f);
        // The end scale is fixed here, not when the delayed tween starts, so it builds on the
        // scale read now.
        Vector3 bodyEnd = body->localScale() + Vector3::one() * 0.2f;
        if (vfx)
            platform::DOScale(vfx, vfx->localScale() + Vector3::one() * 0.35f, 0.5f)
                .SetDelay(0.2f)
                .SetLoops(yoyos, platform::LoopType::Yoyo);
        platform::DOScale(body, bodyEnd, 0.5f).SetDelay(0.2f).SetLoops(yoyos, platform::LoopType::Yoyo).OnComplete(finish);
    } else {
        // Without a body there is no tween to carry the callback, so a plain delay of the same
        // length does it.
        platform::Tweens::DelayedCall(0.2f + 0.5f * static_cast<float>(yoyos), finish, false);
    }
    return T;
}

}  // namespace Pellora
