#pragma once
// The blockers whose state changes between turns. Board building sets each up from the tile's
// parameter (CustomInit); the turn engine's end-of-turn steps advance it (CustomUpdate) and read
// CurState, ParamA and LastDir.
//
// Template nodes (all optional; a missing one is simply not animated):
//   arrow     main is the arrow, "main/static" the fixed-arrow mark, "vfx/turning" and
//             "vfx/fixed" the glows of turning and fixed arrows
//   cannon    "main/barrel"
//   censer    "vfx/smoke", a particle system with child systems
//   disc      "main/gear"
//   football  "vfx/sparkle" (particles), "main/fireball" (sprite), "vfx/aim/arrow" (sprite; its
//             parent "vfx/aim" turns)
//   hole      main's sprite is flipped while open; an Animator below takes "ON" and "OFF"
//   lucky     "main/on" and "main/off", the two faces
#include <array>

#include "game/board/BlockerBubble.h"
#include "platform/fx/FxFwd.h"
#include "platform/render/RenderFwd.h"

namespace Pellora {

class BlockerBubble_Arrow : public BlockerBubble {
public:
    // CurState: 0 random start, 1..4 turning from a given direction, 5..8 fixed.
    // ParamA indexes these: left, up-left, up-right, right.
    std::array<float, 4> angles{90, 30, -30, -90};
    float Angle() const { return angles[static_cast<size_t>(ParamA & 3)]; }
    bool IsFixed() const { return CurState > 4; }

    void CustomInit(int param) override;
    // Turning arrows take one of the three other directions (animated over 0.3 s unless flag).
    void CustomUpdate(bool flag) override;
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;

protected:
    void Awake() override;

private:
    platform::GameObject* staticArrow_ = nullptr;
    platform::GameObject* turningVfx_ = nullptr;
    platform::GameObject* fixedVfx_ = nullptr;
};

class BlockerBubble_Cannon : public BlockerBubble {
public:
    float barrelScale = 1.09f;
    void CustomInit(int param) override;
    // The recoil of a shot, with its sound.
    void CustomUpdate(bool flag) override;
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;
    platform::Transform* Barrel() const { return barrel_; }

protected:
    void Awake() override;

private:
    platform::Transform* barrel_ = nullptr;
};

class BlockerBubble_Censer : public BlockerBubble {
public:
    // CurState 0: smoking, 1: no smoke.
    void CustomInit(int param) override;
    // Toggles the smoke; with flag false the smoke clears at once instead.
    void CustomUpdate(bool flag) override;
    void ShowExplosionFxPre(FxPool* fxPool) override;
    void ShowFallBeginFx(FxPool* fxPool, platform::Vector3 position) override;
    void ShowFallEndFx(FxPool* fxPool, platform::Vector3 localPosition) override;
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;

protected:
    void Awake() override;

private:
    void SetSmoke(int state, bool fast);
    platform::ParticleSystem* smoke_ = nullptr;
};

class BlockerBubble_Disc : public BlockerBubble {
public:
    // CurState: 0 turns clockwise, else counter-clockwise; ParamA: the turn in degrees (60).
    void CustomInit(int param) override;
    void CustomUpdate(bool flag) override;
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;
    platform::Transform* Gear() const { return gear_; }

protected:
    void Awake() override;

private:
    platform::Transform* gear_ = nullptr;
};

class BlockerBubble_Football : public BlockerBubble {
public:
    float arrowAngle = 0;  // degrees; the ball is kicked along arrowAngle + 90
    // CurState 1: next to the last shot and aiming, 0: idle. A parameter other than 0 burns.
    void CustomInit(int param) override;
    void CustomUpdate(bool flag) override;
    void SetArrowDir(float angle);
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;
    bool IsBurning() const;
    // The spin of a kicked ball that was not burning: a random 0.5 to 2 s per turn.
    static float KickedSpinDuration();

protected:
    void Awake() override;

private:
    void SetKickState(int state, bool clear);
    platform::ParticleSystem* sparkle_ = nullptr;
    platform::SpriteRenderer* fireball_ = nullptr;
    platform::SpriteRenderer* aimArrow_ = nullptr;
};

class BlockerBubble_SwitchBlackHole : public BlockerBubble {
public:
    // CurState 1: open (swallows a shot landing next to it), 0: closed.
    void CustomInit(int param) override;
    void CustomUpdate(bool flag) override;

protected:
    void Awake() override;

private:
    void ShowState();
    platform::Animator* animator_ = nullptr;
};

class Blocker_LuckyUnlucky : public BlockerBubble {
public:
    // CurState 1: lucky (a shot more when it goes), 0: unlucky (a shot less).
    void CustomInit(int param) override;
    void CustomUpdate(bool flag) override;
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;

protected:
    void Awake() override;

private:
    platform::Transform* on_ = nullptr;
    platform::Transform* off_ = nullptr;
};

}  // namespace Pellora
