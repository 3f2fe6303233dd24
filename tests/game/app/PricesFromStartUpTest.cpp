// Every purchase the game offers, as the player meets it from start-up: the store knows each
// product and sells it, and each buy button shows the store's own price text, in the player's
// currency; the "Don't give up!" bundle and the remove-ads offer sell.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/ProductCatalogue.h"
#include "game/data/TableColumns.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/LosePanel2.h"
#include "game/map/SelectLevelPanel.h"
#include "game/shop/ShopPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpGame.h"
#include "tests/game/app/StartUpSteps.h"

namespace Pellora {
namespace {

class PricesFromStartUp : public test::StartUpGame {
protected:
    // New Year's Eve, at level 41 with a stage offer open and a full piggy bank.
    PricesFromStartUp() {
        app.SetNow(platform::DateTime(2026, 12, 31, 10, 0, 0));
        platform::Prefs::SetInt("unlock_level", 41);
        platform::Prefs::SetInt("isFirstOpenSign", 1);
        platform::Prefs::SetString("freeGold2GetCount", "1;0;0;0;0;0;0;0");
        platform::Prefs::SetInt("seasonCount", 2);
        platform::Prefs::SetString("stageReward", "40");
        platform::Prefs::SetString("stageRewardTime", Common::ToDateText(app.Now().AddSeconds(-60)));
        // The player's store prices everything in euros, a cent below the table.
        for (const ProductCatalogue::Entry& e : ProductCatalogue::All()) sdk.store.SetPrice(e.id, e.tablePrice - 0.01, "EUR");
    }

    void ArriveOnTheMap() {
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(app.RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 40, Frame));
        for (int i = 0; i < 12 && !BaseUIPanel::Instance()->OpenPanels().empty(); ++i) {
            app.RunFor(1.5, Frame);
            BaseUIPanel::Instance()->CloseAllPanel();
        }
        app.RunFor(1, Frame);
    }
    // The panel's root a frame after it opened, or null when it did not open. (Christmas's pack
    // is over on New Year's Eve: its panel shows its price and goes.)
    platform::Transform* Open(PanelId id, const std::vector<std::string>& args = {}) {
        platform::Ref<platform::Transform> root(BaseUIPanel::Instance()->OpenPanel(id, args, true));
        app.Step(Frame);
        return root.get();
    }
    void Close() {
        BaseUIPanel::Instance()->CloseAllPanel();
        for (auto& [id, root] : BaseUIPanel::Instance()->OpenPanels()) platform::Destroy(root);
        app.RunFor(0.5, Frame);
    }
    static std::string TextAt(platform::Transform* root, const std::string& path) {
        platform::Transform* t = root ? root->Find(path) : nullptr;
        auto* text = t && t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<not shown: " + path + ">";
    }
    static std::string Product(bool shop, int row) {
        auto table = shop ? PreData::Instance()->Shop() : PreData::Instance()->Activity();
        return table && row < static_cast<int>(table->size()) ? (*table)[static_cast<size_t>(row)].at("ShopName") : "";
    }
    // The store sells the product, and the label shows the store's price text for it.
    void ExpectSoldAt(const std::string& what, const std::string& product, const std::string& label) {
        SCOPED_TRACE(what + " " + product);
        const platform::Product* sold = platform::Sdk::Store().FindProduct(product);
        ASSERT_NE(sold, nullptr) << "the store does not sell it";
        EXPECT_TRUE(sold->available);
        EXPECT_EQ(sold->currencyCode, "EUR");
        EXPECT_NE(label.find(sold->priceText), std::string::npos) << "the button reads \"" << label << "\"";
        priced.insert(product);
    }
    // Presses the button at `path` and waits for the store's answer.
    void Buy(platform::Transform* root, const std::string& path) {
        app.RunFor(0.5, Frame);  // popped in
        platform::Transform* t = root->Find(path);
        ASSERT_TRUE(t && t->gameObject()->activeInHierarchy()) << path;
        ASSERT_TRUE(driver.Click(t->gameObject())) << path << " is covered";
        app.RunFor(1.5, Frame);
    }

