/*
 * Reports energy, storage, deal, popup and shop actions by turning each call's arguments into
 * named text parameters and passing them to Send. Two of them, the energy advert click and the
 * daily deal purchase, also send a design event. The handlers add no state of their own, so
 * nothing is checked for order or repeats: each call is one report.
 */
#include "analytics/events/economy_analytics_handlers.h"

#include "contracts/analytics/common_analytics_constants.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

namespace {

// Adds the item before the level, for the four deal events that carry just these two.
EventParameters ItemLevel(const std::string& itemId, std::int32_t level) {
    return {{C::ITEM_ID, itemId}, {C::LEVEL_NO, Number(level)}};
}

EventParameters Level(std::int32_t level) { return {{C::LEVEL_NO, Number(level)}}; }

}  // namespace

void EnergySystemAnalyticsHandler::Out_Of_Energy_Gem_ButtonClick(std::int32_t gemsSpent) {
    // The gem amount goes out only as a key-value parameter; unlike the advert click below, there
    // is no design event.
    Send("Out_Of_Energy_Gem_ButtonClick", {{C::GEM, Number(gemsSpent)}});
}

void EnergySystemAnalyticsHandler::Out_Of_Energy_Ad_ButtonClick() {
    Send("Out_Of_Energy_Ad_ButtonClick");
    Design("Out_Of_Energy_Ad_ButtonClick");
}

void StorageSystemAnalyticsHandler::Storage_Click(std::int32_t level) { Send("Storage_Click", Level(level)); }

void StorageSystemAnalyticsHandler::StoragePurchase_Attempt(std::int32_t level, std::int32_t slot) {
    Send("StoragePurchase_Attempt", {{C::LEVEL_NO, Number(level)}, {"SlotNo", Number(slot)}});
}

// The slot is passed through unadjusted, so the two events of one purchase carry different
// numbers: with 5 slots owned, the attempt reports 6 and the success reports 5.
void StorageSystemAnalyticsHandler::StoragePurchase_Success(std::int32_t level, std::int32_t slot) {
    Send("StoragePurchase_Success", {{C::LEVEL_NO, Number(level)}, {"SlotNo", Number(slot)}});
}

void DealAnalyticsHandler::DailyDeal_Purchase(const std::string& purchaseType, const std::string& itemId,
                                              std::int32_t level) {
    Send("DailyDeal_Purchase", {{C::PURCHASETYPE, purchaseType}, {C::ITEM_ID, itemId}, {C::LEVEL_NO, Number(level)}});
    // The level stays out of the id: type "Gem", item "Coin_1" and level 12 give
    // "DailyDeal_Purchase:Gem:Coin_1", while the event above carries all three.
    Design(DesignId("DailyDeal_Purchase", {purchaseType, itemId}));
}

void DealAnalyticsHandler::DailyDeal_AdSuccess(const std::string& itemId, std::int32_t level) {
    Send("DailyDeal_AdSuccess", ItemLevel(itemId, level));
}
void DealAnalyticsHandler::DailyDeal_AdAttempt(const std::string& itemId, std::int32_t level) {
    Send("DailyDeal_AdAttempt", ItemLevel(itemId, level));
}
void DealAnalyticsHandler::FlashSale_Coin_Spent(const std::string& itemId, std::int32_t level) {
    Send("FlashSale_Coin_Spent", ItemLevel(itemId, level));
}
void DealAnalyticsHandler::FlashSale_Gem_Spent(const std::string& itemId, std::int32_t level) {
    Send("FlashSale_Gem_Spent", ItemLevel(itemId, level));
}
void DealAnalyticsHandler::FlashSale_Refresh_AdAttempt(std::int32_t level) { Send("FlashSale_Refresh_AdAttempt", Level(level)); }
void DealAnalyticsHandler::FlashSale_Refresh_AdSuccess(std::int32_t level) { Send("FlashSale_Refresh_AdSuccess", Level(level)); }
void DealAnalyticsHandler::FlashSaleResetGem_Success(std::int32_t level) { Send("FlashSaleResetGem_Success", Level(level)); }

void PopUpAnalyticsHandler::InfoPopupShow(const std::string& location, std::int32_t level, const std::string& itemId) {
    // The level is added before the item here, the reverse of ItemLevel, so using that helper
    // would change the order of the parameters.
    Send("InfoPopupShow", {{C::LOCATION, location}, {C::LEVEL_NO, Number(level)}, {C::ITEM_ID, itemId}});
}
void PopUpAnalyticsHandler::RateUs_Show(std::int32_t level) { Send("RateUs_Show", Level(level)); }
void PopUpAnalyticsHandler::RateUs_FiveStar_Click(std::int32_t level) { Send("RateUs_FiveStar_Click", Level(level)); }
void PopUpAnalyticsHandler::RateUs_Complain_Click(std::int32_t level) { Send("RateUs_Complain_Click", Level(level)); }
void PopUpAnalyticsHandler::RateUs_Close(std::int32_t level) { Send("RateUs_Close", Level(level)); }
void PopUpAnalyticsHandler::Shop_Open(const std::string& location) { Send("Shop_Open", {{C::LOCATION, location}}); }
void PopUpAnalyticsHandler::MiniShop_Open(const std::string& location) { Send("MiniShop_Open", {{C::LOCATION, location}}); }

}  // namespace Orvyn::Analytics
