#include "game/board/BoardHooks.h"

namespace Pellora::BoardHooks {
namespace {
bool AlwaysVisible(platform::Vector2) { return true; }
VisibleZoneFn visibleZone = &AlwaysVisible;
}  // namespace

void SetVisibleZone(VisibleZoneFn fn) { visibleZone = fn ? fn : &AlwaysVisible; }
bool IsInVisibleZone(platform::Vector2 worldPoint) { return visibleZone(worldPoint); }

}  // namespace Pellora::BoardHooks
