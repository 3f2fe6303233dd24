// GameLogic: things won on the board fly to the HUD and are counted only when they arrive:
// coins and map pieces into the collection bag, crystals to the goal counter.
//
// The flights move under the camera's HUD node (gameUI), so a scroll of the camera during a
// flight does not throw them off; the HUD targets are screen points turned into world points.
#include <algorithm>
#include <cmath>

#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/BlockerCatalogue.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/Collection_Crystal.h"
#include "game/board/FxPool.h"
#include "game/engine/GameLogic.h"
#include "game/engine/HudPort.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Random;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {
// Where a HUD rect (a screen point) lies in the world, at depth z.
Vector3 HudPointInWorld(Transform* target, float z) {
    Vector3 world = KestUtils::ScreenToWorld(target->position());
    world.z = z;
    return world;
}

// The flight's parent: the camera's HUD node when there is one, else the object stays where it is.
Transform* FlightParent(const GameLogic& logic, Transform* fallback) {
    return logic.gameUI ? logic.gameUI.get() : fallback;
}

// A local scale that gives `world` in world units under `parent`.
float LocalScaleFor(const Transform* parent, float world) {
    float s = parent ? std::abs(parent->lossyScale().x) : 1.0f;
    return s > 1e-6f ? world / s : world;
}

bool StillFlying(const Ref<GameObject>& go) { return go && go->activeSelf(); }

// A pooled flight starts from a new place: its streak must not join the last flight's end.
void PlaceFlight(GameObject* go, Vector3 position) {
    platform::Tweens::Kill(go->transform(), false);
    go->transform()->SetPosition(position);
    for (auto* trail : go->GetComponentsInChildren<platform::TrailRenderer>(true)) trail->Clear();
}

// Shrinks an arrived object away and hands it back to its pool.
void ShrinkAndReturn(const Ref<GameObject>& go, const Ref<ObjectPool>& pool) {
    Transform* t = go->transform();
    platform::Tweens::Kill(t, false);
    platform::DOScale(t, 0.0f, 0.15f).SetDelay(0.05f).OnComplete([go, pool] {
        if (go && pool) pool->ReturnObject(go.get());
    });
}
}  // namespace

void GameLogic::ShowCollectAni(int pieceType, Vector3 position) {
    const bool mapPiece = pieceType == 1;
    BlockerCatalogue::PlaySound("sound_piece_fly", 3, 0, 0.075f, 0.95f, 1);
    auto arrive = [mapPiece] {
        if (mapPiece) {
            Hud().GetGameMapPiece(1, 0);
            BlockerCatalogue::PlaySound("sound_piece_get", 2, 0, 0, 0.9f, 0.95f);
        } else {
            Hud().GetGameCoin(1);
            BlockerCatalogue::PlaySound("sound_gold", 2, 0, 0, 0.9f, 0.95f);
        }
    };

    Transform* bag = Hud().BagTarget();
    Pellora::FxPool* fx = fxPool.get();
    ObjectPool* pool = !fx ? nullptr
                       : mapPiece ? fx->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_CollectionMapPiece)
                                  : fx->GetBlockerBubbleParticlePool(BlockerType::Blocker_Coin);
    GameObject* go = bag && pool ? pool->GetObject(0.37f) : nullptr;
    if (!go) {
        // Without a HUD (or its flight object) the pickup is not lost: it arrives at once.
        if (bag && !pool) platform::Log::Warning("ShowCollectAni: no flight object for piece type " + std::to_string(pieceType));
        arrive();
        return;
    }

    Vector3 goal = HudPointInWorld(bag, position.z);
    const float dist = (goal - position).magnitude();
    const float duration = dist * 0.007f * CollectUnitsPerWorldUnit + Random::Range(0.0f, 0.3f);
    SetWaitResolveTime(duration + 0.15f + 0.05f);

    Transform* t = go->transform();
    PlaceFlight(go, position);
    Transform* parent = FlightParent(*this, t->parent());
    t->SetParent(parent, true);
    platform::DOScale(t, LocalScaleFor(parent, 120 * CollectScaleUnit), 0.3f);
    Hud().ShowBagInGame(0.2f, 0.55f, duration + 0.65f);
    platform::DOScale(t, LocalScaleFor(parent, 75 * CollectScaleUnit), duration).SetDelay(0.15f).SetEase(platform::Ease::InBack);

    // The arc always bulges to the right; from the left half of the field it swings wider.
    if (t->childCount() > 0) {
        Transform* arc = t->GetChild(0);
        platform::Tweens::Kill(arc, false);
        arc->SetLocalPosition(Vector3::zero());
        const float x = position.x;
        const float s = x > 0 ? Random::Range(0.0f, 1.2f) : Random::Range(std::abs(x), 1.5f * std::abs(x));
        const float u = Random::Range(2.0f, 2.7f);
        platform::DOLocalMove(arc, {s, u, 0}, duration * 0.5f)
            .SetDelay(0.15f)
            .SetEase(platform::Ease::OutSine)
            .SetLoops(2, platform::LoopType::Yoyo);
    }

    Vector3 local = parent ? parent->InverseTransformPoint(goal) : goal;
    Ref<GameObject> flying(go);
    Ref<ObjectPool> owner(pool);
    platform::DOLocalMove(t, local, duration + 0.075f)
        .SetDelay(0.075f)
        .SetEase(platform::Ease::InQuad)
        .OnComplete([flying, owner, arrive] {
            if (!StillFlying(flying)) return;
            arrive();
            ShrinkAndReturn(flying, owner);
        });
}

