#pragma once

#include <string>

namespace Orvyn::Plugins_InAppPurchase {

// The purchase views of the analytics record's snapshot window, by view name: shown, clicked
// (with the dollar price text) and bought. Found in the scene library; without one nothing is
// counted.
class IIAPPurchaseViewAnalytics {
public:
    virtual ~IIAPPurchaseViewAnalytics() = default;
    virtual void OnIapPurchaseView(const std::string& viewName) = 0;
    virtual void OnIapPurchaseButtonClick(const std::string& viewName, const std::string& price) = 0;
    virtual void OnIapPurchaseSuccess(const std::string& viewName, const std::string& price) = 0;
};

}  // namespace Orvyn::Plugins_InAppPurchase
