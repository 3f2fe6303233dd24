#pragma once
// What an offer is worth against the shop's plain coin packs, so that the value tag and the
// struck-out coins of an offer are computed from the tables they describe and follow them when
// the tables change.
#include "game/data/CsvTableReader.h"

namespace Pellora {

class OfferValue {
public:
    // The coins `money` buys in the shop's plain coin packs (Data/Shop rows of gold alone): the pack
    // of that price, else the line between the packs around it, else the rate of the nearest
    // pack. 0 when the shop has no plain pack.
    static int PlainGoldFor(float money);
    // The row's gold and boosters in coins, each booster at the coins its pack of Data/
    // ConfigurationText costs per booster.
    static int WorthInGold(const CsvRow& row);
    // The row's worth against the plain coins of its price, in whole percent; 0 when either is
    // unknown.
    static int Percent(const CsvRow& row);
};

}  // namespace Pellora
