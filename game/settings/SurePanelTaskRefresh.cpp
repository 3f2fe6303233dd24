#include "game/settings/SurePanel.h"

#include "platform/core/Log.h"

namespace Pellora {

// The task board swaps the task the player chose for a new one; until the board is built there is
// no task to swap, so the confirmation only stores that the player has seen the question.
void SurePanel::RefreshTaskBoard() { platform::Log::Info("SurePanel: no task board to refresh"); }

}  // namespace Pellora
