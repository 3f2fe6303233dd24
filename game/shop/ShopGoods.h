#pragma once
// What a row of the shop tables gives: its reward list ("kind;amount", Gold, Gems, Prop1-4 with
// zeros left out) and the draw of a weighted cell. A cell that is no number is logged and gives
// nothing.
#include <string>
#include <vector>

#include "game/data/CsvTableReader.h"

namespace Pellora {

class ShopGoods {
public:
    // Columns Prop1..Prop4 (3..6) whose value is not 0, in order.
    static std::vector<int> PropColumns(const CsvRow& row);
    // The row's whole-number cell of a column; 0 (logged) when it is missing or no number.
    static int Amount(const CsvRow& row, const char* column);
    // Gold (kind 0), Gems (kind 7, only with `withGems`), then the boosters (kinds 1..4).
    static std::vector<std::string> BuildRewardList(const CsvRow& row, bool withGems);
    // The free shop's list: the same order, each Gems and Prop cell drawn by RollAmount.
    static std::vector<std::string> BuildFreeRewardList(const CsvRow& row);
    // "5:70;10:30" draws 5 or 10 by weight from the shared generator; a plain cell is its number.
    static int RollAmount(const std::string& cell);
    // The table's price; 0 (logged) for a cell that is no number.
    static float Price(const CsvRow& row);
};

}  // namespace Pellora
