#pragma once
// Blocker kinds that need more than their catalogue row: the cloud (its sprite spins away), the
// paint bubble (a burst in the colour it paints), the fence (it leans one of three ways and is
// never destroyed itself) and the invisible null filler.
#include "game/board/BlockerBubble.h"

namespace platform {
class Sprite;
}

namespace Pellora {

class BlockerBubble_Cloud : public BlockerBubble {
public:
    float cloudScale = 0.37f;
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;

protected:
    void OnEnable() override;
};

class BlockerBubble_PaintBubble : public BlockerBubble {
public:
    // The chain that paints its neighbours shows this burst in their new colour.
    void ShowExplosionFxByColor(FxPool* fxPool, platform::Color colour);
};

class BlockerBubble_Fence : public BlockerBubble {
public:
    // 0 upright, 1 leaning left (-60 degrees), 2 leaning right (60 degrees); other values keep
    // the sprite's rotation.
    void CustomInit(int param) override;
};

class BlockerBubble_Null : public BlockerBubble {
public:
    void CustomInit(int param) override;
    void ShowExplosionFx(FxPool* /*fxPool*/, GamePlayVFXType /*vfxType*/) override {}
    void ShowFallEndFx(FxPool* /*fxPool*/, platform::Vector3 /*localPosition*/) override {}
};

}  // namespace Pellora
