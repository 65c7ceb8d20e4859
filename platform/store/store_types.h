#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

// What the store sells: a consumable is bought again and again (each purchase is used up
// when the game confirms it), a non-consumable once for good, a subscription stays owned.
enum class ProductType { Consumable, NonConsumable, Subscription };

const char* ProductTypeName(ProductType type);
// "consumable", "nonConsumable"/"non-consumable", "subscription" (as the catalogue writes them).
std::optional<ProductType> ParseProductType(std::string_view text);

// The game's side of a product: its id and what kind it is.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;

    bool operator==(const ProductDefinition&) const = default;
};

// What the store tells about a product, in the player's currency.
struct ProductMetadata {
    std::string localizedPriceString;  // "$0.99", as the store shows it
    std::string isoCurrencyCode;       // "USD"
    double localizedPrice = 0.0;       // 0.99
    std::string localizedTitle;
    std::string localizedDescription;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = true;
    ProductMetadata metadata;
};

// A fetch request the store could not answer in full. The products of the same request it
// did find come with it, so every request is answered by exactly one event.
struct ProductFetchFailure {
    std::vector<ProductDefinition> failedProducts;
    std::string reason;
    std::vector<Product> fetchedProducts;
};

// The product of the order's first item; none when the store lost track of it.
struct Cart {
    std::optional<std::string> productId;
};

// The receipt is the store's signed text (see StoreReceipt); it and the transaction id are
// secrets of the player's purchase and never belong in a log line.
struct OrderInfo {
    std::string receipt;
    std::string transactionId;
};

struct PendingOrder {
    Cart cart;
    OrderInfo info;
};

struct ConfirmedOrder {
    Cart cart;
    OrderInfo info;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,    // the store is not connected
    ExistingPurchasePending,  // another purchase is still being decided
    ProductUnavailable,       // not in the catalogue, or not for sale
    AlreadyOwned,             // a non-consumable or subscription the player has
    UserCancelled,
    PaymentDeclined,
    ConfirmationFailed,  // the store could not finish a pending order; it stays pending
    UnknownTransaction,  // a confirmation of no order the store holds as pending
    Unknown,
};

const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

struct FailedOrder {
    Cart cart;
    OrderInfo info;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string details;
};

// What a confirmation ends in.
using ConfirmationResult = std::variant<ConfirmedOrder, FailedOrder>;

enum class EntitlementStatus {
    Unknown,  // not connected, or a product the store does not sell
    NotEntitled,
    EntitledUntilConsumed,   // a consumable bought and not confirmed yet
    EntitledButNotFinished,  // a non-consumable or subscription bought and not confirmed yet
    FullyEntitled,
};

const char* EntitlementStatusName(EntitlementStatus status);

struct Entitlement {
    std::string productId;
    EntitlementStatus status = EntitlementStatus::Unknown;
};

// The gaming services the store runs on.
enum class GamingServicesState { Uninitialized, Initializing, Initialized };

}  // namespace Platform
