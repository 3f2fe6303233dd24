// Every stored counter at either end of int: start-up and the counters' own increments run
// without overflow (the sanitizer build stops at any), and a counter at the top stays there.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/DataTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

const std::vector<std::string>& StoredIntKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {
#define PD_INT(p, key, d, r) key,
#define PD_HIDDEN_INT(p, key, d, r) key,
#define PD_UNLOADED_INT(p, key, d, r) key,
#define PD_SWITCH(p, key, d, r, off) key,
#include "game/data/PlayerDataKeys.def"
        };
        for (int i = 0; i <= 5; ++i) k.push_back("num_boosters_" + std::to_string(i));
        for (int i = 0; i <= 6; ++i) k.push_back("IZonesTreasureMap" + std::to_string(i) + "_AppearNum");
        for (int level = 1; level <= 3; ++level)
            for (const char* f : {"Level{0}_Star", "Level{0}_Score", "Level{0}_PlayTimes"}) {
                std::string key = f;
                key.replace(key.find("{0}"), 3, std::to_string(level));
                k.push_back(key);
            }
        return k;
    }();
    return keys;
}

class ExtremeCounters : public testing::TestWithParam<int> {};

TEST_P(ExtremeCounters, StartUpAndIncrementsStayInRange) {
    const int extreme = GetParam();
    test::ScopedDataDir dir;
    ASSERT_TRUE(platform::Prefs::Open(dir.path()));
    {
        platform::Prefs::Batch batch;
        for (const std::string& key : StoredIntKeys()) platform::Prefs::SetInt(key, extreme);
        platform::Prefs::SetFloat("piggyBank", extreme > 0 ? 3.0e38f : -3.0e38f);
    }
    platform::Prefs::Close();

    platform::TestApp::Settings s;
    s.dataDir = dir.path();
    platform::TestApp app(s);
    CoreStartup::Run();
    app.RunFor(2.0, 0.05);
    PlayerDataManager* pd = PlayerDataManager::Instance();
    EXPECT_EQ(pd->GameStartTimes(), extreme == INT_MAX ? INT_MAX : extreme + 1);
    EXPECT_EQ(pd->CurUnlockLevel(), extreme) << "the stored value itself is the player's";

    Common::StartRandomTreasureZone();
    int level = Common::ResolveNextLevel(5, Common::GameConfiguration());
    (void)level;
    Common::CheckNewLevelLoop(5);
    app.RunFor(1.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, ExtremeCounters, testing::Values(INT_MAX, INT_MIN),
                         [](const auto& info) { return info.param == INT_MAX ? "IntMax" : "IntMin"; });

}  // namespace
}  // namespace Pellora
