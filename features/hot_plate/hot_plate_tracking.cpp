/*
 * Fills the run's tracking record in two stages: SetEntry wipes it for a new run, then StartRound
 * overwrites the per-round part and leaves the entry fields and run totals alone. SetEntry has to
 * come first, since its wipe would also erase a round already begun.
 */
#include "features/hot_plate/hot_plate_tracking.h"

#include <algorithm>

namespace Orvyn::Feature::HotPlate {

void HotPlateTracking::SetEntry(HotPlateEntryType type, Engine::DateTime time, std::int32_t ticketBalance,
                                std::int32_t rounds, std::int32_t nextFreeMinutes, std::int32_t gemBalance) {
    // Copied out first because the whole-record reset below would clear them.
    const std::int32_t shopOpens = miniShopOpenCount;
    const std::string shopPurchase = miniShopPurchaseID;
    *this = HotPlateTracking{};
    miniShopOpenCount = shopOpens;
    miniShopPurchaseID = shopPurchase;
    entryType = type;
    hasEntry = true;
    entryTime = time;
    ticketBalanceAtEntry = std::max(0, ticketBalance);
    roundsAvailable = std::max(0, rounds);
    nextFreeEntryMins = std::max(0, nextFreeMinutes);
    // Holds the balance at entry until StartRound writes over it.
    gemBalanceAtRoundStart = std::max(0, gemBalance);
}

void HotPlateTracking::StartRound(std::int32_t round, HotPlateRoundType type, std::int32_t plates,
                                  std::int32_t gemBalance) {
    roundIndex = std::max(0, round);
    roundType = type;
    hasRound = true;
    roundPlates = std::max(0, plates);
    gemBalanceAtRoundStart = std::max(0, gemBalance);
    roundOutcome.clear();
    roundReviveGemCost = 0;
    roundReviveGemSpend = 0;
    roundReviveAdAvailable = 0;
    roundReviveAdWatched = 0;
    roundFailConfirmationOpened = 0;
    roundForfeitConfirmationOpened = 0;
    ResetMiniShop();
    currentRoundRewards.clear();
}

// The reward must not point into currentRoundRewards, because the list is cleared before the copy;
// null leaves it empty.
void HotPlateTracking::SetCurrentRoundReward(const Foundation::RewardData* reward) {
    currentRoundRewards.clear();
    if (reward) currentRoundRewards.push_back(*reward);
}

void HotPlateTracking::ResetMiniShop() {
    miniShopOpenCount = 0;
    miniShopPurchaseID.clear();
}

}  // namespace Orvyn::Feature::HotPlate
