// A profile whose every stored text is a megabyte of junk: the game plays a minute on its map with
// its defaults, each bad value is reported once, and what is logged stays a few kilobytes.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "game/data/DataTestSupport.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

TEST(StoredTextFlood, AMinuteOnAProfileOfMegabyteTextsLogsEachBadValueOnce) {
    test::ScopedDataDir dir;
    ASSERT_TRUE(platform::Prefs::Open(dir.path()));
    const std::string junk = std::string(500'000, 'x') + "{[\"" + std::string(499'997, 'y');
#define PD_TEXT(p, k, d, r) platform::Prefs::SetString(k, junk);
#define PD_OWN_TEXT(p, k, d) platform::Prefs::SetString(k, junk);
#define PD_REWARD_LIST(p, k, d) platform::Prefs::SetString(k, junk);
#include "game/data/PlayerDataKeys.def"
    platform::Prefs::SetString("IZones_TimeLimit", junk);
    platform::Prefs::SetInt("unlock_level", 20);  // a player past the first level: the map runs
    platform::Prefs::SetInt("game_start_times", 5);
    platform::Prefs::Close();

    RegisterGame();
    IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
    platform::TestApp::Settings s;
    s.width = 540;
    s.height = 960;
    s.dataDir = dir.path();
    platform::TestApp app(s);
    platform::TestSdk sdk = platform::TestSdk::Install();
    platform::SceneManager::LoadScene("Logo");
    app.RunFor(60.0, 1.0 / 60.0);
    IpResolutionServerManager::SetSettingsForTests(std::nullopt);

    size_t bytes = 0;
    std::map<std::string, int> seen;
    for (const auto& e : app.log().Entries()) {
        bytes += e.message.size();
        EXPECT_LE(e.message.size(), 600u) << e.message.substr(0, 40);
        if (e.level >= platform::LogLevel::Warning) EXPECT_EQ(++seen[e.message], 1) << e.message.substr(0, 200);
    }
    EXPECT_LT(bytes, 64u * 1024);
    EXPECT_GE(seen.size(), 5u) << "the bad values are reported";
}

}  // namespace
}  // namespace Pellora
