// Every stored counter at either end of int: start-up and the counters' own increments run
// without overflow (the sanitizer build stops at any), and a counter at the top stays there.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/DataTestSupport.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/StoredCounterKeys.h"
#include "game/data/TempProps.h"
#include "platform/app/TestApp.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

using test::StoredIntKeys;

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

    // A tutorial lends boosters on top of the stored count and takes them back.
    TempProps::Lend(0);
    TempProps::ReturnAll();
    if (extreme == INT_MAX) { EXPECT_EQ(pd->GetBoosterCount(static_cast<PropType>(0)), INT_MAX); }
}

INSTANTIATE_TEST_SUITE_P(BothEnds, ExtremeCounters, testing::Values(INT_MAX, INT_MIN),
                         [](const auto& info) { return info.param == INT_MAX ? "IntMax" : "IntMin"; });

}  // namespace
}  // namespace Pellora
