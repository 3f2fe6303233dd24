// Template properties and effects of the small bubble kinds.
#include "game/base/EnumField.h"
#include "game/base/ObjectPool.h"
#include "game/board/BlockerBehaviour.h"
#include "game/board/BlockerBubble.h"
#include "game/board/BlockerCatalogue.h"
#include "game/board/BoosterBubble.h"
#include "game/board/CollectableBubble.h"
#include "game/board/FxPool.h"
#include "platform/core/Transform.h"

namespace Pellora {

// The table is built on the first call and shared afterwards. Templates use the key blockerType,
// not the member's name Type.
const platform::FieldTable<BlockerBubble>& BlockerBubble::Fields() {
    static const platform::FieldTable<BlockerBubble> table{"BlockerBubble", {
        platform::Field<&BlockerBubble::Type>("blockerType"),
    }};
    return table;
}

// The kind has a veto: setting canBeDestroyed on one object cannot make an indestructible kind
// destroyable.
bool BlockerBubble::CanBeDestroyed() const { return !BlockerBehaviour::Of(Type).Indestructible() && canBeDestroyed; }

// A kind without a removal row shows just the base effect. With a row, its own effect is shown,
// preceded by the base effect only if the row's base flag is set.
void BlockerBubble::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    const BlockerBurst* row = BlockerCatalogue::Removal(Type);
    if (!row || row->base) ShowBaseExplosionFx(fxPool, vfxType);
    if (row) BlockerCatalogue::ShowRemoval(this, fxPool, vfxType, *row);
}

// Unlike removal, a landing row replaces the base effect entirely; there is no flag to show both.
void BlockerBubble::ShowFallEndFx(FxPool* fxPool, platform::Vector3 localPosition) {
    if (const BlockerBurst* row = BlockerCatalogue::Landing(Type))
        BlockerCatalogue::ShowLanding(this, fxPool, localPosition, *row);
    else
        Bubble::ShowFallEndFx(fxPool, localPosition);
}

// PreResolvePos is listed without a template key, unlike Type, which is read as propType.
const platform::FieldTable<BoosterBubble>& BoosterBubble::Fields() {
    static const platform::FieldTable<BoosterBubble> table{"BoosterBubble", {
        platform::Field<&BoosterBubble::Type>("propType"),
        platform::Copied<&BoosterBubble::PreResolvePos>(),
    }};
    return table;
}

const platform::FieldTable<CollectableBubble>& CollectableBubble::Fields() {
    static const platform::FieldTable<CollectableBubble> table{"CollectableBubble", {
        platform::Field<&CollectableBubble::Type>("collectableType"),
    }};
    return table;
}

// The effect depends on the collectable kind alone. A missing FxPool, pool or pooled object just
// means no effect.
void CollectableBubble::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType /*vfxType*/) {
    ObjectPool* pool = fxPool ? fxPool->GetCollectableBubbleParticlePool(Type) : nullptr;
    if (platform::GameObject* fx = pool ? pool->GetObject(1) : nullptr)
        fx->transform()->SetPosition(transform()->position());
}

}  // namespace Pellora
