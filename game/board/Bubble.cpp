/*
 * Keeps a bubble usable through many trips between pool and board, and plays its removal, light
 * and fall effects. Awake looks up the child nodes and components once; OnEnable then resets the
 * state for each use, and OnDisable drops the cell, links, trail, light and covers. The effect
 * methods borrow objects from FxPool and give lights and trails back from timed callbacks, which
 * can outlive this use of the bubble. For that reason they capture Refs, and the bubble forgets
 * its own handles early.
 */
#include "game/board/Bubble.h"

#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/BlockerBubble.h"
#include "game/board/BoardLogic.h"
#include "game/board/BoosterBubble.h"
#include "game/board/ColorBubble.h"
#include "game/board/FxPool.h"
#include "game/board/GamePlayVFX_2DLight.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/AudioController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/fx/Light2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

// Only the listed fields reach a clone. Some last briefly: OnEnable resets Life and CoverTypes,
// and Awake replaces baseScale when there is a main node.
const platform::FieldTable<Bubble>& Bubble::Fields() {
    static const platform::FieldTable<Bubble> table{"Bubble", {
        platform::Copied<&Bubble::CoverTypes>(),
        platform::Copied<&Bubble::ParamA>(),
        platform::Copied<&Bubble::ParamB>(),
        platform::Copied<&Bubble::CurState>(),
        platform::Copied<&Bubble::baseScale>(),
        platform::Copied<&Bubble::Life>(),
        platform::Copied<&Bubble::canBeDestroyed>(),
        platform::Copied<&Bubble::canBeSelected>(),
        platform::Copied<&Bubble::bubbleType>(),
        platform::Copied<&Bubble::ResolveScale>(),
        platform::Copied<&Bubble::IsStaticScale>(),
        platform::Copied<&Bubble::IsAir>(),
        platform::Copied<&Bubble::IsNull>(),
    }};
    return table;
}

// Index.x must follow row_, so the cell is changed through here and not by writing Index. After
// SetRow(4) and SetRow(-1), Row() and Index.x are -1 while OrgRow() is still 4.
void Bubble::SetRow(int row) {
    row_ = row;
    Index.x = row;
    if (row >= 0) orgRow_ = row;
}

// The column goes to Index.y, since x holds the row. As with the row, the last real column
// survives leaving the grid, and even a stay in the pool, until a new one is set.
void Bubble::SetColumn(int column) {
    column_ = column;
    Index.y = column;
    if (column >= 0) orgColumn_ = column;
}

ObjectPool* Bubble::Pool() const {
    return PoolOf(gameObject());
}

ColorType Bubble::FirstColorOrNull() const { return colorBubble ? colorBubble->FirstColor() : ColorType::Null; }

// ---------------------------------------------------------------- lifecycle

void Bubble::Awake() {
    Transform* t = transform();
    int n = t->childCount();
    if (n < 3)
        platform::Log::Warning("bubble '" + gameObject()->name + "' has " + std::to_string(n) +
                               " child nodes; main, cover and destory are expected");
    // Nodes are found by position, so the order of children in the template matters. A missing one
    // stays null, and later code tests for that.
    main = n > 0 ? t->GetChild(0) : nullptr;
    cover = n > 1 ? t->GetChild(1) : nullptr;
    destory = n > 2 ? t->GetChild(2) : nullptr;
    vfx = n > 3 ? t->GetChild(3) : nullptr;
    circleCollider = GetComponent<platform::CircleCollider2D>();
    mainRenderer = gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true);
    // Remembered so that OnDisable can undo any sprite change made during play.
    defaultSprite = mainRenderer ? mainRenderer->sprite() : nullptr;
    colorBubble = GetComponent<ColorBubble>();
    blockerBubble = GetComponent<BlockerBubble>();
    boosterBubble = GetComponent<BoosterBubble>();
    // Only main is measured; the other nodes are later reset to this same scale.
    if (main) baseScale = main->localScale();
}

