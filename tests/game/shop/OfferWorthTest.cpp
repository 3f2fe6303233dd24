// What the priced goods are worth against the plain coin packs: every offer sold for money gives
// more than the plain pack at its price would, and the one product sold in two places (the shop's
// beginner box and the starter bundle) is one product: the same goods and flags, and each place
// shows what the purchase gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShopTestSupport.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/ShopPanel.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"

namespace Pellora::test {
namespace {

class OfferWorth : public ShopTest {
protected:
    OfferWorth() { CoreStartup::Run(); }

    static std::string Cell(const CsvRow& row, const char* column) {
        auto it = row.find(column);
        return it == row.end() ? std::string() : it->second;
    }
    static double Price(const CsvRow& row) { return std::stod(Cell(row, "Money")); }
    static int Amount(const CsvRow& row, const char* column) { return ShopGoods::Amount(row, column); }
    // A booster is worth what the booster purchase asks for one of its pack.
    static double BoosterCoins(int k) {
        const int prices[] = {Tuning::Get().BoosterPack1Price, Tuning::Get().BoosterPack2Price, Tuning::Get().BoosterPack3Price,
                              Tuning::Get().BoosterPack4Price};
        const int counts[] = {Tuning::Get().BoosterPack1Count, Tuning::Get().BoosterPack2Count, Tuning::Get().BoosterPack3Count,
                              Tuning::Get().BoosterPack4Count};
        return counts[k] > 0 ? static_cast<double>(prices[k]) / counts[k] : 0;
    }
    // Coins and boosters at their coin price; diamonds and the ad removal are not counted.
    static double Coins(const CsvRow& row) {
        double coins = Amount(row, "Gold");
        for (int k = 0; k < 4; ++k) coins += Amount(row, platform::Format("Prop{0}", k + 1).c_str()) * BoosterCoins(k);
        return coins;
    }
    static bool Plain(const CsvRow& row) {
        int others = Amount(row, "Gems") + Amount(row, "IsRemoveAd");
        for (int k = 1; k <= 4; ++k) others += Amount(row, platform::Format("Prop{0}", k).c_str());
        return Amount(row, "Gold") > 0 && others == 0;
    }
};

// The plain packs draw a line of coins over price (beyond its ends at the rate of the nearest
// pack); every other offer lies above it.
TEST_F(OfferWorth, EveryOfferForMoneyGivesMoreThanThePlainPackAtItsPrice) {
    std::vector<std::pair<double, double>> packs;  // price, coins
    for (const CsvRow& row : *PreData::Instance()->Shop())
        if (Plain(row)) packs.emplace_back(Price(row), Amount(row, "Gold"));
    std::sort(packs.begin(), packs.end());
    ASSERT_GE(packs.size(), 2u);
    auto plainAt = [&](double price) {
        if (price <= packs.front().first) return packs.front().second * price / packs.front().first;
        for (size_t i = 1; i < packs.size(); ++i)
            if (price <= packs[i].first) {
                const auto [p0, c0] = packs[i - 1];
                const auto [p1, c1] = packs[i];
                return c0 + (c1 - c0) * (price - p0) / (p1 - p0);
            }
        return packs.back().second * price / packs.back().first;
    };
    int offers = 0;
    for (bool shop : {true, false}) {
        const auto& table = shop ? *PreData::Instance()->Shop() : *PreData::Instance()->Activity();
        for (size_t i = 0; i < table.size(); ++i) {
            const CsvRow& row = table[i];
            SCOPED_TRACE(Cell(row, "ShopName"));
            // The piggy bank sells what is in it, and may be broken from half full.
            const bool piggy = !shop && i == 0;
            const double coins = piggy ? Tuning::Get().PiggyBankCapacity * 0.5 : Coins(row);
            if (Plain(row) || coins <= 0) continue;  // the packs themselves, the season pass, the ad removal
            ++offers;
            EXPECT_GT(coins, plainAt(Price(row))) << "at $" << Price(row);
        }
    }
    EXPECT_GT(offers, 10) << "the tables' offers were read";
}

// Bought from the shop's row or from the starter bundle, the beginner box gives the same goods and
// flags; the bundle has room to show gold and boosters only, so nothing else is in the box, and
// both show the ad-free mark exactly when the box removes the ads.
TEST_F(OfferWorth, TheBeginnerBoxIsOneProductInTheShopAndAsTheStarterBundle) {
    struct Bought {
        std::vector<std::string> goods;
        bool adFree = false, markShown = false;
    };
    auto buy = [&](bool fromShop) {
        Bought b;
        panels->CloseAllPanel();
        Run(1);
        RewardRequests().clear();
        pd()->SetIsRemoveAdsPlayer(false);
        pd()->SetBeginnerBox(-1);
        platform::Transform* buyButton = nullptr;
        if (fromShop) {
            Open(PanelId::ShopPanel, false);
            Run(0.1);
            platform::Transform* row = ShopPanel::Instance() ? ShopPanel::Instance()->Row("shop1") : nullptr;
            EXPECT_NE(row, nullptr);
            if (!row) return b;
            b.markShown = Shown(row, "ad");
            buyButton = row->Find("btn_buy");
        } else {
            platform::GameObject* root = Open(PanelId::StarterBundlePanel, true);
            Run(0.1);
            EXPECT_NE(root, nullptr);
            if (!root) return b;
            b.markShown = Shown(root->transform(), "bg/ad");
            buyButton = root->transform()->Find("bg/btn_buy");
        }
        EXPECT_NE(buyButton, nullptr);
        if (!buyButton) return b;
        buyButton->gameObject()->GetComponent<platform::Button>()->Press();
        Run(0.5);
        if (!RewardRequests().empty()) b.goods = RewardRequests().front().rewards;
        b.adFree = pd()->IsRemoveAdsPlayer();
        return b;
    };
    const Bought shop = buy(true), bundle = buy(false);
    ASSERT_FALSE(shop.goods.empty());
    EXPECT_EQ(bundle.goods, shop.goods);
    EXPECT_EQ(bundle.adFree, shop.adFree);
    EXPECT_EQ(shop.markShown, shop.adFree);
    EXPECT_EQ(bundle.markShown, bundle.adFree) << "the bundle's ad-free mark";
    const std::set<int> shownByTheBundle{0, 1, 2, 3, 4};  // gold and the four boosters
    for (const std::string& item : bundle.goods) EXPECT_TRUE(shownByTheBundle.count(std::stoi(item))) << item;
}

}  // namespace
}  // namespace Pellora::test
