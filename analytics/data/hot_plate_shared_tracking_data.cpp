/*
 * Keeps the state of one hot plate entry and its current round, and turns its enums and rewards
 * into text for analytics. SetEntry begins a new entry and wipes rounds and totals; StartRound
 * then renews only the round's part, so the totals run on across the rounds of an entry. Balances,
 * counts and minutes passed to these two are raised to at least 0.
 */
#include "analytics/data/hot_plate_shared_tracking_data.h"

#include <algorithm>

#include "analytics/data/analytics_reward_string_formatter.h"
#include "analytics/data/snapshot_text_parts.h"

namespace Orvyn::Analytics {

void HotPlateSharedTrackingData::SetEntry(HotPlateEntryType type, Engine::DateTime entryTime,
                                          std::int32_t ticketBalance, std::int32_t availableRounds,
                                          std::int32_t nextFreeEntryMinutes, std::int32_t gemBalance) {
    entryType = GetEntryType(type);
    entryEpoch = GetUnixEpoch(entryTime);
    ticketBalanceAtEntry = std::max(0, ticketBalance);
    roundsAvailable = std::max(0, availableRounds);
    nextFreeEntryMins = std::max(0, nextFreeEntryMinutes);
    // Holds the balance at entry until StartRound overwrites it with the round's own.
    gemBalanceAtRoundStart = std::max(0, gemBalance);
    roundIndex = 0;
    roundType.clear();
    roundOutcome.clear();
    roundPlates = 0;
    roundReviveGemCost = 0;
    roundReviveGemSpend = 0;
    roundReviveAdAvailable = 0;
    roundReviveAdWatched = 0;
    roundFailConfirmationOpened = 0;
    roundForfeitConfirmationOpened = 0;
    currentRoundRewards.clear();
    totalRewards.clear();
    totalAdRevivals = 0;
    totalGemRevivals = 0;
    totalGemSpent = 0;
}

// Must come before the round's reward, outcome or revive values are recorded, as it clears them
// all. The entry's type, time and ticket balance stay as SetEntry left them.
void HotPlateSharedTrackingData::StartRound(std::int32_t currentRoundIndex, HotPlateRoundType currentRoundType,
                                            std::int32_t plateCount, std::int32_t gemBalance) {
    roundIndex = std::max(0, currentRoundIndex);
    roundType = GetRoundType(currentRoundType);
    roundOutcome.clear();
    roundReviveGemCost = 0;
    roundReviveGemSpend = 0;
    roundReviveAdAvailable = 0;
    roundReviveAdWatched = 0;
    roundFailConfirmationOpened = 0;
    roundForfeitConfirmationOpened = 0;
    miniShopOpenCount = 0;
    miniShopPurchaseID.clear();
    roundPlates = std::max(0, plateCount);
    gemBalanceAtRoundStart = std::max(0, gemBalance);
    currentRoundRewards.clear();
}

// Null means the round has no reward and leaves the list empty; otherwise the list holds exactly
// one.
void HotPlateSharedTrackingData::SetCurrentRoundReward(const Foundation::RewardData* reward) {
    currentRoundRewards.clear();
    if (reward != nullptr) currentRoundRewards.emplace_back(reward->rewardId, reward->quantity, reward->duration);
}

// Replaces the list instead of adding to it, so the caller passes the full total each time, and
// passing the same list twice does not double it.
void HotPlateSharedTrackingData::SetTotalRewards(const std::vector<Foundation::RewardData>& rewards) {
    totalRewards.clear();
    for (const Foundation::RewardData& reward : rewards)
        totalRewards.emplace_back(reward.rewardId, reward.quantity, reward.duration);
}

std::string HotPlateSharedTrackingData::GetCurrentRoundRewardsString() const {
    return AnalyticsRewardStringFormatter::GetRewardsDataString(currentRoundRewards);
}

std::string HotPlateSharedTrackingData::GetTotalRewardsString() const {
    return AnalyticsRewardStringFormatter::GetRewardsDataString(totalRewards);
}

std::string HotPlateSharedTrackingData::GetEntryType(HotPlateEntryType type) {
    switch (type) {
        case HotPlateEntryType::Free: return EntryTypeFree;
        case HotPlateEntryType::Ticket: return EntryTypeTicket;
        case HotPlateEntryType::Gem: return EntryTypeGem;
        // An unknown value gives empty text.
        default: return {};
    }
}

std::string HotPlateSharedTrackingData::GetRoundType(HotPlateRoundType type) {
    switch (type) {
        // A final round is reported under the same text as a normal one, so the two can't be told
        // apart by round type.
        case HotPlateRoundType::Normal:
        case HotPlateRoundType::Final: return RoundTypeNormal;
        case HotPlateRoundType::Jackpot: return RoundTypeLucky;
        case HotPlateRoundType::Safe: return RoundTypeSafe;
        default: return {};
    }
}

std::int64_t HotPlateSharedTrackingData::GetUnixEpoch(Engine::DateTime time) { return SnapshotTextParts::Epoch(time); }

}  // namespace Orvyn::Analytics
