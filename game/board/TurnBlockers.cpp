/*
 * Implements blockers that hold a small state and mirror it in tweens, particles and sprites.
 * Awake caches child nodes after the base class has run, CustomInit sets the state and look from a
 * parameter, and CustomUpdate moves them on. The ShowExplosionFx overrides run the shared base
 * effect first and then add their own effect and, for most kinds, a sound. CurState and ParamA
 * change at once while the tweens catch up, whereas the LastDir of an animated arrow changes only
 * when its turn ends.
 */
#include "game/board/TurnBlockers.h"

#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/BlockerCatalogue.h"
#include "game/board/BoardLogic.h"
#include "game/board/FxPool.h"
#include "game/board/LevelUtils.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/AudioController.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Random;
using platform::Transform;
using platform::Vector3;

namespace {
Transform* Node(const Bubble* b, const char* path) { return b->transform()->Find(path); }

template <class T>
T* NodeComponent(const Bubble* b, const char* path) {
    Transform* t = Node(b, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

GameObject* NodeObject(const Bubble* b, const char* path) {
    Transform* t = Node(b, path);
    return t ? t->gameObject() : nullptr;
}

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Stops the sound only when more than cap copies are playing: with a cap of 2, two copies are left
// to ring and a third brings the stop.
void StopSound(const char* name, int cap) {
    AudioController* audio = AudioController::Instance();
    if (audio && audio->soundPlayingCount(name) > cap) audio->SoundStop(name, 0, false);
}
}  // namespace

// ---------------------------------------------------------------- arrow

void BlockerBubble_Arrow::Awake() {
    BlockerBubble::Awake();
    staticArrow_ = NodeObject(this, "main/static");
    turningVfx_ = NodeObject(this, "vfx/turning");
    fixedVfx_ = NodeObject(this, "vfx/fixed");
}

void BlockerBubble_Arrow::CustomInit(int param) {
    CurState = param;
    // A turn still running from earlier would overwrite the rotation set below.
    if (main) platform::Tweens::Kill(main, false);
    SetActive(staticArrow_, CurState > 4);
    SetActive(fixedVfx_, CurState > 4);
    SetActive(turningVfx_, CurState < 5);
    switch (CurState) {
        // State 0 has no direction of its own: CustomUpdate steps ParamA on from whatever it held
        // and sets the rotation and LastDir without animation, so nothing below is needed.
        // CurState stays 0, which counts as turning.
        case 0: CustomUpdate(true); return;
        case 1: case 5: ParamA = 0; break;
        // Turning and fixed states share the four directions: 2 and 6 both give ParamA 1, which is
        // 30 degrees with the default angles, but only 6 stays there.
        case 2: case 6: ParamA = 1; break;
        case 3: case 7: ParamA = 2; break;
        case 4: case 8: ParamA = 3; break;
        default: break;
    }
    if (main) main->SetLocalRotation(Angle());
    LastDir = KestUtils::GetVectorByDegree(Angle());
}

void BlockerBubble_Arrow::CustomUpdate(bool flag) {
    if (IsFixed()) return;
    // Adding 1 to 3 and wrapping can never give the old index: from 3, a draw of 2 gives 5 % 4 =
    // 1. The mask brings a ParamA outside 0..3 into range first.
    ParamA = ((ParamA & 3) + Random::Range(1, 4)) % 4;
    const float angle = Angle();
    if (flag || !main) {
        if (main) main->SetLocalRotation(angle);
        LastDir = KestUtils::GetVectorByDegree(angle);
        return;
    }
    platform::Tweens::Kill(main, false);
    // ParamA already names the new direction, but LastDir keeps the old one until the turn is
    // complete. Code that needs the direction during these 0.3 s should use Angle(). The Ref
    // covers an arrow destroyed before then.
    platform::DOLocalRotate(main, Vector3{0, 0, angle}, 0.3f).OnComplete([self = platform::Ref<BlockerBubble_Arrow>(this), angle] {
        if (self) self->LastDir = KestUtils::GetVectorByDegree(angle);
    });
}

void BlockerBubble_Arrow::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    ShowBaseExplosionFx(fxPool, vfxType);
    if (GameObject* fx = BlockerCatalogue::TakeEffect(fxPool, BlockerType::Blocker_Arrow, 0.4f, transform()->position()))
        fx->transform()->SetLocalRotation(Angle());
    BlockerCatalogue::PlaySound("sound_blocker_arrow", 2, 0, 0, 0.35f, 0.35f, 0, 1, 1.2f);
}

// ---------------------------------------------------------------- cannon

void BlockerBubble_Cannon::Awake() {
    BlockerBubble::Awake();
    barrel_ = Node(this, "main/barrel");
}

// The parameter has no effect on a cannon. The recoil tweens drive both scale and position, so
// they are killed before both are put back to their rest values.
void BlockerBubble_Cannon::CustomInit(int /*param*/) {
    if (!barrel_) return;
    platform::Tweens::Kill(barrel_, false);
    barrel_->SetLocalScale(Vector3::one() * barrelScale);
    barrel_->SetLocalPosition({-0.034f, 0.54f, 0});
}

void BlockerBubble_Cannon::CustomUpdate(bool /*flag*/) {
    // Two Yoyo loops go out and back, so the barrel ends where it began. From the default scale of
    // 1.09 it is squashed to 1.21 by 0.98 and returns.
    if (barrel_) {
        platform::DOScale(barrel_, barrel_->localScale() + Vector3{0.12f, -0.11f, 0}, 0.2f)
            .SetLoops(2, platform::LoopType::Yoyo)
            .SetEase(platform::Ease::OutExpo);
        platform::DOLocalMove(barrel_, barrel_->localPosition() + Vector3{0, 0.1f, 0}, 0.25f)
            .SetLoops(2, platform::LoopType::Yoyo)
            .SetEase(platform::Ease::OutExpo);
    }
    if (!PlayerDataManager::Instance()->IsSound()) return;
    // The callback captures nothing, so it does not need the cannon to live on. Counting inside it
    // keeps cannons that fire together from stacking the sound, and the sound setting is read
    // again because it may have changed since.
    KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.01f, 0.03f), [] {
        AudioController* audio = AudioController::Instance();
        if (audio && PlayerDataManager::Instance()->IsSound() && audio->soundPlayingCount("sound_blocker_cannonShooter") == 0)
            audio->SoundPlay("sound_blocker_cannonShooter", 0.7f, 1, 0, false);
    });
}

