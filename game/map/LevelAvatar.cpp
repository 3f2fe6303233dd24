/*
 * Bobs the marker by adding a small sine step to its height each frame.
 */
#include "game/map/LevelAvatar.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/resources/Properties.h"

namespace Pellora {

const platform::FieldTable<LevelAvatar>& LevelAvatar::Fields() {
    static const platform::FieldTable<LevelAvatar> table{"LevelAvatar", {
        platform::Field<&LevelAvatar::startOnAwake>("startOnAwake"),
    }};
    return table;
}

void LevelAvatar::Update() {
    if (!floating) return;
    float dt = platform::Time::deltaTime();
    platform::Vector3 p = transform()->position();
    // Added to the current height, not to a stored base, so moves made elsewhere are kept.
    p.y += 0.002f * std::sin(phase + dt);
    transform()->SetPosition(p);
    // One full bob takes about 3.14 s.
    phase += 2 * dt;
}

}  // namespace Pellora
