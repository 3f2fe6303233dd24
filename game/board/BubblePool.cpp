#include "game/board/BubblePool.h"

namespace Pellora {

void BubblePool::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    names_.Read(props, {"ColorBubblePools", "MixPools", "BoosterBubblePools", "CollectableBubblePools",
                        "PurchasableBoosterBubblePools", "BlockerBubblePools", "CoverPools", "EnergyBubblePool",
                        "PlaceholderBlockerPool", "PlaceholderBoosterPool", "PlaceholderCoverPool"});
}

void BubblePool::Awake() {
    platform::GameObject* go = gameObject();
    PoolLists::Resolve(go, names_, "ColorBubblePools", ColorBubblePools);
    PoolLists::Resolve(go, names_, "MixPools", MixPools);
    PoolLists::Resolve(go, names_, "BoosterBubblePools", BoosterBubblePools);
    PoolLists::Resolve(go, names_, "CollectableBubblePools", CollectableBubblePools);
    PoolLists::Resolve(go, names_, "PurchasableBoosterBubblePools", PurchasableBoosterBubblePools);
    PoolLists::Resolve(go, names_, "BlockerBubblePools", BlockerBubblePools);
    PoolLists::Resolve(go, names_, "CoverPools", CoverPools);
    PoolLists::Resolve(go, names_, "EnergyBubblePool", EnergyBubblePool);
    PoolLists::Resolve(go, names_, "PlaceholderBlockerPool", PlaceholderBlockerPool);
    PoolLists::Resolve(go, names_, "PlaceholderBoosterPool", PlaceholderBoosterPool);
    PoolLists::Resolve(go, names_, "PlaceholderCoverPool", PlaceholderCoverPool);
}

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
ObjectPool* BubblePool::GetPurchasableBoosterBubblePool(PropType prop) const {
    return PoolLists::At(PurchasableBoosterBubblePools, ToInt(prop), "PurchasableBoosterBubblePools");
}
ObjectPool* BubblePool::GetBlockerBubblePool(BlockerType blockerType) const {
    return PoolLists::ByName(BlockerBubblePools, blockerType, "BlockerBubblePools");
}
ObjectPool* BubblePool::GetCoverPool(CoverType coverType) const {
    return PoolLists::ByName(CoverPools, coverType, "CoverPools");
}

}  // namespace Pellora
