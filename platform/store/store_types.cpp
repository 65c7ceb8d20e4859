/*
 * Converts the store's enums to fixed names, and product types back from text. The names of
 * product types are more than display text: the ledger writes them to its file and reads them
 * through ParseProductType, so a renamed one must still be accepted there. The other names have no
 * parser here.
 */
#include "platform/store/store_types.h"

namespace Platform {

const char* ProductTypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    // Reached only by a value outside the enumerators, such as a bad cast. With no default case
    // above, compilers can warn when a new enumerator is left out.
    return "Consumable";
}

// Matching is exact and case-sensitive: "NonConsumable" and "non-consumable" are read,
// "CONSUMABLE" or an empty text gives nothing, and the caller decides what that means.
std::optional<ProductType> ParseProductType(std::string_view text) {
    if (text == "consumable" || text == "Consumable") return ProductType::Consumable;
    if (text == "nonConsumable" || text == "non-consumable" || text == "NonConsumable")
        return ProductType::NonConsumable;
    if (text == "subscription" || text == "Subscription") return ProductType::Subscription;
    return std::nullopt;
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::AlreadyOwned: return "AlreadyOwned";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::ConfirmationFailed: return "ConfirmationFailed";
        case PurchaseFailureReason::UnknownTransaction: return "UnknownTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

const char* EntitlementStatusName(EntitlementStatus status) {
    switch (status) {
        case EntitlementStatus::Unknown: return "Unknown";
        case EntitlementStatus::NotEntitled: return "NotEntitled";
        case EntitlementStatus::EntitledUntilConsumed: return "EntitledUntilConsumed";
        case EntitlementStatus::EntitledButNotFinished: return "EntitledButNotFinished";
        case EntitlementStatus::FullyEntitled: return "FullyEntitled";
    }
    return "Unknown";
}

}  // namespace Platform
