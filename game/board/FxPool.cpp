#include "game/board/FxPool.h"

#include "game/board/PoolLists.h"

namespace Pellora {

void FxPool::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    names_.Read(props, {"ColorBubbleParticlePools", "BlockerBubbleParticlePools", "BoosterBubbleParticlePools",
                        "CollectableBubbleParticlePools", "CoverParticlePools", "GameplayParticlePools",
                        "TrailParticlePools", "DestoryVFXPools", "OnceVFXPrefs"});
}

void FxPool::Awake() {
    platform::GameObject* go = gameObject();
    PoolLists::Resolve(go, names_, "ColorBubbleParticlePools", ColorBubbleParticlePools);
    PoolLists::Resolve(go, names_, "BlockerBubbleParticlePools", BlockerBubbleParticlePools);
    PoolLists::Resolve(go, names_, "BoosterBubbleParticlePools", BoosterBubbleParticlePools);
    PoolLists::Resolve(go, names_, "CollectableBubbleParticlePools", CollectableBubbleParticlePools);
    PoolLists::Resolve(go, names_, "CoverParticlePools", CoverParticlePools);
    PoolLists::Resolve(go, names_, "GameplayParticlePools", GameplayParticlePools);
    PoolLists::Resolve(go, names_, "TrailParticlePools", TrailParticlePools);
    PoolLists::Resolve(go, names_, "DestoryVFXPools", DestoryVFXPools);
    PoolLists::Resolve(go, names_, "OnceVFXPrefs", OnceVFXPrefs);
}

ObjectPool* FxPool::GetColorBubbleParticlePool(ColorType colorType) const {
    return PoolLists::At(ColorBubbleParticlePools, ToInt(colorType), "ColorBubbleParticlePools");
}
ObjectPool* FxPool::GetBoosterBubbleParticlePool(int index) const {
    return PoolLists::At(BoosterBubbleParticlePools, index, "BoosterBubbleParticlePools");
}
ObjectPool* FxPool::GetCollectableBubbleParticlePool(CollectableType collectableType) const {
    return PoolLists::At(CollectableBubbleParticlePools, ToInt(collectableType), "CollectableBubbleParticlePools");
}
ObjectPool* FxPool::GetBlockerBubbleParticlePool(BlockerType blockerType) const {
    return PoolLists::ByName(BlockerBubbleParticlePools, blockerType, "BlockerBubbleParticlePools");
}
ObjectPool* FxPool::GetCoverParticlePool(CoverType coverType) const {
    return PoolLists::ByName(CoverParticlePools, coverType, "CoverParticlePools");
}
ObjectPool* FxPool::GetGamePlayVFXParticlePool(GamePlayVFXType vfxType) const {
    return PoolLists::ByName(GameplayParticlePools, vfxType, "GameplayParticlePools");
}
ObjectPool* FxPool::GetTrailVFXParticlePool(TrailVFXType trailType) const {
    return PoolLists::ByName(TrailParticlePools, trailType, "TrailParticlePools");
}
ObjectPool* FxPool::GetOnceVFXPref(OnceVFXType onceType) const {
    return PoolLists::ByName(OnceVFXPrefs, onceType, "OnceVFXPrefs");
}

std::vector<ObjectPool*> FxPool::AllPools() const {
    std::vector<ObjectPool*> out;
    for (const PoolList* list : {&ColorBubbleParticlePools, &BlockerBubbleParticlePools, &BoosterBubbleParticlePools,
                                 &CollectableBubbleParticlePools, &CoverParticlePools, &GameplayParticlePools,
                                 &TrailParticlePools, &DestoryVFXPools, &OnceVFXPrefs})
        for (const auto& r : *list)
            if (r) out.push_back(r.get());
    return out;
}

}  // namespace Pellora
