#include <gtest/gtest.h>

#include <string>

#include "game/data/Common.h"
#include "game/data/DataTestSupport.h"
#include "game/data/DebugAbilities.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "platform/app/TestApp.h"
#include "platform/net/Net.h"

namespace Pellora {
namespace {

// A tuning grid whose every cell names its row and column: cell (r, c) holds r * 1000 + c, the
// text and list rows hold texts of the same shape.
std::string TuningGrid() {
    std::string text = "Name,Value,FreeValue,AdminValue\n";
    for (int r = 0; r <= 38; ++r) {
        text += "row" + std::to_string(r);
        for (int c = 1; c <= 3; ++c) {
            std::string v = std::to_string(r * 1000 + c);
            if (r == 20 || r == 27 || r == 28 || r == 33) v = v + ";" + v;
            text += "," + v;
        }
        text += "\n";
    }
    return text;
}

class CommonTest : public ::testing::Test {
protected:
    CommonTest() {
        res.Write("Data/ConfigurationText.csv", TuningGrid());
        res.Write("Data/Activity.csv", "offers\nID,Money,Gold\n1,1.5,0\n");
        Common::StaticConstruct();
    }
    test::ScopedResources res;
    platform::TestApp app;
};

TEST_F(CommonTest, StaticConstructionReadsEachRowFromItsColumn) {
    EXPECT_EQ(Tuning::Get().LoseAdContinueMax, 1);
    EXPECT_EQ(Tuning::Get().ContinueShotPack, (std::array<int, 3>{3001, 0, 0}));
    EXPECT_EQ(Tuning::Get().SecondLoseExtraShots, 4001);
    EXPECT_FLOAT_EQ(Tuning::Get().PiggyBankPrice, 1.5f);
    EXPECT_FLOAT_EQ(Tuning::Get().PiggyBankCapacity, 6001.0f);
    EXPECT_EQ(Tuning::Get().BoosterPack1Price, 10001);
    EXPECT_EQ(Tuning::Get().BoosterPack4Count, 17001);
    EXPECT_EQ(Tuning::Get().CompactShopSections, "18001");
    EXPECT_EQ(Tuning::Get().DailyAdSpinMax, 25001);
    EXPECT_EQ(Tuning::Get().FreeSlotDailyLimits, (std::vector<int>{27002, 27002}));
    EXPECT_EQ(Tuning::Get().BoosterOfferCooldowns, (std::vector<std::string>{"33002", "33002"}));
    EXPECT_EQ(Tuning::Get().PiggyBankDiamondPrice, 29002);
    EXPECT_EQ(Tuning::Get().FreeGoldCooldownSeconds, 30001);
    EXPECT_EQ(Tuning::Get().GiveGoldTarget, 31002);
    EXPECT_EQ(Tuning::Get().SeasonPassDiamondPrice, 37002);
    EXPECT_EQ(Tuning::Get().AdSpinCooldownSeconds, 38003);
    EXPECT_EQ(Tuning::Get().FreeGoldCountdowns, (std::vector<int>{20001, 20001}));
    EXPECT_EQ(Tuning::Get().AdTrackRestartSeconds, 36002);
    EXPECT_EQ(Edition::Get().Segment, PlayerSegment::Ad);
    EXPECT_EQ(Common::CurUserCurrencyCode(), "NULL");
    EXPECT_EQ(Tuning::Get().RewardUnitValues.at(2)[0], 240);
    EXPECT_EQ(Tuning::Get().InterstitialLevels.back(), 40);
}

TEST_F(CommonTest, EditionAndAdminModeChooseTheirColumns) {
    Edition::SetFree(true);
    Common::ApplyEditionOverrides();
    EXPECT_EQ(Tuning::Get().DailyAdSpinMax, 25002);
    EXPECT_EQ(Tuning::Get().BoosterPack1Price, 10002);
    EXPECT_EQ(Tuning::Get().BoosterPack1Count, 11002);
    EXPECT_EQ(Tuning::Get().BoosterPack4Price, 16002);
    EXPECT_EQ(Tuning::Get().BoosterPack4Count, 17002);
    EXPECT_EQ(Tuning::Get().BoosterPack2Price, 12001);  // not an edition value
    // Admin mode is a developer ability: a release build keeps the edition value.
    Common::IsAdminMode = true;
    Common::ApplyEditionOverrides();
    EXPECT_EQ(Tuning::Get().DailyAdSpinMax, kDebugAbilities ? 25003 : 25002);
    EXPECT_EQ(Tuning::Get().FreeGoldCountdowns, (std::vector<int>{kDebugAbilities ? 20003 : 20001, kDebugAbilities ? 20003 : 20001}));
    EXPECT_EQ(Tuning::Get().AdTrackRestartSeconds, kDebugAbilities ? 36003 : 36002);
}

// A test's tuning holds over the game's own loads while it lives, starts from the one in force,
// and gives back exactly what was there before, however the overrides nest.
TEST_F(CommonTest, ATuningOverrideWinsInItsScopeAndPutsThePreviousBack) {
    {
        TuningOverride outer([](Tuning& t) { t.PiggyBankCapacity = 7; });
        {
            TuningOverride inner([](Tuning& t) { t.DailyAdSpinMax = 3; });
            EXPECT_FLOAT_EQ(Tuning::Get().PiggyBankCapacity, 7.0f);
            EXPECT_EQ(Tuning::Get().DailyAdSpinMax, 3);
        }
        EXPECT_EQ(Tuning::Get().DailyAdSpinMax, 25001);
        Edition::SetFree(true);
        Common::ApplyEditionOverrides();
        EXPECT_FLOAT_EQ(Tuning::Get().PiggyBankCapacity, 7.0f);
        EXPECT_EQ(Tuning::Get().DailyAdSpinMax, 25001);
    }
    EXPECT_FLOAT_EQ(Tuning::Get().PiggyBankCapacity, 6001.0f);
    EXPECT_EQ(Tuning::Get().DailyAdSpinMax, 25002) << "the load made under the override is the game's now";
}

// What one App loaded is gone with it: the next starts from the tuning before any load.
TEST(CommonTuning, EachAppLoadsItsOwn) {
    {
        platform::TestApp app;
        Common::StaticConstruct();
        EXPECT_GT(Tuning::Get().PiggyBankCapacity, 0);
    }
    platform::TestApp next;
    EXPECT_FLOAT_EQ(Tuning::Get().PiggyBankCapacity, 0);
    EXPECT_EQ(Tuning::Get().TreasureMapPieces, (std::array<int, 2>{}));
}

// What one App set is put back as the program started when the App ends, so a test that leaves
// the shared state changed does not reach the next.
TEST(CommonRunState, EachAppEndsWithTheStateTheProgramStartedWith) {
    {
        platform::TestApp app;
        LevelAttempt::Current().Mode = GameMode::SignChallenge;
        Edition::SetFree(true);
        LevelAttempt::Current().Zone = InstanceZoneId::Bee;
        Common::IsNetworkOn = false;
        Common::SetCurUserCurrencyCode("EUR");
    }
    platform::TestApp next;
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::Normal);
    EXPECT_FALSE(Edition::Get().IsFree);
    EXPECT_EQ(LevelAttempt::Current().Zone, InstanceZoneId::Null);
    EXPECT_TRUE(Common::IsNetworkOn);
    EXPECT_EQ(Common::CurUserCurrencyCode(), "NULL");
}

// After a data deletion Init restores column 1 and the run-time state; a second Init does
// nothing until the flag is cleared again.
TEST_F(CommonTest, InitResetsOnce) {
    Edition::SetFree(true);
    Common::ApplyEditionOverrides();
    LevelAttempt::Current().LoseAdContinueCount = 4;
    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    Common::IsInitialised = false;
    Common::Init();
    EXPECT_TRUE(Common::IsInitialised);
    EXPECT_EQ(Tuning::Get().BoosterPack1Price, 10001);
    EXPECT_EQ(Tuning::Get().DailyAdSpinMax, 25001);
    EXPECT_FALSE(Edition::Get().IsFree);
    EXPECT_EQ(LevelAttempt::Current().LoseAdContinueCount, 0);
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::Normal);
    EXPECT_EQ(Edition::Get().Segment, PlayerSegment::Pay);
    EXPECT_TRUE(app.log().Contains("Common Init=="));
    EXPECT_TRUE(app.log().Contains("CurrencyCode:NULL"));
    EXPECT_TRUE(app.log().Contains("10==texts"));

