#pragma once
// The ordinary bubble of the field and the launcher: one colour, or several for a mixed bubble
// (the first is its colour; the others show as pooled overlays under the body).
#include <vector>

#include "game/board/Bubble.h"

namespace Pellora {

class ColorBubble : public Bubble {
public:
    ColorBubble() {
        bubbleType = BubbleType::ColorBubble;
        colorBubble = this;
    }

    std::vector<ColorType> ColorTypes;
    platform::SpriteRenderer* bodyRenderer = nullptr;  // the body's sprite, found at creation
    platform::Vector3 bodyScale = platform::Vector3::one();

    ColorType FirstColor() const { return ColorTypes.empty() ? ColorType::Null : ColorTypes.front(); }
    bool HasColor(ColorType c) const {
        for (ColorType x : ColorTypes)
            if (x == c) return true;
        return false;
    }

    // The plain removal effect; an ordinary pop also bursts once per colour.
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;
    // "colorType": the colour of the pool's bubbles.
    PLATFORM_FIELDS(ColorBubble, Bubble)

protected:
    void Awake() override;
    // Strips the mixed-colour overlays and the extra colours, so a reused bubble has one.
    void OnDisable() override;
};

}  // namespace Pellora
