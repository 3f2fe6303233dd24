/*
 * Turns UTF-8 text with inline tags into positioned glyphs, line counts and link boxes, and finds
 * the pixel size at which a text fits its box. ParseRichText gives every kept character its own
 * style, Tokenise groups the characters into break tokens, and LayoutText places the tokens on
 * lines that CloseLine measures. Positions are relative to the line start at first; a last pass
 * adds the alignment offsets, since these need the finished line widths and the total height.
 * Placed glyphs point into the parsed character vector, so it must not change until that pass is
 * done. BestFitPx repeats the whole layout for each size it tries.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

bool ParseTextAnchor(std::string_view n, TextAnchor& out) {
    // The index of a name is cast straight to TextAnchor, so this order must match the order of
    // the enumerators.
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (n == names[i]) {
            out = static_cast<TextAnchor>(i);
            return true;
        }
    // An unknown name leaves out untouched, so the caller's default survives.
    return false;
}

// Malformed input never fails: a bad lead byte, or a sequence cut short, becomes one U+FFFD and
// the scan moves on by a single byte. The bytes after it are then examined again, so a valid
// character right behind a broken one is still decoded. The truncated pair E2 82 thus gives two
// U+FFFD.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is an upper bound.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        // The lead byte's high bits tell how many continuation bytes follow, and the mask keeps
        // its payload bits. For E2 82 AC, cp starts as 2 with extra = 2, becomes 0x82 after the
        // second byte and 0x20AC after the third.
        if (c < 0x80) { cp = c; extra = 0; }
        else if ((c >> 5) == 6) { cp = c & 0x1f; extra = 1; }
        else if ((c >> 4) == 14) { cp = c & 0x0f; extra = 2; }
        else if ((c >> 3) == 30) { cp = c & 0x07; extra = 3; }
        else { out.push_back(0xFFFD); ++i; continue; }
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            // The length test has to come first, as it guards the read of s[i + k]. A continuation
            // byte has 10 as its top two bits, hence the comparison with 2.
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 2) { bad = true; break; }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        }
        if (bad) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Picks the shortest form for the value and spreads its bits six at a time over the continuation
// bytes: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3f)); }
    else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}

// Decides where Tokenise may break without a space, so widening these ranges changes line
// wrapping.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

namespace {
// Names match exactly and in lower case. As in CSS, "green" is the half-bright green and "lime"
// the full one.
bool NamedColor(std::string_view n, Color& out) {
    struct N { const char* name; Color c; };
    static const N names[] = {{"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
                              {"green", Color(0, 0.5f, 0, 1)}, {"blue", Color::blue()}, {"yellow", Color(1, 1, 0, 1)},
                              {"orange", Color(1, 0.65f, 0, 1)}, {"grey", Color::gray()}, {"gray", Color::gray()},
                              {"cyan", Color(0, 1, 1, 1)}, {"magenta", Color(1, 0, 1, 1)}, {"lime", Color(0, 1, 0, 1)}};
    for (auto& e : names)
        if (n == e.name) {
            out = e.c;
            return true;
        }
    return false;
}

// Strips one pair of matching quotes; a lone quote or a mismatched pair comes back as it is. The
// result is a view into the argument's storage and must not outlive it.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}
}  // namespace

std::vector<RichChar> ParseRichText(std::string_view utf8, const TextStyle& style, std::vector<std::string>* linkIds) {
    std::u32string text = DecodeUtf8(utf8);
    std::vector<RichChar> out;
    out.reserve(text.size());
    // Each stack starts with the style's own value, and closing tags never pop that last entry. So
    // back() is valid throughout, and a stray closing tag changes nothing. colors and colored are
    // pushed and popped together to stay in step.
    std::vector<Color> colors{style.color};
    std::vector<bool> colored{false};
    std::vector<int> sizes{style.px};
    std::vector<int> links{-1};
    // Bold is a nesting depth rather than a flag, so the inner </b> of two nested pairs does not
    // end the outer one.
    int bold = style.bold ? 1 : 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (style.richText && c == '<') {
            size_t close = text.find('>', i);
            // At most 62 characters may stand between the brackets. With a longer gap the '<' is
            // kept as ordinary text.
            if (close != std::u32string::npos && close - i < 64) {
                // body, name and value below are views into this string, so it has to live as long
                // as they are used.
                std::string tag = EncodeUtf8(std::u32string_view(text).substr(i + 1, close - i - 1));
                bool closing = !tag.empty() && tag[0] == '/';
                std::string_view body = closing ? std::string_view(tag).substr(1) : std::string_view(tag);
                size_t eq = body.find('=');
                std::string_view name = body.substr(0, eq);
                // For <color="red"> the name is color and the value is red. Without '=' the whole
                // body is the name and the value is empty.
                std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(body.substr(eq + 1));
                bool handled = true;
                if (name == "color") {
                    if (closing) {
                        if (colors.size() > 1) {
                            colors.pop_back();
                            colored.pop_back();
                        }
                    } else {
                        Color col = style.color;
                        // TryParseHtml takes a C string, and a view is not null-terminated, hence
                        // the copy. The name table is tried only when that parse fails.
                        std::string v(value);
                        if (!Color::TryParseHtml(v.c_str(), col) && !NamedColor(value, col)) handled = false;
                        else {
                            colors.push_back(col);
                            colored.push_back(true);
                        }
                    }
                } else if (name == "b" && value.empty()) {
                    // A surplus </b> stops at zero, so it cannot cancel a later <b>.
                    bold += closing ? (bold > 0 ? -1 : 0) : 1;
                } else if (name == "i" && value.empty()) {
                    // No oblique face is drawn; the tag is accepted so the text reads clean.
                } else if (name == "size") {
                    if (closing) {
                        if (sizes.size() > 1) sizes.pop_back();
                    } else {
                        std::string v(value);
                        char* end = nullptr;
                        float units = std::strtof(v.c_str(), &end);
                        // The whole value must be a positive number: "12px" leaves *end at 'p' and
                        // the tag stays as text. With pxPerUnit 20, <size=1.5> asks for 30 pixels,
                        // which ClampPx then limits.
                        if (v.empty() || !end || *end || units <= 0) handled = false;
                        else sizes.push_back(Fonts::ClampPx(static_cast<int>(std::lround(units * style.pxPerUnit))));
                    }
                } else if (name == "link") {
                    if (closing) {
                        if (links.size() > 1) links.pop_back();
                    } else if (linkIds) {
                        linkIds->push_back(std::string(value));
                        // The index refers to the id just appended, so ids and indices stay paired
                        // even when the same id occurs twice.
                        links.push_back(static_cast<int>(linkIds->size()) - 1);
                    } else {
                        // Without a list for ids the tag still pushes an entry, so that its
                        // closing tag pops this one and not an outer one.
                        links.push_back(-1);
                    }
                } else {
                    handled = false;
                }
                if (handled) {
                    // The loop's own ++i then steps over the '>'. An unhandled tag skips this, so
                    // its '<' is emitted below and its remaining characters follow as text.
                    i = close;
                    continue;
                }
            }
        }
        // Dropping '\r' makes CRLF count as a single line break.
        if (c == '\r') continue;
        out.push_back({c, colors.back(), colored.back(), bold > 0, sizes.back(), links.back()});
    }
    return out;
}

namespace {
struct Placed {
    // Points into LayoutText's chars vector, which must not grow or move while lines exist.
    const RichChar* ch;
    FontFace face;
    // Pen position from the start of the line, kerning included; alignment is added later.
    float x;
    float advance;
};

struct Line {
    std::vector<Placed> glyphs;
    float width = 0;      // without trailing spaces
    float ascent = 0;
    float height = 0;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Only a wish: FaceFor takes it together with the code point and returns the face that is used.
FontFace Preferred(const RichChar& c) { return c.bold ? FontFace::Bold : FontFace::Regular; }

// Break tokens: a run of non-space characters (a single CJK character is its own token) or a
// run of spaces, or a newline.
struct Token {
    // Half-open index range into the character vector.
    size_t begin, end;
    bool space, newline;
};

// Every character lands in exactly one token, in order. The space test must precede the CJK test
// because U+3000 satisfies both. "Hi 日本" gives [0,2) as a word, [2,3) as a space, then [3,4) and
// [4,5) as one token each.
std::vector<Token> Tokenise(const std::vector<RichChar>& chars) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < chars.size()) {
        char32_t c = chars[i].cp;
        if (c == '\n') {
            out.push_back({i, i + 1, false, true});
            ++i;
        } else if (IsSpace(c)) {
            size_t j = i;
            while (j < chars.size() && IsSpace(chars[j].cp)) ++j;
            out.push_back({i, j, true, false});
            i = j;
        } else if (IsCjk(c)) {
            out.push_back({i, i + 1, false, false});
            ++i;
        } else {
            size_t j = i;
            while (j < chars.size() && chars[j].cp != '\n' && !IsSpace(chars[j].cp) && !IsCjk(chars[j].cp)) ++j;
            out.push_back({i, j, false, false});
            i = j;
        }
    }
    return out;
}

struct Measurer {
    // Writes the chosen face to the out parameter, as kerning and drawing need the same face that
    // was measured. The advance excludes kerning.
    float Advance(const RichChar& c, FontFace& face) {
        face = Fonts::FaceFor(c.cp, Preferred(c));
        return static_cast<float>(Fonts::Metrics(face, c.px, c.cp).advance);
    }
};

// Finishes cur, appends it and leaves cur empty; the caller must set its pen position back to zero
// itself. Glyphs with advances 10, 4 and a trailing space of 5 end at 19, which gives a width of
// 14, so trailing spaces do not shift centred or right-aligned text.
void CloseLine(std::vector<Line>& lines, Line& cur, int basePx, float lineSpacing) {
    float trailing = 0;
    for (auto it = cur.glyphs.rbegin(); it != cur.glyphs.rend() && IsSpace(it->ch->cp); ++it) trailing += it->advance;
    float w = 0;
    for (auto& g : cur.glyphs) w = std::max(w, g.x + g.advance);
    cur.width = std::max(0.0f, w - trailing);
    // Starting from the base size gives an empty line the height of normal text, and a line of
    // small characters does not shrink below it. The largest size on a line sets its height,
    // always by the Regular face, so bold text does not change the line spacing.
    int maxPx = basePx;
    for (auto& g : cur.glyphs) maxPx = std::max(maxPx, g.ch->px);
    cur.ascent = static_cast<float>(Fonts::Ascent(FontFace::Regular, maxPx));
    cur.height = Fonts::LineSkip(FontFace::Regular, maxPx) * lineSpacing;
    lines.push_back(std::move(cur));
    cur = Line{};
}
}  // namespace

TextLayoutResult LayoutText(std::string_view utf8, const TextStyle& style) {
    TextLayoutResult r;
    r.px = style.px;
    std::vector<std::string> linkIds;
    std::vector<RichChar> chars = ParseRichText(utf8, style, &linkIds);
    std::vector<Token> tokens = Tokenise(chars);
    Measurer m;
    std::vector<Line> lines;
    Line cur;
    float x = 0;
    // Without wrapping, the huge limit makes the width tests below fail in practice, so only
    // newlines end a line.
    float maxW = style.wrap ? std::max(1.0f, style.width) : 1e30f;
    bool spills = false;
    auto place = [&](size_t i) {
        FontFace face;
        float adv = m.Advance(chars[i], face);
        if (!cur.glyphs.empty()) {
            const Placed& prev = cur.glyphs.back();
            // Kerning applies only between neighbours of equal face and size. It moves the pen
            // before the glyph is stored, so the glyph's x already includes it.
            if (prev.face == face && prev.ch->px == chars[i].px) x += static_cast<float>(Fonts::Kerning(face, chars[i].px, prev.ch->cp, chars[i].cp));
        }
        cur.glyphs.push_back({&chars[i], face, x, adv});
        x += adv;
    };
    for (const Token& t : tokens) {
        if (t.newline) {
            CloseLine(lines, cur, style.px, style.lineSpacing);
            x = 0;
            continue;
        }
        if (t.space) {
            // The very first line keeps its indent, since lines is still empty then.
            if (cur.glyphs.empty() && !lines.empty() && style.wrap) continue;  // no leading spaces after a wrap
            // Spaces never start a new line themselves; they may run past the edge, and CloseLine
            // leaves them out of the width.
            for (size_t i = t.begin; i < t.end; ++i) place(i);
            continue;
        }
        float w = 0;
        for (size_t i = t.begin; i < t.end; ++i) {
            FontFace f;
            w += m.Advance(chars[i], f);
        }
        // With maxW 100, x 80 and w 30 the word would end at 110, so it moves to the next line. On
        // an empty line it stays put, as a further line would offer no more room.
        if (x + w > maxW && !cur.glyphs.empty()) {
            // Drop the spaces that ended the line, then start a new one.
            while (!cur.glyphs.empty() && IsSpace(cur.glyphs.back().ch->cp)) cur.glyphs.pop_back();
            CloseLine(lines, cur, style.px, style.lineSpacing);
            x = 0;
        }
        if (w > maxW) {
            // A word wider than the box breaks between characters.
            if (t.end - t.begin > 1) r.brokeWord = true;
            for (size_t i = t.begin; i < t.end; ++i) {
                FontFace f;
                float a = m.Advance(chars[i], f);
                // A line takes at least one character even when that alone is wider than the box,
                // so each pass makes progress and no empty lines arise here.
                if (x + a > maxW && !cur.glyphs.empty()) {
                    CloseLine(lines, cur, style.px, style.lineSpacing);
                    x = 0;
                }
                place(i);
            }
            continue;
        }
        for (size_t i = t.begin; i < t.end; ++i) place(i);
    }
    // A final newline opens one more, empty line, so "a\n" counts as two.
    if (!cur.glyphs.empty() || lines.empty() || (!chars.empty() && chars.back().cp == '\n')) CloseLine(lines, cur, style.px, style.lineSpacing);
    // Text without characters reports no lines and no height, although the step above has just
    // closed one for it.
    if (chars.empty()) lines.clear();

    // Vertical truncation keeps whole lines that fit, and always the first.
    float total = 0;
    // With a box height of 100 and three lines of 40, the third would reach 120, so shown stays at
    // 2. The half pixel absorbs rounding in the sums.
    size_t shown = 0;
    for (auto& l : lines) {
        if (style.truncate && shown > 0 && total + l.height > style.height + 0.5f) break;
        total += l.height;
        ++shown;
    }
    for (size_t i = 0; i < shown; ++i) r.contentWidth = std::max(r.contentWidth, lines[i].width);
    r.contentHeight = total;
    r.lineCount = static_cast<int>(shown);
    // Covers the cut lines too, unlike contentWidth, which describes only the lines shown.
    float maxLineW = 0;
    for (auto& l : lines) maxLineW = std::max(maxLineW, l.width);
    if (!style.wrap && maxLineW > style.width + 0.5f) spills = true;
    // The height is tested as well as the line count, because the first line is kept even when it
    // is too tall, and without truncation no line is cut.
    r.fits = shown == lines.size() && !spills && total <= style.height + 0.5f;

    // The unused height is shared out by the anchor: a box of 100 with 80 of text and a factor of
    // 0.5 starts at 10. Text taller than the box makes this negative and starts above the top edge
    // unless the factor is zero.
    float y = (style.height - total) * AnchorY(style.alignment);
    // Each link gets an entry even if its characters were cut or it had none. This keeps glyph
    // link indices valid; the boxes of such a link stay empty.
    r.links.resize(linkIds.size());
    for (size_t i = 0; i < linkIds.size(); ++i) r.links[i].id = linkIds[i];
    for (size_t li = 0; li < shown; ++li) {
        Line& l = lines[li];
        // Each line is aligned by its own width, so lines of different length get different
        // offsets.
        float ox = (style.width - l.width) * AnchorX(style.alignment);
        float baseline = y + l.ascent;
        for (auto& g : l.glyphs) {
            r.glyphs.push_back({g.ch->cp, g.face, g.ch->px, ox + g.x, baseline, g.ch->color, g.ch->colored, g.ch->link});
            if (g.ch->link >= 0) {
                auto& boxes = r.links[g.ch->link].boxes;
                // The box spans the full line height. Given a box from 10 to 18, a glyph at 18.4
                // with advance 6 lies within the one-pixel gap and extends it to 24.4; a link that
                // wraps gets a separate box on the next line.
                Rect box(ox + g.x, y, g.advance, l.height);
                // Extend the box of this line when the link continues on it.
                if (!boxes.empty() && std::fabs(boxes.back().y - y) < 0.01f && std::fabs(boxes.back().xMax() - box.x) < 1.0f)
                    boxes.back().width = box.xMax() - boxes.back().x;
                else
                    boxes.push_back(box);
            }
        }
        y += l.height;
    }
    return r;
}

// style is a copy, so trying sizes does not affect the caller. Characters inside <size=N> keep
// their size at every step, because that depends on pxPerUnit and not on px.
int BestFitPx(std::string_view utf8, TextStyle style, int minPx, int maxPx) {
    minPx = Fonts::ClampPx(minPx);
    maxPx = Fonts::ClampPx(std::max(minPx, maxPx));
    // The largest size that fits; first among those that keep every word whole, as a reader
    // would rather have a smaller line than "Бесплатн" / "о".
    auto largest = [&](bool wholeWords) {
        // Binary search, which relies on smaller sizes fitting whenever a larger one does. Between
        // 10 and 40 it tries 25 first, then 33 if that fits or 17 if not. best stays -1 when no
        // tried size passes.
        int lo = minPx, hi = maxPx, best = -1;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            style.px = mid;
            const TextLayoutResult r = LayoutText(utf8, style);
            if (r.fits && (!wholeWords || !r.brokeWord)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return best;
    };
    // Breaking words is accepted only when no size in the range keeps them whole.
    if (int whole = largest(true); whole >= 0) return whole;
    int any = largest(false);
    return any >= 0 ? any : minPx;
}

}  // namespace platform