// Life, covers and step ids set before activation are lost here, so a bubble must be set up after
// it becomes active. canBeDestroyed is not touched; OnDisable restores that one.
void Bubble::OnEnable() {
    shooting_ = false;
    CollidingWithAnotherBubble = false;
    SetColliderEnabled(true);
    IsBeingDestroyed = false;
    IsWaitToDrop = false;
    Life = 1;
    LastDir = {};
    for (Transform* node : {main, cover, destory, vfx})
        if (node) {
            node->SetLocalScale(baseScale);
            node->SetLocalPosition({});
        }
    if (mainRenderer) mainRenderer->SetEnabled(true);
    CoverTypes.clear();
    // Ids from an earlier use would make the bubble refuse a step that carries the same id.
    ExcludeHashs.clear();
}

void Bubble::OnDisable() {
    SetRow(-1);
    SetColumn(-1);
    canBeDestroyed = true;
    if (mainRenderer) mainRenderer->SetSprite(defaultSprite);
    LastDir = {};
    // Gives the trail and light back and also switches the collider on again.
    ForceStop();
    ParentBubble.Reset();
    ChildrenBubbles.clear();
    for (Transform* node : {main, destory, cover})
        if (node) node->SetLocalScale(baseScale);
    // Covers are pooled objects of their own; left under the node, they would reappear with the
    // next use of this bubble.
    ReturnPooledChildren(cover);
    CoverTypes.clear();
    ExcludeHashs.clear();
}

void Bubble::ReturnPooledChildren(Transform* node) {
    if (!node) return;
    // The children are collected first because returning one takes it out of the node. Walking the
    // live list would move child 1 to place 0 and skip it.
    std::vector<Ref<GameObject>> kids;
    for (int i = 0; i < node->childCount(); ++i)
        kids.emplace_back(node->GetChild(i)->gameObject());
    for (auto& kid : kids) {
        if (!kid) continue;
        ObjectPool* pool = PoolOf(kid.get());
        if (!pool) {
            platform::Log::Warning("'" + kid->name + "' under '" + node->gameObject()->name +
                                   "' has no pool to go back to; left in place");
            continue;
        }
        // Out of the tree first: a child deactivated inside a tree that is itself going
        // inactive would miss its own clean-up.
        pool->BackToPoolTransform(kid.get());
        pool->ReturnObject(kid.get());
    }
}

// ---------------------------------------------------------------- state

bool Bubble::IsAlive() const {
    // A bubble marked for removal or for falling counts as dead even with Life left, so effects
    // still under way, such as the wind's, stop treating it as a target.
    if (IsBeingDestroyed || IsWaitToDrop) return false;
    return Life > 0;
}

// With id 7 the first call records it and answers true, and the second answers false, so one step
// cannot hit the bubble twice.
bool Bubble::CheckHashAbleAdd(int hash) {
    if (hash < 0) return true;
    if (std::find(ExcludeHashs.begin(), ExcludeHashs.end(), hash) != ExcludeHashs.end()) return false;
    ExcludeHashs.push_back(hash);
    return true;
}

// Asks the same question without recording, so asking does not use up the step.
bool Bubble::CheckHashAble(int hash) const {
    return hash < 0 || std::find(ExcludeHashs.begin(), ExcludeHashs.end(), hash) == ExcludeHashs.end();
}

void Bubble::SetColliderEnabled(bool on) {
    if (circleCollider) circleCollider->SetEnabled(on);
}

void Bubble::CloseCollider() { SetColliderEnabled(false); }

// Hides the body sprite only; covers and collider stay as they are, and OnEnable shows the body
// again.
void Bubble::Hide() {
    if (mainRenderer) mainRenderer->SetEnabled(false);
}

// ---------------------------------------------------------------- effects

void Bubble::PlaySound(const std::string& name, float volume, float pitch, float fadeIn, int cap) {
    if (!PlayerDataManager::Instance()->IsSound()) return;
    AudioController* audio = AudioController::Instance();
    if (!audio) return;
    // With cap 2 and three instances playing, one is stopped and the new one takes its place; with
    // two playing, nothing is stopped. The default of -1 skips this.
    if (cap >= 0 && audio->soundPlayingCount(name) > cap) audio->SoundStop(name, 0, false);
    audio->SoundPlay(name, volume, pitch, fadeIn, false);
}

