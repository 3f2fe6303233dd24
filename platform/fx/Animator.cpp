/*
 * Plays an authored state machine over time and poses child objects from the state it is in. A
 * step first takes transitions whose conditions hold, then moves the state clock, delivering the
 * events it passes and stopping at the nearest exit-time transition, after which the leftover time
 * is played in the next state. Parameters of all kinds live as floats in values_: Rebind fills it
 * from the definition, the setters write it, and conditions and state rates read it. States are
 * entered through Enter, which bumps generation_, so code that has just called a handler can tell
 * that the state changed under it.
 */
#include "platform/fx/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/resources/Properties.h"

namespace platform {
namespace {
using Data = AnimatorControllerData;
constexpr int kMaxTransitionsPerUpdate = 16;  // zero-length states must not spin forever
}  // namespace

// "Base Layer.Idle" is cut to "Idle" before comparing. The info of an animator with no state has
// an empty name and matches nothing, not even an empty query.
bool AnimatorStateInfo::IsName(std::string_view n) const {
    constexpr std::string_view prefix = "Base Layer.";
    if (n.starts_with(prefix)) n.remove_prefix(prefix.size());
    return !name.empty() && n == name;
}

// 32-bit FNV-1a. Reading the bytes as unsigned char gives the same hash whether plain char is
// signed or not, and the final cast means that a hash can be negative.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::SetController(std::string_view name) { SetController(Data::Load(name)); }

void Animator::SetController(std::shared_ptr<const Data> data) {
    data_ = std::move(data);
    Rebind();
}

// Values and state are dropped before the null check, so an animator whose definition was taken
// away keeps nothing from the old one.
void Animator::Rebind() {
    values_.clear();
    state_ = -1;
    if (!data_) return;
    for (auto& p : data_->parameters) values_[p.name] = p.defaultValue;
    Enter(data_->defaultState, 0);
}

// A state entered part way is fresh too, so an event lying exactly at the starting time is still
// delivered.
void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    freshState_ = true;
    ++generation_;
}

// A parameter of the wrong type is treated like a missing one: setters do nothing and getters
// return false or 0. The warning is given once per name and animator, since game code may ask
// every frame; warned_ is mutable because the getters are const.
const Data::Parameter* Animator::Param(std::string_view name, AnimatorParameterType type) const {
    const Data::Parameter* p = data_ ? data_->FindParameter(name) : nullptr;
    if (p && p->type == type) return p;
    std::string key(name);
    if (!warned_[key]) {
        warned_[key] = true;
        Log::Warning("Animator on '" + (gameObject() ? this->name() : std::string("?")) + "': parameter '" + key +
                     (p ? "' has another type" : "' does not exist"));
    }
    return nullptr;
}

// The trigger stays at 1 until a transition that lists it is taken, or until ResetTrigger or
// Rebind puts it back.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Param(name, AnimatorParameterType::Trigger)) values_[p->name] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Param(name, AnimatorParameterType::Trigger)) values_[p->name] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Param(name, AnimatorParameterType::Bool)) values_[p->name] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    auto* p = Param(name, AnimatorParameterType::Bool);
    // Rebind gives each declared parameter a value, which is what at() relies on here and in the
    // other getters.
    return p && values_.at(p->name) != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Param(name, AnimatorParameterType::Float)) values_[p->name] = value;
}
float Animator::GetFloat(std::string_view name) const {
    auto* p = Param(name, AnimatorParameterType::Float);
    return p ? values_.at(p->name) : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Param(name, AnimatorParameterType::Int)) values_[p->name] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    auto* p = Param(name, AnimatorParameterType::Int);
    return p ? static_cast<int>(values_.at(p->name)) : 0;
}

// The layer is ignored. With a length of 2, a normalizedTime of 0.5 starts 1 second in. An unknown
// state leaves the current one running.
void Animator::Play(std::string_view state, int, float normalizedTime) {
    int idx = data_ ? data_->FindState(state) : -1;
    if (idx < 0) {
        Log::Warning("Animator on '" + name() + "': no state '" + std::string(state) + "'");
        return;
    }
    Enter(idx, std::max(0.0f, normalizedTime) * data_->states[idx].length);
}

bool Animator::HasState(int, std::string_view state) const { return data_ && data_->FindState(state) >= 0; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!data_ || state_ < 0) return info;
    const Data::State& s = data_->states[state_];
    info.name = s.name;
    info.tag = s.tag;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // The clock is not wrapped, so 3 seconds into a 2 second state gives 1.5. A zero-length state
    // counts as finished, which also avoids dividing by zero.
    info.normalizedTime = s.length > 0 ? time_ / s.length : 1.0f;
    info.shortNameHash = StringToHash(s.name);
    return info;
}

int Animator::AddEventHandler(const std::string& functionName, std::function<void(const AnimationEvent&)> fn) {
    handlers_.push_back({++nextHandler_, functionName, std::move(fn)});
    return nextHandler_;
}

