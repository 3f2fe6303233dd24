// The shop's panels among the map's greetings: a greeting that closes goes on with the queue
// once, when it is gone. A second step would open the next greeting over the one just opened, or
// end the chain (the map's taps and the next level's start dialog back) while that one still shows.
#include <gtest/gtest.h>

#include <string>

#include "game/base/EnumNames.h"
#include "game/data/AutoPopupKind.h"
#include "platform/ui/Button.h"
#include "tests/game/map/LevelMapTestSupport.h"

namespace Pellora {
namespace {

using K = AutoPopupKind;

class MapGreetingClose : public test::LevelMapTest {
protected:
    MapGreetingClose() {
        pd().SetCurUnlockLevel(30);
        OpenMap();
    }
};

TEST_F(MapGreetingClose, AShopGreetingClosedByItsButtonOpensTheNextOneOnce) {
    struct Case {
        K kind;
        PanelId panel;
        const char* closeButton;
        K next;  // the greeting of next priority
        PanelId nextPanel;
    };
    for (const Case& c : {Case{K::FreeGold2, PanelId::FreeGold2Panel, "bg/btn_close", K::Rate, PanelId::RatePanel},
                          Case{K::PiggyBank, PanelId::PiggyBankPanel, "bg/buyPanel/btn_close", K::RemoveAds,
                               PanelId::RemoveAdsPanel}}) {
        SCOPED_TRACE(EnumName(c.panel));
        BaseUIPanel& panels = *BaseUIPanel::Instance();
        map()->SetCatchInput(false);
        map()->PanelShowArr = {K::Rocket, c.next, c.kind};
        map()->PanelsShow();
        Run(0.6);
        ASSERT_TRUE(panels.IsPanelOpen(c.panel));
        platform::Transform* close = panels.OpenPanels().back().second->transform()->Find(c.closeButton);
        ASSERT_NE(close, nullptr);
        close->gameObject()->GetComponent<platform::Button>()->Press();
        Run(1.0);
        EXPECT_FALSE(panels.IsPanelOpen(c.panel));
        EXPECT_TRUE(panels.IsPanelOpen(c.nextPanel)) << "the next greeting";
        EXPECT_FALSE(panels.IsPanelOpen(PanelId::RocketInfoPanel)) << "not the one after it as well";
        EXPECT_EQ(map()->PanelShowArr, std::vector<K>{K::Rocket});
        EXPECT_FALSE(map()->CatchesInput()) << "the chain goes on";
        panels.CloseAllPanel();
        map()->PanelShowArr.clear();
        Run(1.0);
    }
}

}  // namespace
}  // namespace Pellora
