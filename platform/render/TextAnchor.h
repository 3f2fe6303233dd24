#pragma once
#include <string_view>

namespace platform {

// Where content sits in its rectangle (text alignment, layout child alignment).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0 left/top, 0.5 centre, 1 right/bottom.
inline float AnchorX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

// "UpperLeft", "MiddleCenter", ...; false leaves `out` alone.
bool ParseTextAnchor(std::string_view name, TextAnchor& out);

}  // namespace platform