void Animator::RemoveEventHandler(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

// All conditions must hold, and an empty list passes. A parameter without a value reads as 0, so
// IfNot accepts it.
bool Animator::Check(const Data::Transition& t) const {
    for (auto& c : t.conditions) {
        auto it = values_.find(c.parameter);
        float v = it == values_.end() ? 0.0f : it->second;
        bool ok = false;
        switch (c.mode) {
            case Data::Mode::If: ok = v != 0; break;
            case Data::Mode::IfNot: ok = v == 0; break;
            case Data::Mode::Greater: ok = v > c.threshold; break;
            case Data::Mode::Less: ok = v < c.threshold; break;
            // Both sides are rounded to whole numbers first, so 2.6 equals a threshold of 3.
            case Data::Mode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
            case Data::Mode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TakeConditionTransition() {
    for (int pass = 0; pass < 2; ++pass)  // any-state transitions win over the current state's own
        for (auto& t : data_->transitions) {
            // Exit-time transitions are left to Advance, which knows how far the clock moves. The
            // first pass keeps those from any state, the second those from the current one; within
            // a pass the first listed that passes Check wins.
            if (t.hasExitTime || (pass == 0) != (t.from < 0) || (t.from >= 0 && t.from != state_)) continue;
            if (t.from < 0 && t.to == state_) {
                // Re-entering the current state from any state only on a trigger, or a bool would restart it forever.
                bool trig = std::any_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) {
                    auto* p = data_->FindParameter(c.parameter);
                    return p && p->type == AnimatorParameterType::Trigger;
                });
                if (!trig) continue;
            }
            if (!Check(t)) continue;
            // Only the triggers of the transition taken are used up; others stay set for a later
            // one.
            for (auto& c : t.conditions)
                if (auto* p = data_->FindParameter(c.parameter); p && p->type == AnimatorParameterType::Trigger)
                    values_[c.parameter] = 0;
            Enter(t.to, 0);
            return true;
        }
    return false;
}

// Delivers the events in (from, to], or [from, to] with includeFrom. With the start left out, an
// event at 0.5 fires in the step from 0.4 to 0.5 and not again in the step from 0.5 to 0.6.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const Data::State& s = data_->states[state_];
    if (s.events.empty() || to < from) return;
    Ref<Animator> self(this);
    int generation = generation_;
    auto deliver = [&](const AnimationEvent& e) {
        events_.Invoke(e);
        auto handlers = handlers_;  // a handler may remove itself
        for (auto& h : handlers)
            if (self && h.function == e.functionName && h.fn) h.fn(e);
        // False stops the remaining events, which belong to a state that has been left. Handlers
        // of the current event still get it after a state change.
        return self && generation_ == generation;
    };
    auto due = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    // Played once, a state delivers events up to and including its length, and none while it
    // overruns. A zero-length loop goes this way too, as the cycle count below divides by the
    // length.
    if (!s.loop || s.length <= 0) {
        for (auto& e : s.events)
            if (e.time <= s.length && due(e.time) && !deliver(e)) return;
        return;
    }
    // Tries each event in every cycle the step touches. With length 1 and a step from 0.9 to 2.1,
    // an event at 0.5 is tried at 0.5, 1.5 and 2.5, and only 1.5 is due.
    for (long cycle = static_cast<long>(std::floor(from / s.length)); cycle <= static_cast<long>(std::floor(to / s.length)); ++cycle)
        for (auto& e : s.events) {
            // In a loop the moment at the full length is already time 0 of the next cycle, so only
            // events before it count.
            if (e.time >= s.length) continue;
            if (due(static_cast<float>(cycle) * s.length + e.time) && !deliver(e)) return;
        }
}

void Animator::Update(float deltaTime) {
    Ref<Animator> self(this);
    Advance(deltaTime);
    if (self) Pose();
}

// A speed of 2 with a parameter at -0.5 gives -1, which plays backwards. The animator's own speed
// is not in here; Advance applies it to the time step.
float Animator::StateRate(const Data::State& s) const {
    float rate = s.speed;
    if (!s.speedParameter.empty())
        if (auto it = values_.find(s.speedParameter); it != values_.end()) rate *= it->second;
    return rate;
}

void Animator::Pose() {
    if (!data_ || state_ < 0 || data_->states[state_].timelines.empty()) {
        poser_.Rest();
        return;
    }
    const Data::State& s = data_->states[state_];
    // time_ keeps growing, so it is folded for the pose: with length 1, 2.5 becomes 0.5 in a loop,
    // while a state played once holds its end pose at 1.
    float t = time_;
    if (s.length <= 0) t = 0;
    else if (s.loop) t = std::fmod(std::max(0.0f, t), s.length);
    else t = std::clamp(t, 0.0f, s.length);
    poser_.Apply(transform(), s.timelines, t);
}

void Animator::Advance(float deltaTime) {
    if (!data_ || state_ < 0) return;
    Ref<Animator> self(this);
    // A negative animator speed counts as 0; only a state's rate can run backwards. A step of 0
    // still takes transitions and delivers the events due on entry.
    float remaining = std::max(0.0f, deltaTime * speed);  // real seconds still to play
    for (int guard = 0; guard < kMaxTransitionsPerUpdate; ++guard) {
        int generation = generation_;
        // Starts over from the new state with no time used, so several transitions can follow one
        // another in a step. Each one counts against the guard, and time left when that runs out
        // is dropped.
        if (TakeConditionTransition()) continue;
        const Data::State& s = data_->states[state_];
        float rate = StateRate(s);
        if (rate < 0) {
            // Backwards: from the end of a finished clip towards its start (a loop wraps round),
            // with no events and no exits, which wait for the state to play forwards again.
            freshState_ = false;
            float back = (s.loop || s.length <= 0 ? time_ : std::min(time_, s.length)) + remaining * rate;
            // For length 1 and back at -0.25, the inner fmod gives -0.25 and adding the length
            // gives 0.75. The outer fmod brings positive values back into range: 0.5 becomes 1.5,
            // then 0.5.
            time_ = s.loop && s.length > 0 ? std::fmod(std::fmod(back, s.length) + s.length, s.length) : std::max(0.0f, back);
            return;
        }
        float advance = remaining * rate;  // seconds of state time
        bool fresh = freshState_;
        // Cleared before any handler runs, because a Play from a handler sets it again for the
        // state it enters.
        freshState_ = false;

        // The nearest exit-time transition reached in this step.
        const Data::Transition* best = nullptr;
        float bestAt = 0;
        for (auto& t : data_->transitions) {
            if (!t.hasExitTime || (t.from >= 0 && t.from != state_) || (t.from < 0 && t.to == state_)) continue;
            float at = t.exitTime * s.length;
            // With length 1, exitTime 0.25 and the clock at 3.5, this cycle's exit at 3.25 has
            // passed, so the next is at 4.25. An exitTime above 1 is measured once from entry,
            // such as 2.5 for two and a half loops.
            if (s.loop && s.length > 0 && t.exitTime <= 1) {  // a looping state offers the exit every cycle
                float cycle = std::floor(time_ / s.length);
                at = (cycle + t.exitTime) * s.length;
                if (at < time_ || (at == time_ && !fresh)) at += s.length;
            }
            // The starting point counts only on entry, which lets a zero-length state leave at
            // once. Conditions are tested just in the step that reaches the exit; on a tie the
            // first listed wins.
            bool reached = (at > time_ || (fresh && at >= time_)) && at <= time_ + advance;
            if (reached && (!best || at < bestAt) && Check(t)) {
                best = &t;
                bestAt = at;
            }
        }
        if (!best) {
            // Handlers still see the clock as it was before the step. If one changed state, time_
            // belongs to the new state and must not be moved by this step.
            FireEvents(time_, time_ + advance, fresh);
            if (self && generation_ == generation) time_ += advance;
            return;
        }
        FireEvents(time_, bestAt, fresh);
        if (!self || generation_ != generation) return;
        // At time 0.9 with an exit at 1.0, rate 2 and 0.2 left, the way to the exit uses 0.05 and
        // 0.15 goes on. At rate 0 the exit can only be where the clock already stands, so nothing
        // is used.
        remaining -= rate > 0 ? (bestAt - time_) / rate : 0.0f;
        remaining = std::max(0.0f, remaining);
        for (auto& c : best->conditions)
            if (auto* p = data_->FindParameter(c.parameter); p && p->type == AnimatorParameterType::Trigger)
                values_[c.parameter] = 0;
        Enter(best->to, 0);
    }
}

void Animator::FxTick(float dt, float unscaledDt) { Update(useUnscaledTime ? unscaledDt : dt); }

void Animator::OnEnable() {
    FxBehaviour::OnEnable();
    // Even with keepStateOnDisable, an animator that has not entered a state yet must be bound
    // here to start.
    if (!keepStateOnDisable || state_ < 0) Rebind();
}

const FieldTable<Animator>& Animator::Fields() {
    static const FieldTable<Animator> table{"Animator", {
        Field<&Animator::speed>("speed"),
        // The older "updateMode" key; "useUnscaledTime" wins when both are given.
        Reader<Animator>("updateMode",
                         [](Animator& a, const Properties& p, std::string_view key, std::string_view) {
                             a.useUnscaledTime = p.GetString(key) == "UnscaledTime";
                         }),
        Field<&Animator::useUnscaledTime>("useUnscaledTime"),
        Field<&Animator::keepStateOnDisable>("keepStateOnDisable"),
        Field<&Animator::data_>("controller",
                                [](Animator& a, const Properties& p, std::string_view key, std::string_view) {
                                    // The property holds a name, so it goes through SetController,
                                    // which loads the definition and resets the state machine.
                                    a.SetController(p.GetString(key));
                                }),
    }};
    return table;
}

}  // namespace platform
