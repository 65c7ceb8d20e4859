#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// Percentages by item level for the players whose days since the first start lie in
// [minDays, maxDays].
struct BubbleProbabilityDataByDays {
    std::int32_t minDays = 0;
    std::int32_t maxDays = 0;
    // Entry tier - 1 for items of level tier.
    std::vector<std::int32_t> probabilities;

    bool HoldsDays(std::int32_t days) const { return minDays <= days && days <= maxDays; }
};
MZ_JSON_RECORD(BubbleProbabilityDataByDays, minDays, maxDays, probabilities)

// The chance, as an integer percentage, that a merge spawns a bubble and that a new bubble
// offers an advert, for payers and the others.
class BubbleProbabilityDataSO : public Engine::DataAsset {
public:
    std::vector<BubbleProbabilityDataByDays> nonPayerSpawnProbabilityData;
    std::vector<BubbleProbabilityDataByDays> payerSpawnProbabilityData;
    std::vector<BubbleProbabilityDataByDays> nonPayerAdProbabilityData;
    std::vector<BubbleProbabilityDataByDays> payerAdProbabilityData;

    // 0 when no row holds the days, for a tier below 1 and past the row's entries.
    std::int32_t GetBubbleSpawnProbabilityData(std::int32_t daysSinceInstall, bool isPayer, std::int32_t tier) const;
    std::int32_t GetBubbleAdProbabilityData(std::int32_t daysSinceInstall, bool isPayer, std::int32_t tier) const;
    static std::int32_t GetProbabilityByTier(const std::vector<BubbleProbabilityDataByDays>& rows,
                                             std::int32_t daysSinceInstall, std::int32_t tier);

    const std::vector<BubbleProbabilityDataByDays>& bubbleProbabilityDataForNonPayers() const {
        return nonPayerSpawnProbabilityData;
    }
    const std::vector<BubbleProbabilityDataByDays>& bubbleProbabilityDataForPayers() const {
        return payerSpawnProbabilityData;
    }

    MZ_JSON_RECORD_INTRUSIVE(BubbleProbabilityDataSO, nonPayerSpawnProbabilityData, payerSpawnProbabilityData,
                             nonPayerAdProbabilityData, payerAdProbabilityData)
    static void RegisterType() { Engine::DataAssets::Register<BubbleProbabilityDataSO>(); }
};

}  // namespace Orvyn::CoreGame