    LevelAttempt::Current().LoseAdContinueCount = 2;
    Common::Init();
    EXPECT_EQ(LevelAttempt::Current().LoseAdContinueCount, 2);
}

TEST(CommonBadTable, MissingCellsKeepTheShippedValues) {
    test::ScopedResources res;
    res.Write("Data/ConfigurationText.csv", "h\nrow0,x\n");
    platform::TestApp app;
    Common::StaticConstruct();
    EXPECT_EQ(Tuning::Get().LoseAdContinueMax, 2);
    EXPECT_EQ(Tuning::Get().DailyAdSpinMax, 3);
    EXPECT_FLOAT_EQ(Tuning::Get().PiggyBankPrice, 1.99f);
    EXPECT_TRUE(app.log().Contains("Data/ConfigurationText row 0 column 1: 'x' is no number"));
    EXPECT_TRUE(app.log().Contains("row 25 column 1: missing"));
}

// The shipped table: rows 0 to 38 with numbers where the shared state reads numbers.
TEST(CommonShippedTable, EveryRowParses) {
    platform::TestApp app;
    Common::StaticConstruct();
    Edition::SetFree(true);
    Common::IsAdminMode = true;
    Common::ApplyEditionOverrides();
    EXPECT_FALSE(app.log().Contains("ConfigurationText row"));
    EXPECT_EQ(PreData::Instance()->ConfigurationText()->size(), 39u);
    EXPECT_GT(Tuning::Get().PiggyBankCapacity, 0);
    EXPECT_EQ(Tuning::Get().FreeSlotDailyLimits.size(), 2u);
    EXPECT_EQ(Tuning::Get().FreeSlotCooldowns.size(), 2u);
}

// The network state is asked every two seconds; the log says it when it changes, not at every ask.
TEST(CommonNetworkState, LoggedWhenItChanges) {
    platform::TestApp app;
    using platform::NetworkReachability;
    auto lines = [&] {
        int n = 0;
        for (const auto& e : app.log().Entries()) n += e.message.find("——环境") != std::string::npos;
        return n;
    };
    struct Step {
        NetworkReachability state;
        bool on;
        int lines;
    };
    const Step steps[] = {{NetworkReachability::ReachableViaLocalAreaNetwork, true, 1},
                          {NetworkReachability::ReachableViaLocalAreaNetwork, true, 1},
                          {NetworkReachability::NotReachable, false, 2},
                          {NetworkReachability::NotReachable, false, 2},
                          {NetworkReachability::ReachableViaCarrierDataNetwork, true, 3}};
    for (const Step& step : steps) {
        platform::Net::ForceReachability(step.state);
        for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(Common::IsNetworkReachable(), step.on);
        EXPECT_EQ(lines(), step.lines);
    }
    platform::Net::ForceReachability(std::nullopt);
}

}  // namespace
}  // namespace Pellora