    std::set<std::string> priced;
    platform::TestDriver driver{app};
};

TEST_F(PricesFromStartUp, EveryOfferBundleAndShopRowIsSoldAtTheStoresPrice) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());

    // The shop: every row on sale, the stage offer's row among them.
    platform::Transform* shop = Open(PanelId::ShopPanel);
    ASSERT_NE(shop, nullptr);
    platform::Transform* content = shop->Find("bg/Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    int rows = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        platform::Transform* row = content->GetChild(i);
        const std::string name = row->gameObject()->name;
        if (!row->gameObject()->activeSelf() || !row->Find("btn_buy")) continue;
        const bool stage = name.rfind("activity_StageReward", 0) == 0;
        if (!stage && name.rfind("shop", 0) != 0) continue;
        const std::string product = stage ? Product(false, ShopPanel::StageActivityRow) : Product(true, std::stoi(name.substr(4)));
        ExpectSoldAt("shop row " + name, product, TextAt(row, "btn_buy/Text"));
        ++rows;
    }
    EXPECT_GE(rows, 10);
    Close();

    // The piggy bank, full, sells its coins.
    PlayerDataManager::Instance()->SetPiggyBank(Tuning::Get().PiggyBankCapacity);
    platform::Transform* piggy = Open(PanelId::PiggyBankPanel);
    ASSERT_NE(piggy, nullptr);
    ExpectSoldAt("piggy bank", Product(false, 0), TextAt(piggy, "bg/buyPanel/btns/btn_buy1/texts/Text_gold"));
    Close();

    // The offers, each with its own product; the hard level's help pack last, whose close starts
    // the level it helps with.
    struct Offer {
        PanelId panel;
        std::vector<std::string> args;
        bool shop;
        int row;
        const char* label;
    };
    const std::vector<Offer> offers{
        {PanelId::StarterBundlePanel, {}, true, 1, "bg/btn_buy/Text"},
        {PanelId::StageRewardPanel, {"40"}, false, 4, "bg/btn_buy/Text"},
        {PanelId::FestivalPanel, {"1"}, false, 10, "bg/btn_buy/Text"},
        {PanelId::FestivalPanel, {"0"}, false, 9, "bg/btn_buy/Text"},
        {PanelId::RemoveAdsPanel, {}, true, 8, "bg/btn_buy/Text"},
        {PanelId::LosePanel2, {}, false, 1, "bg/icon1/Text"},
        {PanelId::SpecialHelpPanel, {}, false, 3, "bg/btn_buy/Text"},
    };
    for (const Offer& o : offers) {
        platform::Transform* root = Open(o.panel, o.args);
        ASSERT_NE(root, nullptr) << "panel " << static_cast<int>(o.panel) << " did not stay open";
        ExpectSoldAt(root->gameObject()->name, Product(o.shop, o.row), TextAt(root, o.label));
        Close();
    }

    // Every shop row is one the store sells; nothing the game offers is missing from it.
    for (int i = 0; i < static_cast<int>(PreData::Instance()->Shop()->size()); ++i)
        if (i != 0) EXPECT_TRUE(priced.count(Product(true, i))) << "shop row " << i << " was not on sale";
}

// The two offers that did not sell: the remove-ads offer and the bundle after a loss in a level.
// Each is priced, the store confirms it and its goods are stored.
TEST_F(PricesFromStartUp, TheDontGiveUpBundleAndRemoveAdsSell) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    PlayerDataManager* pd = PlayerDataManager::Instance();
    ASSERT_FALSE(pd->IsRemoveAdsPlayer());
    platform::Transform* removeAds = Open(PanelId::RemoveAdsPanel);
    ASSERT_NE(removeAds, nullptr);
    ASSERT_NO_FATAL_FAILURE(Buy(removeAds, "bg/btn_buy"));
    EXPECT_EQ(sdk.calls.Count("Store", "Purchase", Product(true, 8)), 1);
    EXPECT_TRUE(pd->IsRemoveAdsPlayer());
    EXPECT_EQ(platform::Prefs::GetInt("IsRemoveAdsPlayer", 0), 1);
    Close();

    ASSERT_TRUE(test::StartLevelFromMap(app, driver, 41));
    const int gold = pd->CurGold();
    platform::Transform* bundle = Open(PanelId::LosePanel2);
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(LosePanel2::Instance(), nullptr);
    const int bundleGold = LosePanel2::Instance()->bundle().gold;
    ASSERT_GT(bundleGold, 0);
    ExpectSoldAt("bundle", Product(false, 1), TextAt(bundle, "bg/icon1/Text"));
    ASSERT_NO_FATAL_FAILURE(Buy(bundle, "bg/btn_buy"));
    EXPECT_EQ(sdk.calls.Count("Store", "Purchase", Product(false, 1)), 1);
    EXPECT_EQ(pd->CurGold(), gold + bundleGold);
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + bundleGold);
}

}  // namespace
}  // namespace Pellora
