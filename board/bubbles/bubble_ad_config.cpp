/*
 * Picks one A/B variant from the JSON text and copies its cohorts into the data asset. The parsed
 * rows stay here too, and GetCohortConfig answers from them rather than from the asset.
 */
#include "board/bubbles/bubble_ad_config.h"

#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::CoreGame {

BubbleAdConfig::BubbleAdConfig() {
    remoteConfingID = "BubbleAdConfig";
    ABTestId = "BubbleAdConfig";
    defaultConfigString = "[]";
}

void BubbleAdConfig::Init(const std::string& value) {
    auto rows = Foundation::JsonSerializationService::Service().Deserialize<std::vector<BubbleAdConfigData>>(value);
    if (!rows) {
        LogWarning("configuration text could not be read; the editor cohorts stay");
        return;
    }
    bubbleAdConfigDatas = std::move(*rows);
    // Reset before the empty check: with no rows, 0 >= 0 makes GetCohortConfig return none, while
    // the asset keeps its cohorts.
    chosen_ = 0;
    if (bubbleAdConfigDatas.empty()) return;
    std::vector<std::string> names;
    // Names go in row order, as the returned index is used directly on the rows.
    for (const auto& row : bubbleAdConfigDatas) names.push_back(row.aBTestType);
    chosen_ = ChooseVariantRow(names);
    if (bubbleAdConfigDataSO) bubbleAdConfigDataSO->cohortConfigs = bubbleAdConfigDatas[chosen_].cohortConfigs;
}

const BubbleCohortWiseData* BubbleAdConfig::GetCohortConfig(std::int32_t daysSinceInstall) const {
    if (chosen_ >= bubbleAdConfigDatas.size()) return nullptr;
    return FindCohortConfig(bubbleAdConfigDatas[chosen_].cohortConfigs, daysSinceInstall);
}

}  // namespace Orvyn::CoreGame
