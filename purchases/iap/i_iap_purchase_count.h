#pragma once

namespace Orvyn::Plugins_InAppPurchase {

// The player's lifetime count of store purchases, kept by the analytics record; each increase
// is saved. Found in the scene library; without one nothing is counted.
class IIAPPurchaseCount {
public:
    virtual ~IIAPPurchaseCount() = default;
    virtual void IncreaseIAPPurchaseCount() = 0;
};

}  // namespace Orvyn::Plugins_InAppPurchase
