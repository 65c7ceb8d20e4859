#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "features/daily_reward/i_daily_reward_analytics_handler.h"
#include "features/food_truck/i_food_truck_analytics.h"

namespace Orvyn::Analytics {

// The daily features: bonus vault, daily bonus, daily tasks and the food truck race.
class FeaturesAnalyticsHandler : public AnalyticsHandlerBase,
                                 public Feature::DailyReward::IDailyRewardAnalyticsHandler,
                                 public Events::FoodTruckEvent::IFoodTruckAnalytics {
public:
    void Bonus_Vault_Free_Claimed();
    void Bonus_Vault_IAP_Successful(std::int32_t dayCount, const std::string& productId, std::int32_t level);
    // "Free" for the normal claim, "Ad" for the doubled one.
    void Daily_Bonus_Claimed(const std::string& rewardType) override;
    void Daily_Task_Eligible(std::int32_t set);
    void Daily_Task_Complete(std::int32_t set, const std::string& taskId, std::int32_t level);
    void Daily_Task_Complete_All(std::int32_t level, std::int32_t set);
    void Food_Truck_Eligible() override;
    // Hours and minutes left until the event ends, the minutes in total.
    void Food_Truck_Started(std::int32_t hours, std::int32_t minutes) override;
    void Food_Truck_Race_Completed(std::int32_t race, std::int32_t rank) override;
    // "Time" when the event's time ran out, else "Bot".
    void Food_Truck_Race_Lost(std::int32_t race, const std::string& lostBy) override;

    // 0, 15, 30 or 45 within the hour; 60 for anything else.
    static std::int32_t MinutesBucket(std::int32_t minutes);
};

}  // namespace Orvyn::Analytics
