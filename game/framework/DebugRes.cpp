/*
 * Places a copy of the DebugCircle template for callers that need no reference to the singleton,
 * since ShowDebugDot looks up the instance itself. The caller gets the new object and has to
 * remove it, as no record of it is kept here.
 */
#include "game/framework/DebugRes.h"

#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"

namespace Pellora {

const platform::FieldTable<DebugRes>& DebugRes::Fields() {
    static const platform::FieldTable<DebugRes> table{"DebugRes", {
        platform::Field<&DebugRes::DebugCircle>("DebugCircle"),
    }};
    return table;
}

platform::GameObject* DebugRes::ShowDebugDot(platform::Vector3 position) {
    DebugRes* self = Instance();
    // Without an instance or a template this logs a warning and returns null, so callers must
    // check the result.
    if (!self || !self->DebugCircle) {
        platform::Log::Warning("DebugRes.ShowDebugDot: no marker (DebugCircle) to place");
        return nullptr;
    }
    platform::GameObject* dot = self->DebugCircle->Instantiate(nullptr);
    if (!dot) return nullptr;
    dot->transform()->SetPosition(position);
    dot->transform()->SetRotation(0);
    return dot;
}

}  // namespace Pellora
