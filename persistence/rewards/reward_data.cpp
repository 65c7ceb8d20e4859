/*
 * Looks up chest contents and folds reward lists so that each id appears once. List merging works
 * on copies and hands each repeated id to MergeRewardData, which either adds quantities or
 * compares end times. Durations carry two meanings by sign, so they are compared through the end
 * time they lead to and never as plain numbers.
 */
#include "persistence/rewards/reward_data.h"

#include <algorithm>
#include <limits>

#include "foundation/time/custome_timer.h"
#include "persistence/rewards/currency_constants.h"

namespace Orvyn::Persistence {

// The pointer refers into chestDatas and is invalid once that list is changed.
const ChestData* ChestDataSO::GetChestData(GiftBoxType type) const {
    for (const ChestData& chest : chestDatas)
        if (chest.chestType == type) return &chest;
    return nullptr;
}

std::vector<RewardData> RewardDataUtility::GetRewardDatas(const std::vector<RewardPlayerData>& records) {
    std::vector<RewardData> rewards;
    rewards.reserve(records.size());
    for (const RewardPlayerData& record : records) rewards.emplace_back(record);
    return rewards;
}

std::vector<RewardData> RewardDataUtility::MergeSameRewardDatas(const std::vector<RewardData>& rewards) {
    // One reading of the clock for the whole list, so every timed comparison uses the same now.
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    std::vector<RewardData> merged;
    for (const RewardData& reward : rewards) {
        auto same = std::find_if(merged.begin(), merged.end(), [&reward](const RewardData& entry) {
            return entry.rewardId.stringId == reward.rewardId.stringId;
        });
        if (same != merged.end())
            MergeRewardData(*same, reward, now);
        else
            merged.emplace_back(reward.rewardId, reward.quantity, reward.duration);
    }
    return merged;
}

std::vector<RewardData> RewardDataUtility::MergeSameRewardDatas(const std::vector<RewardPlayerData>& records) {
    return MergeSameRewardDatas(GetRewardDatas(records));
}

void RewardDataUtility::MergeRewardData(RewardData& existing, const RewardData& incoming,
                                        std::optional<Engine::DateTime> now) {
    // One timed side is enough: quantity 10 with duration 0 and quantity 3 with duration 60 fold
    // to quantity 10 and duration 60, not 13.
    if (ShouldMergeByDuration(existing) || ShouldMergeByDuration(incoming)) {
        existing.quantity = std::max(existing.quantity, incoming.quantity);
        existing.duration = GetMergedDuration(existing.duration, incoming.duration, now);
        return;
    }
    // 64-bit with saturation: two large grants must not wrap into a negative amount.
    const std::int64_t sum = static_cast<std::int64_t>(existing.quantity) + incoming.quantity;
    // Two grants of 2,000,000,000 sum to 4,000,000,000 and are stored as 2,147,483,647.
    existing.quantity = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool RewardDataUtility::IsSpecialDurationReward(const std::string& rewardId) {
    return rewardId == CurrencyConstants::PUZZLEMASTER_POINT2X || rewardId == CurrencyConstants::ENERGYCAPBOOST;
}

bool RewardDataUtility::ShouldMergeByDuration(const RewardData& reward) {
    return reward.duration != 0 || IsSpecialDurationReward(reward.rewardId.stringId);
}

std::int32_t RewardDataUtility::GetMergedDuration(std::int32_t existingDuration, std::int32_t newDuration,
                                                  std::optional<Engine::DateTime> now) {
    const Engine::DateTime time = now ? *now : Foundation::CustomeTimer::GetCurrentTime();
    // At 18:00, 3600 ends at 19:00 and -1 at midnight, so -1 wins; at 23:30, 3600 ends at 00:30
    // and wins over -1.
    return GetRewardEndTime(time, newDuration) > GetRewardEndTime(time, existingDuration) ? newDuration
                                                                                           : existingDuration;
}

Engine::DateTime RewardDataUtility::GetRewardEndTime(Engine::DateTime time, std::int32_t duration) {
    if (duration >= 0) return time.AddSeconds(duration);
    // Date() drops the time of day before the days are added. The cast comes before the minus
    // because negating the smallest 32-bit value as an integer would overflow.
    return time.Date().AddDays(-static_cast<double>(duration));
}

}  // namespace Orvyn::Persistence
