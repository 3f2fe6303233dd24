// One icon per booster: the level's booster button, the bag page of the home screen and the
// buy-booster panel show the same picture of each booster, and no two boosters share one. (The
// tutorial cards are drawn from the same icons by tools/make-guide-cards.py.)
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/rewards/BuyPropPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/app/StartUpGame.h"

namespace Pellora {
namespace {

std::string SpriteAt(platform::Transform* root, const std::string& path) {
    platform::Transform* t = root ? root->Find(path) : nullptr;
    auto* image = t ? t->gameObject()->GetComponent<platform::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->path() : "<none at " + path + ">";
}

class BoosterIcons : public test::StartUpGame {};

TEST_F(BoosterIcons, ButtonBagAndShopShowOneIconPerBooster) {
    platform::Prefs::SetInt("unlock_level", 20);
    platform::SceneManager::LoadScene("LevelScreen");
    ASSERT_TRUE(app.RunUntil([] { return NewSelectLevelPanel::Instance() != nullptr; }, 10, Frame));
    app.RunFor(1.5, Frame);
    // One of each booster, so the bag lists the four in their order, named by their kind codes.
    for (int i = 0; i < 4; ++i) PlayerDataManager::Instance()->SetBoosterCount(static_cast<PropType>(i), 1);
    BaseUIPanel::Instance()->CloseAllPanel();
    NewSelectLevelPanel::Instance()->ChangePanel(NewSelectLevelPanel::BagTab);
    app.RunFor(0.5, Frame);
    std::array<std::string, 4> bag, shop, button;
    for (int i = 0; i < 4; ++i) {
        bag[i] = SpriteAt(NewSelectLevelPanel::Instance()->transform(),
                          "Pages/4/BagPanel/bg/Scroll View/Viewport/Content/" + std::to_string(i + 1) + "/p/icon");
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(0.5, Frame);
        BaseUIPanel::Instance()->OpenPanel(PanelId::BuyPropPanel, {std::to_string(i)}, false);
        app.RunFor(0.5, Frame);
        ASSERT_TRUE(BuyPropPanel::Instance()) << i;
        shop[i] = SpriteAt(BuyPropPanel::Instance()->transform(), "bg/icon");
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(0.5, Frame);
    }
    PlayerDataManager::Instance()->SetCurSelectLevel(20);
    platform::SceneManager::LoadScene("GameScreen");
    ASSERT_TRUE(app.RunUntil([] { return GameUIManager::Instance() && GameUIManager::Instance()->buttons.size() == 4; }, 10, Frame));
    app.RunFor(0.5, Frame);
    for (int i = 0; i < 4; ++i) button[i] = SpriteAt(GameUIManager::Instance()->buttons[i].get(), "BG/Bubble");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bag[i], button[i]);
        EXPECT_EQ(shop[i], button[i]);
        for (int j = 0; j < i; ++j) EXPECT_NE(button[i], button[j]);
    }
}

}  // namespace
}  // namespace Pellora
