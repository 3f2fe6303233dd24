#include "game/settings/SurePanel.h"

#include "game/daily/TaskPanel.h"
#include "platform/core/Log.h"

namespace Pellora {

// The yes of the refresh question: the open board asks for its refresh advertisement for the slot
// whose button was tapped; the new task comes once the advertisement has paid.
void SurePanel::RefreshTaskBoard() {
    if (TaskPanel* board = TaskPanel::Instance()) {
        board->UpdateNewTask();
        return;
    }
    platform::Log::Warning("SurePanel: the refresh question was answered with no task board open");
}

}  // namespace Pellora
