#pragma once
// Checks of what a built screen shows: rectangles in canvas space (overlap, containment) and
// the texts under a node that do not fit their rectangles.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora::test {

// A phone to look at a screen on: its size, its notch and home bar (pixels outside the safe
// area), and the language it runs in.
struct Phone {
    const char* name;
    int width, height, notch, homeBar;
    const char* language;
};
inline const Phone kPlainPhone{"540x960_en", 540, 960, 0, 0, "EN"};
inline const Phone kNotchedPhone{"540x1170_insets_ru", 540, 1170, 66, 50, "RU"};
// A 3:4 tablet, wider than the 9:16 the screens are drawn for, in Japanese.
inline const Phone kTablet{"768x1024_jp", 768, 1024, 0, 0, "JP"};

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

inline Box WorldBox(const platform::Transform* t) {
    auto* rect = t ? dynamic_cast<const platform::RectTransform*>(t) : nullptr;
    if (!rect) return {};
    platform::Vector3 c[4];
    rect->GetWorldCorners(c);
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const auto& p : c) {
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// Overlap by more than `slack` on both axes (touching edges do not count).
inline bool Overlap(const Box& a, const Box& b, float slack = 0.5f) {
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > slack && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > slack;
}

inline bool Inside(const Box& inner, const Box& outer, float slack = 0.5f) {
    return inner.x0 >= outer.x0 - slack && inner.x1 <= outer.x1 + slack && inner.y0 >= outer.y0 - slack &&
           inner.y1 <= outer.y1 + slack;
}

// Shown: active, not scaled away and not faded out by a canvas group on the way up.
inline bool Visible(const platform::Transform* t) {
    if (!t || !t->gameObject()->activeInHierarchy()) return false;
    const platform::Vector3 s = t->lossyScale();
    if (std::abs(s.x) < 0.01f || std::abs(s.y) < 0.01f) return false;
    for (; t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<platform::CanvasGroup>())
            if (group->alpha() < 0.01f) return false;
    return true;
}

inline std::string PathOf(const platform::Transform* t) {
    std::string path;
    for (; t; t = t->parent()) path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

// The shown children of a list's content, top to bottom, that overlap the one above or leave a
// gap wider than `maxGap` times their own height below it: the rows of a list sized by what
// each really covers stack without either.
inline std::vector<std::string> RowsThatDoNotStack(platform::Transform* content, float maxGap = 0.25f) {
    std::vector<std::string> out;
    if (!content) return out;
    const platform::Transform* above = nullptr;
    for (int i = 0; i < content->childCount(); ++i) {
        const platform::Transform* row = content->GetChild(i);
        if (!Visible(row)) continue;
        if (above) {
            const Box a = WorldBox(above), b = WorldBox(row);
            const float gap = a.y0 - b.y1;  // y grows upwards
            if (gap < -0.5f) out.push_back(row->gameObject()->name + " overlaps " + above->gameObject()->name);
            else if (gap > maxGap * b.Height()) out.push_back(row->gameObject()->name + " stands apart from " + above->gameObject()->name);
        }
        above = row;
    }
    return out;
}

// A word broken over two lines ("Fre" / "e"): two glyphs on different lines with no space or
// line break between them in the text (CJK text may break anywhere).
inline bool BreaksAWord(const std::string& utf8, const platform::TextLayoutResult& layout) {
    const std::vector<platform::RichChar> chars = platform::ParseRichText(utf8, platform::TextStyle{}, nullptr);
    size_t j = 0;
    bool gap = false;  // a space or line break since the last glyph
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const auto& g = layout.glyphs[i];
        while (j < chars.size() && chars[j].cp != g.cp) {
            gap = gap || chars[j].cp == ' ' || chars[j].cp == '\n';
            ++j;
        }
        if (i > 0 && !gap && g.baseline != layout.glyphs[i - 1].baseline && !platform::IsCjk(g.cp) &&
            !platform::IsCjk(layout.glyphs[i - 1].cp))
            return true;
        gap = g.cp == ' ';
        if (j < chars.size()) ++j;
    }
    return false;
}

// The shown, non-empty texts under root whose layout cuts a glyph, spills sideways or breaks a
// word, with what they read.
inline std::vector<std::string> TextsThatDoNotFit(platform::Transform* root) {
    std::vector<std::string> out;
    if (!root) return out;
    for (platform::Text* text : root->gameObject()->GetComponentsInChildren<platform::Text>(false)) {
        if (!text->enabled() || !text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
        if (!text->Layout().fits || BreaksAWord(text->text(), text->Layout())) out.push_back(PathOf(text->transform()) + " \"" + text->text() + "\"");
    }
    return out;
}

}  // namespace Pellora::test
