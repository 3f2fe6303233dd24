/*
 * Flies a launched bubble along the path the aim worked out and settles what happens at its end.
 * Shoot copies the aim record into a component on the bubble, because the tween callbacks run long
 * after the caller's record may have changed. A fire shot resolves at launch and moves straight to
 * the first path point, then goes back to its pool. Other shots follow the whole path, play a
 * rebound at each bounce, and end either in HandleMatches or, without a landing cell, in the pool.
 * The callbacks hold a Ref to the bubble and test it before use.
 */
#include "game/engine/ShotFlight.h"

#include <cmath>
#include <vector>

#include "game/board/BoosterBubble.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/FxPool.h"
#include "game/board/GamePlayVFX_2DLight.h"
#include "game/engine/GameLogic.h"
#include "game/engine/HudPort.h"
#include "game/base/ObjectPool.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/fx/Light2D.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {

// The record a flying (or landed booster) bubble carries.
class ShotRecord : public platform::Component {
public:
    // A full copy of the aim's record. Nothing here clears it after the flight; the next Shoot of
    // the same bubble overwrites it.
    ShooterData data;
};

// Adds the component only once, so a bubble that comes back from the pool reuses the one it has.
ShotRecord* RecordOf(Bubble* bubble) {
    auto* record = bubble->GetComponent<ShotRecord>();
    return record ? record : bubble->gameObject()->AddComponent<ShotRecord>();
}

// A bubble that belongs to no pool is switched off instead, so it leaves the screen either way.
void ReturnToPool(Bubble* bubble) {
    if (ObjectPool* pool = bubble->Pool())
        pool->ReturnObject(bubble->gameObject());
    else
        bubble->gameObject()->SetActive(false);
}

// Effects are optional: a missing pool gives null, and callers test for it and carry on without
// the effect.
GameObject* TakeEffect(ObjectPool* pool, float scale) { return pool ? pool->GetObject(scale) : nullptr; }

// A rebound at path point i (a wall or the ceiling): effect, haptic pulse, new direction, sound.
void Rebound(const Ref<Bubble>& bubble, const ShooterData& data, int i, bool landing) {
    GameLogic* logic = GameLogic::Instance();
    // The direction is taken from point i - 1 to point i, so index 0 has no incoming segment and
    // is turned away.
    if (!bubble || !logic || i < 1 || i >= static_cast<int>(data.PathPoint.size())) return;
    logic->TotalReboundCount += 1;
    GameObject* fx =
        TakeEffect(logic->FxPool() ? logic->FxPool()->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_ReboundVFX)
                                   : nullptr,
                   0.5f);
    Hud().Hapic(HapticType::Rigid, 0.5f, 0, 1, 1);
    Vector3 p = data.PathPoint[i];
    Vector3 q = data.PathPoint[i - 1];
    Vector3 dir;
    if (i == data.TopTouchedIndex) {
        if (fx) fx->transform()->SetPosition(p);
        dir = (p - q) * -1.0f;
    } else {
        if (fx) fx->transform()->SetPosition(p + Vector3(p.x > 0 ? 0.1f : -0.1f, 0.1f, 0));
        dir = p - q;
        // A side wall flips x only: coming from (0, 0) to (3, 4) the bubble leaves along (-3, 4),
        // stored as the unit vector (-0.6, 0.8).
        dir.x = -dir.x;
    }
    float m = dir.magnitude();
    // Two points that coincide give a zero direction rather than a division by zero.
    bubble->LastDir = m <= 0.00001f ? Vector3{} : dir * (1.0f / m);
    // Each further bounce is quieter: 0.7 then 0.5 for a shot that will land, 0.6 then 0.35 for
    // one that will not.
    float volume = landing ? 0.9f - 0.2f * static_cast<float>(i) : 0.85f - 0.25f * static_cast<float>(i);
    Bubble::PlaySound("sound_rebound", volume, platform::Random::Range(0.99f, 1.02f));
}

}  // namespace