void BlockerBubble_Cannon::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    ShowBaseExplosionFx(fxPool, vfxType);
    BlockerCatalogue::TakeEffect(fxPool, BlockerType::Blocker_Cannon, 0.6f, transform()->position());
}

// ---------------------------------------------------------------- censer

void BlockerBubble_Censer::Awake() {
    BlockerBubble::Awake();
    smoke_ = NodeComponent<platform::ParticleSystem>(this, "vfx/smoke");
}

// State 0 starts the smoke and 1 stops new particles while living ones run out; another value is
// stored without touching the particles.
void BlockerBubble_Censer::SetSmoke(int state, bool fast) {
    if (state != CurState) CurState = state;
    if (!smoke_) return;
    if (state == 1) {
        smoke_->Stop(true, platform::ParticleSystemStopBehavior::StopEmitting);
        // Speed 9 makes the remaining smoke run out quickly. The child systems have their own
        // speed, so each one is set.
        if (fast)
            for (auto* ps : smoke_->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
                ps->main().simulationSpeed = 9;
    } else if (state == 0) {
        smoke_->Play(true);
    }
}

void BlockerBubble_Censer::CustomInit(int param) {
    // An earlier fast stop leaves the systems at speed 9, so the normal speed must be back before
    // the smoke is started.
    if (smoke_)
        for (auto* ps : smoke_->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
            ps->main().simulationSpeed = 1.5f;
    IsStaticScale = true;
    CurState = param;
    SetSmoke(param, false);
}

void BlockerBubble_Censer::CustomUpdate(bool flag) {
    // With flag false the result is 1 whatever the toggle gives, because SetSmoke stores its
    // argument: from 1 the toggle yields 0 and SetSmoke puts 1 back.
    CurState = (CurState + 1) % 2;
    if (flag)
        SetSmoke(CurState, false);
    else
        SetSmoke(1, true);
}

void BlockerBubble_Censer::ShowExplosionFxPre(FxPool* fxPool) {
    BlockerBubble::ShowExplosionFxPre(fxPool);
    SetSmoke(1, true);
}

void BlockerBubble_Censer::ShowFallBeginFx(FxPool* fxPool, Vector3 position) {
    BlockerBubble::ShowFallBeginFx(fxPool, position);
    SetSmoke(1, true);
}

void BlockerBubble_Censer::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    ShowBaseExplosionFx(fxPool, vfxType);
    BlockerCatalogue::TakeEffect(fxPool, BlockerType::Blocker_Censer, 0.47f, transform()->position());
    BlockerCatalogue::PlaySound("sound_blocker_censer", 2, 0.01f, 0.05f, 1, 1);
}

void BlockerBubble_Censer::ShowFallEndFx(FxPool* fxPool, Vector3 localPosition) {
    if (GameObject* fx = BlockerCatalogue::TakeEffect(fxPool, BlockerType::Blocker_Censer, 0.47f, {})) {
        // Under the censer's parent, localPosition is read in the same space as the censer's own
        // position, and the effect does not hang on the censer itself.
        fx->transform()->SetParent(transform()->parent(), true);
        fx->transform()->SetLocalPosition(localPosition);
    }
    BlockerCatalogue::PlaySound("sound_blocker_censer", 2, 0.01f, 0.05f, 1, 1);
}

// ---------------------------------------------------------------- disc

void BlockerBubble_Disc::Awake() {
    BlockerBubble::Awake();
    gear_ = Node(this, "main/gear");
}

// The gear goes back to angle 0 with no tween running, so later turns add up from a known angle.
void BlockerBubble_Disc::CustomInit(int param) {
    if (gear_) platform::Tweens::Kill(gear_, false);
    CurState = param;
    ParamA = 60;
    if (gear_) gear_->SetLocalRotation(0);
    IsStaticScale = true;
}

void BlockerBubble_Disc::CustomUpdate(bool /*flag*/) {
    if (!gear_) return;
    // Clockwise is a negative turn about the forward axis.
    float turn = CurState != 0 ? static_cast<float>(ParamA) : -static_cast<float>(ParamA);
    // The target is the current angle plus the turn, and FastBeyond360 takes it unwrapped: a gear
    // at 300 turning by +60 heads for 360, not 0.
    platform::DOLocalRotate(gear_, Vector3{0, 0, gear_->localEulerAngles().z + turn}, 0.4f,
                            platform::RotateMode::FastBeyond360);
}

void BlockerBubble_Disc::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    ShowBaseExplosionFx(fxPool, vfxType);
    BlockerCatalogue::TakeEffect(fxPool, BlockerType::Blocker_Disc, 0.4f, transform()->position());
    BlockerCatalogue::PlaySound("sound_disc", 2, 0, 0, 1, 1);
}

