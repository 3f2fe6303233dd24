#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "game/map/TaskBoardPort.h"

namespace Pellora::test {

namespace {
// The task board lives above the map; here it never has anything to show.
class NoNewTaskProgress final : public TaskBoardPort {
    bool HasNewProgress() override { return false; }
};
}  // namespace

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    RegisterMapComponents();
    static NoNewTaskProgress taskBoard;
    TaskBoardPortSlot().Install(taskBoard);
}

}  // namespace Pellora::test