// Unlike RecordOf this never adds a record, so a bubble that was never shot gives null. The
// pointer leads into the bubble's component, whose content changes with the next Shoot.
const ShooterData* ShotFlight::ShootData(const Bubble* bubble) {
    if (!bubble) return nullptr;
    auto* record = bubble->GetComponent<ShotRecord>();
    return record ? &record->data : nullptr;
}

// Returns the flight time in seconds, or 0 when there is no bubble or no game logic and nothing
// was started.
float ShotFlight::Shoot(Bubble* bubble, const ShooterData& shooterData, bool isSpecial, bool isBooster) {
    GameLogic* logic = GameLogic::Instance();
    if (!bubble || !logic) return 0;
    bubble->SetShooting(true);
    RecordOf(bubble)->data = shooterData;
    // The aim reads the field through colliders, so the flying bubble must not offer one.
    bubble->CloseCollider();
    bubble->LastDir = {shooterData.ShootDir.x, shooterData.ShootDir.y, 0};
    Pellora::FxPool* fxPool = logic->FxPool();
    Ref<Bubble> self(bubble);

    if (logic->IsDark && fxPool && bubble->destory) {
        if (GameObject* light = TakeEffect(fxPool->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_2DLight), 1)) {
            light->transform()->SetParent(bubble->destory, false);
            light->transform()->SetLocalPosition({});
            bubble->lightObject = Ref<GameObject>(light);
            if (auto* effect = light->GetComponent<GamePlayVFX_2DLight>()) {
                bubble->lightEffect = Ref<GamePlayVFX_2DLight>(effect);
                if (effect->light) effect->light->lightOrder = logic->LightCount();
                effect->SetTrigger("ShootBegin");
            }
        }
    }

    if (isBooster) {
        // The laser takes effect at launch: neither this call nor SPRunPostShootingLogic below
        // waits for the 0.65 second move.
        if (BoosterBubble* booster = bubble->boosterBubble) booster->Resolve(shooterData.PreResolvePos);
        Bubble::PlaySound("sound_boom_vertical", 1, 1);
        Vector3 to = shooterData.PathPoint.size() > 1 ? shooterData.PathPoint[1] : bubble->transform()->position();
        GameObject* fx = TakeEffect(fxPool ? fxPool->GetBoosterBubbleParticlePool(static_cast<int>(PropType::Booster_Fire))
                                           : nullptr,
                                    0.5f);
        if (fx) {
            Transform* ft = fx->transform();
            // A reused effect could still be driven by an earlier tween, which would fight the
            // move started below.
            platform::Tweens::Kill(ft, false);
            ft->SetPosition(bubble->transform()->position());
            if (shooterData.PathPoint.size() > 1) {
                Vector3 d = shooterData.PathPoint[1] - shooterData.PathPoint[0];
                // Turns the effect's local down axis along the path: a shot straight up has an
                // angle of 90 and gives 180.
                ft->SetRotation(std::atan2(d.y, d.x) * 57.2957795f + 90);
            }
            platform::DOMove(ft, to, 0.65f).SetEase(platform::Ease::Linear).OnComplete([self, fxRef = Ref<GameObject>(fx)] {
                // The effect goes back before the bubble is tested, so it is returned even when
                // the bubble is gone.
                if (ObjectPool* pool = PoolOf(fxRef.get())) pool->ReturnObject(fxRef.get());
                if (!self) return;
                self->ForceStop();
                ReturnToPool(self.get());
            });
        }
        platform::DOMove(bubble->transform(), to, 0.65f).SetEase(platform::Ease::Linear).OnComplete([self, hasFx = fx != nullptr] {
            // Both moves last 0.65 seconds and both could clean up. With an effect its callback
            // does it, so this one steps aside and the bubble is not returned twice.
            if (!self || hasFx) return;
            self->ForceStop();
            ReturnToPool(self.get());
        });
        logic->SPRunPostShootingLogic(bubble);
        Vector3 dir = bubble->LastDir + Vector3(1, 0, 0) * platform::Random::Range(-0.1f, 0.1f);
        Hud().Shake(1, 0.9f, 200, 0, ShakeType::ShakeShoot, bubble->transform()->position(), dir);
        return 0.65f;
    }

    const float speed = logic->gameConfig.DefaultBubbleSpeed > 0 ? logic->gameConfig.DefaultBubbleSpeed : 40.0f;
    // A path of 20 units at speed 40 takes 0.5 seconds; one of 2 units would take 0.05 and is held
    // at 0.1.
    const float t = std::max(shooterData.PathLength / speed, 0.1f);
    if (fxPool)
        if (GameObject* trail = TakeEffect(fxPool->GetTrailVFXParticlePool(TrailVFXType::Trail_LineVFX), 0.5f)) {
            trail->transform()->SetParent(bubble->transform(), false);
            trail->transform()->SetLocalPosition({});
            bubble->trailObject = Ref<GameObject>(trail);
            // A soft glow in a light tint of the shot's colour (white for a booster).
            if (auto* ribbon = trail->GetComponent<platform::TrailRenderer>()) {
                const ColorType colour = bubble->FirstColorOrNull();
                platform::Color c = colour == ColorType::Null ? platform::Color::white()
                                                              : BubbleSettingColor::GetColor(colour);
                // Moves 55% of the way from white to the colour, so pure red becomes (1, 0.45,
                // 0.45).
                c = platform::Color::Lerp(platform::Color::white(), platform::Color(c.r, c.g, c.b, 1), 0.55f);
                ribbon->startColor = platform::Color(c.r, c.g, c.b, 0.8f);
                ribbon->endColor = platform::Color(c.r, c.g, c.b, 0);
            }
        }

    std::vector<Vector3> path;
    // Point 0 is the launcher, where the flight begins, so only the later points are waypoints.
    for (size_t i = 1; i < shooterData.PathPoint.size(); ++i) path.push_back(shooterData.PathPoint[i]);
    // With no waypoint the tween still runs on the spot, so that OnComplete ends the shot as
    // usual.
    if (path.empty()) path.push_back(bubble->transform()->position());
    const KeyframeCurve curve = logic->gameConfig.DefaultBubbleCurve;
    const bool landing = shooterData.HitTouched;
    const int last = static_cast<int>(shooterData.PathPoint.size()) - 1;
    platform::DOPath(bubble->transform(), path, t, platform::PathType::Linear, platform::PathMode::Full3D, 10)
        .SetEase([curve](float time, float duration, float, float) {
            return curve.Evaluate(duration > 0 ? time / duration : 1);
        })
        .OnWaypointChange([self, landing, last](int i) {
            // The last point is where the shot ends, not a bounce.
            if (!self || i >= last) return;
            // The index is used directly on PathPoint, counting the launcher as 0. With launcher,
            // one bounce and end point, last is 2 and only i = 1 plays a rebound.
            if (const ShooterData* data = ShootData(self.get())) Rebound(self, *data, i, landing);
        })
        .OnComplete([self, isSpecial, landing] {
            // Fetched anew, since the game logic may have gone while the bubble was in flight.
            GameLogic* owner = GameLogic::Instance();
            if (!self) return;
            Bubble* b = self.get();
            b->ForceStop();
            const ShooterData* data = ShootData(b);
            if (!owner || !data) {
                ReturnToPool(b);
                return;
            }
            if (landing) {
                // The booster resolves before HandleMatches takes over the bubble. On this branch
                // the bubble is not returned to the pool here.
                if (isSpecial && b->boosterBubble) b->boosterBubble->Resolve(data->PreResolvePos);
                owner->HandleMatches(b, data->Row, data->Column, isSpecial);
            } else {
                // No landing means no match handling, so input is unlocked here and the last shot
                // is forgotten.
                owner->ForceUnlockInput(!isSpecial);
                ReturnToPool(b);
                owner->lastShotBubble.Reset();
            }
        });
    // The delays of the air bubbles count from launch, so this starts together with the flight and
    // not at its end.
    if (!shooterData.PreResolveAirs.empty()) logic->ResolveShoot_Air(shooterData, isSpecial);
    return t;
}

}  // namespace Pellora
