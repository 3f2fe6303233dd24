/*
 * Ties component names to C++ types so that templates can create the board's parts by name, and
 * plugs the level files into the shared rules. RegisterBoardComponents does all of it in order:
 * platform components first, then the board's own through RegisterOnce, then the level-files port.
 * A new component type that templates refer to needs its own line in this list.
 */
#include "game/board/BoardComponents.h"

#include <string>

#include "game/base/ObjectPool.h"
#include "game/base/PooledObject.h"
#include "game/board/BlockerBubble.h"
#include "game/board/Blocker_GiftBubble.h"
#include "game/board/BlockerKinds.h"
#include "game/board/BlockerVFX_Light.h"
#include "game/board/BoardLogic.h"
#include "game/board/BoosterBubble.h"
#include "game/board/BoosterBubbles.h"
#include "game/board/BubbleCover.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubblePool.h"
#include "game/board/CollectableBubble.h"
#include "game/board/Collection_Crystal.h"
#include "game/board/ColorBlindController.h"
#include "game/board/GiftPetPose.h"
#include "game/board/ColorBubble.h"
#include "game/board/CoverAnimals.h"
#include "game/board/CoverCloud.h"
#include "game/board/CoverColorSwitch.h"
#include "game/board/CoverCountdown.h"
#include "game/board/Cover_Mirror.h"
#include "game/board/Cover_RopeJoint.h"
#include "game/board/Cover_SparSwitch.h"
#include "game/board/FxPool.h"
#include "game/board/GamePlayVFX_2DLight.h"
#include "game/board/LevelDataLoader.h"
#include "game/board/ScoreText.h"
#include "game/board/TurnBlockers.h"
#include "game/data/LevelFilesPort.h"
#include "game/framework/AutoKillPooled.h"
#include "platform/fx/FxComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
// The first registration of a name wins. If another type already stands under "FxPool", for
// example, the call here leaves it in place, and no message tells the caller that T was not used.
template <class T>
void RegisterOnce(const char* name) {
    if (!platform::ComponentRegistry::Has(name)) platform::ComponentRegistry::Register<T>(name);
}

// The shared rules ask the level files what a level collects.
class LevelFileGoals final : public LevelFilesPort {
    // The asset number becomes the level's name, so 12 loads level "12". A level that cannot be
    // loaded counts as not being a crystal level.
    bool IsCrystalLevel(int asset) override {
        auto level = LevelDataLoader::LoadLevelData(std::to_string(asset));
        return level && level->Goals == GoalType::Crystals;
    }
};
}  // namespace

void RegisterBoardComponents() {
    // One name stands for a whole platform set: if "CircleCollider2D" is known, the physics
    // components are taken as registered, and likewise "ParticleSystem" for the effects.
    // Registering just one of these names elsewhere would therefore keep the rest of its set from
    // being added here.
    if (!platform::ComponentRegistry::Has("CircleCollider2D")) platform::RegisterPhysicsComponents();
    if (!platform::ComponentRegistry::Has("ParticleSystem")) platform::RegisterFxComponents();
    // Each string is the class name spelled out, and it is the key by which a template finds the
    // type. Changing a string without changing the templates that use it leaves them asking for a
    // name that is not registered.
    RegisterOnce<ObjectPool>("ObjectPool");
    RegisterOnce<PooledObject>("PooledObject");
    RegisterOnce<AutoKillPooled>("AutoKillPooled");
    RegisterOnce<Bubble>("Bubble");
    RegisterOnce<ColorBubble>("ColorBubble");
    RegisterOnce<BlockerBubble>("BlockerBubble");
    RegisterOnce<BlockerBubble_Cloud>("BlockerBubble_Cloud");
    RegisterOnce<BlockerBubble_PaintBubble>("BlockerBubble_PaintBubble");
    RegisterOnce<BlockerBubble_Fence>("BlockerBubble_Fence");
    RegisterOnce<Blocker_GiftBubble>("Blocker_GiftBubble");
    RegisterOnce<BlockerBubble_Null>("BlockerBubble_Null");
    RegisterOnce<BlockerBubble_Arrow>("BlockerBubble_Arrow");
    RegisterOnce<BlockerBubble_Cannon>("BlockerBubble_Cannon");
    RegisterOnce<BlockerBubble_Censer>("BlockerBubble_Censer");
    RegisterOnce<BlockerBubble_Disc>("BlockerBubble_Disc");
    RegisterOnce<BlockerBubble_Football>("BlockerBubble_Football");
    RegisterOnce<BlockerBubble_SwitchBlackHole>("BlockerBubble_SwitchBlackHole");
    RegisterOnce<Blocker_LuckyUnlucky>("Blocker_LuckyUnlucky");
    RegisterOnce<BlockerVFX_Light>("BlockerVFX_Light");
    RegisterOnce<BoosterBubble>("BoosterBubble");
    RegisterOnce<BoosterBubble_Bomb>("BoosterBubble_Bomb");
    RegisterOnce<BoosterBubble_HorizontalBomb>("BoosterBubble_HorizontalBomb");
    RegisterOnce<BoosterBubble_VerticalBomb>("BoosterBubble_VerticalBomb");
    RegisterOnce<BoosterBubble_Wind>("BoosterBubble_Wind");
    RegisterOnce<ColorBombBubble>("ColorBombBubble");
    RegisterOnce<RainbowBoosterBubble>("RainbowBoosterBubble");
    RegisterOnce<CollectableBubble>("CollectableBubble");
    RegisterOnce<SpecialBubble>("SpecialBubble");
    RegisterOnce<BubbleCover>("BubbleCover");
    RegisterOnce<CoverColorSwitch>("CoverColorSwitch");
    RegisterOnce<Cover_SparSwitch>("Cover_SparSwitch");
    RegisterOnce<Cover_Mirror>("Cover_Mirror");
    RegisterOnce<Cover_RopeJoint>("Cover_RopeJoint");
    RegisterOnce<CoverCountdown>("CoverCountdown");
    RegisterOnce<CoverCloud>("CoverCloud");
    RegisterOnce<CoverDragonfly>("CoverDragonfly");
    RegisterOnce<Cover_Bee>("Cover_Bee");
    RegisterOnce<Cover_Moth>("Cover_Moth");
    RegisterOnce<BubblePool>("BubblePool");
    RegisterOnce<FxPool>("FxPool");
    RegisterOnce<BubbleFactory>("BubbleFactory");
    RegisterOnce<BoardLogic>("BoardLogic");
    RegisterOnce<GamePlayVFX_2DLight>("GamePlayVFX_2DLight");
    RegisterOnce<Collection_Crystal>("Collection_Crystal");
    RegisterOnce<GiftPetPose>("GiftPetPose");
    RegisterOnce<ColorBlindController>("ColorBlindController");
    RegisterOnce<ScoreText>("ScoreText");
    // Static, so the port is still there after this call returns. A second call installs the same
    // object again.
    static LevelFileGoals levelFiles;
    LevelFilesPortSlot().Install(levelFiles);
}

}  // namespace Pellora
