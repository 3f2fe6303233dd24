#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fx/PartTimeline.h"

namespace platform {

struct AnimationEvent {
    std::string functionName;
    float time = 0;  // seconds into the state
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stateName;  // filled in when delivered
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// An authored state machine, resources/Animations/<name>.json:
//   {"defaultState": "Idle",
//    "parameters": [{"name": "open", "type": "Trigger"}, {"name": "speed", "type": "Float", "default": 1}],
//    "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1, "tag": "",
//                "speedParameter": "speed",
//                "events": [{"time": 0.5, "function": "OnHalf", "string": "", "float": 0, "int": 0}],
//                "timelines": {"glow": [{"time": 0, "scale": 0.5}, {"time": 1, "scale": 1}]}}],
//    "transitions": [{"from": "Idle", "to": "Open", "trigger": "open"},
//                    {"from": "Open", "to": "Idle", "exitTime": 1},
//                    {"from": "Any", "to": "Hide", "conditions": [{"parameter": "shown", "mode": "IfNot"}]}]}
// Condition modes: If, IfNot (bools and triggers), Greater, Less (floats, ints), Equals,
// NotEqual (ints). A transition with no condition leaves at its exit time (default 1, the end
// of the state). Parameters named only in conditions are declared from the mode. A state's
// speedParameter (a float, declared when only named there) multiplies its speed; below 0 the
// state plays backwards. Its timelines pose the animated object's children (PartTimeline.h).
struct AnimatorControllerData {
    struct State {
        std::string name, tag;
        float length = 1, speed = 1;
        bool loop = false;
        std::string speedParameter;  // "" : the speed alone
        std::vector<AnimationEvent> events;  // sorted by time
        PartTimelines timelines;
    };
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        bool hasExitTime = false;
        float exitTime = 1;
        std::vector<Condition> conditions;
    };
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultValue = 0;
    };

    std::string name;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Parameter> parameters;
    int defaultState = 0;

    int FindState(std::string_view stateName) const;  // -1 when absent
    const Parameter* FindParameter(std::string_view parameterName) const;

    // From resources/Animations/<name>.json, cached. Missing or broken: null and a diagnostic.
    static std::shared_ptr<const AnimatorControllerData> Load(std::string_view name);
    // From JSON text; null and a diagnostic naming `source` when it is not a usable definition.
    static std::shared_ptr<const AnimatorControllerData> Parse(std::string_view json, std::string_view source);
};

}  // namespace platform