// ---------------------------------------------------------------- football

void BlockerBubble_Football::Awake() {
    BlockerBubble::Awake();
    sparkle_ = NodeComponent<platform::ParticleSystem>(this, "vfx/sparkle");
    fireball_ = NodeComponent<platform::SpriteRenderer>(this, "main/fireball");
    aimArrow_ = NodeComponent<platform::SpriteRenderer>(this, "vfx/aim/arrow");
}

// Burning is not stored anywhere but read from the fireball's colour. CustomInit makes that white
// or all zeros, so the sum is 4 or 0; tinting the sprite elsewhere would change the answer.
bool BlockerBubble_Football::IsBurning() const {
    if (!fireball_) return false;
    platform::Color c = fireball_->color();
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= 1e-10f;
}

// An unchanged state returns early, so repeated calls do not restart the particles or the fade.
// With clear set, going idle also removes the sparkles already in the air.
void BlockerBubble_Football::SetKickState(int state, bool clear) {
    if (state == CurState) return;
    CurState = state;
    if (state == 1) {
        // The state is already stored at this point: a ball with more than one life left counts as
        // aiming but does not show it.
        if (Life > 1) return;
        if (sparkle_) sparkle_->Play(true);
        if (aimArrow_) {
            platform::Tweens::Kill(aimArrow_, false);
            platform::DOFade(aimArrow_, 1, 0.2f);
        }
    } else if (state == 0) {
        if (sparkle_)
            sparkle_->Stop(true, clear ? platform::ParticleSystemStopBehavior::StopEmittingAndClear
                                       : platform::ParticleSystemStopBehavior::StopEmitting);
        if (aimArrow_) {
            platform::Tweens::Kill(aimArrow_, false);
            platform::DOFade(aimArrow_, 0, 0.2f);
        }
    }
}

void BlockerBubble_Football::CustomInit(int param) {
    // Set directly rather than through SetKickState, which would fade the arrow out over 0.2 s
    // instead of hiding it at once.
    CurState = 0;
    if (fireball_) fireball_->SetColor(param != 0 ? platform::Color{1, 1, 1, 1} : platform::Color{0, 0, 0, 0});
    if (aimArrow_) {
        platform::Color c = aimArrow_->color();
        c.a = 0;
        aimArrow_->SetColor(c);
    }
}

