#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/events/analytics_handler_base.h"
#include "analytics/events/business_event_mapping_data_so.h"
#include "contracts/shop/store_purchase.h"
#include "features/super_charge_offer/i_super_charge_offer_analytics_handler.h"
#include "purchases/iap/i_iap_analytics_handler.h"

namespace Orvyn::Analytics {

// The store purchase flow: attempt, success and failure per product, and the business event
// with the product's price once a purchase is granted (no receipt: that goes only to the
// services that verify it). The attempt, success and failure are heard from the store
// purchases' onPurchased (subscribed at its start): a grant sends "IAP_Success"
// and counts the purchase for life in the analytics record, before the grant itself runs; a
// cancelled or failed one sends "IAP_Fail"; a refused one (another purchase was with the
// store) sends nothing.
class IAPAnalyticsHandler : public AnalyticsHandlerBase, public Plugins_InAppPurchase::IIAPAnalyticsHandler {
public:
    static constexpr const char* PRODUCT_ID = "Product_Id";

    void Start() override;

    std::vector<BusinessEventMapping> businessEventMappings;

    // The rows from the shipped asset (BusinessEventMappingDataSO::kAddress), or from the asset
    // at `address`. A missing or unreadable asset leaves no rows, with an error line saying so;
    // a row without a product id is dropped with a warning.
    void LoadShippedMappings(std::string_view address = BusinessEventMappingDataSO::kAddress);

    void IAP_Attempt(const std::string& productId, const std::string& location) override;
    void IAP_Success(const std::string& productId, const std::string& location);
    void IAP_Fail(const std::string& productId, const std::string& location);

    // An unmapped product sends no business event (an error line names it).
    void IAPBusinessEvent(const Plugins_InAppPurchase::PurchasePrice& purchase) override;
    const BusinessEventMapping* GetBusinessEventMapping(const std::string& productId) const;
    void LogBusinessEvent(const std::string& currency, std::int32_t amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cardType);
    // The price in cents, truncated as the service expects (0.29 gives 28).
    static std::int32_t AmountInCents(double localizedPrice);

private:
    void OnPurchased(const CoreGame::StorePurchase& purchase);
};

// The super charge and ultra charge energy offers, told apart only by their product id.
class IAPOfferAnalyticsHandler : public AnalyticsHandlerBase,
                                 public Events::IAPOffer::SuperChargeOffer::ISuperChargeOfferAnalyticsHandler {
public:
    static constexpr const char* PRODUCT_ID = "Product_Id";

    void SuperChargeIAPSuccessful(const std::string& productId, std::int32_t dayCount, std::int32_t level) override;
};

}  // namespace Orvyn::Analytics
