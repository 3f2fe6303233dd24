/*
 * Gives the level map a default task board that reports no new progress, reached through the port
 * slot.
 */
#include "game/map/TaskBoardPort.h"

namespace Pellora {

namespace {
class NoTaskBoard final : public TaskBoardPort {
    bool HasNewProgress() override { return false; }
};
}  // namespace

PELLORA_PORT(TaskBoardPort, NoTaskBoard)

TaskBoardPort& TaskBoardView() { return TaskBoardPortSlot().Get(); }

}  // namespace Pellora
