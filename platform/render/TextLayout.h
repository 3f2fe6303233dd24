#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/render/TextAnchor.h"

namespace platform {

// Everything that decides where glyphs go. Sizes are in pixels of the font raster; the text
// component converts to and from its own units.
struct TextStyle {
    int px = 32;
    bool bold = false;
    Color color = Color::white();
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;               // horizontal overflow Wrap
    bool truncate = true;           // vertical overflow Truncate (keeps at least one line)
    bool richText = true;
    float width = 0, height = 0;    // the box, pixels
    float pxPerUnit = 1;            // for <size=N>, given in text units
    bool operator==(const TextStyle&) const = default;
};

struct LaidGlyph {
    char32_t cp;
    FontFace face;
    int px;
    float x, baseline;  // pen position; y grows downward from the top of the box
    Color color;
    bool colored;       // a <color> tag set the colour (else the text's own colour applies)
    int link;           // index into links, -1 when none
};

struct TextLink {
    std::string id;
    std::vector<Rect> boxes;  // pixels, y down from the top of the box
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLink> links;
    int lineCount = 0;
    float contentWidth = 0, contentHeight = 0;  // of the laid-out lines
    bool fits = true;                             // nothing was cut and nothing spills sideways
    bool brokeWord = false;                       // a word wider than the box was broken between its letters
    int px = 0;                                   // the size used (best fit may pick another)
};

// Styled characters after rich-text parsing: <color=#rrggbb[aa]|name>, <b>, <i>, <size=N>,
// <link=id> (or <link="id">). Malformed or unknown tags stay as text.
struct RichChar {
    char32_t cp;
    Color color;
    bool colored;
    bool bold;
    int px;
    int link;
};
std::vector<RichChar> ParseRichText(std::string_view utf8, const TextStyle& style, std::vector<std::string>* linkIds);

TextLayoutResult LayoutText(std::string_view utf8, const TextStyle& style);
// Largest pixel size in [minPx, maxPx] whose layout fits the box (minPx when none fits).
int BestFitPx(std::string_view utf8, TextStyle style, int minPx, int maxPx);

// UTF-8 helpers shared by text fields.
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t cp);
bool IsCjk(char32_t cp);

}  // namespace platform
