#pragma once
// Where the field model asks the turn engine, which is built on top of it: the visible part of
// the field. The turn engine sets the function when a level starts; the default makes the model
// usable on its own (tests, tools, benchmarks).
#include "platform/core/Math.h"

namespace Pellora::BoardHooks {

// Whether a world point lies in the visible zone of the field (GameLogic.IsInVisibleZone).
// Default: every point is visible.
using VisibleZoneFn = bool (*)(platform::Vector2 worldPoint);
void SetVisibleZone(VisibleZoneFn fn);  // null restores the default
bool IsInVisibleZone(platform::Vector2 worldPoint);

}  // namespace Pellora::BoardHooks
