/*
 * Imitates a shop that approves purchases after a wait. Initialize builds the catalogue from the
 * definitions and configured prices, Purchase parks one request in pending_, and Tick confirms it
 * when the wait is over, recording non-consumables in Prefs. Restore reads that record back.
 * Results reach the caller through Deliver, and Purchase succeeds only after the delivery made by
 * Initialize has run.
 */
#include "platform/sdk/DesktopPurchaseStore.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace platform {

DesktopPurchaseStore::DesktopPurchaseStore(ServicesConfig config)
    : config_(std::move(config)), confirmDelay_(config_.GetDouble("store.desktop.confirmDelay", 1.0)) {}

void DesktopPurchaseStore::Initialize(const std::vector<ProductDefinition>& products, InitDone done) {
    // Rebuilding the list invalidates pointers returned earlier by FindProduct, which point into
    // products_.
    products_.clear();
    for (const auto& d : products) {
        Product p;
        p.id = d.id;
        p.type = d.type;
        // For an id of "gems" the lookups are "store.prices.gems.price" and
        // "store.prices.gems.currency".
        std::string base = "store.prices." + d.id;
        p.price = config_.GetDouble(base + ".price", 0.99);
        p.currencyCode = config_.GetString(base + ".currency", "USD");
        p.priceText = FormatPrice(p.price, p.currencyCode);
        products_.push_back(std::move(p));
    }
    Deliver([this, done = std::move(done)] {
        initialized_ = true;
        if (done) done(true);
    });
}

const Product* DesktopPurchaseStore::FindProduct(std::string_view id) const {
    for (const auto& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

void DesktopPurchaseStore::Answer(PurchaseDone done, PurchaseResult result) {
    // The log line has to come first, because result is moved into the callback below.
    Log::Info("store: purchase of " + result.productId + (result.success ? " confirmed" : " failed: " + result.message));
    Deliver([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void DesktopPurchaseStore::Purchase(std::string_view productId, PurchaseDone done) {
    // Moves done away, so it may be called once per Purchase; each use below returns at once.
    auto fail = [&](PurchaseFailure failure, const char* message) {
        PurchaseResult r;
        r.productId = productId;
        r.failure = failure;
        r.message = message;
        Answer(std::move(done), std::move(r));
    };
    const Product* product = FindProduct(productId);
    if (!initialized_) return fail(PurchaseFailure::NotInitialized, "the store is not initialised");
    if (!product || !product->available) return fail(PurchaseFailure::ProductUnavailable, "unknown product");
    // Only one purchase can wait at a time. A second request is refused and leaves the first one
    // and its timer as they were.
    if (pending_) return fail(PurchaseFailure::ExistingPurchasePending, "another purchase is in progress");
    pending_ = Pending{std::string(productId), std::move(done), confirmDelay_};
}

std::vector<std::string> DesktopPurchaseStore::Owned() const {
    std::vector<std::string> ids;
    std::string text = Prefs::GetString(kOwnedKey);
    size_t start = 0;
    while (start < text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        // Empty entries are skipped: "a,,b," gives "a" and "b".
        if (comma > start) ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

void DesktopPurchaseStore::Tick(double unscaledDt) {
    if (!pending_) return;
    pending_->wait -= unscaledDt;
    // Ten ticks of 0.1 taken from a delay of 1.0 leave about 1.4e-16 instead of zero; the
    // tolerance accepts that, where a plain comparison with 0 would wait for an eleventh tick.
    if (pending_->wait > 1e-9) return;
    Pending p = std::move(*pending_);
    // Cleared before the answer goes out, so the done callback can start the next purchase without
    // getting ExistingPurchasePending.
    pending_.reset();

    PurchaseResult r;
    r.success = true;
    r.productId = p.productId;
    // The counter keeps ids apart when two purchases are confirmed within the same second, and the
    // time separates runs, as the counter starts again with each store object.
    r.transactionId = "desktop-" + std::to_string(Clock::UnixSecondsNow()) + "-" + std::to_string(++nextTransaction_);
    r.receipt = "{\"Store\":\"Desktop\",\"TransactionID\":\"" + r.transactionId + "\",\"ProductID\":\"" + r.productId + "\"}";
    const Product* product = FindProduct(p.productId);
    // Consumables are never recorded, so they are not restored. Buying an owned product again is
    // confirmed as usual but does not add its id twice.
    if (product && product->type != ProductType::Consumable) {
        auto owned = Owned();
        if (std::find(owned.begin(), owned.end(), r.productId) == owned.end()) {
            std::string text = Prefs::GetString(kOwnedKey);
            Prefs::SetString(kOwnedKey, text.empty() ? r.productId : text + "," + r.productId);
        }
    }
    Answer(std::move(p.done), std::move(r));
}

// Works from the ids in Prefs, not from the catalogue. With nothing owned it still reports
// success, with an empty list, and restored results carry no receipt.
void DesktopPurchaseStore::Restore(RestoreDone done) {
    std::vector<PurchaseResult> restored;
    for (const auto& id : Owned()) {
        PurchaseResult r;
        r.success = true;
        r.productId = id;
        r.transactionId = "desktop-restored-" + id;
        restored.push_back(std::move(r));
    }
    Deliver([done = std::move(done), restored = std::move(restored)] {
        if (done) done(true, restored);
    });
}

}  // namespace platform
