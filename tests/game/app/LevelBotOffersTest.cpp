// The test bot on a profile played in order: it turns down the offers that progress brings (the
// starter bundle from level 20) with their close buttons, and names a panel that keeps it from
// shooting instead of waiting for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/framework/BaseUIPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "tests/game/ingame/LevelRun.h"

namespace Pellora {
namespace {

class LevelBotOffers : public ::testing::Test {
protected:
    LevelBotOffers() {
        RegisterGame();
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
    }
    ~LevelBotOffers() override { IpResolutionServerManager::SetSettingsForTests(std::nullopt); }
};

TEST_F(LevelBotOffers, TheStarterOfferIsClosedAndTheLevelPlayedToItsEnd) {
    Testing::ProfileRun profile;
    PlayerDataManager::Instance()->SetCurUnlockLevel(20);
    Testing::LevelRunResult r = profile.Play(20);
    ASSERT_TRUE(r.opened);
    EXPECT_TRUE(r.ended) << "blocked by " << r.play.blockedBy;
    EXPECT_EQ(r.play.blockedBy, "");
    const auto& closed = r.play.closedOffers;
    EXPECT_NE(std::find(closed.begin(), closed.end(), "StarterBundlePanel"), closed.end());
    BaseUIPanel* panels = BaseUIPanel::Alive();
    ASSERT_NE(panels, nullptr);
    EXPECT_FALSE(panels->IsPanelOpen(PanelId::StarterBundlePanel));
}

TEST_F(LevelBotOffers, APanelThatBlocksThePlayIsNamed) {
    Testing::ProfileRun profile;
    profile.stuckSeconds = 5;
    Testing::LevelRunResult r = profile.Play(3, 600, [&] {
        profile.app().RunUntil([] { return GameLogic::Instance() && GameLogic::Instance()->GameStarted; }, 10,
                               Testing::LevelBot::Frame);
        BaseUIPanel::Instance()->LoadPref(PanelId::SetPanel_level);
    });
    ASSERT_TRUE(r.opened);
    EXPECT_FALSE(r.ended);
    EXPECT_NE(r.play.blockedBy.find("SetPanel_level"), std::string::npos) << r.play.blockedBy;
    EXPECT_LT(r.play.frames, static_cast<int>(7 / Testing::LevelBot::Frame)) << "it gave up after five seconds";
}

}  // namespace
}  // namespace Pellora
