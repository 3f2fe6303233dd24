#include "game/framework/TextSpacing.h"

#include "platform/render/DrawList.h"
#include "platform/resources/Properties.h"

namespace Pellora {

void TextSpacing::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    _textSpacing = props.GetFloat("_textSpacing", props.GetFloat("textSpacing", _textSpacing));
}

void TextSpacing::ModifyMesh(platform::DrawList& list, size_t firstVertex, const platform::Affine2D& localToPixels) const {
    if (!isActiveAndEnabled() || firstVertex >= list.vertices.size()) return;
    // One glyph or none: nothing to spread.
    if (list.vertices.size() - firstVertex <= 4) return;
    for (size_t i = firstVertex; i < list.vertices.size(); ++i) {
        float shift = _textSpacing * static_cast<float>((i - firstVertex) / 4);
        list.vertices[i].x += localToPixels.a * shift;
        list.vertices[i].y += localToPixels.b * shift;
    }
}

}  // namespace Pellora
