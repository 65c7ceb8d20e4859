#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "analytics/data/analytics_reward_string_formatter.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

// Rewards summed by raw reward id, as the window's hooks add them.
using RewardTotals = AnalyticsRewardStringFormatter::RewardTotals;

// Dice-roll counters of the current snapshot window.
struct DiceRollDataNsecEvent {
    std::int32_t diceRollScreenViews = 0;
    std::int32_t diceEarnedCore = 0;
    std::int32_t diceEarnedEvent = 0;
    std::int32_t diceEarnedIAP = 0;
    std::int32_t diceEarnedGems = 0;
    std::int32_t dicesRolled = 0;
    std::int32_t notesEarnedBoard = 0;
    std::int32_t notesEarnedVaultBreach = 0;
    std::int32_t notesEarnedCashGrab = 0;
    std::int32_t notesEarnedCard = 0;
    std::int32_t notesSpent = 0;
    std::int32_t outOfDiceViews = 0;
    std::int32_t iapOfferViewsOutOfDiceFlow = 0;
    std::int32_t iapOfferViewsUserTriggered = 0;
    RewardTotals rewardsEarned;

    // core&event&IAP&gems
    std::string GetDiceEarnedDataString() const;
    // board&vault breach&cash grab&card
    std::string GetNotesEarnedSplitDataString() const;
    // out-of-dice flow&player-triggered
    std::string GetIapOfferViewDataString() const;
    std::string GetRewardsEarnedDataString() const;
    void Reset();
};
MZ_JSON_RECORD(DiceRollDataNsecEvent, diceRollScreenViews, diceEarnedCore, diceEarnedEvent, diceEarnedIAP,
               diceEarnedGems, dicesRolled, notesEarnedBoard, notesEarnedVaultBreach, notesEarnedCashGrab,
               notesEarnedCard, notesSpent, outOfDiceViews, iapOfferViewsOutOfDiceFlow, iapOfferViewsUserTriggered,
               rewardsEarned)

struct WaveRushDataNsecEvent {
    std::int32_t popupViews = 0;
    std::int32_t raceStarts = 0;

    void Reset();
};
MZ_JSON_RECORD(WaveRushDataNsecEvent, popupViews, raceStarts)

// Multi-stage board counters; the main-chain items are counted in tier-1 equivalents.
struct MSBDataNsecEvent {
    std::int32_t t1ItemsEarnedCoreOrders = 0;
    std::int32_t t1ItemsEarnedDiscovery = 0;
    std::int32_t t1ItemsEarnedIap = 0;
    std::int32_t eventBoardViews = 0;
    std::int32_t iapViewOpenedCount = 0;
    std::int32_t totalMergesOnEventBoard = 0;
    RewardTotals rewardsEarned;

    // core orders&discovery&IAP
    std::string GetT1ItemsEarnedDataString() const;
    std::string GetRewardsEarnedDataString() const;
    void Reset();
};
MZ_JSON_RECORD(MSBDataNsecEvent, t1ItemsEarnedCoreOrders, t1ItemsEarnedDiscovery, t1ItemsEarnedIap, eventBoardViews,
               iapViewOpenedCount, totalMergesOnEventBoard, rewardsEarned)

// Dig board counters.
struct MineBoardDataNsecEvent {
    std::int32_t miningToolEarnedCoreOrders = 0;
    std::int32_t miningToolEarnedDiscovery = 0;
    std::int32_t miningToolEarnedIap = 0;
    std::int32_t miningToolSpent = 0;
    std::int32_t eventBoardViews = 0;
    std::int32_t iapViewOpenedCount = 0;
    RewardTotals rewardsEarned;

    // core orders&discovery&IAP&spent&balance
    std::string GetMiningToolDataString(std::int32_t miningToolBalance) const;
    std::string GetRewardsEarnedDataString() const;
    void Reset();
};
MZ_JSON_RECORD(MineBoardDataNsecEvent, miningToolEarnedCoreOrders, miningToolEarnedDiscovery, miningToolEarnedIap,
               miningToolSpent, eventBoardViews, iapViewOpenedCount, rewardsEarned)

// One pool-party order, pending until the window that reports it.
struct PoolPartyDataNsecEvent {
    static constexpr std::int32_t RunningTimeTaken = -1;

    std::int32_t orderNumber = 0;
    std::string orderStatus;
    std::int32_t timeGivenMin = 0;
    std::int32_t timeTakenMin = RunningTimeTaken;

    std::string TimeGivenString() const;
    // "Null" while the order runs.
    std::string TimeTakenString() const;
};
MZ_JSON_RECORD(PoolPartyDataNsecEvent, orderNumber, orderStatus, timeGivenMin, timeTakenMin)

// One purchase view of the window: its clicks and what it sold, in dollars.
struct IapDataNsecEvent {
    std::string viewName;
    double iapPurchaseClickAmount = 0;
    double iapPurchaseAmount = 0;
};
MZ_JSON_RECORD(IapDataNsecEvent, viewName, iapPurchaseClickAmount, iapPurchaseAmount)

// One advert offer view of the window.
struct AdViewDataNsecEvent {
    std::string viewName;
    double adViewShownCount = 0;
    double adButtonClickCount = 0;
};
MZ_JSON_RECORD(AdViewDataNsecEvent, viewName, adViewShownCount, adButtonClickCount)

}  // namespace Orvyn::Analytics
