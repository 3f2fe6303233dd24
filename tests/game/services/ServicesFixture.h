#pragma once
// A headless App with every SDK replaced by its recording backend, the player data store made,
// and a helper that writes a recorded value list as "name: Kind value" text for comparisons.
#include <gtest/gtest.h>

#include <string>

#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora::test {

inline std::string Shape(const platform::SdkProperties& props) {
    std::string s;
    for (size_t i = 0; i < props.size(); ++i) {
        if (i) s += ", ";
        s += props[i].first + ": " + std::string(platform::SdkKindName(props[i].second.kind())) + " " +
             props[i].second.ToText();
    }
    return s;
}

class ServicesTest : public ::testing::Test {
protected:
    void EnterScene(const std::string& name) {
        platform::SceneManager::LoadScene(name);
        app.Step(1.0 / 60.0);
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    // Formats the values of the last matching call; "<none>" when there is none.
    std::string LastShape(std::string_view sdkName, std::string_view method, std::string_view name) {
        const platform::SdkCall* c = sdk.calls.Last(sdkName, method, name);
        return c ? Shape(c->props) : "<none>";
    }

    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
};

}  // namespace Pellora::test
