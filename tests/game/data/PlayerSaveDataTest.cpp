/*
 * Takes a player record through its JSON text and back, then reads a partial text and one that is
 * not an object, to pin which fields change and which keep their defaults.
 */
#include <gtest/gtest.h>

#include "game/data/PlayerSaveData.h"
#include "platform/core/Log.h"

namespace Pellora {
namespace {

// The cloud form carries every field; members missing from a cloud copy keep the record's own
// defaults.
TEST(PlayerSaveData, JsonRoundTripAndRecordDefaults) {
    PlayerSaveData local;
    EXPECT_EQ(local.IsMusic, -1);
    EXPECT_EQ(local.BannerAdOpenLevel, 26);
    EXPECT_EQ(local.UserGroup, "a");
    // The fields cover five shapes: integer, float, text with a comma, list of numbers and list of
    // records.
    local.CurGold = 987;
    local.PiggyBank = 0.5f;
    local.GuideStrs = "Bee,Honey";
    local.LevelStars = {3, 2, 1};
    local.RewardCheckDatas = {RewardCheckData{RewardSourceType::Season, PropType::HP, 2, "s"}};

    PlayerSaveData back;
    ASSERT_TRUE(PlayerSaveData::FromJsonText(local.ToJsonText(), back));
    EXPECT_EQ(back.CurGold, 987);
    EXPECT_FLOAT_EQ(back.PiggyBank, 0.5f);
    EXPECT_EQ(back.GuideStrs, "Bee,Honey");
    EXPECT_EQ(back.LevelStars, local.LevelStars);
    EXPECT_EQ(back.RewardCheckDatas, local.RewardCheckDatas);

    PlayerSaveData partial;
    ASSERT_TRUE(PlayerSaveData::FromJsonText(R"({"CurGold": 5, "SaveID": "oops"})", partial));
    EXPECT_EQ(partial.CurGold, 5);
    EXPECT_EQ(partial.SaveID, 0);  // wrong type: the default stays
    EXPECT_EQ(partial.LevelTestSwitch, "0;0,0");

    platform::LogCapture log;
    // Valid JSON is not enough: an array at the top level is refused and logged.
    EXPECT_FALSE(PlayerSaveData::FromJsonText("[1]", partial));
    EXPECT_TRUE(log.Contains("not a JSON object"));
}

}  // namespace
}  // namespace Pellora
