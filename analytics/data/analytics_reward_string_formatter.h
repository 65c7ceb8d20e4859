#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {
class CollectableItemDataSO;
}

namespace Orvyn::Analytics {

// The compact reward text of the SDK's shared records and snapshot texts: rewards summed by
// reward id and tier, "{id}_{quantity}_{tier}" (or "{id}_{quantity}" without a tier), in key
// order, joined by "&". A board collectable is named by its collectable's reward id.
class AnalyticsRewardStringFormatter {
public:
    AnalyticsRewardStringFormatter() = delete;

    using RewardTotals = std::map<std::string, std::int32_t>;

    // Adds every reward with an id and a quantity above 0; true when any was added.
    static bool AddRewards(RewardTotals& rewardTotals, const std::vector<Foundation::RewardData>& rewards);
    static std::string GetRewardsDataString(const std::vector<Foundation::RewardData>& rewards);
    static std::string GetRewardsDataString(const RewardTotals& rewardTotals);
    // Without the collectable step: every raw id goes straight through the reward vocabulary.
    static std::string GetPlainRewardsDataString(const RewardTotals& rewardTotals);

    // The collectable's reward id and tier when the item id names a board collectable whose
    // currency the reward vocabulary knows (item catalogue found in the scene library).
    static bool TryGetCollectableRewardId(const std::string& itemId, std::string& rawRewardType, std::int32_t& tier);
    // Its collectible id when set, else its chain id.
    static std::string GetCollectableRewardStringId(const CoreGame::CollectableItemDataSO& collectable);

private:
    static std::string Format(const RewardTotals& rewardTotals, bool withCollectableStep);
};

}  // namespace Orvyn::Analytics
