#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The faces text can use. Latin, Cyrillic and Greek come from DejaVu Sans; a glyph it lacks
// falls back to WenQuanYi Micro Hei (CJK), with a synthetic bold for bold text.
enum class FontFace : uint8_t { Regular, Bold, Cjk, CjkBold, Count };

struct GlyphMetrics {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
};

// Font files and per-size metrics through SDL_ttf. Works without a window (text measures the
// same headless). Fonts are looked up in the folder that SetFontDir or PELLORA_FONT_DIR names,
// then at their Debian paths.
class Fonts {
public:
    static void SetFontDir(std::string dir);
    static std::string FaceFile(FontFace face);  // empty when not found
    static bool Available(FontFace face);

    // The face that draws `cp`: the preferred one when it has the glyph, else the CJK face.
    static FontFace FaceFor(char32_t cp, FontFace preferred);
    static const GlyphMetrics& Metrics(FontFace face, int px, char32_t cp);
    static int Kerning(FontFace face, int px, char32_t left, char32_t right);
    static int Ascent(FontFace face, int px);
    static int Descent(FontFace face, int px);  // negative
    static int Height(FontFace face, int px);
    static int LineSkip(FontFace face, int px);

    // The TTF_Font* for the renderer's glyph cache (opaque here to keep SDL out of headers).
    static void* Handle(FontFace face, int px);
    static int ClampPx(int px) { return px < 1 ? 1 : (px > 512 ? 512 : px); }

    // Releases open fonts (tests; the App calls it at shutdown).
    static void Shutdown();
};

}  // namespace platform
