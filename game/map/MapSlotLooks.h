#pragma once
// What the level-map scrollers (the map, the zone map and the paged map) do alike to the slots
// of a page they refill: read a node's component, put the current-level markers back to rest
// before a refill and set them pulsing on the current level, and start the week of the
// new-levels countdown.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Pellora::MapSlots {

template <class T>
T* Get(platform::Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Kills what a previous fill started on the marker and puts it back to its resting look.
void ResetMarker(platform::Transform* t, platform::Vector3 scale);

// Shows the tip bobbing above the current level and the ring growing and fading around it. The
// paged map's tip shrinks further (tipScale) and its ring grows at an even pace.
void PulseCurrentMarkers(platform::Transform* tip, float tipScale, platform::Transform* ring, bool ringGrowsLinearly);

// Days back from `weekday` (Sunday 0 ... Saturday 6) to the latest Friday.
inline int DaysSinceFriday(int weekday) { return weekday < 5 ? weekday + 2 : weekday - 5; }

// The new-levels countdown runs from the latest Friday.
void StartNewLevelsWeek();

}  // namespace Pellora::MapSlots
