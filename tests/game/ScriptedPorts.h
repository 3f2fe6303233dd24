#pragma once
// Port implementations a test scripts with a function, for the few ports several test programs
// stand in for. Install one for a scope with PortOverride.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/RewardedAdPort.h"
#include "game/framework/OpenAdPort.h"

namespace Pellora::test {

// Each request goes to `answer`; without one it is never answered. With `onScreen` set the ad
// stays on screen after its answer until Close().
struct ScriptedRewardedAds final : RewardedAdPort {
    std::function<void(const std::string& source, RewardCallback cb, const std::string& placement)> answer;
    bool onScreen = false;
    std::vector<std::function<void()>> afterClose;
    void ShowRewardedAd(const std::string& source, RewardCallback cb, const std::string& placement) override {
        if (answer) answer(source, std::move(cb), placement);
    }
    bool AdOnScreen() override { return onScreen; }
    void WhenAdClosed(std::function<void()> action) override {
        if (!onScreen) action();
        else afterClose.push_back(std::move(action));
    }
    void Close() {
        onScreen = false;
        std::vector<std::function<void()>> waiting = std::move(afterClose);
        afterClose.clear();
        for (auto& action : waiting) action();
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
