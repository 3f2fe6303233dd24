// The home shell: tabs and the page row, dragged and snapped, on the real "LevelScreen" scene.
#include <gtest/gtest.h>

#include <cmath>

#include "MapTestSupport.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/TestDriver.h"

namespace Pellora {
namespace {

class HomeShell : public test::MapTest {
protected:
    HomeShell() {
        platform::Prefs::SetInt("unlock_level", 5);
        platform::SceneManager::LoadScene("LevelScreen");
        Advance(1);
        shell = NewSelectLevelPanel::Instance();
    }
    bool PageShown(int tab) {
        const char* node = tab == 2 ? "SelectLevel2" : tab == 3 ? "ShopPanel" : "BagPanel";
        platform::GameObject* go = driver.Find(std::string("UICanvas/NewSelectLevelPanel/Pages/") + std::to_string(tab) + "/" + node);
        if (!go) return false;
        if (tab == 2) return go->transform()->localScale().x > 0;
        return go->activeSelf();
    }
    // Drags the row sideways by `pages` page widths (negative: to the left, revealing the next
    // page), measured from where the drag is taken up.
    void DragRow(float pages, float y = 1000) {
        const float pagePx = 1080;
        platform::Vector2 start{540, y};
        platform::Vector2 taken{540 - 20, y};
        driver.Press(start);
        driver.Move(taken);
        for (int i = 1; i <= 8; ++i) driver.Move({taken.x + pages * pagePx * i / 8.0f, y});
        driver.Release({taken.x + pages * pagePx, y});
    }

    NewSelectLevelPanel* shell = nullptr;
    platform::TestDriver driver{app};
};

TEST_F(HomeShell, StartsOnTheMapWithThePlayTabSelected) {
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(Common::CurScene, SceneName::LevelScreen);
    EXPECT_EQ(shell->curTab, 2);
    EXPECT_EQ(shell->curPage, 0);
    ASSERT_EQ(shell->tabPages.size(), 3u);
    EXPECT_EQ(shell->tabPages[0], std::make_pair(2, 0));
    EXPECT_EQ(shell->tabPages[2], std::make_pair(4, 2));
    EXPECT_NEAR(shell->pageWidth, 1537, 1);
    EXPECT_NEAR(shell->RowX(), 0, 0.5f);
    EXPECT_TRUE(PageShown(2));
    EXPECT_FALSE(PageShown(3));
    EXPECT_FALSE(PageShown(4));
}

}  // namespace
}  // namespace Pellora
