/*
 * Converts money and boosters into coins so that an offer can be compared with the shop's plain
 * coin packs. PlainGoldFor derives a price-to-coins curve from the shop table, WorthInGold adds up
 * what a row contains, and Percent divides the two. Nothing is cached, so each call reads the
 * current tables.
 */
#include "game/data/Tuning.h"
#include "game/shop/OfferValue.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/shop/ShopGoods.h"

namespace Pellora {

namespace {

// A row counts as plain when it has gold and the other goods columns are missing, empty or exactly
// "0". One booster in the row is enough to keep it out of the curve.
bool IsPlainGold(const CsvRow& row) {
    if (ShopGoods::Amount(row, "Gold") <= 0) return false;
    for (const char* column : {"Gems", "Prop1", "Prop2", "Prop3", "Prop4", "IsRemoveAd"})
        if (auto it = row.find(column); it != row.end() && !it->second.empty() && it->second != "0") return false;
    return true;
}

}  // namespace

int OfferValue::PlainGoldFor(float money) {
    auto shop = PreData::Instance()->Shop();
    std::vector<std::pair<float, int>> packs;  // price, coins
    if (shop)
        for (const CsvRow& row : *shop)
            if (IsPlainGold(row) && ShopGoods::Price(row) > 0) packs.emplace_back(ShopGoods::Price(row), ShopGoods::Amount(row, "Gold"));
    if (packs.empty() || money <= 0) return 0;
    // Sorted by price and then by coins, which the search below needs; of two packs at the same
    // price, the one with fewer coins comes first.
    std::sort(packs.begin(), packs.end());
    // Outside the range of packs the nearest pack's rate is scaled. With packs of 1000 coins for 2
    // and 3000 for 4, a price of 1 gives 500 and a price of 8 gives 6000.
    if (money <= packs.front().first) return static_cast<int>(std::lround(packs.front().second * money / packs.front().first));
    if (money >= packs.back().first) return static_cast<int>(std::lround(packs.back().second * money / packs.back().first));
    for (size_t i = 1; i < packs.size(); ++i) {
        const auto [lowPrice, lowGold] = packs[i - 1];
        const auto [highPrice, highGold] = packs[i];
        if (money > highPrice) continue;
        // With those packs a price of 3 gives t = 0.5 and so 2000 coins. The divisor cannot be 0:
        // lowPrice is below money and highPrice is at least money, even when two packs share a
        // price.
        const float t = (money - lowPrice) / (highPrice - lowPrice);
        return static_cast<int>(std::lround(lowGold + t * static_cast<float>(highGold - lowGold)));
    }
    return packs.back().second;
}

int OfferValue::WorthInGold(const CsvRow& row) {
    const std::pair<int, int> packs[4] = {{Tuning::Get().BoosterPack1Price, Tuning::Get().BoosterPack1Count},
                                          {Tuning::Get().BoosterPack2Price, Tuning::Get().BoosterPack2Count},
                                          {Tuning::Get().BoosterPack3Price, Tuning::Get().BoosterPack3Count},
                                          {Tuning::Get().BoosterPack4Price, Tuning::Get().BoosterPack4Count}};
    const char* columns[4] = {"Prop1", "Prop2", "Prop3", "Prop4"};
    double worth = ShopGoods::Amount(row, "Gold");
    // A pack of 3 boosters for 900 coins makes each worth 300, so two of them add 600. A pack with
    // count 0 has no rate and is left out. The sum stays fractional until the final rounding.
    for (int i = 0; i < 4; ++i)
        if (packs[i].second > 0) worth += static_cast<double>(ShopGoods::Amount(row, columns[i])) * packs[i].first / packs[i].second;
    return static_cast<int>(std::lround(worth));
}

int OfferValue::Percent(const CsvRow& row) {
    const int plain = PlainGoldFor(ShopGoods::Price(row));
    const int worth = WorthInGold(row);
    // A worth of 3000 against 2000 plain coins gives 150. A result of 0 means that no comparison
    // was possible, and it keeps the value tag hidden.
    return plain > 0 && worth > 0 ? static_cast<int>(std::lround(100.0 * worth / plain)) : 0;
}

}  // namespace Pellora
