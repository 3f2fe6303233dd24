#pragma once
// One real-money purchase through the store. Money is never taken without goods nor goods given
// without money: the goods are stored only in the store's confirmation, inside one preference
// batch, before anything is shown; a failure or a cancel stores nothing and tells the player.
// One purchase is in flight at a time across the game, so a second tap while the store is
// asked does nothing. The shop, and the piggy bank, offers, festival, remove-ads and season pass
// panels buy through it.
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/PurchaseStore.h"

namespace Pellora {

class StorePurchase {
public:
    struct Product {
        std::string id;            // the store's product id (the table's ShopName)
        platform::ProductType type = platform::ProductType::Consumable;
    };
    // Stores the goods (and any flags) of a confirmed purchase. Runs inside the batch; it must
    // not depend on the panel that asked being still open.
    using Grant = std::function<void()>;
    // Shown after a confirmed, stored purchase (refresh a panel); may find the panel gone.
    using Done = std::function<void(bool bought)>;

    // Products the store should know; every later initialisation lists all of them.
    static void Declare(const std::vector<Product>& products);
    // Starts a purchase; false, and nothing happens, while another one is pending.
    // `source` names the panel in the log and in analytics; `price` is the table's price.
    static bool Buy(const Product& product, const std::string& source, float price, Grant grant, Done done = {});
    static bool IsPending();
    // The cloud copy after a purchase, when logged in. The local store is the truth: a failed
    // upload is only logged.
    static void UploadCloudSave(const std::string& source);
    // Tests: forgets the pending purchase and the declared products (a new App, a new store).
    static void ResetForTests();
};

}  // namespace Pellora
