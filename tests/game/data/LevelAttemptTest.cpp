#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "platform/app/TestApp.h"

namespace Pellora {
namespace {

// What one App counted is gone with it; a data deletion starts the counters again but the
// continue offers already shown in the attempt stay shown.
TEST(LevelAttempt, EachAppBeginsAFreshAttemptAndADataDeletionKeepsTheOffersShown) {
    {
        platform::TestApp app;
        LevelAttempt::Current().RealLevel = 7;
        LevelAttempt::Current().LoseGoldContinueCount = 2;
        LevelAttempt::Current().LosePanelShowCount = 1;
        Common::StaticConstruct();
        Common::IsInitialised = false;
        Common::Init();
        EXPECT_EQ(LevelAttempt::Current().RealLevel, -1);
        EXPECT_EQ(LevelAttempt::Current().LoseGoldContinueCount, 0);
        EXPECT_EQ(LevelAttempt::Current().LosePanelShowCount, 1);
        LevelAttempt::Current().LevelItems = {{10, 3, 1}};
    }
    platform::TestApp next;
    EXPECT_EQ(LevelAttempt::Current().LosePanelShowCount, 0);
    EXPECT_TRUE(LevelAttempt::Current().LevelItems.empty());
}

}  // namespace
}  // namespace Pellora