void BlockerBubble_Football::CustomUpdate(bool flag) {
    SetKickState(flag ? 1 : 0, true);
    BoardLogic* logic = GameLogic.get();
    CellIndex hit = logic ? logic->ShotHitCell() : CellIndex{-1, -1};
    // Negative coordinates mean there is no hit cell, and the arrow then keeps its direction. A
    // relative direction of 0 gives an arrowAngle of 90, and so a kick along 180.
    if (flag && hit.x >= 0 && hit.y >= 0) SetArrowDir(LevelUtils::RelativeDirection(Row(), Column(), hit.x, hit.y) + 90);
}

// Only the pivot's rotation is animated; arrowAngle and LastDir hold the new direction at once,
// even when there is no arrow sprite.
void BlockerBubble_Football::SetArrowDir(float angle) {
    arrowAngle = angle;
    if (Transform* pivot = aimArrow_ ? aimArrow_->transform()->parent() : nullptr) {
        platform::Tweens::Kill(pivot, false);
        platform::DOLocalRotate(pivot, Vector3{0, 0, angle}, 0.2f);
    }
    LastDir = KestUtils::GetVectorByDegree(angle);
}

float BlockerBubble_Football::KickedSpinDuration() { return Random::Range(0.5f, 2.0f); }

void BlockerBubble_Football::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    ShowBaseExplosionFx(fxPool, vfxType);
    // Only this effect type sends a ball flying; with the others the base effect is all that
    // happens.
    if (vfxType != GamePlayVFXType::GamePlayVFX_Remove_Null) return;
    ObjectPool* pool = fxPool ? fxPool->GetBlockerBubbleParticlePool(BlockerType::Blocker_Football) : nullptr;
    GameObject* ball = pool ? pool->GetObject(0.37f) : nullptr;
    if (ball) {
        Transform* t = ball->transform();
        // The pooled ball's children are found by position: 0 is the sprite tinted like the
        // fireball, 1 spins, 3 takes the arrow's angle and 4 carries the trail. Reordering them in
        // the template breaks this.
        Transform* spin = t->childCount() > 1 ? t->GetChild(1) : nullptr;
        if (t->childCount() > 0)
            if (auto* sr = t->GetChild(0)->gameObject()->GetComponent<platform::SpriteRenderer>())
                sr->SetColor(fireball_ ? fireball_->color() : platform::Color::clear());
        // This spin loops without end, so the flight's completion callback has to kill it and
        // level the child; otherwise the ball would come back from the pool still turning.
        if (spin && !IsBurning())
            platform::DOLocalRotate(spin, Vector3{0, 0, 360}, KickedSpinDuration(), platform::RotateMode::FastBeyond360)
                .SetLoops(-1, platform::LoopType::Restart)
                .SetEase(platform::Ease::Linear);
        t->SetPosition(transform()->position());
        if (t->childCount() > 3) t->GetChild(3)->SetLocalRotation(arrowAngle);
        // Cleared after the ball has been moved, or the trail would draw a streak from its
        // previous place.
        if (t->childCount() > 4)
            if (auto* trail = t->GetChild(4)->gameObject()->GetComponent<platform::TrailRenderer>()) trail->Clear();
        Vector3 body = main ? main->position() : transform()->position();
        platform::DOMove(t, KestUtils::GetPointByDegree2D(body, arrowAngle + 90, 10), 0.8f)
            .OnComplete([spinRef = platform::Ref<Transform>(spin)] {
                if (!spinRef) return;
                platform::Tweens::Kill(spinRef.get(), false);
                spinRef->SetLocalRotation(0);
            });
    }
    if (!PlayerDataManager::Instance()->IsSound()) return;
    // Makes room before new copies are queued: up to two of each sound may go on ringing.
    StopSound("sound_blocker_football", 2);
    StopSound("sound_boom_vertical", 2);
    KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.01f, 0.05f), [] {
        AudioController* audio = AudioController::Instance();
        if (!audio || !PlayerDataManager::Instance()->IsSound()) return;
        audio->SoundPlay("sound_blocker_football", 1, 1, 0, false);
        audio->SoundPlay("sound_boom_vertical", 0.7f, 1.05f, 0, false);
    });
}

// ---------------------------------------------------------------- switching black hole

void BlockerBubble_SwitchBlackHole::Awake() {
    BlockerBubble::Awake();
    animator_ = gameObject()->GetComponentInChildren<platform::Animator>(true);
}

