#pragma once
// What each blocker kind shows when it is removed or lands after a fall: the effect object (pool,
// kind, scale), the sound (name, cap, delay, volume, pitch) and the extra step some kinds take (a
// screen shake, a light, a coin flown to the bag). Kinds without a class of their own are fully
// described by their row; the classes use the rows for their bursts too.
#include <string_view>

#include "game/data/GameplayEnums.h"
#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace Pellora {

class Bubble;
class FxPool;

struct BlockerBurst {
    enum class Pool { None, Blocker, Gameplay, Booster };
    enum class Extra { None, Shake, WanderingLight, FixedLight, CollectCoin };

    BlockerType type;
    bool base;          // the plain bubble burst first
    Pool pool;          // where the effect object comes from
    int poolId;         // BlockerType, GamePlayVFXType or booster index by `pool`
    float scale;
    bool centreRow;     // the effect sits at x = 0 on the bubble's row
    const char* sound;  // null: no sound
    int cap;            // -1: no cap
    float delayMin, delayMax;
    float volumeMin, volumeMax;
    float volumePerPlaying;  // taken off the volume per instance already playing (capped)
    float pitchMin, pitchMax;
    float fadeMin, fadeMax;
    Extra extra;
};

class BlockerCatalogue {
public:
    // Null for a kind whose removal is the plain bubble burst alone.
    static const BlockerBurst* Removal(BlockerType type);
    // Null for a kind that lands with the plain bubble burst.
    static const BlockerBurst* Landing(BlockerType type);

    // The row's removal for `bubble` (base burst when the row says so, effect, sound, extra).
    static void ShowRemoval(Bubble* bubble, FxPool* fxPool, GamePlayVFXType vfxType, const BlockerBurst& row);
    // The row's landing: the effect under the bubble's parent at `localPosition`, and the sound.
    static void ShowLanding(Bubble* bubble, FxPool* fxPool, platform::Vector3 localPosition, const BlockerBurst& row);

    // Takes the effect object of a blocker pool at the world point (null when the pool is missing).
    static platform::GameObject* TakeEffect(FxPool* fxPool, BlockerType kind, float scale, platform::Vector3 position);

    // Plays a sound while the sound switch is on: with a cap, one running instance is stopped at
    // once when more than the cap play; then after a random delay in [delayMin, delayMax] it
    // starts at volume - volumePerPlaying x (instances playing then, at most the cap), kept in
    // [0, 1].
    static void PlaySound(std::string_view name, int cap, float delayMin, float delayMax, float volumeMin,
                          float volumeMax, float volumePerPlaying = 0, float pitchMin = 1, float pitchMax = 1,
                          float fadeMin = 0, float fadeMax = 0);
    // The volume a capped, fading sound starts at.
    static float CappedVolume(float volume, float perPlaying, int playing, int cap);
};

}  // namespace Pellora
