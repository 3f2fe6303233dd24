#pragma once
// What the scene transitions and the resume overlay ask of the ad service (which sits above the
// framework): the app-open ad shown when the player comes back.
#include <functional>
#include <string>

#include "game/base/Port.h"

namespace Pellora {

class OpenAdPort {
public:
    virtual ~OpenAdPort() = default;
    // Default: false.
    virtual bool IsOpenAdAvailable() = 0;
    // Calls `action` once when the ad closed or failed, or at once when none can show.
    // Default: no ad, `action` at once.
    virtual void ShowOpenAd_BackGame(const std::string& reason, std::function<void()> action, bool isForce) = 0;
};

OpenAdPort& OpenAds();
Port<OpenAdPort>& OpenAdPortSlot();

}  // namespace Pellora
