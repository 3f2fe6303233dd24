#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/PurchaseStore.h"
#include "platform/sdk/SdkCall.h"

namespace platform {

enum class PurchaseOutcome { Confirm, Fail, Pending };

// Scriptable store for tests; calls recorded as "Store" calls. Answers come at the next frame
// (Pending: when FinishPending is called). Confirmed non-consumables become owned for Restore.
class TestPurchaseStore : public PurchaseStore {
public:
    explicit TestPurchaseStore(SdkCallLog& log) : log_(log) {}

    void SetInitializeSucceeds(bool succeeds) { initSucceeds_ = succeeds; }
    void SetPrice(std::string_view productId, double price, std::string currencyCode = "USD");
    void SetProductAvailable(std::string_view productId, bool available);
    void SetOutcome(PurchaseOutcome outcome, PurchaseFailure failure = PurchaseFailure::PaymentDeclined);
    void QueueOutcome(std::string_view productId, PurchaseOutcome outcome, PurchaseFailure failure = PurchaseFailure::PaymentDeclined);
    // The next purchase of `productId` is confirmed as a purchase of `confirmedId`: a store that
    // answers for another product than the one asked.
    void QueueConfirmationOf(std::string_view productId, std::string confirmedId);
    void FinishPending(std::string_view productId, bool success, PurchaseFailure failure = PurchaseFailure::PaymentDeclined);
    void SetOwned(std::vector<std::string> productIds) { owned_ = std::move(productIds); }

    void Initialize(const std::vector<ProductDefinition>& products, InitDone done) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<Product> Products() const override { return products_; }
    const Product* FindProduct(std::string_view id) const override;
    void Purchase(std::string_view productId, PurchaseDone done) override;
    void Restore(RestoreDone done) override;

private:
    struct Scripted {
        PurchaseOutcome outcome;
        PurchaseFailure failure;
        std::string answeredId;  // empty: the asked product
    };
    struct Price {
        double price;
        std::string currency;
        bool available = true;
    };
    void Answer(PurchaseDone done, std::string productId, bool success, PurchaseFailure failure);
    void Record(std::string method, std::string name = "", SdkProperties props = {});

    SdkCallLog& log_;
    bool initSucceeds_ = true;
    bool initialized_ = false;
    int nextTransaction_ = 0;
    std::map<std::string, Price, std::less<>> prices_;
    std::vector<Product> products_;
    Scripted default_{PurchaseOutcome::Confirm, PurchaseFailure::PaymentDeclined, {}};
    std::map<std::string, std::deque<Scripted>, std::less<>> queued_;
    std::map<std::string, PurchaseDone, std::less<>> pending_;
    std::vector<std::string> owned_;
};

}  // namespace platform
