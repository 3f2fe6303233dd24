/*
 * Turns the JSON text of a state machine into the definition that animators share, loading it by
 * name through a cache. The order in Parse matters: states come first because transitions are
 * stored as indices into them, and authored parameters come before the speed parameters and
 * conditions that may declare missing ones, so an authored type and default win. Faulty entries
 * are dropped or given defaults, mostly with a warning; text that is not a JSON object, or that
 * yields no state, gives null.
 */
#include "platform/fx/AnimatorController.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/resources/Cache.h"
#include "platform/resources/Resources.h"
#include "platform/store/Json.h"

namespace platform {
namespace {
using Data = AnimatorControllerData;

// Names must match exactly, including case. On failure out is left alone and false returned, and
// Parse then skips the condition.
bool ParseMode(const std::string& s, Data::Mode& out) {
    static const std::pair<const char*, Data::Mode> names[] = {
        {"If", Data::Mode::If},         {"IfNot", Data::Mode::IfNot},   {"Greater", Data::Mode::Greater},
        {"Less", Data::Mode::Less},     {"Equals", Data::Mode::Equals}, {"NotEqual", Data::Mode::NotEqual}};
    for (auto& [n, m] : names)
        if (s == n) {
            out = m;
            return true;
        }
    return false;
}

// On failure out keeps what the caller put there, which is how a parameter of unknown type ends up
// as a Float after the warning.
bool ParseType(const std::string& s, AnimatorParameterType& out) {
    static const std::pair<const char*, AnimatorParameterType> names[] = {{"Float", AnimatorParameterType::Float},
                                                                        {"Int", AnimatorParameterType::Int},
                                                                        {"Bool", AnimatorParameterType::Bool},
                                                                        {"Trigger", AnimatorParameterType::Trigger}};
    for (auto& [n, t] : names)
        if (s == n) {
            out = t;
            return true;
        }
    return false;
}

// The cache is built on first use. Its loader gives null both when the text cannot be loaded and
// when Parse rejects it.
Cache<Data>& Controllers() {
    static Cache<Data> cache("animator controller", "Animations", {".json"}, [](const std::filesystem::path&, const std::string& resource) {
        auto text = Resources::LoadText(resource);
        return text ? Data::Parse(*text, resource) : nullptr;
    });
    return cache;
}
}  // namespace

// Transitions and defaultState keep the index returned here, so states must not be reordered or
// removed once those are resolved.
int Data::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The result points into the parameters vector, so it does not outlast a later push_back.
const Data::Parameter* Data::FindParameter(std::string_view parameterName) const {
    for (auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

std::shared_ptr<const Data> Data::Load(std::string_view name) { return Controllers().Get(name); }

std::shared_ptr<const Data> Data::Parse(std::string_view json, std::string_view source) {
    std::string src(source);
    std::string error;
    auto doc = ParseJson(json, &error);
    if (!doc || !doc->is_object()) {
        Log::Warning("animator controller '" + src + "' is not a JSON object" + (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    auto d = std::make_shared<Data>();
    d->name = src;
    if (const Json* states = JChild(*doc, "states"); states && states->is_array()) {
        for (const Json& s : *states) {
            State st;
            st.name = JString(s, "name");
            // Transitions and Play refer to states by name, so the first state of a name is kept
            // and later ones are skipped.
            if (st.name.empty() || d->FindState(st.name) >= 0) {
                Log::Warning("animator controller '" + src + "': a state without a name, or a repeated one, is skipped");
                continue;
            }
            st.tag = JString(s, "tag");
            // A missing length is 1 second and a negative one becomes 0, so the playback code only
            // has to single out zero. Speed is not clamped, since below 0 it means playing
            // backwards.
            st.length = std::max(0.0f, JFloat(s, "length", 1));
            st.speed = JFloat(s, "speed", 1);
            st.loop = JBool(s, "loop", false);
            // Each event gets the name of its state here, so st.name has to be read first.
            if (const Json* evs = JChild(s, "events"); evs && evs->is_array())
                for (const Json& e : *evs)
                    st.events.push_back({JString(e, "function"), JFloat(e, "time"), JString(e, "string"), JFloat(e, "float"),
                                         JInt(e, "int"), st.name});
            // The animator walks this list in order, so sorting is what delivers events in time
            // order. Being stable, it keeps events at the same time in the order they were
            // written.
            std::stable_sort(st.events.begin(), st.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            st.speedParameter = JString(s, "speedParameter");
            st.timelines = ParsePartTimelines(JChild(s, "timelines"), src + "/" + st.name);
            d->states.push_back(std::move(st));
        }
    }
    // defaultState is an index into states, so with no states even 0 would be out of range.
    if (d->states.empty()) {
        Log::Warning("animator controller '" + src + "' has no states");
        return nullptr;
    }
    if (const Json* ps = JChild(*doc, "parameters"); ps && ps->is_array())
        for (const Json& p : *ps) {
            Parameter par{JString(p, "name"), AnimatorParameterType::Float, 0};
            if (!ParseType(JString(p, "type", "Float"), par.type))
                Log::Warning("animator controller '" + src + "': parameter '" + par.name + "' has an unknown type");
            // true becomes 1 and false 0, as values of every type are kept as floats. A default of
            // any other JSON kind leaves 0.
            if (const Json* v = JChild(p, "default"); v) {
                if (v->is_boolean()) par.defaultValue = v->get<bool>() ? 1.0f : 0.0f;
                else if (v->is_number()) par.defaultValue = v->get<float>();
            }
            if (!par.name.empty()) d->parameters.push_back(par);
        }
    // Adds a parameter only if the name is new, so the first declaration fixes the type: a name
    // first used with Greater stays a Float even if a later condition uses it with If.
    auto declare = [&](const std::string& name, AnimatorParameterType type, float value = 0) {
        if (!d->FindParameter(name)) d->parameters.push_back({name, type, value});
    };
    // The default is 1 because the value multiplies the state's speed, and 0 would hold the state
    // still until someone set it.
    for (const State& st : d->states)
        if (!st.speedParameter.empty()) declare(st.speedParameter, AnimatorParameterType::Float, 1);
    std::string def = JString(*doc, "defaultState");
    // An unknown name gives -1, which max turns into 0, the first state; the warning below reports
    // it.
    d->defaultState = def.empty() ? 0 : std::max(0, d->FindState(def));
    if (!def.empty() && d->FindState(def) < 0)
        Log::Warning("animator controller '" + src + "': default state '" + def + "' does not exist");
    if (const Json* ts = JChild(*doc, "transitions"); ts && ts->is_array())
        for (const Json& t : *ts) {
            Transition tr;
            std::string from = JString(t, "from"), to = JString(t, "to");
            // -1 stands for any state but is also what FindState returns for a missing one, so the
            // check below compares the word itself. It also means that a state called "Any" cannot
            // be named as a source.
            tr.from = from == "Any" ? -1 : d->FindState(from);
            tr.to = d->FindState(to);
            if ((from != "Any" && tr.from < 0) || tr.to < 0) {
                Log::Warning("animator controller '" + src + "': transition " + from + " -> " + to + " names a missing state");
                continue;
            }
            // Shorthand for an If condition on a trigger. Entries under "conditions" are added to
            // it, and all of them must hold together.
            if (std::string trig = JString(t, "trigger"); !trig.empty()) {
                declare(trig, AnimatorParameterType::Trigger);
                tr.conditions.push_back({trig, Mode::If, 0});
            }
            if (const Json* cs = JChild(t, "conditions"); cs && cs->is_array())
                for (const Json& c : *cs) {
                    Condition cond{JString(c, "parameter"), Mode::If, JFloat(c, "threshold")};
                    if (!ParseMode(JString(c, "mode", "If"), cond.mode) || cond.parameter.empty()) {
                        Log::Warning("animator controller '" + src + "': a condition of " + from + " -> " + to + " is unusable");
                        continue;
                    }
                    bool boolish = cond.mode == Mode::If || cond.mode == Mode::IfNot;
                    bool intish = cond.mode == Mode::Equals || cond.mode == Mode::NotEqual;
                    // The type decides which setter reaches the parameter. If and IfNot declare a
                    // Bool, so a trigger used only in conditions has to be declared as one
                    // beforehand.
                    declare(cond.parameter, boolish ? AnimatorParameterType::Bool
                                                    : (intish ? AnimatorParameterType::Int : AnimatorParameterType::Float));
                    tr.conditions.push_back(cond);
                }
            // A trigger alone leaves as soon as it is set. With an exitTime of 0.5 as well, the
            // transition waits for the middle of the state and needs the trigger set at that
            // point. With neither condition nor exitTime, it leaves at 1, the end.
            tr.hasExitTime = JChild(t, "exitTime") != nullptr || tr.conditions.empty();
            tr.exitTime = JFloat(t, "exitTime", 1);
            d->transitions.push_back(std::move(tr));
        }
    return d;
}

}  // namespace platform