// Unlike PlaySound with a cap, this drops the new sound and leaves the running ones alone. With
// most = 2 a third instance still starts, a fourth does not.
void Bubble::PlaySoundIfFew(const std::string& name, float volume, float pitch, int most) {
    if (!PlayerDataManager::Instance()->IsSound()) return;
    AudioController* audio = AudioController::Instance();
    if (!audio || audio->soundPlayingCount(name) > most) return;
    audio->SoundPlay(name, volume, pitch, 0, false);
}

void Bubble::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    ShowLight(fxPool);
    ShowRemoveVFX(fxPool, vfxType);
}

// A booster effect has a fixed scale, while the plain burst follows the bubble's size in the
// world.
void Bubble::ShowRemoveVFX(FxPool* fxPool, GamePlayVFXType vfxType) {
    if (!fxPool) return;
    ObjectPool* pool = nullptr;
    float scale = 1;
    if (IsRemoveVFX(vfxType)) {
        pool = fxPool->GetGamePlayVFXParticlePool(vfxType);
        scale = 0.2f;
    } else if (!CanBeDestroyed()) {
        pool = fxPool->GetColorBubbleParticlePool(ColorType::Null);
        scale = transform()->lossyScale().x;
    }
    // An ordinary destroyable bubble without a booster effect ends here, as neither branch chose a
    // pool.
    if (!pool) return;
    if (GameObject* fx = pool->GetObject(scale))
        fx->transform()->SetPosition(main ? main->position() : transform()->position());
}

void Bubble::ShowLight(FxPool* fxPool) {
    BoardLogic* logic = GameLogic.get();
    // A light already carried blocks a second one, so the handle is never overwritten while in
    // use.
    if (!fxPool || !logic || !logic->IsDark || lightObject) return;
    ObjectPool* pool = fxPool->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_2DLight);
    if (!pool) return;
    GameObject* go = pool->GetObject(1);
    if (!go) return;
    // The light hangs on the bubble's grandparent, so it stays in place when the bubble moves or
    // is switched off.
    Transform* parent = transform()->parent();
    Transform* board = parent ? parent->parent() : nullptr;
    go->transform()->SetParent(board, true);
    go->transform()->SetPosition(transform()->position());
    auto* light = go->GetComponent<GamePlayVFX_2DLight>();
    lightObject = Ref<GameObject>(go);
    lightEffect = Ref<GamePlayVFX_2DLight>(light);
    if (light) {
        if (light->light) {
            light->light->lightOrder = logic->LightCount();
            // The radius starts at zero so that a reused light does not show at its former size.
            light->light->pointLightOuterRadius = 0;
        }
        light->SetTrigger("SmartFlash");
    }
    // Returning the light kills this tween, so an earlier hand-back (ForceStop) wins.
    platform::DOScale(go->transform(), go->transform()->localScale(), 1.0f)
        .OnComplete([self = Ref<Bubble>(this), target = Ref<GameObject>(go), pool = Ref<ObjectPool>(pool)] {
            if (pool && target) pool->ReturnObject(target.get());
            // The handles are cleared only if they still name this light; the bubble may have been
            // reused and been given another within the second.
            if (self && self->lightObject == target) {
                self->lightObject.Reset();
                self->lightEffect.Reset();
            }
        });
}

