#include "platform/sdk/TestPurchaseStore.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

void TestPurchaseStore::Record(std::string method, std::string name, SdkProperties props) {
    log_.Add(SdkCall{"Store", std::move(method), std::move(name), std::move(props), {}});
}

void TestPurchaseStore::SetPrice(std::string_view productId, double price, std::string currencyCode) {
    auto& p = prices_[std::string(productId)];
    p.price = price;
    p.currency = std::move(currencyCode);
    for (auto& product : products_)
        if (product.id == productId) {
            product.price = price;
            product.currencyCode = p.currency;
            product.priceText = FormatPrice(price, p.currency);
        }
}

void TestPurchaseStore::SetProductAvailable(std::string_view productId, bool available) {
    auto it = prices_.find(productId);
    if (it == prices_.end()) it = prices_.emplace(std::string(productId), Price{0.99, "USD"}).first;
    it->second.available = available;
    for (auto& product : products_)
        if (product.id == productId) product.available = available;
}

void TestPurchaseStore::SetOutcome(PurchaseOutcome outcome, PurchaseFailure failure) { default_ = {outcome, failure, {}}; }

void TestPurchaseStore::QueueOutcome(std::string_view productId, PurchaseOutcome outcome, PurchaseFailure failure) {
    queued_[std::string(productId)].push_back({outcome, failure, {}});
}

void TestPurchaseStore::QueueConfirmationOf(std::string_view productId, std::string confirmedId) {
    queued_[std::string(productId)].push_back({PurchaseOutcome::Confirm, PurchaseFailure::None, std::move(confirmedId)});
}

void TestPurchaseStore::Initialize(const std::vector<ProductDefinition>& products, InitDone done) {
    Record("Initialize", "", {{"products", static_cast<int>(products.size())}});
    products_.clear();
    for (const auto& d : products) {
        Price price{0.99, "USD"};
        if (auto it = prices_.find(d.id); it != prices_.end()) price = it->second;
        products_.push_back({d.id, d.type, FormatPrice(price.price, price.currency), price.currency, price.price, price.available});
    }
    Deliver([this, done = std::move(done)] {
        initialized_ = initSucceeds_;
        if (done) done(initSucceeds_);
    });
}

const Product* TestPurchaseStore::FindProduct(std::string_view id) const {
    for (const auto& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

void TestPurchaseStore::Answer(PurchaseDone done, std::string productId, bool success, PurchaseFailure failure) {
    PurchaseResult r;
    r.success = success;
    r.productId = std::move(productId);
    if (success) {
        r.transactionId = "test-" + std::to_string(++nextTransaction_);
        r.receipt = "{\"Store\":\"Test\",\"TransactionID\":\"" + r.transactionId + "\"}";
        const Product* p = FindProduct(r.productId);
        if (p && p->type != ProductType::Consumable && std::find(owned_.begin(), owned_.end(), r.productId) == owned_.end())
            owned_.push_back(r.productId);
    } else {
        r.failure = failure;
        r.message = std::string(PurchaseFailureName(failure));
    }
    Deliver([done = std::move(done), r = std::move(r)] {
        if (done) done(r);
    });
}

void TestPurchaseStore::Purchase(std::string_view productId, PurchaseDone done) {
    Record("Purchase", std::string(productId));
    const Product* product = FindProduct(productId);
    if (!initialized_) return Answer(std::move(done), std::string(productId), false, PurchaseFailure::NotInitialized);
    if (!product || !product->available)
        return Answer(std::move(done), std::string(productId), false, PurchaseFailure::ProductUnavailable);
    if (pending_.count(productId))
        return Answer(std::move(done), std::string(productId), false, PurchaseFailure::ExistingPurchasePending);
    Scripted s = default_;
    if (auto it = queued_.find(productId); it != queued_.end() && !it->second.empty()) {
        s = it->second.front();
        it->second.pop_front();
    }
    if (s.outcome == PurchaseOutcome::Pending) {
        pending_.emplace(std::string(productId), std::move(done));
        return;
    }
    Answer(std::move(done), s.answeredId.empty() ? std::string(productId) : s.answeredId,
           s.outcome == PurchaseOutcome::Confirm, s.failure);
}

void TestPurchaseStore::FinishPending(std::string_view productId, bool success, PurchaseFailure failure) {
    auto it = pending_.find(productId);
    if (it == pending_.end()) {
        Log::Warning("test store: no pending purchase of " + std::string(productId));
        return;
    }
    PurchaseDone done = std::move(it->second);
    pending_.erase(it);
    Answer(std::move(done), std::string(productId), success, failure);
}

void TestPurchaseStore::Restore(RestoreDone done) {
    Record("Restore");
    std::vector<PurchaseResult> restored;
    for (const auto& id : owned_) {
        PurchaseResult r;
        r.success = true;
        r.productId = id;
        r.transactionId = "test-restored-" + id;
        restored.push_back(std::move(r));
    }
    Deliver([done = std::move(done), restored = std::move(restored)] {
        if (done) done(true, restored);
    });
}

}  // namespace platform
