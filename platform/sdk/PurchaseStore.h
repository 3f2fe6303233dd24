#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/SdkBackend.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string priceText;     // localised, "$1.99"
    std::string currencyCode;  // ISO 4217, "USD"
    double price = 0;          // in that currency
    bool available = true;
};

enum class PurchaseFailure { None, UserCancelled, ProductUnavailable, PaymentDeclined, ExistingPurchasePending, NotInitialized, Unknown };
std::string_view PurchaseFailureName(PurchaseFailure failure);

struct PurchaseResult {
    bool success = false;
    std::string productId;
    std::string transactionId;  // set on success
    std::string receipt;        // set on success
    PurchaseFailure failure = PurchaseFailure::None;
    std::string message;
};

// "$1.99" for USD, otherwise "1.99 EUR" (en-US digits).
std::string FormatPrice(double price, std::string_view currencyCode);

// The in-app purchase store. A purchase answers exactly once, on the main thread, and only a
// confirmed (success) answer may grant anything.
class PurchaseStore : public SdkBackend {
public:
    using InitDone = std::function<void(bool ok)>;
    using PurchaseDone = std::function<void(const PurchaseResult&)>;
    using RestoreDone = std::function<void(bool ok, const std::vector<PurchaseResult>& restored)>;

    virtual void Initialize(const std::vector<ProductDefinition>& products, InitDone done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::vector<Product> Products() const = 0;
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void Purchase(std::string_view productId, PurchaseDone done) = 0;
    // Answers with the non-consumables owned.
    virtual void Restore(RestoreDone done) = 0;
};

}  // namespace platform
