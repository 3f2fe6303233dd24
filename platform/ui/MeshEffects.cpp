/*
 * Names the serialized fields of the mesh effects and works out where an outline puts its copies.
 */
#include "platform/ui/MeshEffects.h"

#include "platform/resources/Properties.h"

namespace platform {

const FieldTable<Shadow>& Shadow::Fields() {
    static const FieldTable<Shadow> table{"Shadow", {
        Field<&Shadow::effectColor>("effectColor"),
        Field<&Shadow::effectDistance>("effectDistance"),
        Field<&Shadow::useGraphicAlpha>("useGraphicAlpha"),
    }};
    return table;
}

// Signs run through the four diagonals: with a distance of (1, -1), indices 0 to 3 give (1, -1),
// (1, 1), (-1, -1) and (-1, 1). An index above 3 repeats the last one.
Vector2 Outline::CopyOffset(int i) const {
    float x = effectDistance.x, y = effectDistance.y;
    switch (i) {
        case 0: return {x, y};
        case 1: return {x, -y};
        case 2: return {-x, y};
        default: return {-x, -y};
    }
}

const FieldTable<Gradient>& Gradient::Fields() {
    static const FieldTable<Gradient> table{"Gradient", {
        Field<&Gradient::topColor>("topColor"),
        Field<&Gradient::bottomColor>("bottomColor"),
        Field<&Gradient::horizontal>("horizontal"),
    }};
    return table;
}

}  // namespace platform
