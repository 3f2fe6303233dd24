#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Event.h"
#include "platform/fx/AnimatorController.h"
#include "platform/fx/FxBehaviour.h"
#include "platform/resources/Fields.h"

namespace platform {

struct AnimatorStateInfo {
    std::string name, tag;
    float normalizedTime = 0;  // grows past 1: the integer part counts loops (or overrun)
    float length = 0;          // seconds
    float speed = 1;
    bool loop = false;
    int shortNameHash = 0;
    bool IsName(std::string_view n) const;  // "Idle" or "Base Layer.Idle"
    bool IsTag(std::string_view t) const { return tag == t; }
};

// An animator: named states with lengths, parameters, triggers and
// transitions from an authored definition, and animation events at their times. Of properties
// it animates only the child objects a state's timelines key; game code reacts to states and
// events. Transitions are instant, and
// time left over past an exit time carries into the next state, so event times stay exact.
// A missing or broken definition is a diagnostic; the animator then sits in an empty state.
class Animator : public FxBehaviour {
public:
    Animator() = default;

    // resources/Animations/<name>.json; resets the state machine.
    void SetController(std::string_view name);
    void SetController(std::shared_ptr<const AnimatorControllerData> data);
    const std::shared_ptr<const AnimatorControllerData>& controller() const { return data_; }

    float speed = 1;
    bool useUnscaledTime = false;
    bool keepStateOnDisable = false;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Jumps to a state (normalizedTime < 0 keeps 0).
    void Play(std::string_view state, int layer = -1, float normalizedTime = -1);
    void CrossFade(std::string_view state, float /*duration*/, int layer = -1) { Play(state, layer); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int /*layer*/) const { return false; }
    bool HasState(int layer, std::string_view state) const;
    // Back to the default state and parameter defaults.
    void Rebind();
    // Advances by deltaTime seconds at once (a manual update), and poses the children the
    // state's timelines key.
    void Update(float deltaTime);
    // Poses them for the state as it stands (each update does it too).
    void Pose();
    using FxBehaviour::Update;

    // Events at their times: to everyone listening, and to handlers registered by function name.
    Event<const AnimationEvent&>& animationEvent() { return events_; }
    int AddEventHandler(const std::string& functionName, std::function<void(const AnimationEvent&)> fn);
    void RemoveEventHandler(int id);

    static int StringToHash(std::string_view name);

    // A clone copies the definition and speed, not the state.
    PLATFORM_FIELDS(Animator, FxBehaviour)
    void OnEnable() override;
    void FxTick(float dt, float unscaledDt) override;

private:
    void Advance(float deltaTime);
    float StateRate(const AnimatorControllerData::State& s) const;
    void Enter(int state, float time);
    bool Check(const AnimatorControllerData::Transition& t) const;
    bool TakeConditionTransition();
    void FireEvents(float from, float to, bool includeFrom);
    const AnimatorControllerData::Parameter* Param(std::string_view name, AnimatorParameterType type) const;

    std::shared_ptr<const AnimatorControllerData> data_;
    std::unordered_map<std::string, float> values_;  // every parameter kind, as a float
    int state_ = -1;
    float time_ = 0;        // seconds in the current state
    bool freshState_ = true;  // events at time 0 still due
    int generation_ = 0;      // bumps on every state change, so a callback's Play wins
    Event<const AnimationEvent&> events_;
    struct Handler {
        int id;
        std::string function;
        std::function<void(const AnimationEvent&)> fn;
    };
    std::vector<Handler> handlers_;
    int nextHandler_ = 0;
    mutable std::map<std::string, bool, std::less<>> warned_;
    PartPoser poser_;
};

}  // namespace platform
