#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// The ids one purchase gets: drawn from the system's random device, so none can be guessed
// from the time of the purchase or from another purchase.
struct PurchaseIds {
    std::string transactionId;
    std::string orderId;
    std::string purchaseToken;

    static PurchaseIds Draw();
};

// The receipt text of the store stand-in, nested as a phone store nests it: a JSON object
// whose "Payload" is the JSON text of an object whose "json" is the JSON text of the
// purchase record ({"orderId", "productId", "purchaseTime", "purchaseToken", ...}).
struct StoreReceipt {
    static constexpr const char* kStoreName = "EmbeddedStore";

    static std::string Make(const std::string& productId, const PurchaseIds& ids, int64_t purchaseTimeMilliseconds);
};

}  // namespace Platform
