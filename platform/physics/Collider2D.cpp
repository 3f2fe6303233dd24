/*
 * Keeps the process-wide list of enabled colliders and turns an offset into world space for the
 * shapes. A collider's slot_ is its own index in that list, or -1 while it is out, so joining or
 * leaving twice does nothing. The list holds raw pointers, which is why the destructor unlists as
 * well.
 */
#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/resources/Properties.h"

namespace platform {
namespace {
std::vector<Collider2D*>& LiveList() {
    static std::vector<Collider2D*> live;
    return live;
}
}  // namespace

Collider2D::~Collider2D() { Unlist(); }

const std::vector<Collider2D*>& Collider2D::Live() { return LiveList(); }

void Collider2D::OnEnable() {
    if (slot_ >= 0) return;
    auto& live = LiveList();
    slot_ = static_cast<int>(live.size());
    live.push_back(this);
}

void Collider2D::OnDisable() { Unlist(); }

void Collider2D::Unlist() {
    if (slot_ < 0) return;
    auto& live = LiveList();
    // Keep enable order so equal-distance hits come back in a stable order.
    live.erase(live.begin() + slot_);
    // Those behind the gap moved down one: removing slot 1 of 0..3 turns old slots 2 and 3 into 1
    // and 2.
    for (size_t i = static_cast<size_t>(slot_); i < live.size(); ++i) live[i]->slot_ = static_cast<int>(i);
    slot_ = -1;
}

const FieldTable<Collider2D>& Collider2D::Fields() {
    static const FieldTable<Collider2D> table{"Collider2D", {
        Field<&Collider2D::offset>("offset"),
        Field<&Collider2D::isTrigger>("isTrigger"),
    }};
    return table;
}

Vector2 Collider2D::WorldCenter() const {
    Transform* t = transform();
    return t ? Vector2(t->TransformPoint(Vector3(offset))) : offset;
}

Vector2 Collider2D::WorldScale() const {
    Transform* t = transform();
    if (!t) return {1, 1};
    Vector3 s = t->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

}  // namespace platform