// Can be called when nothing is flying: missing trail and light are skipped. The collider always
// ends up on, so a caller that wants it off must close it afterwards.
void Bubble::ForceStop() {
    if (GameObject* trail = trailObject.get()) {
        if (ObjectPool* pool = PoolOf(trail)) pool->ReturnObject(trail);
    }
    trailObject.Reset();
    if (lightObject && lightEffect) {
        GameObject* light = lightObject.get();
        Transform* parent = transform()->parent();
        Transform* board = parent ? parent->parent() : nullptr;
        light->transform()->SetParent(board, true);
        lightEffect->SetTrigger("ShootEnd");
        // Scaling to the scale it already has changes nothing visible; the tween serves as a 3
        // second timer that leaves the closing animation time before the light is returned.
        platform::DOScale(light->transform(), light->transform()->localScale(), 3.0f)
            .OnComplete(
                [target = Ref<GameObject>(light), pool = Ref<ObjectPool>(PoolOf(light)), logic = GameLogic] {
                    if (target && pool && logic) pool->ReturnObject(target.get());
                });
    }
    // Cleared now, not when the light goes back: this bubble may be reused before that.
    lightObject.Reset();
    lightEffect.Reset();
    // Covers tweens on the bubble's own transform; those on main or vfx must be ended by whoever
    // started them.
    platform::Tweens::Kill(transform(), false);
    shooting_ = false;
    SetColliderEnabled(true);
}

void Bubble::ShowFallEndFx(FxPool* fxPool, Vector3 localPosition) {
    if (!fxPool) return;
    // localPosition is relative to the bubble's parent, so the effects are attached there before
    // it is applied.
    Transform* parent = transform()->parent();
    if (ObjectPool* pool = fxPool->GetColorBubbleParticlePool(FirstColorOrNull()))
        if (GameObject* fx = pool->GetObject(transform()->lossyScale().x)) {
            fx->transform()->SetParent(parent, true);
            fx->transform()->SetLocalPosition(localPosition);
        }
    PlaySound("sound_bubblefall", platform::Random::Range(0.75f, 0.85f), platform::Random::Range(1.02f, 1.05f));

    BoardLogic* logic = GameLogic.get();
    Transform* target = logic ? logic->FallCollectTarget() : nullptr;
    // The burst and sound are done by now; only the trail to the bag depends on these conditions.
    if (!logic || !target || !logic->IsFallTrailToBag()) return;
    ObjectPool* trailPool = fxPool->GetTrailVFXParticlePool(TrailVFXType::Trail_FallVFX);
    GameObject* trail = trailPool ? trailPool->GetObject(0.3f) : nullptr;
    if (!trail) return;
    Transform* tt = trail->transform();
    platform::Tweens::Kill(tt, false);
    auto* renderer = trail->GetComponentInChildren<platform::TrailRenderer>(true);
    // Emission stays off while the trail is moved into place, and the old points are cleared
    // before it resumes. Otherwise a streak would be drawn from its former position.
    if (renderer) renderer->emitting = false;
    tt->SetParent(parent, true);
    tt->SetLocalPosition(localPosition);
    // Placed under the bubble's parent first, then moved under the target, so that the flight
    // below can use the target's local coordinates.
    tt->SetParent(target, true);
    if (renderer) {
        renderer->Clear();
        renderer->emitting = true;
    }
    tt->SetLocalScale({0, 0, 0});
    platform::DOScale(tt, 40.0f, 0.02f).SetEase(platform::Ease::OutBack);
    Vector3 bag = logic->BoosterBagPosition();
    // Farther bubbles fly longer: at a distance of 10 this gives 0.3 s plus 0.12 to 0.18 s.
    float d = (bag - tt->position()).magnitude() * 0.03f + platform::Random::Range(0.12f, 0.18f);
    platform::DOScale(tt, 20.0f, d).SetDelay(0.02f).SetEase(platform::Ease::InBack);
    platform::DOLocalMove(tt, {0, 15, 0}, d).SetDelay(0.02f).SetEase(platform::Ease::InQuart);
    // Waits for the 0.02 s delay, the flight and a 0.025 s margin; with d = 0.45 the trail returns
    // after 0.495 s.
    KestUtils::Instance()->DoBeforeTime_Once(d + 0.02f + 0.025f,
                                             [trail = Ref<GameObject>(trail), pool = Ref<ObjectPool>(trailPool)] {
                                                 if (!trail) return;
                                                 // Leftover tweens are ended first, or they would go
                                                 // on moving an object that is already back in the
                                                 // pool.
                                                 platform::Tweens::Kill(trail->transform(), false);
                                                 if (pool) pool->ReturnObject(trail.get());
                                             });
}

}  // namespace Pellora
