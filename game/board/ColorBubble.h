#pragma once
// The ordinary bubble: one colour, or several for a mixed bubble (the first is its colour).
#include <vector>

#include "game/board/Bubble.h"

namespace Pellora {

class ColorBubble : public Bubble {
public:
    ColorBubble() {
        bubbleType = BubbleType::ColorBubble;
        colorBubble = this;
    }
    ColorBubble(const ColorBubble& o) : Bubble(o), ColorTypes(o.ColorTypes) { colorBubble = this; }

    std::vector<ColorType> ColorTypes;

    ColorType FirstColor() const { return ColorTypes.empty() ? ColorType::Null : ColorTypes.front(); }
    bool HasColor(ColorType c) const {
        for (ColorType x : ColorTypes)
            if (x == c) return true;
        return false;
    }
};

}  // namespace Pellora
