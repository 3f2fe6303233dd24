#pragma once
#include <optional>

#include "platform/sdk/PurchaseStore.h"
#include "platform/sdk/ServicesConfig.h"

namespace platform {

// The desktop's store: every purchase of a known product is confirmed after a short delay
// (store.desktop.confirmDelay); prices come from store.prices.<id> {"price", "currency"} of
// services.json (default 0.99 USD). Owned non-consumables are kept in Prefs under kOwnedKey
// (ids joined by ',') so Restore finds them again.
class DesktopPurchaseStore : public PurchaseStore {
public:
    static constexpr const char* kOwnedKey = "sdk.store.owned";

    explicit DesktopPurchaseStore(ServicesConfig config);

    void Initialize(const std::vector<ProductDefinition>& products, InitDone done) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<Product> Products() const override { return products_; }
    const Product* FindProduct(std::string_view id) const override;
    void Purchase(std::string_view productId, PurchaseDone done) override;
    void Restore(RestoreDone done) override;
    void Tick(double unscaledDt) override;

private:
    struct Pending {
        std::string productId;
        PurchaseDone done;
        double wait = 0;
    };
    void Answer(PurchaseDone done, PurchaseResult result);
    std::vector<std::string> Owned() const;

    ServicesConfig config_;
    double confirmDelay_;
    bool initialized_ = false;
    int nextTransaction_ = 0;
    std::vector<Product> products_;
    std::optional<Pending> pending_;
};

}  // namespace platform
