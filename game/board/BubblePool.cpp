/*
 * Connects the pool lists of a level scene to the pool objects named in its template and hands
 * them out by kind. Deserialize only records the names; Awake then resolves them into the lists,
 * so the getters have pools to return only after both steps.
 */
#include "game/board/BubblePool.h"

namespace Pellora {

namespace {
using Field = PoolLists::Field<BubblePool>;
// One table drives both reading and resolving. A pool field left out of it would be neither read
// from the template nor filled in Awake.
const Field kFields[] = {
    {"ColorBubblePools", &BubblePool::ColorBubblePools},
    {"MixPools", &BubblePool::MixPools},
    {"BoosterBubblePools", &BubblePool::BoosterBubblePools},
    {"CollectableBubblePools", &BubblePool::CollectableBubblePools},
    {"PurchasableBoosterBubblePools", &BubblePool::PurchasableBoosterBubblePools},
    {"BlockerBubblePools", &BubblePool::BlockerBubblePools},
    {"CoverPools", &BubblePool::CoverPools},
    {"EnergyBubblePool", &BubblePool::EnergyBubblePool},
    {"PlaceholderBoosterPool", &BubblePool::PlaceholderBoosterPool},
    {"PlaceholderCoverPool", &BubblePool::PlaceholderCoverPool},
};
}  // namespace

void BubblePool::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    names_.Read(props, kFields);
}

void BubblePool::Awake() { PoolLists::ResolveAll(*this, names_, kFields); }

// The enumeration value is the index, so the template must list the pools in value order; a
// swapped pair would hand out the wrong colour.
ObjectPool* BubblePool::GetColorBubblePool(ColorType colour) const {
    return PoolLists::At(ColorBubblePools, ToInt(colour), "ColorBubblePools");
}
ObjectPool* BubblePool::GetMixColorBubblePool(ColorType colour) const {
    return PoolLists::At(MixPools, ToInt(colour), "MixPools");
}
ObjectPool* BubblePool::GetBoosterBubblePool(PropType prop) const {
    return PoolLists::At(BoosterBubblePools, ToInt(prop), "BoosterBubblePools");
}
ObjectPool* BubblePool::GetCollectableBubblePool(CollectableType kind) const {
    return PoolLists::At(CollectableBubblePools, ToInt(kind), "CollectableBubblePools");
}
// This list is shorter than the PropType range, so BubbleFactory compares the kind with its size
// before calling.
ObjectPool* BubblePool::GetPurchasableBoosterBubblePool(PropType prop) const {
    return PoolLists::At(PurchasableBoosterBubblePools, ToInt(prop), "PurchasableBoosterBubblePools");
}
// Found by object name, so the order of the list does not matter, but renaming a pool object
// breaks the lookup.
ObjectPool* BubblePool::GetBlockerBubblePool(BlockerType blockerType) const {
    return PoolLists::ByName(BlockerBubblePools, blockerType, "BlockerBubblePools");
}
ObjectPool* BubblePool::GetCoverPool(CoverType coverType) const {
    return PoolLists::ByName(CoverPools, coverType, "CoverPools");
}

}  // namespace Pellora
