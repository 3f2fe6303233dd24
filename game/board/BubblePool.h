#pragma once
// The bubble pools of a level scene: one pool per colour, mixed-colour overlay, booster,
// collectable, purchasable booster, blocker kind and cover kind. Indexed lists hold one pool per
// enumeration value in value order; blocker and cover pools are found by their object name,
// which must be the member's name ("Blocker_Fence", "Cover_Rope").
//
// Every blocker kind has its pool. Booster and cover kinds whose class does not exist yet have
// none; board building then uses the placeholder pools, whose plain objects take the kind and,
// when one exists, the sprite "Bubbles/<member name>".
//
// In a template each field names its pools by path from this object, in list order:
// {"type": "BubblePool", "ColorBubblePools": ["Red", "Yellow", ...], "EnergyBubblePool": "Energy"}.
#include <vector>

#include "game/board/PoolLists.h"
#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Pellora {

class ObjectPool;

class BubblePool : public platform::Component {
public:
    using PoolList = std::vector<platform::Ref<ObjectPool>>;

    PoolList ColorBubblePools;               // by ColorType
    PoolList MixPools;                       // by ColorType: overlays of mixed bubbles
    PoolList BoosterBubblePools;             // by PropType
    PoolList CollectableBubblePools;         // by CollectableType
    PoolList PurchasableBoosterBubblePools;  // Booster_Light 0 .. Booster_Fire 3
    PoolList BlockerBubblePools;             // by object name
    PoolList CoverPools;                     // by object name
    platform::Ref<ObjectPool> EnergyBubblePool;
    platform::Ref<ObjectPool> PlaceholderBoosterPool;
    platform::Ref<ObjectPool> PlaceholderCoverPool;

    ObjectPool* GetColorBubblePool(ColorType colour) const;
    ObjectPool* GetMixColorBubblePool(ColorType colour) const;
    ObjectPool* GetBoosterBubblePool(PropType prop) const;
    ObjectPool* GetCollectableBubblePool(CollectableType kind) const;
    ObjectPool* GetPurchasableBoosterBubblePool(PropType prop) const;
    // Null when no pool is named after the kind.
    ObjectPool* GetBlockerBubblePool(BlockerType blockerType) const;
    ObjectPool* GetCoverPool(CoverType coverType) const;

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;

private:
    PoolLists::NamedLists names_;
};

}  // namespace Pellora
