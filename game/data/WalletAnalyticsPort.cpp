/*
 * Supplies the wallet's analytics port with a stand-by that ignores each move, so the wallet can
 * report without checking for a listener.
 */
#include "game/data/WalletAnalyticsPort.h"

namespace Pellora {
namespace {
class NoWalletAnalytics final : public WalletAnalyticsPort {
    void ReportMove(const WalletMove&) override {}
};
}  // namespace

PELLORA_PORT(WalletAnalyticsPort, NoWalletAnalytics)
WalletAnalyticsPort& WalletAnalytics() { return WalletAnalyticsPortSlot().Get(); }

}  // namespace Pellora
