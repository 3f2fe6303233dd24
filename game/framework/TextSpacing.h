#pragma once
// Extra letter spacing for a UI label: each glyph quad moves right by its index times the
// spacing, so the first glyph stays and the n-th moves by (n - 1) x spacing.
//
// The renderer has no per-component mesh hook yet; ModifyMesh is the step it runs on the quads a
// label just added (vertices [firstVertex, end) of the list, four per glyph, in glyph order).
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace platform {
class DrawList;
struct Affine2D;
}  // namespace platform

namespace Pellora {

class TextSpacing : public platform::Component {
public:
    float _textSpacing = 1;  // canvas units per glyph

    // `localToPixels` maps the label's local plane to the list's pixels.
    void ModifyMesh(platform::DrawList& list, size_t firstVertex, const platform::Affine2D& localToPixels) const;

    PLATFORM_FIELDS(TextSpacing, platform::Component)
};

}  // namespace Pellora
