#pragma once
// What the shared rules' ad glue asks of the framework's panels (which sit above them): the
// "ad not loaded" toast.

#include "game/base/Port.h"

namespace Pellora {

class AdNoticePort {
public:
    virtual ~AdNoticePort() = default;
    // Default: nothing shown.
    virtual void ShowAdNotLoaded() = 0;
};

AdNoticePort& AdNotice();
Port<AdNoticePort>& AdNoticePortSlot();

}  // namespace Pellora
