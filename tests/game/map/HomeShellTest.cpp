// The home shell: tabs and the page row, dragged and snapped, on the real "LevelScreen" scene.
#include <gtest/gtest.h>

#include <cmath>

#include "MapTestSupport.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"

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

// Released `pulled` pages away from rest (negative: pushed left, towards the next page), the row
// snaps back below 0.3 of a page and flips from 0.3 on, and a whole page or more counts whole
// pages the same way: it always comes to rest on a page.
TEST_F(HomeShell, ReleaseSettlesOnAPage) {
    struct Case { int fromPage; float pulled; int page; int tab; };
    for (Case c : {Case{0, -0.29f, 0, 2}, Case{0, -0.31f, 1, 3}, Case{1, 0.29f, 1, 3}, Case{1, 0.31f, 0, 2},
                   Case{1, -0.31f, 2, 4}, Case{0, -0.3f, 1, 3}, Case{0, -1.0f, 1, 3}, Case{0, -1.29f, 1, 3},
                   Case{0, -1.31f, 2, 4}, Case{2, 1.0f, 1, 3}, Case{2, -0.5f, 2, 4}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.fromPage << " pulled " << c.pulled);
        // (Choosing the selected Play tab again would start a level.)
        if (shell->curPage != c.fromPage) shell->ChangePanel(shell->tabPages[c.fromPage].first);
        Advance(0.5);
        ASSERT_EQ(shell->curPage, c.fromPage);
        platform::PointerEventData e;
        e.position = {540, 1000};
        shell->OnPointerDown(e);
        e.position = {520, 1000};
        shell->OnBeginDrag(e);
        auto* row = driver.Find("UICanvas/NewSelectLevelPanel/Pages")->GetComponent<platform::RectTransform>();
        row->SetAnchoredPosition({-shell->pageWidth * (c.fromPage - c.pulled), row->anchoredPosition().y});
        shell->OnEndDrag(e);
        Advance(0.5);
        EXPECT_EQ(shell->curPage, c.page);
        EXPECT_EQ(shell->curTab, c.tab);
        EXPECT_NEAR(shell->RowX(), -shell->pageWidth * c.page, 0.01f);
        EXPECT_TRUE(PageShown(c.tab));
        for (int tab = 2; tab <= 4; ++tab)
            if (tab != c.tab) { EXPECT_FALSE(PageShown(tab)) << tab; }
    }
}

// The same through the finger: a drag of a little under and a little over 0.3 of a page.
TEST_F(HomeShell, DraggingTheRowFlipsFromThreeTenthsOfAPage) {
    DragRow(-0.28f);
    Advance(0.5);
    EXPECT_EQ(shell->curPage, 0);
    EXPECT_NEAR(shell->RowX(), 0, 0.01f);
    DragRow(-0.32f);
    Advance(0.5);
    EXPECT_EQ(shell->curPage, 1);
    EXPECT_EQ(shell->curTab, 3);
    EXPECT_NEAR(shell->RowX(), -shell->pageWidth, 0.01f);
    EXPECT_TRUE(PageShown(3));
    EXPECT_FALSE(PageShown(2));
}

// While the row is pushed left the next page is shown beside the current one.
TEST_F(HomeShell, TheRevealedPageIsShownDuringTheDrag) {
    driver.Press({540, 1000});
    driver.Move({520, 1000});
    driver.Move({420, 1000});
    EXPECT_TRUE(PageShown(2));
    EXPECT_TRUE(PageShown(3));
    EXPECT_LT(shell->RowX(), -100);
    driver.Release({420, 1000});
}

// Drags in the tab bar's band, mostly vertical ones and pulls past the first page leave the row.
TEST_F(HomeShell, DragsThatDoNotPage) {
    DragRow(-0.6f, 250);
    Advance(0.5);
    EXPECT_EQ(shell->curPage, 0);
    EXPECT_NEAR(shell->RowX(), 0, 0.01f);

    driver.Press({540, 1000});
    driver.Move({530, 1100});
    for (int i = 1; i <= 8; ++i) driver.Move({530 - 40.0f * i, 1100 + 60.0f * i});
    driver.Release({210, 1580});
    Advance(0.5);
    EXPECT_EQ(shell->curPage, 0);
    EXPECT_NEAR(shell->RowX(), 0, 0.01f);

    DragRow(0.6f);  // pulled right at the first page
    EXPECT_NEAR(shell->RowX(), 0, 0.01f);
    Advance(0.5);
    EXPECT_EQ(shell->curPage, 0);
}

// The tabs switch pages with a 0.3 s move; the map is parked off-screen at scale 0 meanwhile.
TEST_F(HomeShell, TabsSwitchPages) {
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/UI/tab4"));
    EXPECT_EQ(shell->curTab, 4);
    Advance(0.35);
    EXPECT_EQ(shell->curPage, 2);
    EXPECT_NEAR(shell->RowX(), -2 * shell->pageWidth, 0.01f);
    EXPECT_TRUE(PageShown(4));
    EXPECT_FALSE(PageShown(3));
    platform::GameObject* map = driver.Find("UICanvas/NewSelectLevelPanel/Pages/2/SelectLevel2");
    EXPECT_FLOAT_EQ(map->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(map->transform()->localPosition().x, -4000);

    // Play while another tab is selected only goes back to the map.
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/UI/tab2"));
    Advance(0.35);
    EXPECT_EQ(shell->curTab, 2);
    EXPECT_NEAR(shell->RowX(), 0, 0.01f);
    EXPECT_TRUE(PageShown(2));
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "LevelScreen");
}

// Play on the selected Play tab starts the highest unlocked level: its start dialog opens, and
// the dialog's Play loads the level.
TEST_F(HomeShell, PlayOnTheSelectedPlayTabStartsTheLevel) {
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/UI/tab2"));
    Advance(0.5);
    ASSERT_NE(LevelPlayPanel::Instance(), nullptr);
    EXPECT_EQ(PlayerDataManager::Instance()->CurSelectLevel(), 5);
    ASSERT_TRUE(driver.Click("UICanvas/" + LevelPlayPanel::Instance()->gameObject()->name + "/bg/plays/btn_play"));
    Advance(1.5);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "GameScreen");
    EXPECT_EQ(PlayerDataManager::Instance()->CurSelectLevel(), 5);
}

// The shop tab's level label and badge; the gold button opens the shop tab and reports it.
TEST_F(HomeShell, TopBarCountersAndShopShortcut) {
    auto* gold = driver.Find("UICanvas/NewSelectLevelPanel/TopUI/top/gold/Text")->GetComponent<platform::Text>();
    EXPECT_EQ(gold->text(), "0");
    platform::GameObject* level = driver.Find("UICanvas/NewSelectLevelPanel/UI/tab2/Image/b2/Text");
    ASSERT_TRUE(level->activeInHierarchy());
    EXPECT_EQ(level->GetComponent<platform::Text>()->text(), "5");
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/TopUI/top/gold/Button"));
    Advance(0.35);
    EXPECT_EQ(shell->curTab, 3);
    // Diamonds open only from level 21.
    auto* diamonds = driver.Find("UICanvas/NewSelectLevelPanel/TopUI/top/lottery/Button")->GetComponent<platform::Button>();
    EXPECT_FALSE(diamonds->interactable());
}

}  // namespace
}  // namespace Pellora
