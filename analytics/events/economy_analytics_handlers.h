#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "board/guidance/i_info_popup_handler.h"
#include "contracts/analytics/i_pop_up_analytics_handler.h"
#include "economy/deals/i_deal_analytics_handler.h"
#include "economy/energy/i_energy_analytics_handler.h"
#include "economy/shop/i_shop_analytics_handler.h"
#include "economy/storage/i_storage_system_analytics_handler.h"

// The economy screens' handlers: buying energy, the storage bar, daily deals and the flash
// sale, and the popups and shop. "Level_No" is the current core level wherever it appears.

namespace Orvyn::Analytics {

class EnergySystemAnalyticsHandler : public AnalyticsHandlerBase, public CoreGame::Economy::IEnergyAnalyticsHandler {
public:
    void Out_Of_Energy_Gem_ButtonClick(std::int32_t gemsSpent) override;
    void Out_Of_Energy_Ad_ButtonClick() override;
};

class StorageSystemAnalyticsHandler : public AnalyticsHandlerBase,
                                      public CoreGame::StorageSystem::IStorageSystemAnalyticsHandler {
public:
    void Storage_Click(std::int32_t level) override;
    // The slot asked for: the current count + 1.
    void StoragePurchase_Attempt(std::int32_t level, std::int32_t slot) override;
    // The slot count before the purchase.
    void StoragePurchase_Success(std::int32_t level, std::int32_t slot) override;
};

class DealAnalyticsHandler : public AnalyticsHandlerBase, public CoreGame::DailyDeals::IDealAnalyticsHandler {
public:
    // Purchase type "Gem", "Ad" or "Free"; the item id is the deal's reward id.
    void DailyDeal_Purchase(const std::string& purchaseType, const std::string& itemId, std::int32_t level) override;
    void DailyDeal_AdSuccess(const std::string& itemId, std::int32_t level) override;
    void DailyDeal_AdAttempt(const std::string& itemId, std::int32_t level) override;
    void FlashSale_Coin_Spent(const std::string& itemId, std::int32_t level) override;
    void FlashSale_Gem_Spent(const std::string& itemId, std::int32_t level) override;
    void FlashSale_Refresh_AdAttempt(std::int32_t level) override;
    void FlashSale_Refresh_AdSuccess(std::int32_t level) override;
    void FlashSaleResetGem_Success(std::int32_t level) override;
};

class PopUpAnalyticsHandler : public AnalyticsHandlerBase,
                              public CoreGame::IPopUpAnalyticsHandler,
                              public CoreGame::IInfoPopupAnalytics,
                              public CoreGame::Economy::IShopAnalyticsHandler {
public:
    void InfoPopupShow(const std::string& location, std::int32_t level, const std::string& itemId) override;
    void RateUs_Show(std::int32_t level) override;
    void RateUs_FiveStar_Click(std::int32_t level) override;
    void RateUs_Complain_Click(std::int32_t level) override;
    void RateUs_Close(std::int32_t level) override;
    void Shop_Open(const std::string& location) override;
    void MiniShop_Open(const std::string& location) override;
};

}  // namespace Orvyn::Analytics