void GameLogic::ShowCrystalCollectAni(ColorType colour, Vector3 position) {
    // Collected now (the goal is judged by this); only the counter waits for the flight.
    TotalCollectCrystalCount += 1;
    BlockerCatalogue::PlaySound("sound_coverclear_crystal", -1, 0, 0, 1, 1);
    auto arrive = [self = Ref<GameLogic>(this)] {
        if (!self) return;
        self->CurShowCollectCrystalCount += 1;
        // More crystals may fly than the goal asks; the display stops at the goal.
        Hud().GoalProgress(std::clamp(self->CurShowCollectCrystalCount, 0, std::max(self->GoalParam, 0)), self->GoalParam);
        BlockerCatalogue::PlaySound("sound_get_crystal", 3, 0, 0, 0.95f, 1);
    };

    Transform* counter = Hud().GoalTarget();
    Pellora::FxPool* fx = fxPool.get();
    ObjectPool* pool = fx ? fx->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_CollectionCrystal) : nullptr;
    GameObject* go = counter && pool ? pool->GetObject(0.4f) : nullptr;
    if (!go) {
        if (counter && !pool) platform::Log::Warning("ShowCrystalCollectAni: no crystal flight object");
        arrive();
        return;
    }

    Transform* t = go->transform();
    PlaceFlight(go, position);
    Transform* parent = FlightParent(*this, t->parent());
    t->SetParent(parent, true);
    platform::DOScale(t, LocalScaleFor(parent, 150 * CollectScaleUnit), 0.3f);
    if (auto* crystal = go->GetComponent<Collection_Crystal>())
        crystal->Show(static_cast<int>(colour), BubbleSettingColor::GetColor(colour));

    Vector3 goal = HudPointInWorld(counter, position.z);
    const float duration = (goal - position).magnitude() * 0.01f * CollectUnitsPerWorldUnit;
    platform::DOScale(t, LocalScaleFor(parent, 75 * CollectScaleUnit), duration).SetDelay(0.35f).SetEase(platform::Ease::InBack);

    // The crystal's arc bulges to the left.
    if (t->childCount() > 0) {
        Transform* arc = t->GetChild(0);
        platform::Tweens::Kill(arc, false);
        arc->SetLocalPosition(Vector3::zero());
        const float s = position.x > 0 ? Random::Range(0.7f, 1.0f) : Random::Range(0.4f, 0.7f);
        const float u = Random::Range(0.5f, 1.0f);
        platform::DOLocalMove(arc, {-s, u, 0}, duration * 0.5f)
            .SetDelay(0.35f)
            .SetEase(platform::Ease::OutSine)
            .SetLoops(2, platform::LoopType::Yoyo);
    }

    Vector3 local = parent ? parent->InverseTransformPoint(goal) : goal;
    Ref<GameObject> flying(go);
    Ref<ObjectPool> owner(pool);
    platform::DOLocalMove(t, local, duration)
        .SetDelay(0.35f)
        .SetEase(platform::Ease::InQuart)
        .OnComplete([flying, owner, arrive] {
            if (!StillFlying(flying)) return;
            arrive();
            ShrinkAndReturn(flying, owner);
        });
}

}  // namespace Pellora
