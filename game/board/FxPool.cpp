/*
 * Holds the effect pools in lists by family and hands out the pool for a given kind. Deserialize
 * reads the names for each list from the template, Awake resolves them into the lists, and the
 * getters look into those lists, so they have nothing to find before Awake has run.
 */
#include "game/board/FxPool.h"

#include "game/board/PoolLists.h"

namespace Pellora {

namespace {
using Field = PoolLists::Field<FxPool>;
// Loading, resolving and AllPools all walk this table. A new list needs an entry here, or it is
// neither filled nor returned by AllPools.
const Field kFields[] = {
    {"ColorBubbleParticlePools", &FxPool::ColorBubbleParticlePools},
    {"BlockerBubbleParticlePools", &FxPool::BlockerBubbleParticlePools},
    {"BoosterBubbleParticlePools", &FxPool::BoosterBubbleParticlePools},
    {"CollectableBubbleParticlePools", &FxPool::CollectableBubbleParticlePools},
    {"CoverParticlePools", &FxPool::CoverParticlePools},
    {"GameplayParticlePools", &FxPool::GameplayParticlePools},
    {"TrailParticlePools", &FxPool::TrailParticlePools},
    {"DestoryVFXPools", &FxPool::DestoryVFXPools},
    {"OnceVFXPrefs", &FxPool::OnceVFXPrefs},
};
}  // namespace

void FxPool::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    names_.Read(props, kFields);
}

void FxPool::Awake() { PoolLists::ResolveAll(*this, names_, kFields); }

ObjectPool* FxPool::GetColorBubbleParticlePool(ColorType colorType) const {
    // The enum's number is the index into the list, so the template must keep its entries in the
    // order of ColorType.
    return PoolLists::At(ColorBubbleParticlePools, ToInt(colorType), "ColorBubbleParticlePools");
}
ObjectPool* FxPool::GetBoosterBubbleParticlePool(int index) const {
    return PoolLists::At(BoosterBubbleParticlePools, index, "BoosterBubbleParticlePools");
}
ObjectPool* FxPool::GetCollectableBubbleParticlePool(CollectableType collectableType) const {
    return PoolLists::At(CollectableBubbleParticlePools, ToInt(collectableType), "CollectableBubbleParticlePools");
}
ObjectPool* FxPool::GetBlockerBubbleParticlePool(BlockerType blockerType) const {
    // Here the enum value itself goes to ByName instead of a position in the list.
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

// Collects the pools in table order, leaving out empty entries. A pool that stands in two lists
// comes out twice, as duplicates are not removed.
std::vector<ObjectPool*> FxPool::AllPools() const {
    std::vector<ObjectPool*> out;
    for (const Field& f : kFields)
        for (const auto& r : this->*f.list)
            if (r) out.push_back(r.get());
    return out;
}

}  // namespace Pellora
