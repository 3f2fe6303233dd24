#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/LocalSettings.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "platform/app/TestApp.h"
#include "platform/core/Application.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/store/WalCommits.h"

namespace Pellora {
namespace {

// The data layer comes up from the shipped resources in its fixed order, and the player data
// is released when the application quits.
TEST(CoreStartup, BringsTheDataLayerUpFromTheShippedResources) {
    platform::TestApp app;
    platform::Device::SetSystemLanguage(platform::SystemLanguage::German);
    CoreStartup::Run();
    ASSERT_NE(LocalSettings::Data(), nullptr);
    EXPECT_EQ(LocalSettings::Data()->language, "DE");
    EXPECT_EQ(PlayerDataManager::Instance()->GameStartTimes(), 1);
    EXPECT_EQ(PreData::Instance()->GetText(10023), "Wird geladen...");
    EXPECT_EQ(Common::Language, "DE");
    EXPECT_EQ(Tuning::Get().DailyAdSpinMax, 3);
    EXPECT_EQ(PreData::Instance()->SeasonArrNeed2()->size(), 30u);
    EXPECT_EQ(PreData::Instance()->Reward_box()->size(), 56u);
    EXPECT_EQ(app.log().Count(platform::LogLevel::Warning), 0);

    platform::Application::Quit();
    EXPECT_FALSE(PlayerDataManager::HasInstance());
    platform::Device::ResetForTests();
}

// The player data's load step writes its keys (the start count, the first tutorial list and the
// rest) as one commit, on a first start and on a later one.
TEST(CoreStartup, TheLoadStepIsOneCommit) {
    platform::TestApp app;
    ASSERT_TRUE(platform::test::StartWalCount(platform::Prefs::FilePath()));
    PlayerDataManager* pd = PlayerDataManager::Instance();  // made and loaded
    EXPECT_EQ(pd->GameStartTimes(), 1);
    EXPECT_EQ(platform::test::WalCommits(platform::Prefs::FilePath()), 1);

    ASSERT_TRUE(platform::test::StartWalCount(platform::Prefs::FilePath()));
    pd->PreInit();
    EXPECT_EQ(pd->GameStartTimes(), 2);
    EXPECT_EQ(platform::test::WalCommits(platform::Prefs::FilePath()), 1);
}

}  // namespace
}  // namespace Pellora
