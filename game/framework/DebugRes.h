#pragma once
// Developer aid: drops a copy of a marker object at a world position.
#include <memory>

#include "game/base/SceneSingleton.h"
#include "platform/core/Math.h"
#include "platform/resources/Fields.h"

namespace platform {
class Template;
}

namespace Pellora {

class DebugRes : public SceneSingleton<DebugRes> {
public:
    DebugRes() = default;

    std::shared_ptr<const platform::Template> DebugCircle;  // "DebugCircle": a template path

    // A copy of the marker at `position`, unrotated, at the scene root; null without a marker.
    static platform::GameObject* ShowDebugDot(platform::Vector3 position);

    PLATFORM_FIELDS(DebugRes, SceneSingleton<DebugRes>)
};

}  // namespace Pellora
