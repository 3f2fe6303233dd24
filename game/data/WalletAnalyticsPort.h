#pragma once
// What the wallet asks of analytics (which sits above it): one report per change it stores.
#include "game/base/Port.h"

namespace Pellora {

struct WalletMove;

class WalletAnalyticsPort {
public:
    virtual ~WalletAnalyticsPort() = default;
    // Gold, diamonds, goods or an avatar changed as `move` says. Default: nothing is sent.
    virtual void ReportMove(const WalletMove& move) = 0;
};

WalletAnalyticsPort& WalletAnalytics();
Port<WalletAnalyticsPort>& WalletAnalyticsPortSlot();

}  // namespace Pellora
