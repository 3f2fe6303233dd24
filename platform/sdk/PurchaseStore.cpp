/*
 * Gives purchase failures their names and prices their display text.
 */
#include "platform/sdk/PurchaseStore.h"

#include <cstdio>

namespace platform {

std::string_view PurchaseFailureName(PurchaseFailure failure) {
    switch (failure) {
        case PurchaseFailure::None: return "None";
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailure::NotInitialized: return "NotInitialized";
        case PurchaseFailure::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "Unknown";
}

std::string FormatPrice(double price, std::string_view currencyCode) {
    // snprintf cuts longer text to 63 characters. The currency code is printed with an explicit
    // length because a string_view need not end in a zero byte.
    char buf[64];
    if (currencyCode == "USD")
        std::snprintf(buf, sizeof buf, "$%.2f", price);
    else
        std::snprintf(buf, sizeof buf, "%.2f %.*s", price, static_cast<int>(currencyCode.size()), currencyCode.data());
    return buf;
}

}  // namespace platform
