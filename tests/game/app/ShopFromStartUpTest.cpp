// The shop reached from a fresh start as a player reaches it: the home shell's shop tab shows the
// shop page (the free shop in the free edition), drawn on a plain phone in English and on a
// notched phone in Russian; a purchase the store confirms stores the row's gold exactly once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/ScreenFit.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/ShopPanel_Free.h"
#include "game/shop/StorePurchase.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TestDriver.h"
#include "app/GameRegistration.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/sdk/TestSdk.h"
#include "tests/game/app/PhoneStartUp.h"

namespace Pellora {
namespace {

constexpr const char* kShell = "UICanvas/NewSelectLevelPanel";

class ShopFromStartUp : public test::PhoneStartUp {
protected:
    ShopFromStartUp() { StorePurchase::ResetForTests(); }
    ~ShopFromStartUp() override {
        StorePurchase::ResetForTests();
    }
    // From the logo to the home shell, then a tap on the shop tab.
    void OpenShopTab() {
        platform::Prefs::SetInt("unlock_level", 12);
        platform::Prefs::SetInt("curGold", 500);
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(app.RunUntil([] { return NewSelectLevelPanel::Instance() != nullptr; }, 20, Frame));
        app.RunFor(6, Frame);  // the loading cover lifts
        // The map's greetings that open on arrival are closed as a player closes them.
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
        ASSERT_TRUE(driver.Click(std::string(kShell) + "/UI/tab3"));
        app.RunFor(1, Frame);
    }
    void Shoot(const std::string& name) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / (name + "_" + GetParam().name + ".png");
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(file.string()));
    }
    // Between the shell's top bar and its tab bar, and the list's rows within the screen's width.
    void ExpectPageKeepsToTheBars(platform::Transform* page, const char* titlePath) {
        const test::Box screen = test::WorldBox(driver.Find("UICanvas")->transform());
        const test::Box bar = test::WorldBox(driver.Find(std::string(kShell) + "/TopUI/bar")->transform());
        const test::Box tabs = test::WorldBox(driver.Find(std::string(kShell) + "/tabBarBg")->transform());
        EXPECT_LE(test::WorldBox(page->Find(titlePath)).y1, bar.y0 + 0.5f) << "the title sits below the top bar";
        const test::Box list = test::WorldBox(page->Find("bg/Scroll View"));
        EXPECT_GE(list.y0, tabs.y1 - 0.5f) << "the list ends above the tab bar";
        EXPECT_LE(list.y1, bar.y0 + 0.5f);
        platform::Transform* content = page->Find("bg/Scroll View/Viewport/Content");
        EXPECT_EQ(test::RowsThatDoNotStack(content), std::vector<std::string>{}) << "the rows take the room they cover";
        for (int i = 0; i < content->childCount(); ++i) {
            if (!content->GetChild(i)->gameObject()->activeSelf()) continue;
            const test::Box row = test::WorldBox(content->GetChild(i));
            EXPECT_GE(row.x0, screen.x0 - 0.5f) << content->GetChild(i)->gameObject()->name;
            EXPECT_LE(row.x1, screen.x1 + 0.5f) << content->GetChild(i)->gameObject()->name;
        }
    }
};

