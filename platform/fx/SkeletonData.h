#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fx/PartTimeline.h"

namespace platform {

struct SpineEvent {
    std::string name;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SpineEvent> events;  // sorted by time
    PartTimelines timelines;         // how the bones move (PartTimeline.h); none: nothing moves
};

// An authored skeleton, resources/Animations/<name>.json:
//   {"skins": ["default", "gold"], "defaultMix": 0.1,
//    "mixes": [{"from": "idle", "to": "open", "duration": 0.2}],
//    "animations": {"idle": {"duration": 1.2},
//                   "open": {"duration": 0.8, "events": [{"name": "burst", "time": 0.5, "int": 1}],
//                            "timelines": {"lid": [{"time": 0}, {"time": 0.8, "rotate": 40}]}}}}
// Kept: skins, animation durations, events, mix times, and the keyed poses of the bones, which
// are child objects of the animated one (PartTimeline.h).
struct SkeletonData {
    std::string name;
    std::vector<std::string> skins;  // "default" is always there
    std::map<std::string, SkeletonAnimationData, std::less<>> animations;
    float defaultMix = 0;
    std::map<std::pair<std::string, std::string>, float> mixes;

    const SkeletonAnimationData* FindAnimation(std::string_view animation) const;
    bool HasSkin(std::string_view skin) const;
    float GetMix(std::string_view from, std::string_view to) const;

    // Cached; missing or broken: null and a diagnostic.
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string_view source);
};

}  // namespace platform
