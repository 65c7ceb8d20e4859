#pragma once

namespace Orvyn::CommonPurchaseSystem {

// The purchase data asset classes, by their type tags ("IAPPurchaseDataSO", ...), and where
// the store products' assets live.
struct PurchaseDataAssets {
    // One file a store product the game sells, named after the product's control id.
    static constexpr const char* kStoreProductsFolder = "purchases/iap";

    static void Register();
};

}  // namespace Orvyn::CommonPurchaseSystem