TEST_P(ShopFromStartUp, TheShopTabShowsTheShopAndAConfirmedPurchaseStoresTheRowsGoldOnce) {
    OpenShopTab();
    ShopPanel* shop = ShopPanel::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsPanelShow);
    ExpectPageKeepsToTheBars(shop->transform(), "bg/title/ribbon");
    EXPECT_EQ(test::TextsThatDoNotFit(shop->transform()), std::vector<std::string>{});
    Shoot("shop_page");
    shop->transform()->Find("bg/Scroll View")->gameObject()->GetComponent<platform::ScrollRect>()->SetVerticalNormalizedPosition(0);
    app.RunFor(0.5, Frame);
    Shoot("shop_page_end");

    platform::Transform* buy = shop->Row("shop9") ? shop->Row("shop9")->Find("btn_buy") : nullptr;
    ASSERT_NE(buy, nullptr);
    buy->gameObject()->GetComponent<platform::Button>()->Press();
    buy->gameObject()->GetComponent<platform::Button>()->Press();
    EXPECT_EQ(PlayerDataManager::Instance()->CurGold(), 500) << "nothing before the store answers";
    ASSERT_TRUE(app.RunUntil([] { return RewardPanel::Instance() != nullptr; }, 2, Frame));
    EXPECT_EQ(RewardPanel::Instance()->CurShowData2(), (std::vector<std::string>{"0;1000"}));
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), 1500) << "stored before the goods fly";
    app.RunFor(3, Frame);
    Shoot("shop_bought");
    // The player collects; the gold flies to the shell's counter, which ends on the stored value.
    if (RewardPanel* reward = RewardPanel::Instance()) reward->OnCollectButton();
    ASSERT_TRUE(app.RunUntil([] { return RewardPanel::Instance() == nullptr; }, 5, Frame));
    app.RunFor(4, Frame);
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), 1500) << "exactly the row's gold, once";
    auto* counter = driver.Find(std::string(kShell) + "/TopUI/top/gold/Text")->GetComponent<platform::Text>();
    EXPECT_EQ(counter->text(), "1500");
}

TEST_P(ShopFromStartUp, TheFreeEditionsShopTabShowsTheFreeShop) {
    // A player of a free country, as the start-up reads it from the store.
    platform::Prefs::SetString("userGroup", "a");
    platform::Prefs::SetInt("isFree", 1);
    OpenShopTab();
    EXPECT_TRUE(driver.Find(std::string(kShell) + "/UI/tab3/Image/tip")->activeSelf()) << "the day's free claims wait";
    ShopPanel_Free* page = ShopPanel_Free::Instance();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsSetUp());
    ExpectPageKeepsToTheBars(page->transform(), "bg/ribbon");
    EXPECT_EQ(test::TextsThatDoNotFit(page->transform()), std::vector<std::string>{});
    Shoot("free_shop_page");
    page->transform()->Find("bg/Scroll View")->gameObject()->GetComponent<platform::ScrollRect>()->SetVerticalNormalizedPosition(0);
    app.RunFor(0.5, Frame);
    EXPECT_EQ(test::TextsThatDoNotFit(page->transform()), std::vector<std::string>{});
    Shoot("free_shop_goods");
    // Both of the day's free claims taken, and no track step reached: the badge goes out.
    page->OnFreeSlotButton(nullptr, 0);
    page->OnFreeSlotButton(nullptr, 1);
    app.RunFor(0.5, Frame);
    EXPECT_FALSE(driver.Find(std::string(kShell) + "/UI/tab3/Image/tip")->activeSelf());
}

// A free-edition player with a step of the ad track to claim is taken to the shop tab once a run,
// soon after arriving.
TEST_P(ShopFromStartUp, AClaimableTrackStepTakesTheFreeEditionToTheShopOnce) {
    platform::Prefs::SetString("userGroup", "a");
    platform::Prefs::SetInt("isFree", 1);
    platform::Prefs::SetInt("unlock_level", 12);
    platform::Prefs::SetInt("shopFree_adRewardCount", 10);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return NewSelectLevelPanel::Instance() != nullptr; }, 20, Frame));
    ASSERT_TRUE(app.RunUntil([] { return NewSelectLevelPanel::Instance()->curTab == NewSelectLevelPanel::ShopTab; }, 8, Frame))
        << "the shop tab";
    EXPECT_NE(sdk.calls.Last("EventAnalytics", "Track", "open_shopcart"), nullptr);
    EXPECT_TRUE(Common::FreeShopTipShown);
}

INSTANTIATE_TEST_SUITE_P(Phones, ShopFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const ::testing::TestParamInfo<test::Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
