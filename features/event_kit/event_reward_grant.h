#pragma once

#include <string_view>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::Foundation {
class AnalyticsManager;
}
namespace Orvyn::Persistence {
class RewardDataManager;
}

namespace Orvyn::MetaGame::EventKit {

// Which granted rewards an event reports as resource income.
enum class SourceReport {
    // Currencies and energy only (the goal rewards of every event, dog rescue's conversion).
    CurrencyAndEnergy,
    // Every reward (balloon rise's leftover conversion).
    Every,
};

// The rewards of an event paid through the reward data manager as free earn, each income
// reported with the event's resource item type and id ("LiveOps", "Merge Mania"); the analytics
// manager drops amounts of 0 or less. Without an analytics manager the rewards are still paid.
class EventRewardGrant {
public:
    EventRewardGrant() = delete;

    // updateCounters: the counters on screen take the new values at once; clear it when a
    // reward flight will update them.
    static void Grant(Persistence::RewardDataManager& rewards, Foundation::AnalyticsManager* analytics,
                      const std::vector<Foundation::RewardData>& granted, bool updateCounters,
                      std::string_view itemType, std::string_view itemId,
                      SourceReport report = SourceReport::CurrencyAndEnergy);
    static void Grant(Persistence::RewardDataManager& rewards, Foundation::AnalyticsManager* analytics,
                      const Foundation::RewardData& granted, bool updateCounters, std::string_view itemType,
                      std::string_view itemId, SourceReport report = SourceReport::CurrencyAndEnergy);
};

}  // namespace Orvyn::MetaGame::EventKit
