/*
 * Pays event rewards through the reward data manager, then reports them to analytics. The list
 * overload passes each reward to the single-reward overload, so payment and the reporting rule sit
 * in one place.
 */
#include "features/event_kit/event_reward_grant.h"

#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::MetaGame::EventKit {

void EventRewardGrant::Grant(Persistence::RewardDataManager& rewards, Foundation::AnalyticsManager* analytics,
                             const std::vector<Foundation::RewardData>& granted, bool updateCounters,
                             std::string_view itemType, std::string_view itemId, SourceReport report) {
    for (const Foundation::RewardData& reward : granted)
        Grant(rewards, analytics, reward, updateCounters, itemType, itemId, report);
}

void EventRewardGrant::Grant(Persistence::RewardDataManager& rewards, Foundation::AnalyticsManager* analytics,
                             const Foundation::RewardData& granted, bool updateCounters, std::string_view itemType,
                             std::string_view itemId, SourceReport report) {
    rewards.AddRewardValue(granted, updateCounters, Persistence::CurrencyEarnType::FreeEarn);
    // The payment is already made at this point, so a null analytics manager costs only the
    // report.
    if (!analytics) return;
    // Every skips the id check; otherwise the reward manager decides by id whether the reward is
    // reported.
    if (report == SourceReport::Every || rewards.IsItCurrencyOrEnergy(granted.rewardId.stringId))
        analytics->ResourceEvent_Source(granted, itemType, itemId);
}

}  // namespace Orvyn::MetaGame::EventKit
