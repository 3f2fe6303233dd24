#pragma once
// What the level map asks of the task board (which sits above it): whether the board has
// something to show on arrival, a won level to count or a finished task to pay.
#include "game/base/Port.h"

namespace Pellora {

class TaskBoardPort {
public:
    virtual ~TaskBoardPort() = default;
    // Default: false.
    virtual bool HasNewProgress() = 0;
};

TaskBoardPort& TaskBoardView();
Port<TaskBoardPort>& TaskBoardPortSlot();

}  // namespace Pellora
