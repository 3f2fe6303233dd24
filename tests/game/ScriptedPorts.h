#pragma once
// Port implementations a test scripts with a function, for the few ports several test programs
// stand in for. Install one for a scope with PortOverride.
#include <functional>
#include <string>
#include <utility>

#include "game/data/RewardedAdPort.h"
#include "game/framework/OpenAdPort.h"

namespace Pellora::test {

// Each request goes to `answer`; without one it is never answered.
struct ScriptedRewardedAds final : RewardedAdPort {
    std::function<void(const std::string& source, RewardCallback cb, const std::string& placement)> answer;
    void ShowRewardedAd(const std::string& source, RewardCallback cb, const std::string& placement) override {
        if (answer) answer(source, std::move(cb), placement);
    }
};

// The app-open ad: `available` answers the polls, `show` gets each request.
struct ScriptedOpenAds final : OpenAdPort {
    std::function<bool()> available;
    std::function<void(const std::string& reason, std::function<void()> closed, bool isForce)> show;
    bool IsOpenAdAvailable() override { return available && available(); }
    void ShowOpenAd_BackGame(const std::string& reason, std::function<void()> closed, bool isForce) override {
        if (show) show(reason, std::move(closed), isForce);
    }
};

}  // namespace Pellora::test
