// The services on the desktop backends (no recording SDKs): a rewarded ad is the placeholder
// advertisement with its countdown, and the reports land in the analytics file when enabled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/ServicesComponents.h"
#include "platform/app/TestApp.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AdPlaceholder.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServicesConfig.h"

namespace Pellora {
namespace {

// Runs the whole chain in one go: settings, hub, ad manager, placeholder and finally the file on
// disk.
TEST(DesktopServices, RewardedAdIsThePlaceholderAndReportsReachTheFile) {
    platform::TestApp app;
    // Set before any service is created. The short times matter below: 0.5 s to load an ad and a 2
    // s countdown for a rewarded one.
    platform::Sdk::SetConfig(platform::ServicesConfig::Parse(R"({
        "ads": {"sdkKey": "k", "units": {"appOpen": "a1", "interstitial": "a2", "interstitialLit": "a3", "rewarded": "a4"},
                "desktop": {"loadDelay": 0.5, "countdown": {"appOpen": 1, "interstitial": 1, "rewarded": 2}}},
        "analytics": {"writeFile": true, "file": "analytics.jsonl"}
    })"));
    RegisterServicesComponents();
    // The hub is created in the logo scene so that it is live; the ad manager is fetched only
    // after the move to LevelScreen.
    platform::SceneManager::LoadScene("Logo");
    app.Step(1.0 / 60.0);
    PlayerDataManager::Instance();
    AnalyticsServerManager::Instance();
    platform::SceneManager::LoadScene("LevelScreen");
    app.Step(1.0 / 60.0);

    AdServerManager* ads = AdServerManager::Instance();
    // Well beyond the 0.5 s load delay, so a rewarded ad should be ready.
    app.RunFor(3);
    ASSERT_TRUE(ads->CheckRewardAdReady("jili_ewai"));
    std::vector<RewardResultType> results;
    ads->ShowRewardedAd("TaskUpdate", [&](RewardResultType r) { results.push_back(r); }, "jili_ewai");
    // Still inside the 2 s countdown, so the placeholder must be visible; the further 2.5 s make
    // 3.6 s and take it past the end.
    app.RunFor(1.1);
    ASSERT_NE(platform::AdPlaceholder::Showing(), nullptr);
    EXPECT_TRUE(platform::AdPlaceholder::Showing()->rewarded());
    app.RunFor(2.5);
    EXPECT_EQ(platform::AdPlaceholder::Showing(), nullptr);
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(results, std::vector<RewardResultType>{RewardResultType::Completed});

    std::ifstream file(std::filesystem::path(platform::Application::persistentDataPath()) / "analytics.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    for (const char* event : {"enter_game", "ad_request", "ad_start", "ad_end", "af_ad_view"})
        EXPECT_NE(text.str().find(event), std::string::npos) << event;
}

}  // namespace
}  // namespace Pellora
