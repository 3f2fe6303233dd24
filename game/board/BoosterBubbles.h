#pragma once
// The booster kinds: the bomb, the row bomb, the column bomb, the wind, the colour bomb and the
// rainbow booster. The turn engine decides which cells a booster clears; these classes play the
// explosion effects, and the wind runs its own staged blow-away of the bubbles it clears.
#include <memory>
#include <vector>

#include "game/board/BoosterBubble.h"

namespace Pellora {

class BoardLogic;

class BoosterBubble_Bomb : public BoosterBubble {
public:
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;
    void ShowExplosionEndFx(FxPool* fxPool) override;
};

class BoosterBubble_HorizontalBomb : public BoosterBubble {
public:
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;
};

class BoosterBubble_VerticalBomb : public BoosterBubble {
public:
    void ShowExplosionEndFx(FxPool* fxPool) override;
};

class BoosterBubble_Wind : public BoosterBubble {
public:
    using BubbleList = std::vector<platform::Ref<Bubble>>;

    // Seconds the blow-away of `count` bubbles lasts: 1 below 10, 2 below 50, else 3.
    static float WindDuration(int count) { return count < 10 ? 1.0f : count < 50 ? 2.0f : 3.0f; }
    // Gap between two bubbles of the blow-away.
    static float WindStagger(int count) { return count > 0 ? WindDuration(count) * 0.8f / static_cast<float>(count) : 0; }

    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;
    // Starts the blow-away of `bubblesToExplode` (last entry first) and answers its duration;
    // at its end the shot goes and the bubbles still listed are cleared as one step.
    static float ShowLittleWind(BoardLogic* gameLogic, Bubble* shotBubble, std::shared_ptr<BubbleList> bubblesToExplode,
                                FxPool* fxPool, bool isCheckFall);
};

// The colour bomb and the rainbow booster show nothing of their own.
class ColorBombBubble : public BoosterBubble {};
class RainbowBoosterBubble : public BoosterBubble {};

}  // namespace Pellora
