#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/fx/FxBehaviour.h"
#include "platform/resources/Fields.h"

namespace platform {

class Material;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShape { Point, Circle, Cone };

// A constant, or a value picked uniformly between two constants for each particle.
struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float v) : min(v), max(v) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float Pick(float unit) const { return min + (max - min) * unit; }
};

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    Color startColor;
    Color color;  // start colour times the colour over lifetime
    float startSize = 1, size = 1;
    float rotation = 0;  // degrees
    float age = 0, lifetime = 1;
};

struct ParticleBurst {
    float time = 0;
    int count = 1;
    int cycles = 1;  // 0: every interval for the whole duration
    float interval = 0.01f;
};

// A particle system: emits simple particles (position, colour,
// size, age) with the common controls, and keeps them for a renderer to draw. It never moves
// anything else; the randomness is its own, so effects do not disturb the game's Random.
class ParticleSystem : public FxBehaviour {
public:
    ParticleSystem() = default;

    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        MinMaxFloat startLifetime = 5;
        MinMaxFloat startSpeed = 5;
        MinMaxFloat startSize = 1;
        MinMaxFloat startRotation = 0;
        Color startColor = Color::white();
        bool randomColor = false;  // pick between startColor and startColorMax
        Color startColorMax = Color::white();
        float gravityModifier = 0;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        ParticleSystemShape shape = ParticleSystemShape::Cone;
        float radius = 1;
        float angle = 25;  // cone half-angle in degrees, around the local up axis
    };
    struct LifetimeModule {  // colour and size over a particle's life, from 1 to the end value
        bool enabled = false;
        Color endColor = Color(1, 1, 1, 0);
        float endSize = 1;
    };
    struct RendererModule {
        std::string sprite;  // resources/Sprites path; empty: a plain dot
        std::string sortingLayerName = "Default";
        int sortingOrder = 0;
        std::shared_ptr<Material> material;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    ShapeModule& shape() { return shape_; }
    LifetimeModule& overLifetime() { return lifetime_; }
    RendererModule& renderer() { return renderer_; }
    const RendererModule& renderer() const { return renderer_; }
    uint32_t randomSeed = 0;

    // withChildren covers the particle systems on this object's descendants too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Fast-forwards t seconds (from the start when restart) and leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    void Emit(int count);

    // Particles left, or more to come.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && emitting_; }
    float duration() const { return main_.duration; }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Fires when the system has stopped and its last particle died (any stop action).
    Event<>& stopped() { return stopped_; }

    // A clone copies the settings, not the particles. The flat template keys fill the modules'
    // fields, some of them in pairs, so the reading stays in Deserialize.
    PLATFORM_FIELD_TABLE(ParticleSystem, FxBehaviour)
    void Deserialize(const Properties& props) override;
    void OnEnable() override;
    void FxTick(float dt, float unscaledDt) override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    std::vector<const ParticleSystem*> Family(bool withChildren) const;
    void Restart();
    void Advance(float dt);
    void Spawn(int count);
    void Finish();
    float Unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    LifetimeModule lifetime_;
    RendererModule renderer_;
    std::vector<Particle> particles_;
    std::vector<int> burstsDone_;  // cycles fired per burst in the current cycle
    std::minstd_rand rng_{1};
    Event<> stopped_;
    float time_ = 0, delayLeft_ = 0, emitCarry_ = 0;
    int plays_ = 0;
    bool playing_ = false, paused_ = false, emitting_ = false, finished_ = true;
};

}  // namespace platform
