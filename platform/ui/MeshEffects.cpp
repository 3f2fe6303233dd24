#include "platform/ui/MeshEffects.h"

#include "platform/resources/Properties.h"

namespace platform {

void Shadow::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    effectColor = p.GetColor("effectColor", effectColor);
    effectDistance = p.GetVector2("effectDistance", effectDistance);
    useGraphicAlpha = p.GetBool("useGraphicAlpha", useGraphicAlpha);
}

Vector2 Outline::CopyOffset(int i) const {
    float x = effectDistance.x, y = effectDistance.y;
    switch (i) {
        case 0: return {x, y};
        case 1: return {x, -y};
        case 2: return {-x, y};
        default: return {-x, -y};
    }
}

void Gradient::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    topColor = p.GetColor("topColor", topColor);
    bottomColor = p.GetColor("bottomColor", bottomColor);
    horizontal = p.GetBool("horizontal", horizontal);
}

}  // namespace platform
