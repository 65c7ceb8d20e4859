#pragma once

namespace Orvyn::CommonPurchaseSystem {

// The purchase data asset classes, by their type tags ("IAPPurchaseDataSO", ...), and where
// the store products' assets live. The other purchase data the sellers name sits beside them:
// "purchases/free", "purchases/ad" and the currency prices under "purchases/currency".
struct PurchaseDataAssets {
    // One file a store product the game sells, named after the product's control id.
    static constexpr const char* kStoreProductsFolder = "purchases/iap";

    static void Register();
};

}  // namespace Orvyn::CommonPurchaseSystem