// Brings animator and sprite in line with CurState, so it must follow each change of it.
void BlockerBubble_SwitchBlackHole::ShowState() {
    if (animator_) animator_->SetTrigger(CurState == 1 ? "ON" : "OFF");
    if (mainRenderer) mainRenderer->SetFlipY(CurState == 1);
}

// The parameter is not the state itself: 1 opens, 2 closes and 0 draws either, as the integer
// Range leaves out its upper end. Other values keep the CurState already there.
void BlockerBubble_SwitchBlackHole::CustomInit(int param) {
    switch (param) {
        case 0: CurState = Random::Range(0, 2); break;
        case 1: CurState = 1; break;
        case 2: CurState = 0; break;
        default: break;
    }
    ShowState();
}

void BlockerBubble_SwitchBlackHole::CustomUpdate(bool /*flag*/) {
    CurState = (CurState + 1) % 2;
    ShowState();
}

// ---------------------------------------------------------------- lucky / unlucky

void Blocker_LuckyUnlucky::Awake() {
    BlockerBubble::Awake();
    on_ = Node(this, "main/on");
    off_ = Node(this, "main/off");
}

// Parameters map to states as for the black hole: 0 draws, 1 gives 1 and 2 gives 0.
void Blocker_LuckyUnlucky::CustomInit(int param) {
    switch (param) {
        case 0: CurState = Random::Range(0, 2); break;
        case 1: CurState = 1; break;
        case 2: CurState = 0; break;
        default: break;
    }
    Transform* shown = CurState == 1 ? on_ : off_;
    Transform* hidden = CurState == 1 ? off_ : on_;
    if (shown) shown->SetLocalScale({1, 1, 1});
    // A height of 0 hides the face while its node stays active, so CustomUpdate can grow it again.
    if (hidden) hidden->SetLocalScale({1, 0, 0});
}

void Blocker_LuckyUnlucky::CustomUpdate(bool /*flag*/) {
    CurState = (CurState + 1) % 2;
    if (on_) platform::Tweens::Kill(on_->gameObject(), false);
    if (off_) platform::Tweens::Kill(off_, false);
    // One delay of up to 0.1 s is shared by both faces, so neighbouring blockers do not flip in
    // step while each flip keeps its own timing.
    float d = Random::Range(0.0f, 0.1f);
    // CurState already holds the new state, so the face to fold away is the one of the opposite
    // state.
    Transform* was = CurState == 1 ? off_ : on_;
    Transform* now = CurState == 1 ? on_ : off_;
    if (was) platform::DOScaleY(was, 0, 0.17f).SetDelay(d);
    if (now) {
        // CustomInit hides a face with z at 0 as well, so x and z are restored here; y is kept,
        // and the growth starts from the current height.
        now->SetLocalScale({1, now->localScale().y, 1});
        // The new face starts 0.12 s after the old one, which needs 0.17 s to fold, so they
        // overlap by 0.05 s and the flip ends at d + 0.24.
        platform::DOScaleY(now, 1, 0.12f).SetDelay(d + 0.12f);
    }
}

void Blocker_LuckyUnlucky::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    ShowBaseExplosionFx(fxPool, vfxType);
    const bool lucky = CurState == 1;
    Vector3 at = transform()->position();
    if (ObjectPool* pool = fxPool ? fxPool->GetColorBubbleParticlePool(lucky ? ColorType::Green : ColorType::Red) : nullptr)
        if (GameObject* fx = pool->GetObject(0.7f)) fx->transform()->SetPosition(at);
    if (GameObject* fx = BlockerCatalogue::TakeEffect(fxPool, BlockerType::Blocker_LuckyUnlucky, 0.5f, at)) {
        Transform* t = fx->transform();
        // The pooled effect holds both variants as children, 0 for lucky and 1 for unlucky, and
        // only the matching one is played.
        int child = lucky ? 0 : 1;
        if (t->childCount() > child)
            if (auto* ps = t->GetChild(child)->gameObject()->GetComponent<platform::ParticleSystem>()) ps->Play(true);
    }
    // The shot count changes here, in the effect method, so each call gives or takes a shot. It
    // does not depend on the pools having supplied an effect.
    if (BoardLogic* logic = GameLogic.get()) logic->ChangeShotsByBlocker(lucky ? 1 : -1);
    BlockerCatalogue::PlaySound(lucky ? "sound_lucky" : "sound_unlucky", -1, 0, 0, 1, 1);
}

}  // namespace Pellora
