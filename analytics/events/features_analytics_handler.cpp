/*
 * Reports what players do in the daily features and the food truck race. Each report goes out as a
 * key-value event, and the bonus claim, the single task completion and the food truck start,
 * finish and loss add a design event. Nothing is remembered between calls, so callers decide when
 * a report is due.
 */
#include "analytics/events/features_analytics_handler.h"

#include "contracts/analytics/common_analytics_constants.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

void FeaturesAnalyticsHandler::Bonus_Vault_Free_Claimed() { Send("Bonus_Vault_Free_Claimed"); }

void FeaturesAnalyticsHandler::Bonus_Vault_IAP_Successful(std::int32_t dayCount, const std::string& productId,
                                                          std::int32_t level) {
    Send("Bonus_Vault_IAP_Successful", {{C::DAY_COUNT, Number(dayCount)}, {C::IAP_ID, productId}, {C::LEVEL_NO, Number(level)}});
}

void FeaturesAnalyticsHandler::Daily_Bonus_Claimed(const std::string& rewardType) {
    Send("Daily_Bonus_Claimed", {{C::PurchaseType, rewardType}});
    Design(DesignId("Daily_Bonus_Claimed", {rewardType}));
}

void FeaturesAnalyticsHandler::Daily_Task_Eligible(std::int32_t set) {
    Send("Daily_Task_Eligible", {{C::DAILY_TASK_SET_NO, Number(set)}});
}

void FeaturesAnalyticsHandler::Daily_Task_Complete(std::int32_t set, const std::string& taskId, std::int32_t level) {
    Send("Daily_Task_Complete",
         {{C::DAILY_TASK_SET_NO, Number(set)}, {C::DAILY_TASK_ID, taskId}, {C::LEVEL_NO, Number(level)}});
    // The id has a name of its own, not the event's, and leaves the level out: set 2 and task "T5"
    // give "Daily_Task_Complete_By_Task:2:T5".
    Design(DesignId("Daily_Task_Complete_By_Task", {Number(set), taskId}));
}

// Takes the level first and the set second, while Daily_Task_Complete starts with the set; both
// are integers, so a swap compiles.
void FeaturesAnalyticsHandler::Daily_Task_Complete_All(std::int32_t level, std::int32_t set) {
    Send("Daily_Task_Complete_All", {{C::LEVEL_NO, Number(level)}, {C::DAILY_TASK_SET_NO, Number(set)}});
}

void FeaturesAnalyticsHandler::Food_Truck_Eligible() { Send("Food_Truck_Eligible"); }

std::int32_t FeaturesAnalyticsHandler::MinutesBucket(std::int32_t minutes) {
    // The minutes are a total, so 90 lands here and gives 60, as does a negative value.
    if (minutes < 0 || minutes >= 60) return 60;
    // Integer division drops the remainder: 47 / 15 is 3, and 3 * 15 is 45.
    return minutes / 15 * 15;
}

void FeaturesAnalyticsHandler::Food_Truck_Started(std::int32_t hours, std::int32_t minutes) {
    Send("Food_Truck_Started", {{C::HOURS, Number(hours)}, {C::MINUTE, Number(MinutesBucket(minutes))}});
    // The id reduces the hours to one of two labels, 1 giving "Less than 2", while the event above
    // keeps the exact hours.
    Design(DesignId("Food_Truck_Started", {hours < 2 ? "Less than 2" : "Greater than 2"}));
}

void FeaturesAnalyticsHandler::Food_Truck_Race_Completed(std::int32_t race, std::int32_t rank) {
    Send("Food_Truck_Race_Completed", {{C::RACE, Number(race)}, {C::RANK, Number(rank)}});
    Design(DesignId("Food_Truck_Race_Completed", {Number(race), Number(rank)}));
}

void FeaturesAnalyticsHandler::Food_Truck_Race_Lost(std::int32_t race, const std::string& lostBy) {
    Send("Food_Truck_Race_Lost", {{C::RACE, Number(race)}, {C::LOST_BY, lostBy}});
    Design(DesignId("Food_Truck_Race_Lost", {Number(race), lostBy}));
}

}  // namespace Orvyn::Analytics
