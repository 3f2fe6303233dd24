// The table of reward kinds: every kind's code names it back, its icon is a sprite the game ships
// and its texts are in the texts table, and the stored goods of two kinds never coincide.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/CsvTableReader.h"
#include "game/data/RewardKind.h"
#include "game/data/TableColumns.h"
#include "platform/resources/Resources.h"

namespace Pellora {
namespace {

TEST(RewardKindsTable, EachRowNamesAnIconTextsAndGoodsOfItsOwn) {
    std::set<std::string> texts;
    if (auto rows = CsvTableReader::Instance().ReadTableRows("Data/Texts"))
        for (auto& row : *rows) texts.insert(Cell(row, TextColumn::id));
    ASSERT_FALSE(texts.empty());
    std::set<PropType> kept;
    for (const RewardKindInfo& row : RewardKinds::table) {
        SCOPED_TRACE(EnumName(row.kind));
        EXPECT_EQ(RewardKinds::FromCode(RewardKinds::Code(row.kind)), row.kind);
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(platform::Resources::Resolve("Sprites/" + std::string(row.icon), {".svg", ".png"}).has_value())
            << row.icon;
        for (int id : {row.nameText, row.infoText})
            if (id != 0) EXPECT_TRUE(texts.count(std::to_string(id))) << "text " << id;
        if (row.keeps == RewardKeeps::Wallet) EXPECT_TRUE(kept.insert(row.goods).second) << "two kinds keep one count";
    }
    EXPECT_FALSE(RewardKinds::FromCode(19).has_value());
    EXPECT_FALSE(RewardKinds::FromCode(-1).has_value());
}

}  // namespace
}  // namespace Pellora
