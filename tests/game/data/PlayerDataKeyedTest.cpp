/*
 * Checks the player data that is stored per level, item, month, map or zone under keys built from
 * a number or a name. A test writes through the manager and then looks at the raw preference text,
 * which pins down key spelling, slot order and defaults, or reads back through the getter. Several
 * getters store their default on first read, so even a read can change the store.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

using platform::Prefs;

class PlayerDataKeyed : public ::testing::Test {
protected:
    // Declared ahead of the manager pointer because members are initialised in order: the app must
    // be running when the manager is first asked for.
    platform::TestApp app;
    PlayerDataManager* pdm = PlayerDataManager::Instance();
};

TEST_F(PlayerDataKeyed, LevelStarsAndScoresKeepTheCachedListsInStep) {
    for (int level = 1; level <= 4; ++level) pdm->SetLevelStars(level, 1);
    // Level n sits at index n - 1. Jumping from level 4 to level 10 fills indexes 4 to 8 with 0
    // and puts the 3 at index 9.
    pdm->SetLevelStars(10, 3);
    const auto& stars = pdm->SaveData().LevelStars;
    ASSERT_EQ(stars.size(), 10u);
    EXPECT_EQ(stars[4], 0);
    EXPECT_EQ(stars[8], 0);
    EXPECT_EQ(stars[9], 3);
    EXPECT_EQ(Prefs::GetInt("Level10_Star"), 3);
    EXPECT_EQ(pdm->GetLevelStars(10), 3);
    // A level past the end of the list gives -1 for stars, whereas a level without a score gives
    // 0.
    EXPECT_EQ(pdm->GetLevelStars(11), -1);

    pdm->SetLevelScore(2, 900);
    EXPECT_EQ(pdm->SaveData().LevelScores.at(1), 900);
    EXPECT_EQ(pdm->GetLevelScore(2), 900);
    EXPECT_EQ(pdm->GetLevelScore(3), 0);
}

TEST_F(PlayerDataKeyed, LevelKeysAndSlotLists) {
    pdm->SetLevelPlayTimes(7, 4);
    pdm->SetLevelSurplusShots(7, 12);
    pdm->SetHard2LevelHelpShown(7, 1);
    pdm->SetLevelGiftState(7, 2);
    EXPECT_EQ(Prefs::GetInt("Level7_PlayTimes"), 4);
    EXPECT_EQ(Prefs::GetInt("Level7_SurplusShootBubbles"), 12);
    EXPECT_EQ(Prefs::GetInt("Level7_Hard2LevelIsShowHelp"), 1);
    EXPECT_EQ(Prefs::GetInt("Level7_Gift"), 2);

    EXPECT_EQ(pdm->GetLevelStat(7, LevelStat::WinTimes), 0);
    // The first write creates the whole list of ten slots. WinTimes is slot 5, so five zeros come
    // before it.
    pdm->SetLevelStat(7, LevelStat::WinTimes, 5);
    EXPECT_EQ(Prefs::GetString("Level7_NumsData"), "0;0;0;0;0;5;0;0;0;0");
    pdm->SetLevelStatFloat(7, LevelPlayStat::PassTime, 12.5f);
    EXPECT_EQ(Prefs::GetString("Level7_NumsData2"), "0;12.5;0;0;0;0;0;0;0;0");
    EXPECT_FLOAT_EQ(pdm->GetLevelStatFloat(7, LevelPlayStat::PassTime), 12.5f);
    // The flag lists default to -1 rather than 0, so a flag that was never set can be told from
    // one set to 0.
    EXPECT_EQ(pdm->GetLevelData(7, LevelDataFlag::Gift_Able), -1);
    pdm->SetLevelData(7, LevelDataFlag::Gift_Able, 1);
    EXPECT_EQ(Prefs::GetString("Level7_Data"), "-1;1;-1;-1;-1;-1;-1;-1;-1;-1");
    pdm->SetSignChallengeLevelStat(3, LevelStat::Star, 2);
    EXPECT_EQ(Prefs::GetString("SignChallengeLevel3_Data"), "2;0;0;0;0;0;0;0;0;0");
}

TEST_F(PlayerDataKeyed, ShortListsGrowToTheSlotWrittenAndBadEntriesReadTheDefault) {
    Prefs::SetString("Level9_NumsData", "1;2");
    pdm->SetLevelStat(9, LevelStat::PlayTimes, 4);  // slot 3 of a stored list of two
    // Slot 2 lay between the stored end and the written slot, so it is filled with 0. The list
    // grows to four entries, not to the usual ten.
    EXPECT_EQ(Prefs::GetString("Level9_NumsData"), "1;2;0;4");
    Prefs::SetString("Level9_NumsData", "1;x;3");
    // Score is slot 1, which holds x here. The getter logs it and falls back to 0 instead of
    // failing.
    EXPECT_EQ(pdm->GetLevelStat(9, LevelStat::Score), 0);
    EXPECT_TRUE(app.log().Contains("no integer"));
}

TEST_F(PlayerDataKeyed, ItemKeysUseTheMemberNames) {
    pdm->SetFragmentCount(PropType::Fragment_light, 3);
    // The key is a prefix plus the member's name, hence the doubled word. Renaming the member
    // would lose the stored count.
    EXPECT_EQ(Prefs::GetInt("Fragment_Fragment_light"), 3);
    pdm->SetBoosterUseCount(PropType::Booster_Fire, 2);
    EXPECT_EQ(Prefs::GetInt("BoosterUse_Booster_Fire"), 2);
    pdm->SetBoosterGetCount(PropType::Hammer, 1);
    EXPECT_EQ(Prefs::GetInt("BoosterGet_Hammer"), 1);
    pdm->SetBoosterCount(PropType::Hammer, 6);
    // Booster counts are keyed by the member's number instead, here 5 for the hammer.
    EXPECT_EQ(Prefs::GetInt("num_boosters_5"), 6);
    EXPECT_EQ(pdm->GetBoosterCount(PropType::Hammer), 6);
    EXPECT_EQ(pdm->GetBoosterCount(PropType::Coin), 0);  // no booster: logged
}

// The rocket (4) and the hammer (5) have ad-buy times too, past the four stored entries.
TEST_F(PlayerDataKeyed, BoosterAdBuyTimesCoverAllSixBoosters) {
    // Slot 5 is past the stored entries and must read the default without a complaint, as the last
    // check of the log confirms.
    EXPECT_EQ(pdm->GetBoosterAdBuyTime(PropType::Hammer), "-1");
    pdm->SetBoosterAdBuyTime(PropType::Booster_Rocket, "1/15/2026 10:00:00 AM");
    EXPECT_EQ(pdm->GetBoosterAdBuyTime(PropType::Booster_Rocket), "1/15/2026 10:00:00 AM");
    // Writing slot 4 adds one entry to the four. The hammer's slot 5 is still not stored.
    EXPECT_EQ(Prefs::GetString("boosters_AdBuyTime"), "-1;-1;-1;-1;1/15/2026 10:00:00 AM");
    pdm->SetBoosterAdBuyTime(PropType::Booster_Light, "x");
    EXPECT_EQ(pdm->GetBoosterAdBuyTime(PropType::Booster_Light), "x");
    EXPECT_FALSE(app.log().Contains("outside the list"));
}

TEST_F(PlayerDataKeyed, MonthTexts) {
    // February 2024 has 29 days, one character each, and this first read also stores the default
    // text.
    EXPECT_EQ(pdm->GetMonthSignDayMask(2024, 2), std::string(29, '0'));
    EXPECT_EQ(Prefs::GetString("2024_2"), std::string(29, '0'));
    EXPECT_EQ(pdm->GetMonthChestRewardFlag(2024, 5, 3), "0");
    pdm->SetMonthChestRewardFlag(2024, 5, 3, "1");
    // Day 3 is the third character, and 2 + 1 + 28 makes the 31 days of May.
    EXPECT_EQ(Prefs::GetString("2024_5_ChestReward"), "001" + std::string(28, '0'));
    EXPECT_EQ(pdm->GetMonthChestRewardFlag(2024, 5, 3), "1");
}

// The first sign-in of a month that nobody read yet keeps its mark.
TEST_F(PlayerDataKeyed, FirstMonthSignKeepsItsMark) {
    std::string mask = "1" + std::string(30, '0');
    // The setter runs before any getter has created the month's text, so creating the default must
    // not overwrite the mark.
    pdm->SetMonthSignDayMask(2026, 1, mask);
    EXPECT_EQ(pdm->GetMonthSignDayMask(2026, 1), mask);
}

TEST_F(PlayerDataKeyed, TreasureMaps) {
    EXPECT_EQ(pdm->GetTreasureMapFragmentMask(36), std::string(36, '0'));
    EXPECT_EQ(Prefs::GetString("Level36_TreasureMapFragment"), std::string(36, '0'));
    pdm->SetTreasureMapExploreTime(2, "t");
    pdm->SetTreasureMapPath(4, 7);
    // The map number is the slot counted from 0, so map 2 is the third of five entries.
    EXPECT_EQ(Prefs::GetString("TreasureMapExploreTime"), "-1;-1;t;-1;-1");
    EXPECT_EQ(pdm->GetTreasureMapPath(4), 7);
    EXPECT_EQ(pdm->GetTreasureMapOpenCount(0), 0);
    EXPECT_EQ(pdm->GetTreasureMapStep(1), "-1");
}

TEST_F(PlayerDataKeyed, InstanceZones) {
    // The setter takes the enumerator, but the state is kept and read back as its name.
    pdm->SetInstanceZoneState(InstanceZoneId::ActFootball, InstanceZoneState::Playing);
    EXPECT_EQ(pdm->GetInstanceZoneState(InstanceZoneId::ActFootball), "Playing");
    pdm->SetInstanceZoneUnlockLevel(InstanceZoneId::Weekend2, 4);
    EXPECT_EQ(pdm->GetInstanceZoneUnlockLevel(InstanceZoneId::Weekend2), 4);
    EXPECT_EQ(pdm->GetInstanceZoneSelectedLevel(InstanceZoneId::Weekend2), 1);
    pdm->SetInstanceZoneAppearCount(InstanceZoneId::Bee, 2);
    EXPECT_EQ(Prefs::GetInt("IZonesBee_AppearNum"), 2);
    pdm->SetInstanceZoneLevelStat(InstanceZoneId::TreasureMap1, 3, LevelStat::Star, 3);
    EXPECT_EQ(Prefs::GetString("IZonesTreasureMap1Level3_NumsData"), "3;0;0;0;0;0;0;0;0;0");
    // The result is the default for lives, so a caller cannot tell a zone without a slot from an
    // untouched one by the value alone.
    EXPECT_EQ(pdm->GetInstanceZoneLives(InstanceZoneId::Null), -9);  // no slot: logged
    EXPECT_TRUE(app.log().Contains("outside the list"));
}

TEST_F(PlayerDataKeyed, RewardChecksAddInMemoryAndStoreOnSet) {
    // Adding changes the list in memory and leaves the store alone. Handing the list back to the
    // setter is what writes it.
    pdm->AddRewardCheckData({RewardSourceType::Task, PropType::Booster_Wind, 2, ""});
    EXPECT_FALSE(Prefs::HasKey("rewardCheckData"));
    pdm->SetRewardCheckDatas(pdm->RewardCheckDatas());
    EXPECT_NE(Prefs::GetString("rewardCheckData").find("\"IntParam\":2"), std::string::npos);
    Prefs::SetString("rewardCheckData", "{broken");
    // Dropping the manager makes the next Instance call load again. Broken text then gives an
    // empty list, not a failed load.
    pdm->Destory();
    EXPECT_TRUE(PlayerDataManager::Instance()->RewardCheckDatas().empty());
}

}  // namespace
}  // namespace Pellora
