#pragma once
// The effect pools of a level scene, grouped by what they serve, and the look-ups by kind.
// Lists indexed by value hold one pool per enumeration value in value order; the lists searched
// by kind find the first pool whose object name is that member's name.
//
// It sits with the board because every bubble shows its own effects from it; the turn engine
// holds the scene's instance.
//
// In a template each field names its pools by path from this object, in list order:
// {"type": "FxPool", "ColorBubbleParticlePools": ["Red", "Yellow", ...]}.
#include <vector>

#include "game/board/PoolLists.h"
#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Pellora {

class ObjectPool;

class FxPool : public platform::Component {
public:
    using PoolList = std::vector<platform::Ref<ObjectPool>>;

    PoolList ColorBubbleParticlePools;
    PoolList BlockerBubbleParticlePools;
    PoolList BoosterBubbleParticlePools;
    PoolList CollectableBubbleParticlePools;
    PoolList CoverParticlePools;
    PoolList GameplayParticlePools;
    PoolList TrailParticlePools;
    PoolList DestoryVFXPools;  // indexed directly by its users
    PoolList OnceVFXPrefs;

    // Null (callers then show nothing) when the list has no such pool.
    ObjectPool* GetColorBubbleParticlePool(ColorType colorType) const;
    ObjectPool* GetBoosterBubbleParticlePool(int index) const;
    ObjectPool* GetCollectableBubbleParticlePool(CollectableType collectableType) const;
    ObjectPool* GetBlockerBubbleParticlePool(BlockerType blockerType) const;
    ObjectPool* GetCoverParticlePool(CoverType coverType) const;
    ObjectPool* GetGamePlayVFXParticlePool(GamePlayVFXType vfxType) const;
    ObjectPool* GetTrailVFXParticlePool(TrailVFXType trailType) const;
    ObjectPool* GetOnceVFXPref(OnceVFXType onceType) const;

    // Every pool of every list (level restart resets them all).
    std::vector<ObjectPool*> AllPools() const;

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;

private:
    PoolLists::NamedLists names_;
};

}  // namespace Pellora
