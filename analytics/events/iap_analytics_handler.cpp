/*
 * Turns store purchases into analytics along two separate paths. Outcomes announced by the store
 * arrive in OnPurchased, which picks the attempt, success or fail event and counts a grant. The
 * priced business event comes in through IAPBusinessEvent instead, which looks the product up in
 * the loaded mapping rows and passes the result to the design analytics service.
 * LoadShippedMappings has to fill those rows first, or no product is found. A small second handler
 * reports the energy offers.
 */
#include "analytics/events/iap_analytics_handler.h"

#include <exception>

#include "contracts/analytics/common_analytics_constants.h"
#include "contracts/shop/i_store_purchases.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"
#include "purchases/iap/i_iap_purchase_count.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

void IAPAnalyticsHandler::Start() {
    AnalyticsHandlerBase::Start();
    // The store is looked up once, here. If none is found at this moment nothing is subscribed,
    // and purchase outcomes do not reach OnPurchased.
    if (auto* store = FindOne<CoreGame::IStorePurchases>())
        store->onPurchased.Add(this, [this](const CoreGame::StorePurchase& purchase) { OnPurchased(purchase); });
}

void IAPAnalyticsHandler::OnPurchased(const CoreGame::StorePurchase& purchase) {
    using CoreGame::StorePurchaseOutcome;
    switch (purchase.outcome) {
        case StorePurchaseOutcome::Attempted: return IAP_Attempt(purchase.productId, purchase.location);
        case StorePurchaseOutcome::Granted:
            IAP_Success(purchase.productId, purchase.location);
            // The success event does not depend on the counter: with no counter found, the grant
            // is still reported and only the count is skipped.
            if (auto* count = FindOne<Plugins_InAppPurchase::IIAPPurchaseCount>()) count->IncreaseIAPPurchaseCount();
            return;
        // A cancel and a failure share one event, so the two cannot be told apart in the data.
        case StorePurchaseOutcome::Cancelled:
        case StorePurchaseOutcome::Failed: return IAP_Fail(purchase.productId, purchase.location);
        case StorePurchaseOutcome::Refused: return;
    }
}

// Also callable through the interface. A caller whose purchase the store announces as attempted as
// well would send this event twice.
void IAPAnalyticsHandler::IAP_Attempt(const std::string& productId, const std::string& location) {
    Send("IAP_Attempt", {{PRODUCT_ID, productId}, {C::LOCATION, location}});
}

void IAPAnalyticsHandler::IAP_Success(const std::string& productId, const std::string& location) {
    Send("IAP_Success", {{PRODUCT_ID, productId}, {C::LOCATION, location}});
}

void IAPAnalyticsHandler::IAP_Fail(const std::string& productId, const std::string& location) {
    Send("IAP_Fail", {{PRODUCT_ID, productId}, {C::LOCATION, location}});
}

void IAPAnalyticsHandler::LoadShippedMappings(std::string_view address) {
    // Cleared before loading, so a repeated call replaces the rows and does not append to them.
    businessEventMappings.clear();
    Engine::Ref<BusinessEventMappingDataSO> asset = Engine::DataAssets::Load<BusinessEventMappingDataSO>(address);
    if (!asset) {
        Engine::Log::Error("IAPAnalyticsHandler: no business event mappings at \"" + std::string(address) +
                           "\"; purchases send no business event");
        return;
    }
    for (const BusinessEventMapping& mapping : asset->businessEventMappings) {
        // An empty id kept here would match a receipt whose product id is empty.
        if (mapping.IapId.empty()) {
            Engine::Log::Warning("IAPAnalyticsHandler: a business event mapping of \"" + std::string(address) +
                                 "\" names no product id (\"" + mapping.name + "\"); it is left out");
            continue;
        }
        businessEventMappings.push_back(mapping);
    }
}

// Linear search; with duplicate product ids the first row wins. The pointer goes into
// businessEventMappings, so it must not be kept across a reload or another change to that vector.
const BusinessEventMapping* IAPAnalyticsHandler::GetBusinessEventMapping(const std::string& productId) const {
    for (const auto& mapping : businessEventMappings)
        if (mapping.IapId == productId) return &mapping;
    return nullptr;
}

std::int32_t IAPAnalyticsHandler::AmountInCents(double localizedPrice) {
    // The cast drops the fraction. 0.29 has no exact double, so the product lands just under 29
    // and becomes 28, while 0.5 is exact and gives 50. The result has to fit in 32 bits, which
    // limits the price to about 21.4 million.
    return static_cast<std::int32_t>(localizedPrice * 100.0);
}

void IAPAnalyticsHandler::IAPBusinessEvent(const Plugins_InAppPurchase::PurchasePrice& receipt) {
    const BusinessEventMapping* mapping = GetBusinessEventMapping(receipt.productId);
    if (!mapping) {
        Engine::Log::Error("BusinessEvent mapping missing for product id " + receipt.productId);
        return;
    }
    // The values are logged before the call, so the log shows them even when the service then
    // throws, which LogBusinessEvent swallows without a line.
    Engine::Log::Info("BusinessEvent ISOCode " + receipt.isoCurrencyCode);
    Engine::Log::Info("BusinessEvent IAPPrice " + Engine::Culture::FormatDouble(receipt.localizedPrice));
    Engine::Log::Info("BusinessEvent productId " + receipt.productId);
    Engine::Log::Info("BusinessEvent ItemType " + mapping->itemType);
    Engine::Log::Info("BusinessEvent ItemID " + mapping->itemId);
    Engine::Log::Info("BusinessEvent CardType " + mapping->cardType);
    LogBusinessEvent(receipt.isoCurrencyCode, AmountInCents(receipt.localizedPrice), mapping->itemType, mapping->itemId,
                     mapping->cardType);
}

void IAPAnalyticsHandler::LogBusinessEvent(const std::string& currency, std::int32_t amount, const std::string& itemType,
                                           const std::string& itemId, const std::string& cardType) {
    Platform::BusinessEventData event;
    event.currency = currency;
    event.amount = amount;
    event.itemType = itemType;
    event.itemId = itemId;
    // The mapping's cardType goes into the field the service calls cartType.
    event.cartType = cardType;
    // The purchase flow goes on whatever the service does with it.
    try {
        Platform::Services::DesignAnalytics()->BusinessEvent(event);
    } catch (const std::exception&) {
    }
}

void IAPOfferAnalyticsHandler::SuperChargeIAPSuccessful(const std::string& productId, std::int32_t dayCount,
                                                        std::int32_t level) {
    // The product id is what separates the offers in the data, so both can share this one event
    // name.
    Send("Super_Charge_IAP_Successful", {{C::DayCount, Number(dayCount)}, {PRODUCT_ID, productId}, {C::LEVEL_NO, Number(level)}});
}

}  // namespace Orvyn::Analytics
