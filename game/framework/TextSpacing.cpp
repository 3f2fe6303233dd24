/*
 * Spreads a label's glyphs by shifting the vertices it has just added to the draw list, leaving
 * those before firstVertex alone.
 */
#include "game/framework/TextSpacing.h"

#include "platform/render/DrawList.h"
#include "platform/resources/Properties.h"

namespace Pellora {

// Both key spellings fill the same field.
const platform::FieldTable<TextSpacing>& TextSpacing::Fields() {
    static const platform::FieldTable<TextSpacing> table{"TextSpacing", {
        platform::Alias<&TextSpacing::_textSpacing>("textSpacing"),
        platform::Field<&TextSpacing::_textSpacing>("_textSpacing"),
    }};
    return table;
}

void TextSpacing::ModifyMesh(platform::DrawList& list, size_t firstVertex, const platform::Affine2D& localToPixels) const {
    if (!isActiveAndEnabled() || firstVertex >= list.vertices.size()) return;
    // One glyph or none: nothing to spread.
    if (list.vertices.size() - firstVertex <= 4) return;
    for (size_t i = firstVertex; i < list.vertices.size(); ++i) {
        // The whole-number division gives all four corners of a glyph the same shift: vertices 8
        // to 11 belong to glyph 2, which moves 6 units at spacing 3.
        float shift = _textSpacing * static_cast<float>((i - firstVertex) / 4);
        // The shift follows the label's own x axis, so rotated or scaled labels spread along their
        // baseline.
        list.vertices[i].x += localToPixels.a * shift;
        list.vertices[i].y += localToPixels.b * shift;
    }
}

}  // namespace Pellora
