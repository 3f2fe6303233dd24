/*
 * Merges the shop and activity rows into one product list, rebuilt from PreData on each call of
 * All(), which serves both to start the store and to price products it cannot price yet. PriceText
 * asks the store first and the tables second, and BuyLabel puts the result into a localised text.
 */
#include "game/data/ProductCatalogue.h"

#include <algorithm>

#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {

namespace {

constexpr const char* kRemoveAds = "com.pellora.bubble.removeads";

// The column type is a parameter because each table has its own enumeration. A table that did not
// load adds nothing.
template <class Column>
void Add(std::vector<ProductCatalogue::Entry>& out, const CsvRows* rows, Column id, Column money, const char* table) {
    if (!rows) return;
    for (const CsvRow& row : *rows) {
        ProductCatalogue::Entry e;
        e.id = Cell(row, id);
        if (e.id.empty()) continue;
        const std::string price = Cell(row, money);
        double v = 0;
        // A price that is no number only logs: the product stays listed with tablePrice 0, so the
        // store still hears of it.
        if (platform::TryParseDouble(price, v)) e.tablePrice = v;
        else platform::Log::Warning(platform::Format("ProductCatalogue: {0} prices {1} at '{2}', no number", table, e.id, price));
        // Remove-ads is bought once for good; everything else can be bought again.
        if (e.id == kRemoveAds) e.type = platform::ProductType::NonConsumable;
        auto same = [&](const ProductCatalogue::Entry& x) { return x.id == e.id; };
        // The first row with an id wins, so a shop row beats an activity row with the same id,
        // price included.
        if (std::find_if(out.begin(), out.end(), same) == out.end()) out.push_back(std::move(e));
    }
}

}  // namespace

std::vector<ProductCatalogue::Entry> ProductCatalogue::All() {
    std::vector<Entry> out;
    PreData* pre = PreData::Instance();
    Add(out, pre->Shop().get(), ShopColumn::ShopName, ShopColumn::Money, "Data/Shop");
    Add(out, pre->Activity().get(), ActivityColumn::ShopName, ActivityColumn::Money, "Data/Activity");
    return out;
}

void ProductCatalogue::EnsureStoreKnowsAll(std::function<void(bool ok)> ready) {
    platform::PurchaseStore& store = platform::Sdk::Store();
    std::vector<platform::ProductDefinition> definitions;
    bool missing = !store.IsInitialized();
    for (const Entry& e : All()) {
        definitions.push_back({e.id, e.type});
        // The short circuit skips the lookup once something is missing, so a store that has not
        // started is not searched.
        missing = missing || !store.FindProduct(e.id);
    }
    if (!missing) {
        // Here the answer comes before this method returns; callers must cope with that as well as
        // with a later one.
        if (ready) ready(true);
        return;
    }
    store.Initialize(definitions, [ready = std::move(ready)](bool ok) {
        if (!ok) platform::Log::Warning("ProductCatalogue: the store did not start; prices are the table's");
        if (ready) ready(ok);
    });
}

std::string ProductCatalogue::PriceText(const std::string& id) {
    // A product the store knows but has no price text for also falls back to the table price.
    if (const platform::Product* product = platform::Sdk::Store().FindProduct(id); product && !product->priceText.empty())
        return product->priceText;
    for (const Entry& e : All())
        if (e.id == id) return platform::FormatPrice(e.tablePrice, "USD");
    platform::Log::Warning("ProductCatalogue: no product " + id + " to price");
    return "";
}

std::string ProductCatalogue::BuyLabel(const std::string& id) {
    return platform::Format(PreData::Instance()->GetText(10075), PriceText(id));
}

}  // namespace Pellora
