#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "foundation/component/component_id.h"
#include "foundation/conditions/base_data_conditions.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::HotPlate {

enum class HotPlateRoundType : std::int32_t { Normal = 0, Jackpot = 1, Safe = 2, Final = 3 };
// How the current run was paid for.
enum class HotPlateEntryType : std::int32_t { Free = 1, Ticket = 2, Gem = 3 };

// One row of the round table.
struct HotPlateRoundData {
    std::int32_t RoundNumber = 0;
    HotPlateRoundType hotPlateRoundType = HotPlateRoundType::Normal;
    // Added to the run's fish counter when the round starts.
    std::int32_t fishOffset = 0;
    // Percent chance of the fish under the lifted plate where the fish is allowed: 100 / plates
    // by integer division (0 without plates).
    float fishProbability = 0;
    std::int32_t plateCount = 0;
};
MZ_JSON_RECORD(HotPlateRoundData, RoundNumber, hotPlateRoundType, fishOffset, fishProbability, plateCount)

// A candidate reward of a plate: one quantity per quantity index; 0 or less is not offered there.
struct HotPlateRewardData {
    KestrunFramework::ComponentId rewardId;
    std::vector<std::int32_t> quantityList;
};
MZ_JSON_RECORD(HotPlateRewardData, rewardId, quantityList)

// The candidates of one plate.
struct PlateRewardSet {
    std::vector<HotPlateRewardData> rewardDataList;

    // The candidates with a positive quantity at the index, in list order.
    std::vector<HotPlateRewardData> RemoveZeroQuantityRewardData(std::int32_t quantityIndex) const;
    // One of those, uniformly, with its quantity at the index; none when there is no candidate.
    std::optional<Foundation::RewardData> GetRandomReward(std::int32_t quantityIndex, Engine::RandomSource& random) const;
};
MZ_JSON_RECORD(PlateRewardSet, rewardDataList)

// Rounds minRound to maxRound (inclusive) use the quantity index.
struct QuantityIndexData {
    std::int32_t minRound = 0;
    std::int32_t maxRound = 0;
    std::int32_t index = 0;
};
MZ_JSON_RECORD(QuantityIndexData, minRound, maxRound, index)

// One reward configuration: who it applies to, the quantity index of each round range, one
// reward set per plate for Normal and Safe rounds and for Jackpot rounds, and the Final round's
// single reward (also the grand prize shown).
struct HotPlateRewardSetDataSO {
    std::shared_ptr<Foundation::BaseDataConditions> baseDataConditions;
    std::vector<QuantityIndexData> quantityIndexDataList;
    std::vector<PlateRewardSet> normalPlateRewardSetList;
    std::vector<PlateRewardSet> jackpotPlateRewardSetList;
    Foundation::RewardData finalRoundReward;

    // The index of the first range holding the round, else the last range's (0 without ranges).
    std::int32_t GetQuantityIndex(std::int32_t round) const;
    // One drawn reward per plate set of the round type (the Final round: its reward itself).
    // A set with no candidate at the index gives no entry.
    std::vector<Foundation::RewardData> GetRewardDatas(HotPlateRoundType type, std::int32_t round,
                                                       Engine::RandomSource& random) const;
};
MZ_JSON_RECORD(HotPlateRewardSetDataSO, baseDataConditions, quantityIndexDataList, normalPlateRewardSetList,
               jackpotPlateRewardSetList, finalRoundReward)

}  // namespace Orvyn::Feature::HotPlate
