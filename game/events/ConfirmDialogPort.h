#pragma once
// What the zone's life offer asks of the confirm dialog (settings, above the events): its lives
// counter, which shows the lives the running zone has left while a replay or a leave is asked.
#include "game/base/Port.h"

namespace Pellora {

class ConfirmDialogPort {
public:
    virtual ~ConfirmDialogPort() = default;
    // An open confirm dialog counts `n` lives up on its top bar. Default: nothing.
    virtual void UpdateUI(int n) = 0;
};

ConfirmDialogPort& ConfirmDialog();
Port<ConfirmDialogPort>& ConfirmDialogPortSlot();

}  // namespace Pellora
