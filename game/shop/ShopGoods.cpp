/*
 * Turns the text cells of a shop table row into numbers and "kind;amount" reward strings.
 * PropColumns picks the booster cells, Amount reads a fixed number and RollAmount draws from a
 * weighted cell; the two list builders combine them in the same order of kinds. No state is kept
 * between calls, and an amount below 1 never reaches a list.
 */
#include "game/shop/ShopGoods.h"

#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Pellora {

namespace {

constexpr const char* kPropColumns[4] = {"Prop1", "Prop2", "Prop3", "Prop4"};

std::string CellOf(const CsvRow& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

int Whole(const std::string& text, const std::string& what) {
    int v = 0;
    if (platform::TryParseInt(text, v)) return v;
    platform::Log::Warning("shop table: " + what + " '" + text + "' is no number; counted as 0");
    return 0;
}

}  // namespace

// The results are table column positions, 3 above the index into kPropColumns, and the list
// builders undo that. Prop2 has index 1 and is stored as 4; there c - 3 finds its column name
// again and c - 2 gives kind 2. A weighted cell passes too, since only an empty cell and "0" are
// dropped.
std::vector<int> ShopGoods::PropColumns(const CsvRow& row) {
    std::vector<int> out;
    for (int c = 0; c < 4; ++c) {
        std::string cell = CellOf(row, kPropColumns[c]);
        if (!cell.empty() && cell != "0") out.push_back(c + 3);
    }
    return out;
}

int ShopGoods::Amount(const CsvRow& row, const char* column) {
    std::string cell = CellOf(row, column);
    // An empty or absent cell is ordinary and gives 0 without a warning; only text that does not
    // parse is logged.
    return cell.empty() ? 0 : Whole(cell, column);
}

std::vector<std::string> ShopGoods::BuildRewardList(const CsvRow& row, bool withGems) {
    std::vector<std::string> out;
    if (int gold = Amount(row, "Gold"); gold >= 1) out.push_back(platform::Format("0;{0}", gold));
    if (withGems)
        if (int gems = Amount(row, "Gems"); gems >= 1) out.push_back(platform::Format("7;{0}", gems));
    for (int c : PropColumns(row))
        if (int n = Amount(row, kPropColumns[c - 3]); n >= 1) out.push_back(platform::Format("{0};{1}", c - 2, n));
    return out;
}

std::vector<std::string> ShopGoods::BuildFreeRewardList(const CsvRow& row) {
    std::vector<std::string> out;
    if (int gold = Amount(row, "Gold"); gold > 0) out.push_back(platform::Format("0;{0}", gold));
    if (std::string gems = CellOf(row, "Gems"); !gems.empty())
        if (int n = RollAmount(gems); n > 0) out.push_back(platform::Format("7;{0}", n));
    for (int c : PropColumns(row))
        if (int n = RollAmount(CellOf(row, kPropColumns[c - 3])); n > 0)
            out.push_back(platform::Format("{0};{1}", c - 2, n));
    return out;
}

int ShopGoods::RollAmount(const std::string& cell) {
    if (cell.find(';') == std::string::npos && cell.find(':') == std::string::npos) return Whole(cell, "amount");
    std::vector<int> amounts, weights;
    int total = 0;
    for (const std::string& entry : SplitText(cell, ';')) {
        std::vector<std::string> parts = SplitText(entry, ':');
        if (parts.size() != 2) {
            platform::Log::Warning("shop table: weighted entry '" + entry + "' is not amount:weight; left out");
            continue;
        }
        int weight = Whole(parts[1], "weight");
        // An entry without a positive weight is dropped before either list grows, so amounts and
        // weights keep matching indices. "5:70;10:30" gives {5, 10} and {70, 30} with a total of
        // 100, and drawing index 1 returns 10.
        if (weight <= 0) continue;
        amounts.push_back(Whole(parts[0], "amount"));
        weights.push_back(weight);
        total += weight;
    }
    if (total <= 0) return 0;
    int index = Common::PickWeightedIndex(weights, total);
    return index >= 0 && index < static_cast<int>(amounts.size()) ? amounts[static_cast<size_t>(index)] : 0;
}

float ShopGoods::Price(const CsvRow& row) {
    float v = 0;
    std::string cell = CellOf(row, "Money");
    if (platform::TryParseFloat(cell, v)) return v;
    // Unlike in Amount, an empty or absent cell is logged here too.
    platform::Log::Warning("shop table: price '" + cell + "' is no number; shown as 0");
    return 0;
}

}  // namespace Pellora
