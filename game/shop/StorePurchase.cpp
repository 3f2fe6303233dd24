/*
 * Carries a purchase from the tap to the stored goods. Buy marks the store as pending and calls
 * Ask, at once if the store knows the product or else after initialising it. Both the store's
 * answer and a failed start end in Answered, which clears the mark, reports the result and either
 * runs the grant in a batch or tells the player. The declared products and the pending mark live
 * in one State shared by all callers.
 */
#include "game/shop/StorePurchase.h"

#include <algorithm>
#include <memory>

#include "game/data/CloudSaveManager.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/ProductCatalogue.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Prefs.h"

namespace Pellora {

namespace {

struct State {
    std::vector<StorePurchase::Product> declared;
    // The store the pending purchase was asked of: a new store (a new run) has none pending.
    const platform::PurchaseStore* pendingStore = nullptr;
};

// A function-local static, built on first use, so every caller works on the same State.
State& Shared() {
    static State state;
    return state;
}

// The whole catalogue and whatever else was declared: a store initialised again never forgets a
// product another panel sells.
std::vector<platform::ProductDefinition> Definitions() {
    // The catalogue goes in first, so when an id is both there and declared, the catalogue's
    // product type is the one the store gets.
    std::vector<platform::ProductDefinition> out;
    for (const auto& e : ProductCatalogue::All()) out.push_back({e.id, e.type});
    for (const auto& p : Shared().declared) {
        auto same = [&](const platform::ProductDefinition& d) { return d.id == p.id; };
        if (std::find_if(out.begin(), out.end(), same) == out.end()) out.push_back({p.id, p.type});
    }
    return out;
}

// Only a cancel by the player has its own message; other failures, including a confirmation for
// the wrong product, show the general one. If the info panel can't be loaded, the message is
// skipped.
void TellPlayer(const platform::PurchaseResult& result) {
    BaseUIPanel* panels = BaseUIPanel::Instance();
    platform::Transform* root = panels ? panels->LoadPref(PanelId::InfoShowPanel, true) : nullptr;
    auto* info = root ? root->gameObject()->GetComponent<InfoShowPanel>() : nullptr;
    if (!info) return;
    info->ShowText(result.failure == platform::PurchaseFailure::UserCancelled ? InfoKind::PurchaseCancelled
                                                                               : InfoKind::PurchaseFailed,
                   true, 2.3f);
}

void Answered(const std::string& source, const StorePurchase::Product& product, const StorePurchase::Grant& grant,
              const StorePurchase::Done& done, const platform::PurchaseResult& result) {
    // Cleared before any callback runs, so that the grant or done already sees IsPending as false
    // and could start another purchase.
    Shared().pendingStore = nullptr;
    platform::PurchaseStore& store = platform::Sdk::Store();
    // What the store says was bought, which is what gets reported and granted.
    const bool bought = result.success && result.productId == product.id;
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackPurchaseResult(source, result.productId, store.FindProduct(result.productId),
                                       bought ? "success" : "failed",
                                       bought ? "" : std::string(platform::PurchaseFailureName(result.failure)), false, "");
    // Also taken when the store reports success for a different product id: asking for A and
    // getting a confirmation for B grants nothing.
    if (!bought) {
        if (result.success)
            platform::Log::Warning(source + ": the store confirmed " + result.productId + " for a purchase of " +
                                   product.id + "; nothing granted");
        else
            platform::Log::Info(source + ": purchase of " + product.id + " not made: " + result.message);
        TellPlayer(result);
        if (done) done(false);
        return;
    }
    {
        // The inner scope ends the batch before the cloud copy is made and before done runs, so
        // both come after the goods are stored.
        platform::Prefs::Batch batch;
        if (grant) grant();
    }
    StorePurchase::UploadCloudSave(source);
    if (done) done(true);
}

void Ask(const std::string& source, const StorePurchase::Product& product, StorePurchase::Grant grant,
         StorePurchase::Done done) {
    platform::Sdk::Store().Purchase(product.id, [source, product, grant = std::move(grant), done = std::move(done)](
                                                    const platform::PurchaseResult& result) {
        Answered(source, product, grant, done, result);
    });
}

// Keeps the first declaration of an id; a later one with another type is ignored. Empty ids are
// dropped, since the store could not be asked for them.
void Remember(const std::vector<StorePurchase::Product>& products) {
    auto& declared = Shared().declared;
    for (const auto& p : products) {
        if (p.id.empty()) continue;
        auto same = [&](const StorePurchase::Product& d) { return d.id == p.id; };
        if (std::find_if(declared.begin(), declared.end(), same) == declared.end()) declared.push_back(p);
    }
}

}  // namespace

void StorePurchase::Declare(const std::vector<Product>& products) {
    Remember(products);
    platform::PurchaseStore& store = platform::Sdk::Store();
    // One unknown product is enough to initialise again, and then with the full list: if the store
    // knows three of four products, all four are sent.
    bool missing = !store.IsInitialized();
    for (const auto& d : Definitions()) missing = missing || !store.FindProduct(d.id);
    if (missing) store.Initialize(Definitions(), [](bool ok) {
        if (!ok) platform::Log::Warning("StorePurchase: the store did not start; prices stay hidden");
    });
}

// Compares store pointers rather than keeping a flag, so a mark left by an earlier store doesn't
// block purchases in the current one.
bool StorePurchase::IsPending() { return Shared().pendingStore == &platform::Sdk::Store(); }

// True means the purchase was started, not that it was made; the outcome comes through done. On
// false neither grant nor done is called.
bool StorePurchase::Buy(const Product& product, const std::string& source, float price, Grant grant, Done done) {
    if (IsPending()) return false;
    if (product.id.empty()) {
        platform::Log::Warning(source + ": a row without a product id cannot be bought");
        return false;
    }
    platform::PurchaseStore& store = platform::Sdk::Store();
    // Set before the store is asked, because an answer may arrive within the call itself. Marking
    // afterwards would overwrite the clearing in Answered and leave the purchase pending.
    Shared().pendingStore = &store;
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackInitiatePurchase(source, product.id, price, "", 1);
    if (store.IsInitialized() && store.FindProduct(product.id)) {
        Ask(source, product, std::move(grant), std::move(done));
        return true;
    }
    // The store learns the product first; the purchase waits for it.
    Remember({product});
    store.Initialize(Definitions(), [source, product, grant = std::move(grant), done = std::move(done)](bool ok) {
        // A successful start is not enough: the store must also know this product now, or the
        // purchase ends as NotInitialized.
        if (ok && platform::Sdk::Store().FindProduct(product.id)) {
            Ask(source, product, grant, done);
            return;
        }
        // Builds the failure by hand so that it takes the same path as a refusal by the store: the
        // mark is cleared, the result is reported, the player is told and done gets false.
        platform::PurchaseResult result;
        result.productId = product.id;
        result.failure = platform::PurchaseFailure::NotInitialized;
        result.message = "the store did not start";
        Answered(source, product, grant, done, result);
    });
    return true;
}

void StorePurchase::UploadCloudSave(const std::string& source) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (!data->IsLogin()) return;
    // The save data is serialised here, after the grant has run, so the cloud copy includes the
    // new goods.
    CloudSaveManager::Instance()->WriteSavedGame(data->SerializeSaveData(), [source](bool ok) {
        if (!ok) platform::Log::Warning(source + ": the cloud save failed after a purchase; the local store keeps it");
    });
}

void StorePurchase::ResetForTests() {
    Shared().declared.clear();
    Shared().pendingStore = nullptr;
}

}  // namespace Pellora
