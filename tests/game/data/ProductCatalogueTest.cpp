// The catalogue of what the game sells: every priced row of the shop and activity tables once,
// remove-ads for good, and the desktop store's price list holding each at the table's price.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/PreData.h"
#include "game/data/ProductCatalogue.h"
#include "game/data/TableColumns.h"
#include "platform/app/TestApp.h"
#include "platform/sdk/ServicesConfig.h"

namespace Pellora {
namespace {

TEST(ProductCatalogue, EveryTableRowOnceAtTheDesktopStoresPrice) {
    platform::TestApp app;
    std::set<std::string> rows;
    for (auto table : {PreData::Instance()->Shop(), PreData::Instance()->Activity()}) {
        ASSERT_TRUE(table);
        for (const CsvRow& row : *table) rows.insert(row.at("ShopName"));
    }
    const std::vector<ProductCatalogue::Entry> all = ProductCatalogue::All();
    std::set<std::string> ids;
    const platform::ServicesConfig config = platform::ServicesConfig::Load();
    for (const ProductCatalogue::Entry& e : all) {
        SCOPED_TRACE(e.id);
        EXPECT_TRUE(ids.insert(e.id).second) << "listed twice";
        EXPECT_GT(e.tablePrice, 0);
        EXPECT_EQ(e.type == platform::ProductType::NonConsumable, e.id == "com.pellora.bubble.removeads");
        EXPECT_DOUBLE_EQ(config.GetDouble("store.prices." + e.id + ".price", -1), e.tablePrice);
        EXPECT_EQ(config.GetString("store.prices." + e.id + ".currency", ""), "USD");
    }
    EXPECT_EQ(ids, rows);
}

}  // namespace
}  // namespace Pellora
