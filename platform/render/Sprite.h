#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

// Nine-slice borders in sprite pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// An image asset from resources/Sprites: an SVG (rasterised at the size it is drawn) or a PNG.
// Sprites are interned by path and live until the process ends, so a Sprite* may be kept and
// compared freely. SVG files may carry metadata on their root element:
//   data-border="l b r t"   nine-slice borders in SVG pixels
//   data-pivot="x y"        normalised pivot (default 0.5 0.5)
//   data-ppu="100"          pixels per world unit for sprite renderers
class Sprite {
public:
    enum class Format { Svg, Png, Missing };

    // "Sprites/UI/btn" or "UI/btn" (the folder is implied). A missing file gives a visible
    // placeholder sprite (missing() is true) and logs once per path; never null.
    static Sprite* Load(std::string_view path);
    // Null when the file does not exist; no diagnostic.
    static Sprite* TryLoad(std::string_view path);
    static bool Exists(std::string_view path);

    const std::string& name() const { return name_; }  // file name without folder and extension
    const std::string& path() const { return path_; }  // resource path, "Sprites/UI/btn"
    const std::string& file() const { return file_; }  // absolute file, empty when missing
    Format format() const { return format_; }
    bool missing() const { return format_ == Format::Missing; }

    // Native size in pixels (the SVG's width/height).
    Vector2 size() const { return size_; }
    Rect rect() const { return {0, 0, size_.x, size_.y}; }
    Vector2 pivot() const { return pivot_; }  // normalised
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    SpriteBorder border() const { return border_; }
    // Extent in world units at scale 1 (sprite renderers).
    Vector2 worldSize() const { return size_ / pixelsPerUnit_; }

    // Tests and tools: forget interned sprites that were missing so a new file is seen.
    static void ForgetMissing();

private:
    Sprite() = default;
    friend struct SpriteLoader;
    std::string name_, path_, file_;
    Format format_ = Format::Missing;
    Vector2 size_{64, 64};
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    SpriteBorder border_;
};

}  // namespace platform
