#pragma once

// The whole game registered as the app registers it, on a phone-sized headless app with a test
// SDK, for runs that go from the logo on like a real start-up. The country lookup stays off the
// network.
#include <gtest/gtest.h>

#include <optional>

#include "app/GameRegistration.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora::test {

class StartUpGame : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    StartUpGame() {
        RegisterGame();
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
    }
    ~StartUpGame() override { IpResolutionServerManager::SetSettingsForTests(std::nullopt); }

    static platform::TestApp::Settings Phone() {
        platform::TestApp::Settings s;
        s.width = 540;
        s.height = 960;
        return s;
    }

    platform::TestApp app{Phone()};
    platform::TestSdk sdk = platform::TestSdk::Install();
};

}  // namespace Pellora::test
