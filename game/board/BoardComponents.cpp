#include "game/board/BoardComponents.h"

#include "game/board/BlockerBubble.h"
#include "game/board/BoardLogic.h"
#include "game/board/BoosterBubble.h"
#include "game/board/BubbleCover.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubblePool.h"
#include "game/board/CollectableBubble.h"
#include "game/board/Collection_Crystal.h"
#include "game/board/ColorBubble.h"
#include "game/board/FxPool.h"
#include "game/board/GamePlayVFX_2DLight.h"
#include "game/framework/AutoKillPooled.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/PooledObject.h"
#include "platform/fx/FxComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
template <class T>
void RegisterOnce(const char* name) {
    if (!platform::ComponentRegistry::Has(name)) platform::ComponentRegistry::Register<T>(name);
}
}  // namespace

void RegisterBoardComponents() {
    if (!platform::ComponentRegistry::Has("CircleCollider2D")) platform::RegisterPhysicsComponents();
    if (!platform::ComponentRegistry::Has("ParticleSystem")) platform::RegisterFxComponents();
    RegisterOnce<ObjectPool>("ObjectPool");
    RegisterOnce<PooledObject>("PooledObject");
    RegisterOnce<AutoKillPooled>("AutoKillPooled");
    RegisterOnce<Bubble>("Bubble");
    RegisterOnce<ColorBubble>("ColorBubble");
    RegisterOnce<BlockerBubble>("BlockerBubble");
    RegisterOnce<BoosterBubble>("BoosterBubble");
    RegisterOnce<CollectableBubble>("CollectableBubble");
    RegisterOnce<SpecialBubble>("SpecialBubble");
    RegisterOnce<BubbleCover>("BubbleCover");
    RegisterOnce<BubblePool>("BubblePool");
    RegisterOnce<FxPool>("FxPool");
    RegisterOnce<BubbleFactory>("BubbleFactory");
    RegisterOnce<BoardLogic>("BoardLogic");
    RegisterOnce<GamePlayVFX_2DLight>("GamePlayVFX_2DLight");
    RegisterOnce<Collection_Crystal>("Collection_Crystal");
}

}  // namespace Pellora
