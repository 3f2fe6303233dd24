/*
 * Gives AdNotice() a do-nothing default, so the ad glue can ask for its toast unconditionally.
 */
#include "game/data/AdNoticePort.h"

namespace Pellora {
namespace {
class NoAdNotice final : public AdNoticePort {
    void ShowAdNotLoaded() override {}
};
}  // namespace

PELLORA_PORT(AdNoticePort, NoAdNotice)
AdNoticePort& AdNotice() { return AdNoticePortSlot().Get(); }

}  // namespace Pellora
