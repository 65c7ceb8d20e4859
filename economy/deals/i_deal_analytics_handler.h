#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::CoreGame::DailyDeals {

// The daily deals' and the flash sale's analytics events, found in the scene library; while
// no handler is registered they are not sent. Purchase type "Gem", "Ad" or "Free"; the item
// id is the deal's reward id; level is the current core level.
class IDealAnalyticsHandler {
public:
    virtual ~IDealAnalyticsHandler() = default;
    virtual void DailyDeal_Purchase(const std::string& purchaseType, const std::string& itemId, std::int32_t level) = 0;
    virtual void DailyDeal_AdSuccess(const std::string& itemId, std::int32_t level) = 0;
    virtual void DailyDeal_AdAttempt(const std::string& itemId, std::int32_t level) = 0;
    virtual void FlashSale_Coin_Spent(const std::string& itemId, std::int32_t level) = 0;
    virtual void FlashSale_Gem_Spent(const std::string& itemId, std::int32_t level) = 0;
    virtual void FlashSale_Refresh_AdAttempt(std::int32_t level) = 0;
    virtual void FlashSale_Refresh_AdSuccess(std::int32_t level) = 0;
    virtual void FlashSaleResetGem_Success(std::int32_t level) = 0;
};

}  // namespace Orvyn::CoreGame::DailyDeals
