/*
 * Simulates particles: emits them by rate and in bursts, then moves, ages and removes them. Play,
 * or OnEnable with playOnAwake, calls Restart to reset the emission state; FxTick then feeds frame
 * time to Advance, which emits through Spawn and updates the living particles. Once emission is
 * over and the last particle is gone, Finish raises the stopped event and carries out the stop
 * action. Particles can outlive playing_, so code that asks whether the system is active has to
 * look at both.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/fx/Material.h"
#include "platform/resources/Properties.h"

namespace platform {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kMaxStep = 1.0f / 30.0f;  // Simulate splits long spans so bursts keep their order

// A list such as [1, 3] is the range 1 to 3; without exactly two entries the key is read as one
// number, with def.min as the fallback.
MinMaxFloat ReadMinMax(const Properties& p, const char* key, MinMaxFloat def) {
    if (!p.Has(key)) return def;
    auto list = p.GetFloatList(key);
    if (list.size() == 2) return {list[0], list[1]};
    return MinMaxFloat(p.GetFloat(key, def.min));
}

template <class E>
E ReadEnum(const Properties& p, const char* key, E def, std::initializer_list<std::pair<const char*, E>> names) {
    // Names must match exactly, case included; an unknown one is logged and the current value
    // stays.
    if (!p.Has(key)) return def;
    std::string v = p.GetString(key);
    for (auto& [n, e] : names)
        if (v == n) return e;
    Log::Warning("ParticleSystem: unknown " + std::string(key) + " '" + v + "'");
    return def;
}
}  // namespace

const FieldTable<ParticleSystem>& ParticleSystem::Fields() {
    using S = ParticleSystem;
    // These entries name no template keys; Deserialize reads those by hand, so a new module
    // setting needs its own read there.
    static const FieldTable<S> table{"ParticleSystem", {
        Copied<&S::randomSeed>(),
        Copied<&S::main_>(),
        Copied<&S::emission_>(),
        Copied<&S::shape_>(),
        Copied<&S::lifetime_>(),
        Copied<&S::renderer_>(),
    }};
    return table;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    auto all = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    // Puts this system in front when the search did not return it, so a call always reaches the
    // system it was made on.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

std::vector<const ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    auto list = const_cast<ParticleSystem*>(this)->Family(withChildren);
    return {list.begin(), list.end()};
}

// Living particles are left alone; callers that want an empty start clear them first.
void ParticleSystem::Restart() {
    time_ = 0;
    delayLeft_ = std::max(0.0f, main_.startDelay);
    emitCarry_ = 0;
    burstsDone_.assign(emission_.bursts.size(), 0);
    // plays_ goes up with each restart, so runs differ from each other while the same sequence of
    // runs can be repeated. With randomSeed 5, plays_ at 1 gives 7925 and at 2 gives 15844.
    rng_.seed(randomSeed + 7919u * static_cast<uint32_t>(plays_++) + 1u);
    playing_ = true;
    paused_ = false;
    emitting_ = true;
    finished_ = false;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (ps->paused_) {
            ps->paused_ = false;
            // A system can be paused with only leftover particles after it stopped; resuming that
            // one begins a new run. One that was still playing goes on where it was.
            if (!ps->playing_) ps->Restart();
        } else if (!ps->playing_) {
            ps->Restart();
        }
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // Taken before the flags are reset, so stopping an idle system raises no event. If
        // particles remain, Advance calls Finish after the last one dies.
        bool wasActive = ps->playing_ || ps->paused_ || !ps->particles_.empty();
        ps->playing_ = ps->paused_ = ps->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
        if (wasActive && ps->particles_.empty()) ps->Finish();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->playing_ || !ps->particles_.empty()) ps->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        bool had = !ps->particles_.empty();
        ps->particles_.clear();
        // FxTick skips a stopped system without particles, so Finish would not be reached later
        // and has to be called here.
        if (had && !ps->playing_ && !ps->paused_) ps->Finish();
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart) {
            ps->particles_.clear();
            ps->Restart();
        } else if (!ps->playing_ && !ps->paused_) {
            ps->Restart();
        }
        // Negative time counts as 0. At speed 1, a t of 0.05 runs as one step of 1/30 s and one of
        // about 1/60 s.
        float left = std::max(0.0f, t) * ps->main_.simulationSpeed;
        while (left > 0) {
            float step = std::min(left, kMaxStep);
            ps->Advance(step);
            left -= step;
        }
        // Left paused so that frame ticks do not move the result on; Play continues from here.
        ps->paused_ = true;
    }
}

void ParticleSystem::Emit(int count) { Spawn(count); }

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* ps : Family(withChildren))
        if (((ps->playing_ || ps->paused_) && ps->emitting_) || !ps->particles_.empty()) return true;
    return false;
}

void ParticleSystem::Spawn(int count) {
    // Particles over the limit are dropped, not postponed: with a maximum of 100 and 95 alive, a
    // burst of 30 spawns 5.
    count = std::min(count, std::max(0, main_.maxParticles - static_cast<int>(particles_.size())));
    Transform* t = transform();
    bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        Vector2 pos, dir;
        switch (shape_.shape) {
            case ParticleSystemShape::Point: {
                float a = Unit() * 2 * Mathf::PI;
                dir = {std::cos(a), std::sin(a)};
                break;
            }
            case ParticleSystemShape::Circle: {
                float a = Unit() * 2 * Mathf::PI;
                dir = {std::cos(a), std::sin(a)};
                // The square root spreads particles evenly over the disc's area; a plain random
                // radius would crowd them at the centre.
                pos = dir * (shape_.radius * std::sqrt(Unit()));
                break;
            }
            case ParticleSystemShape::Cone: {
                // The angle is measured to either side of straight up, so 25 spreads over 50
                // degrees in all.
                float a = (Unit() * 2 - 1) * shape_.angle * Mathf::Deg2Rad;
                dir = {-std::sin(a), std::cos(a)};
                pos = {(Unit() * 2 - 1) * shape_.radius, 0};
                break;
            }
        }
        Particle p;
        // Kept above 0 because Advance divides the age by it.
        p.lifetime = std::max(1e-4f, main_.startLifetime.Pick(Unit()));
        p.velocity = Vector3(dir * main_.startSpeed.Pick(Unit()));
        p.position = Vector3(pos);
        // World particles are converted once at birth and then stay behind when the object moves;
        // local ones keep coordinates relative to it.
        if (world && t) {
            p.position = t->TransformPoint(p.position);
            p.velocity = t->TransformDirection(p.velocity);
        }
        p.startColor = main_.randomColor ? Color::Lerp(main_.startColor, main_.startColorMax, Unit()) : main_.startColor;
        p.color = p.startColor;
        p.startSize = p.size = main_.startSize.Pick(Unit());
        p.rotation = main_.startRotation.Pick(Unit());
        particles_.push_back(p);
    }
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    if (playing_ && emitting_) {
        float t = dt;
        // The delay uses up only its share of the step: 0.02 s left of it in a 0.05 s step leaves
        // 0.03 s for emission.
        if (delayLeft_ > 0) {
            float used = std::min(t, delayLeft_);
            delayLeft_ -= used;
            t -= used;
        }
        const float duration = std::max(main_.duration, 1e-3f);
        burstsDone_.resize(emission_.bursts.size(), 0);  // bursts may be set after Play
        while (t > 0 && emitting_) {
            // Cut at the end of the cycle, so a long step that crosses a loop is handled one cycle
            // at a time.
            float step = std::min(t, duration - time_);
            if (emission_.enabled) {
                // The fraction carries over to later steps. At 10 per second and 60 steps per
                // second each step adds about 0.17, which would otherwise be truncated to 0 every
                // time.
                emitCarry_ += emission_.rateOverTime * step;
                int n = static_cast<int>(emitCarry_);
                emitCarry_ -= static_cast<float>(n);
                Spawn(n);
                for (size_t i = 0; i < emission_.bursts.size(); ++i) {
                    const ParticleBurst& b = emission_.bursts[i];
                    // Zero or fewer cycles means repeating until the cycle's end, with a large
                    // number as the bound.
                    int cycles = b.cycles > 0 ? b.cycles : 1 << 20;
                    float interval = std::max(b.interval, 1e-4f);
                    float end = time_ + step;
                    // A burst due exactly at a step's end waits for the next step, but the last
                    // step of a cycle has no successor and so includes its end. Without this, a
                    // burst at time 1 in a 1 s cycle would not fire.
                    bool reachesEnd = end >= duration - 1e-6f;
                    // Catches up on each repeat the step covers: from time 0 with interval 0.1, a
                    // step of 0.25 fires those at 0, 0.1 and 0.2 if cycles allows three.
                    while (burstsDone_[i] < cycles) {
                        float at = b.time + static_cast<float>(burstsDone_[i]) * interval;
                        if (at > duration + 1e-6f || (at >= end && !reachesEnd)) break;
                        ++burstsDone_[i];
                        Spawn(b.count);
                    }
                }
            }
            time_ += step;
            t -= step;
            if (time_ >= duration - 1e-6f) {
                if (main_.loop) {
                    time_ = 0;
                    // Rearms the bursts for the next cycle; the start delay is not repeated.
                    std::fill(burstsDone_.begin(), burstsDone_.end(), 0);
                } else {
                    time_ = duration;
                    emitting_ = false;
                }
            }
        }
    }
    // Age after emitting, so a particle born at the start of the step is the step's age.
    float g = main_.gravityModifier * kGravity;
    // Particles spawned just above are included, so one whose lifetime is no longer than dt is
    // removed in the same call.
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        if (p.age >= p.lifetime) return true;
        p.velocity.y -= g * dt;
        p.position += p.velocity * dt;
        if (lifetime_.enabled) {
            float u = p.age / p.lifetime;
            // endColor multiplies the start colour instead of replacing it, and endSize is a
            // factor: at half the lifetime an endSize of 0 gives half the start size.
            p.color = p.startColor * Color::Lerp(Color::white(), lifetime_.endColor, u);
            p.size = p.startSize * Mathf::Lerp(1.0f, lifetime_.endSize, u);
        }
        return false;
    });

    if (!emitting_ && particles_.empty() && !finished_) {
        playing_ = paused_ = false;
        Finish();
    }
}

void ParticleSystem::Finish() {
    if (finished_) return;
    // Set before the event, so a listener that leads back here returns at once.
    finished_ = true;
    stopped_.Invoke();
    GameObject* go = gameObject();
    if (!go) return;
    switch (main_.stopAction) {
        case ParticleSystemStopAction::Disable: go->SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Destroy(go); break;
        default: break;
    }
}

void ParticleSystem::FxTick(float dt, float unscaledDt) {
    // Particles left after Stop still need ticks until they die, so not playing is no reason to
    // skip by itself.
    if (paused_ || (!playing_ && particles_.empty())) return;
    Advance((main_.useUnscaledTime ? unscaledDt : dt) * main_.simulationSpeed);
}

void ParticleSystem::OnEnable() {
    FxBehaviour::OnEnable();
    // Applies on each enable, not just the first, and drops particles left from before.
    if (main_.playOnAwake) {
        particles_.clear();
        Restart();
    }
}

// A missing key keeps the value already there, so the defaults come from the modules themselves.
void ParticleSystem::Deserialize(const Properties& p) {
    ReadFields(*this, p);
    MainModule& m = main_;
    m.duration = p.GetFloat("duration", m.duration);
    m.loop = p.GetBool("loop", m.loop);
    m.startDelay = p.GetFloat("startDelay", m.startDelay);
    m.startLifetime = ReadMinMax(p, "startLifetime", m.startLifetime);
    m.startSpeed = ReadMinMax(p, "startSpeed", m.startSpeed);
    m.startSize = ReadMinMax(p, "startSize", m.startSize);
    m.startRotation = ReadMinMax(p, "startRotation", m.startRotation);
    m.startColor = p.GetColor("startColor", m.startColor);
    if (p.Has("startColorMax")) {
        m.randomColor = true;
        m.startColorMax = p.GetColor("startColorMax", m.startColor);
    }
    m.gravityModifier = p.GetFloat("gravityModifier", m.gravityModifier);
    m.simulationSpace = ReadEnum(p, "simulationSpace", m.simulationSpace,
                                 {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}});
    m.simulationSpeed = p.GetFloat("simulationSpeed", m.simulationSpeed);
    m.useUnscaledTime = p.GetBool("useUnscaledTime", m.useUnscaledTime);
    m.playOnAwake = p.GetBool("playOnAwake", m.playOnAwake);
    m.maxParticles = p.GetInt("maxParticles", m.maxParticles);
    m.stopAction = ReadEnum(p, "stopAction", m.stopAction,
                            {{"None", ParticleSystemStopAction::None}, {"Disable", ParticleSystemStopAction::Disable},
                             {"Destroy", ParticleSystemStopAction::Destroy}, {"Callback", ParticleSystemStopAction::Callback}});
    emission_.enabled = p.GetBool("emission", emission_.enabled);
    emission_.rateOverTime = p.GetFloat("rateOverTime", emission_.rateOverTime);
    if (p.Has("bursts")) {
        // A "bursts" list replaces the existing bursts and does not add to them.
        emission_.bursts.clear();
        for (const Properties& b : p.Children("bursts"))
            emission_.bursts.push_back({b.GetFloat("time", 0), b.GetInt("count", 1), b.GetInt("cycles", 1), b.GetFloat("interval", 0.01f)});
    }
    shape_.shape = ReadEnum(p, "shape", shape_.shape,
                            {{"Point", ParticleSystemShape::Point}, {"Circle", ParticleSystemShape::Circle}, {"Cone", ParticleSystemShape::Cone}});
    shape_.radius = p.GetFloat("shapeRadius", shape_.radius);
    shape_.angle = p.GetFloat("shapeAngle", shape_.angle);
    // Either key switches the change over lifetime on; the other keeps its current value.
    if (p.Has("endColor") || p.Has("endSize")) {
        lifetime_.enabled = true;
        lifetime_.endColor = p.GetColor("endColor", lifetime_.endColor);
        lifetime_.endSize = p.GetFloat("endSize", lifetime_.endSize);
    }
    renderer_.sprite = p.GetString("sprite", renderer_.sprite);
    renderer_.sortingLayerName = p.GetString("sortingLayer", renderer_.sortingLayerName);
    renderer_.sortingOrder = p.GetInt("sortingOrder", renderer_.sortingOrder);
    if (p.Has("material")) renderer_.material = Material::FromProperties(p.Child("material"));
    // The seed passes through int both ways, so a current value above the int range survives when
    // the key is absent.
    randomSeed = static_cast<uint32_t>(p.GetInt("randomSeed", static_cast<int>(randomSeed)));
}

}  // namespace platform
