/*
 * Draws the rewards of a round: the round number selects a quantity index, and each plate set then
 * draws one of its candidates that have a quantity there. Nothing is stored between calls; only
 * the random source passed in advances.
 */
#include "features/hot_plate/hot_plate_types.h"

namespace Orvyn::Feature::HotPlate {

namespace {

// A list too short for the index counts as 0, so that candidate drops out of the draw.
std::int32_t QuantityAt(const HotPlateRewardData& data, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= data.quantityList.size()) return 0;
    return data.quantityList[static_cast<std::size_t>(index)];
}

}  // namespace

std::vector<HotPlateRewardData> PlateRewardSet::RemoveZeroQuantityRewardData(std::int32_t quantityIndex) const {
    std::vector<HotPlateRewardData> offered;
    for (const HotPlateRewardData& data : rewardDataList)
        if (QuantityAt(data, quantityIndex) > 0) offered.push_back(data);
    return offered;
}

std::optional<Foundation::RewardData> PlateRewardSet::GetRandomReward(std::int32_t quantityIndex,
                                                                       Engine::RandomSource& random) const {
    const std::vector<HotPlateRewardData> offered = RemoveZeroQuantityRewardData(quantityIndex);
    if (offered.empty()) return std::nullopt;
    // Relies on Range excluding its upper bound: 3 candidates must give 0, 1 or 2.
    const int pick = random.Range(0, static_cast<int>(offered.size()));
    const HotPlateRewardData& chosen = offered[static_cast<std::size_t>(pick)];
    return Foundation::RewardData(chosen.rewardId, QuantityAt(chosen, quantityIndex));
}

// With ranges 1-3 at index 0 and 4-6 at index 1, round 5 gives 1, and so does round 9, past the
// last range.
std::int32_t HotPlateRewardSetDataSO::GetQuantityIndex(std::int32_t round) const {
    for (const QuantityIndexData& range : quantityIndexDataList)
        if (range.minRound <= round && round <= range.maxRound) return range.index;
    return quantityIndexDataList.empty() ? 0 : quantityIndexDataList.back().index;
}

std::vector<Foundation::RewardData> HotPlateRewardSetDataSO::GetRewardDatas(HotPlateRoundType type, std::int32_t round,
                                                                            Engine::RandomSource& random) const {
    const std::int32_t q = GetQuantityIndex(round);
    if (type == HotPlateRoundType::Final) return {finalRoundReward};
    const std::vector<PlateRewardSet>& sets =
        type == HotPlateRoundType::Jackpot ? jackpotPlateRewardSetList : normalPlateRewardSetList;
    std::vector<Foundation::RewardData> rewards;
    // A skipped set shifts the later ones: if the second of 4 sets is empty, the third set's
    // reward lands at position 1.
    for (const PlateRewardSet& set : sets)
        if (std::optional<Foundation::RewardData> reward = set.GetRandomReward(q, random)) rewards.push_back(*reward);
    return rewards;
}

}  // namespace Orvyn::Feature::HotPlate
