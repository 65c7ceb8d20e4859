/*
 * Draws the random ids of a purchase and wraps them, with the product and time, into nested
 * receipt text.
 */
#include "platform/store/store_receipt.h"

#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_account_store.h"

namespace Platform {

PurchaseIds PurchaseIds::Draw() {
    PurchaseIds ids;
    ids.transactionId = RandomHex(32);
    ids.orderId = "EMB." + RandomHex(4) + "-" + RandomHex(4) + "-" + RandomHex(4) + "-" + RandomHex(5);
    ids.purchaseToken = RandomHex(48);
    return ids;
}

std::string StoreReceipt::Make(const std::string& productId, const PurchaseIds& ids, int64_t purchaseTimeMilliseconds) {
    // The ordered JSON type keeps the keys as listed here; the plain one would sort them.
    nlohmann::ordered_json purchase = {
        {"orderId", ids.orderId},
        {"productId", productId},
        {"purchaseTime", purchaseTimeMilliseconds},
        {"purchaseState", 0},
        {"purchaseToken", ids.purchaseToken},
        {"quantity", 1},
    };
    // Each dump() turns an object into a string value, so a reader has to parse three times to
    // reach the purchase record.
    nlohmann::ordered_json payload = {{"json", purchase.dump()}, {"signature", ""}};
    nlohmann::ordered_json receipt = {
        {"Payload", payload.dump()},
        {"Store", kStoreName},
        {"TransactionID", ids.transactionId},
    };
    return receipt.dump();
}

}  // namespace Platform
