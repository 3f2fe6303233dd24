/*
 * Lays out a string in pixels and draws it in canvas units. StyleFor gathers the settings, scaled
 * by PixelsPerUnit, into one style; Layout feeds it to LayoutText and caches the result, which
 * drawing, link lookup, line count and font size share. Layout coordinates start at the
 * rectangle's top left with y pointing down, while the rectangle's own y points up, so
 * PopulateMesh and LinkAt both flip y and convert the scale.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/SpriteMesh.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Text::Text() { raycastTarget_ = true; }

// Boldness is read from the name, as \"Bold\" or \"bold\", so font_ should change only through
// here or the flag goes stale.
void Text::SetFont(const std::string& name) {
    font_ = name;
    boldFont_ = name.find("Bold") != std::string::npos || name.find("bold") != std::string::npos;
}

float Text::PixelsPerUnit() const {
    if (Canvas* c = canvas()) return c->scaleFactor();
    // Without a canvas the scale comes from the screen height: 1366 pixels give 0.5 pixels per
    // unit.
    return static_cast<float>(Device::screenHeight()) / 2732.0f;
}

TextStyle Text::StyleFor(float w, float h, bool wrap) const {
    float ppu = PixelsPerUnit();
    TextStyle s;
    // Size 40 at 0.5 pixels per unit becomes 20 pixels before ClampPx limits it. Laying out at the
    // real pixel size means glyphs needn't be stretched when drawn.
    s.px = Fonts::ClampPx(static_cast<int>(std::lround(static_cast<float>(fontSize_) * ppu)));
    s.bold = boldFont_ || fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    s.color = Color::white();  // the text's own colour is applied when drawing, so fades keep the cache
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.wrap = wrap;
    s.truncate = vOverflow_ == VerticalWrapMode::Truncate;
    s.richText = richText_;
    s.width = w * ppu;
    s.height = h * ppu;
    s.pxPerUnit = ppu;
    return s;
}

// The returned reference points into the cache, so a later call after a change of text, style or
// size overwrites what it refers to.
const TextLayoutResult& Text::Layout() const {
    Rect r = rectTransform() ? rectTransform()->rect() : Rect(0, 0, 100, 100);
    TextStyle style = StyleFor(r.width, r.height, hOverflow_ == HorizontalWrapMode::Wrap);
    int minPx = static_cast<int>(std::lround(minSize_ * style.pxPerUnit));
    int maxPx = static_cast<int>(std::lround(maxSize_ * style.pxPerUnit));
    Cache& c = cache_;
    // The best-fit limits count only while best fit is on, so changing them otherwise doesn't
    // force a new layout.
    if (c.valid && c.text == text_ && c.style == style && c.bestFit == bestFit_ && (!bestFit_ || (c.minPx == minPx && c.maxPx == maxPx)))
        return c.result;
    c.text = text_;
    // Stored before best fit replaces style.px. With the fitted size in the key, the comparison
    // above would fail whenever fitting had changed the size, and the text would be laid out again
    // on each call.
    c.style = style;
    c.bestFit = bestFit_;
    c.minPx = minPx;
    c.maxPx = maxPx;
    if (bestFit_) style.px = BestFitPx(text_, style, minPx, maxPx);
    c.result = LayoutText(text_, style);
    c.valid = true;
    return c.result;
}

// Converts the size really used back to units, so with best fit on it reports the fitted size
// rather than fontSize_.
int Text::cachedFontSize() const {
    const auto& l = Layout();
    return static_cast<int>(std::lround(static_cast<float>(l.px) / PixelsPerUnit()));
}

int Text::lineCount() const { return Layout().lineCount; }

float Text::preferredWidth() const {
    // A box of a million units without wrapping or truncation lets each line take its natural
    // width. Best fit is left out, so the answer is for the nominal font size.
    TextStyle s = StyleFor(1e6f, 1e6f, false);
    s.truncate = false;
    // A separate cache keeps this unbounded layout from evicting the one used for drawing.
    Cache& c = prefCache_;
    if (!(c.valid && c.text == text_ && c.style == s)) {
        c.text = text_;
        c.style = s;
        c.result = LayoutText(text_, s);
        c.valid = true;
    }
    return c.result.contentWidth / s.pxPerUnit;
}

float Text::preferredHeight() const {
    Rect r = rectTransform() ? rectTransform()->rect() : Rect(0, 0, 100, 100);
    // Uses the real width, so lines wrap as they do on screen, while the height is left open. The
    // result isn't cached; each call lays the text out again.
    TextStyle s = StyleFor(r.width, 1e6f, hOverflow_ == HorizontalWrapMode::Wrap);
    s.truncate = false;
    return LayoutText(text_, s).contentHeight / s.pxPerUnit;
}

std::string Text::LinkAt(Vector2 local) const {
    const auto& l = Layout();
    if (l.links.empty() || !rectTransform()) return "";
    Rect r = rectTransform()->rect();
    float ppu = PixelsPerUnit();
    // With xMin -50, yMax 20 and 2 pixels per unit, the local point (-40, 10) becomes (20, 20) in
    // layout pixels.
    Vector2 p((local.x - r.xMin()) * ppu, (r.yMax() - local.y) * ppu);
    for (auto& link : l.links)
        for (auto& b : link.boxes)
            if (b.Contains(p)) return link.id;
    return "";
}

void Text::PopulateMesh(DrawContext& ctx) const {
    if (text_.empty() || !rectTransform()) return;
    const auto& l = Layout();
    Rect r = rectTransform()->rect();
    float inv = 1.0f / PixelsPerUnit();
    for (const LaidGlyph& g : l.glyphs) {
        // Blank characters have already moved the glyphs after them during layout, so they need no
        // quad.
        if (g.cp == ' ' || g.cp == '\n' || g.cp == '\t') continue;
        const GlyphImage* img = ctx.textures.Glyph(g.face, g.px, g.cp);
        if (!img || img->width <= 0 || img->height <= 0) continue;
        float x0 = r.xMin() + (g.x + img->offsetX) * inv;
        // With yMax 50, baseline 30, offsetY -20 and inv 0.5, the top is 50 - 10 * 0.5 = 45; an
        // image 24 pixels high then ends at 33.
        float top = r.yMax() - (g.baseline + img->offsetY) * inv;
        float x1 = x0 + img->width * inv, bottom = top - img->height * inv;
        Vector2 p[4] = {ctx.transform.Apply({x0, top}), ctx.transform.Apply({x1, top}), ctx.transform.Apply({x1, bottom}),
                        ctx.transform.Apply({x0, bottom})};
        // Listed in the same corner order as p, clockwise from the top left; changing one order
        // alone would twist or flip the glyph.
        Vector2 uv[4] = {{img->u0, img->v0}, {img->u1, img->v0}, {img->u1, img->v1}, {img->u0, img->v1}};
        // A glyph coloured by markup keeps its own hue but takes on the text's alpha, so it fades
        // with the rest: alpha 1 under a text at 0.5 is drawn at 0.5.
        Color col = g.colored ? Color(g.color.r, g.color.g, g.color.b, g.color.a * color_.a) : color_;
        ctx.list.AddQuad(img->texture, p, uv, SpriteMesh::Tint(ctx, col));
    }
}

const FieldTable<Text>& Text::Fields() {
    using P = const Properties&;
    using K = std::string_view;
    static const NamedValue<FontStyle> kStyles[] = {{"Normal", FontStyle::Normal},
                                                    {"Bold", FontStyle::Bold},
                                                    {"Italic", FontStyle::Italic},
                                                    {"BoldAndItalic", FontStyle::BoldAndItalic}};
    // Ties each member to its property key. A lambda takes over where plain reading isn't enough:
    // the font goes through SetFont to refresh boldFont_, and enum members are matched by name.
    static const FieldTable<Text> table{"Text", {
        Field<&Text::text_>("text", [](Text& c, P p, K k, K) { c.text_ = p.GetString(k); }),
        Field<&Text::font_>("font", [](Text& c, P p, K k, K) { c.SetFont(p.GetString(k)); }),
        Copied<&Text::boldFont_>(),  // follows the font
        Field<&Text::fontSize_>("fontSize", [](Text& c, P p, K k, K) { c.SetFontSize(p.GetInt(k, c.fontSize_)); }),
        Field<&Text::fontStyle_>("fontStyle", [](Text& c, P p, K k, K o) { ReadEnumField(p, k, c.fontStyle_, o, kStyles); }),
        Field<&Text::alignment_>("alignment",
                                 [](Text& c, P p, K k, K) {
                                     std::string a = p.GetString(k);
                                     // A missing alignment passes silently, while an unknown one
                                     // is logged.
                                     if (!a.empty() && !ParseTextAnchor(a, c.alignment_))
                                         Log::Warning("Text: unknown alignment '" + a + "'");
                                 }),
        Field<&Text::lineSpacing_>("lineSpacing"),
        // the older keys first, so the newer ones win when both are given
        Alias<&Text::richText_>("richText"),
        Field<&Text::richText_>("supportRichText"),
        // an unknown overflow name keeps the mode, as it always has, without a word
        Field<&Text::hOverflow_>("horizontalOverflow",
                                 [](Text& c, P p, K k, K) {
                                     std::string h = p.GetString(k);
                                     if (h == "Wrap") c.hOverflow_ = HorizontalWrapMode::Wrap;
                                     else if (h == "Overflow") c.hOverflow_ = HorizontalWrapMode::Overflow;
                                 }),
        Field<&Text::vOverflow_>("verticalOverflow",
                                 [](Text& c, P p, K k, K) {
                                     std::string v = p.GetString(k);
                                     if (v == "Truncate") c.vOverflow_ = VerticalWrapMode::Truncate;
                                     else if (v == "Overflow") c.vOverflow_ = VerticalWrapMode::Overflow;
                                 }),
        Alias<&Text::bestFit_>("resizeTextForBestFit"),
        Field<&Text::bestFit_>("bestFit"),
        Alias<&Text::minSize_>("minSize"),
        Field<&Text::minSize_>("resizeTextMinSize"),
        Alias<&Text::maxSize_>("maxSize"),
        Field<&Text::maxSize_>("resizeTextMaxSize"),
    }};
    return table;
}

// Puts a colour tag just inside each link, so the tags close in the reverse of the order they
// open: with colour red, <link=a>x</link> becomes <link=a><color=red>x</color></link>. Other bytes
// are copied one at a time, which leaves multi-byte UTF-8 characters intact.
std::string Text::ColourLinks(const std::string& s, const std::string& colour) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, 6, "<link=") == 0) {
            size_t close = s.find('>', i);
            if (close == std::string::npos) break;
            out += s.substr(i, close - i + 1) + "<color=" + colour + ">";
            i = close + 1;
        } else if (s.compare(i, 7, "</link>") == 0) {
            out += "</color></link>";
            i += 7;
        } else {
            out += s[i++];
        }
    }
    return out;
}

}  // namespace platform
