#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "features/hot_plate/hot_plate_types.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::HotPlate {

// The run's entry in the SDK's shared tracker ("game_features" / "hot_plates", S2 to S24 the
// fields in order). The feature sits below the analytics: it keeps the fields here and hands
// them to IHotPlateTrackingSink, which the analytics side answers.
struct HotPlateTracking {
    HotPlateEntryType entryType = HotPlateEntryType::Free;
    bool hasEntry = false;
    Engine::DateTime entryTime;
    std::int32_t ticketBalanceAtEntry = 0;
    std::int32_t roundsAvailable = 0;
    std::int32_t nextFreeEntryMins = 0;
    std::int32_t roundIndex = 0;
    HotPlateRoundType roundType = HotPlateRoundType::Normal;
    bool hasRound = false;
    std::string roundOutcome;
    std::int32_t roundPlates = 0;
    std::int32_t gemBalanceAtRoundStart = 0;
    std::int32_t roundReviveGemCost = 0;
    std::int32_t roundReviveGemSpend = 0;
    std::int32_t roundReviveAdAvailable = 0;
    std::int32_t roundReviveAdWatched = 0;
    std::int32_t roundFailConfirmationOpened = 0;
    std::int32_t roundForfeitConfirmationOpened = 0;
    std::int32_t miniShopOpenCount = 0;
    std::string miniShopPurchaseID;
    std::vector<Foundation::RewardData> currentRoundRewards;
    std::vector<Foundation::RewardData> totalRewards;
    std::int32_t totalAdRevivals = 0;
    std::int32_t totalGemRevivals = 0;
    std::int32_t totalGemSpent = 0;

    // A new entry (negatives as 0): every round field, both reward lists and the totals cleared;
    // the mini-shop fields stay.
    void SetEntry(HotPlateEntryType type, Engine::DateTime time, std::int32_t ticketBalance, std::int32_t rounds,
                  std::int32_t nextFreeMinutes, std::int32_t gemBalance);
    // A new round (negatives as 0): outcome, revive and confirmation counters, the mini-shop
    // fields and the round's rewards cleared.
    void StartRound(std::int32_t round, HotPlateRoundType type, std::int32_t plates, std::int32_t gemBalance);
    void SetCurrentRoundReward(const Foundation::RewardData* reward);
    void ResetMiniShop();
};

class IHotPlateTrackingSink {
public:
    virtual ~IHotPlateTrackingSink() = default;
    virtual void OnHotPlateSharedTracking(const HotPlateTracking& tracking) = 0;
};

}  // namespace Orvyn::Feature::HotPlate
