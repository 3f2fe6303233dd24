#pragma once
// Every product the game sells for money: the rows of the shop table and of the activity table
// (the piggy bank, the help packs, the stage offers, the festivals), by their store id. The store
// is told all of them at once, so no panel finds its product missing, and every buy button shows
// the store's own price text: the player's currency, as the store formats it.
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/PurchaseStore.h"

namespace Pellora {

class ProductCatalogue {
public:
    struct Entry {
        std::string id;
        platform::ProductType type = platform::ProductType::Consumable;
        double tablePrice = 0;  // the table's Money, in dollars
    };
    // In table order, shop rows first; each id once.
    static std::vector<Entry> All();
    // Tells the store every product unless it knows them all; `ready` hears whether it does.
    static void EnsureStoreKnowsAll(std::function<void(bool ok)> ready = {});
    // The store's price text for `id`; before the store knows it, the table's price in dollars.
    static std::string PriceText(const std::string& id);
    // Text 10075 ("Only {0}") with that price: the label of a buy button.
    static std::string BuyLabel(const std::string& id);
};

}  // namespace Pellora
