/*
 * Registers the turn engine's components by name and installs the view that tells the field's line
 * searches which points count as visible. The field code asks through a port and so needs no
 * knowledge of GameLogic.
 */
#include "game/engine/EngineComponents.h"

#include "game/board/FieldViewPort.h"
#include "game/engine/Falling.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScroll.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/engine/Shooter.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
template <class T>
void RegisterOnce(const char* name) {
    // The check lets the registration run again without registering a name twice.
    if (!platform::ComponentRegistry::Has(name)) platform::ComponentRegistry::Register<T>(name);
}

// The field's line searches count only hits on the visible part of the level being played.
class LevelFieldView final : public NullFieldView {
    // Without a GameLogic there is no level to limit the search, so each point counts as visible.
    bool IsInVisibleZone(platform::Vector2 p) override {
        GameLogic* logic = GameLogic::Instance();
        return !logic || logic->IsInVisibleZone(platform::Vector3{p.x, p.y, 0}, 0);
    }
};
}  // namespace

void RegisterEngineComponents() {
    RegisterOnce<InputDetector>("InputDetector");
    RegisterOnce<Shooter>("Shooter");
    RegisterOnce<PlayerBubbles>("PlayerBubbles");
    RegisterOnce<GameLogic>("GameLogic");
    RegisterOnce<GameScroll>("GameScroll");
    RegisterOnce<Falling>("Falling");
    RegisterOnce<PlayerBubblesSeam>("PlayerBubblesSeam");
    // Static because the port goes on using the view after this function has returned.
    static LevelFieldView fieldView;
    FieldViewPortSlot().Install(fieldView);
}

}  // namespace Pellora
