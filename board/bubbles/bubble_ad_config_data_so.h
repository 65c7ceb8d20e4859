#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// What one group of players may get from bubbles: the item levels that spawn bubbles and that
// offer adverts (both inclusive), and the bubble adverts allowed per window.
struct BubbleCohortData {
    std::int32_t minAdTier = 0;
    std::int32_t maxAdTier = 0;
    std::int32_t minSpawnTier = 0;
    std::int32_t maxSpawnTier = 0;
    std::int32_t adCap = 0;
    // Minutes.
    float adCapDuration = 0;

    bool IsTierEligible(std::int32_t tier) const { return minAdTier <= tier && tier <= maxAdTier; }
    bool IsSpawnTier(std::int32_t tier) const { return minSpawnTier <= tier && tier <= maxSpawnTier; }
};
MZ_JSON_RECORD(BubbleCohortData, minAdTier, maxAdTier, minSpawnTier, maxSpawnTier, adCap, adCapDuration)

// The limits for the players whose days since the first start lie in [minDays, maxDays].
struct BubbleCohortWiseData {
    std::int32_t minDays = 0;
    std::int32_t maxDays = 0;
    BubbleCohortData payerCohortData;
    BubbleCohortData nonPayerCohortData;
};
MZ_JSON_RECORD(BubbleCohortWiseData, minDays, maxDays, payerCohortData, nonPayerCohortData)

// The first cohort holding the days; the last when none does; none for an empty list.
const BubbleCohortWiseData* FindCohortConfig(const std::vector<BubbleCohortWiseData>& cohorts,
                                             std::int32_t daysSinceInstall);

class BubbleAdConfigDataSO : public Engine::DataAsset {
public:
    std::vector<BubbleCohortWiseData> cohortConfigs;

    const BubbleCohortWiseData* GetCohortConfig(std::int32_t daysSinceInstall) const {
        return FindCohortConfig(cohortConfigs, daysSinceInstall);
    }

    MZ_JSON_RECORD_INTRUSIVE(BubbleAdConfigDataSO, cohortConfigs)
    static void RegisterType() { Engine::DataAssets::Register<BubbleAdConfigDataSO>(); }
};

}  // namespace Orvyn::CoreGame
