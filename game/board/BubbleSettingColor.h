/*
 * Holds the fixed bubble colours and maps a ColorType to the tint used for it. Some tints are the
 * plain constant and others a scaled one, so code that needs the tint should call GetColor rather
 * than read the constant.
 */
#pragma once
// The bubble palette (stored 0..1, authored 0..255).
#include "game/data/GameplayEnums.h"
#include "platform/core/Math.h"

namespace Pellora {

class BubbleSettingColor {
public:
    static constexpr platform::Color Red = platform::Color::FromBytes(255, 25, 25);
    static constexpr platform::Color Yellow = platform::Color::FromBytes(255, 192, 0);
    // GetColor returns this one, scaled, for ColorType::Purple.
    static constexpr platform::Color Purpel = platform::Color::FromBytes(158, 64, 255);
    static constexpr platform::Color Sky = platform::Color::FromBytes(22, 231, 255);
    static constexpr platform::Color Green = platform::Color::FromBytes(0, 225, 1);
    static constexpr platform::Color Pink = platform::Color::FromBytes(255, 27, 161);
    static constexpr platform::Color Orange = platform::Color::FromBytes(255, 111, 14);
    static constexpr platform::Color Blue = platform::Color::FromBytes(34, 75, 255);
    static constexpr platform::Color White = platform::Color::FromBytes(255, 255, 255);
    static constexpr platform::Color Black = platform::Color::FromBytes(0, 0, 0);
    // This and the three below are not tied to a ColorType, and GetColor never returns them.
    // Nuclear has the same bytes as Green.
    static constexpr platform::Color Bomb = platform::Color::FromBytes(255, 200, 0);
    static constexpr platform::Color Nuclear = platform::Color::FromBytes(0, 225, 1);
    static constexpr platform::Color Horizontal = platform::Color::FromBytes(45, 154, 255);
    static constexpr platform::Color Vertical = platform::Color::FromBytes(253, 45, 45);

    // The tint of a colour. The brightening factors scale alpha too, so a component may pass 1
    // (Blue comes out with blue and alpha 1.5); the renderer clamps.
    static constexpr platform::Color GetColor(ColorType type) {
        // Scaling works on the stored 0..1 values. Yellow * 0.9 gives red 0.9, green about 0.68
        // and alpha 0.9, so it also turns slightly translucent, as Sky does.
        switch (type) {
            case ColorType::Yellow: return Yellow * 0.9f;
            case ColorType::Blue: return Blue * 1.5f;
            case ColorType::Purple: return Purpel * 1.25f;
            case ColorType::Green: return Green;
            case ColorType::Sky: return Sky * 0.95f;
            case ColorType::Orange: return Orange;
            case ColorType::Pink: return Pink;
            case ColorType::Null: return Black;
            // Covers ColorType::Red and every value without a case of its own, so a newly added
            // colour shows as red until it gets a line here.
            default: return Red;
        }
    }
};

}  // namespace Pellora
