// The reward icons come from the game UI's sprite lists when a game UI is open.
#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/GameplayEnums.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/IngameComponents.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace Pellora {
namespace {

// Checks that Common takes its reward icons from the sprite lists of a live GameUIManager. The
// fixture runs the core start-up and registers the in-game components before a test body begins,
// and the test asks once with no game UI and again after creating one with known lists.
class RewardRules : public ::testing::Test {
protected:
    RewardRules() {
        CoreStartup::Run();
        RegisterIngameComponents();
    }
    platform::TestApp app;
};

TEST_F(RewardRules, IconsComeFromTheGameUiWhenThereIsOne) {
    EXPECT_TRUE(Common::GetPropIcons(PropType::HP).empty());
    EXPECT_EQ(Common::GetSignRewardIcon(1), nullptr);
    auto* ui = platform::GameObject::Create("GameUIManager")->AddComponent<GameUIManager>();
    platform::Sprite* heart = platform::Sprite::Load("Icons/heart");
    platform::Sprite* star = platform::Sprite::Load("Icons/star");
    ui->LifePngs = {heart};
    // The heart stands only at index 5, with stars in the five slots before it, so a Fragment_head
    // lookup that slipped to a neighbouring slot would return the star and fail.
    ui->FragmentPngs = {star, star, star, star, star, heart};
    ui->rewardIconPngs = {nullptr, star, star, star, heart};
    EXPECT_EQ(Common::GetPropIcons(PropType::HP), std::vector<platform::Sprite*>{heart});
    EXPECT_EQ(Common::GetPropIcons(PropType::Fragment_head), std::vector<platform::Sprite*>{heart});
    EXPECT_TRUE(Common::GetPropIcons(PropType::Coin).empty());
    EXPECT_EQ(Common::GetSignRewardIcon(4), heart);
    EXPECT_EQ(Common::GetSignRewardIcon(16), heart);
    EXPECT_EQ(Common::GetSignRewardIcon(0), nullptr) << "no sign-in panel and no level map";
}

}  // namespace
}  // namespace Pellora
