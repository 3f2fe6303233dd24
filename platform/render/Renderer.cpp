/*
 * Keeps the list of enabled renderers that the render system walks, along with the sorting values
 * it orders them by. Enabling adds a renderer and gives it a fresh serial; disabling or destroying
 * removes it.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/SortingLayer.h"
#include "platform/resources/Properties.h"

namespace platform {
namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> v;
    return v;
}
uint64_t nextSerial = 1;
}  // namespace

Renderer::~Renderer() {
    if (registered_) std::erase(List(), this);
}

// An empty name means "Default". The layer's value is cached here so that sorting compares
// integers.
void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerName_ = name.empty() ? "Default" : name;
    sortingLayerValue_ = SortingLayer::GetLayerValueFromName(sortingLayerName_);
}

const std::vector<Renderer*>& Renderer::All() { return List(); }

void Renderer::OnEnable() {
    if (!registered_) {
        List().push_back(this);
        registered_ = true;
    }
    // Taken anew on each enable, so a re-enabled renderer draws after its equals.
    serial_ = nextSerial++;
}

void Renderer::OnDisable() {
    if (registered_) std::erase(List(), this);
    registered_ = false;
}

const FieldTable<Renderer>& Renderer::Fields() {
    static const FieldTable<Renderer> table{"Renderer", {
        Field<&Renderer::sortingLayerName_>("sortingLayerName",
                                            [](Renderer& c, const Properties& p, std::string_view k, std::string_view) {
                                                // Goes through the setter so that the cached layer
                                                // value is updated with the name.
                                                c.SetSortingLayerName(p.GetString(k));
                                            }),
        Copied<&Renderer::sortingLayerValue_>(),  // follows the name
        Field<&Renderer::sortingOrder_>("sortingOrder"),
    }};
    return table;
}

// With 100 pixels per unit, a local unit at scale 2 maps to 200 pixels.
Affine2D Renderer::Compose(const Affine2D& view, const Transform* t) {
    Vector3 o = t->TransformPoint({0, 0, 0});
    Vector3 x = t->TransformPoint({1, 0, 0});
    Vector3 y = t->TransformPoint({0, 1, 0});
    return Affine2D::FromPoints(view.Apply(o), view.Apply(x), view.Apply(y));
}

}  // namespace platform
