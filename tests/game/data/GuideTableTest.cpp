// The shipped tutorial table: row 0 holds a tutorial level in each of columns 1 to 40.
#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "platform/app/TestApp.h"
#include "platform/core/Format.h"

namespace Pellora {

TEST(GuideTable, RowZeroHoldsATutorialLevelInEveryColumn) {
    platform::TestApp app;
    PlayerDataManager::Instance();
    auto guide = PreData::Instance()->Guide();
    ASSERT_TRUE(guide);
    ASSERT_FALSE(guide->empty());
    const auto& row = guide->front();
    ASSERT_GE(row.size(), 41u);
    for (size_t c = 1; c <= 40; ++c) {
        int level = 0;
        EXPECT_TRUE(platform::TryParseInt(row[c], level) && level >= 1) << "column " << c << ": " << row[c];
    }

    // The returning-player bonus reads the first three columns without a complaint.
    LevelAttempt::Current().Mode = GameMode::Normal;
    LevelAttempt::Current().RealLevel = 9;
    PlayerDataManager::Instance()->SetRegressionReward(2);
    app.log().Clear();
    EXPECT_TRUE(Common::CanShowRegressionReward());
    LevelAttempt::Current().RealLevel = std::stoi(row[2]);
    EXPECT_FALSE(Common::CanShowRegressionReward());
    EXPECT_EQ(app.log().Count(platform::LogLevel::Warning), 0);
}

}  // namespace Pellora
