/*
 * Turns days, payer state and item tier into a percentage. The spawn and advert lookups only
 * choose a table and share one search.
 */
#include "board/bubbles/bubble_probability_data_so.h"

namespace Orvyn::CoreGame {

std::int32_t BubbleProbabilityDataSO::GetProbabilityByTier(const std::vector<BubbleProbabilityDataByDays>& rows,
                                                          std::int32_t daysSinceInstall, std::int32_t tier) {
    // Keeps tier - 1 from going negative before the cast to an unsigned index.
    if (tier < 1) return 0;
    for (const BubbleProbabilityDataByDays& row : rows) {
        if (!row.HoldsDays(daysSinceInstall)) continue;
        const auto index = static_cast<std::size_t>(tier - 1);
        // The first row holding the days decides, even when it is too short: with {10, 20}, tier 2
        // gives 20 and tier 3 gives 0, without trying later rows.
        return index < row.probabilities.size() ? row.probabilities[index] : 0;
    }
    // Unlike FindCohortConfig, there is no fallback to the last row.
    return 0;
}

std::int32_t BubbleProbabilityDataSO::GetBubbleSpawnProbabilityData(std::int32_t daysSinceInstall, bool isPayer,
                                                                   std::int32_t tier) const {
    return GetProbabilityByTier(isPayer ? payerSpawnProbabilityData : nonPayerSpawnProbabilityData,
                                daysSinceInstall, tier);
}

std::int32_t BubbleProbabilityDataSO::GetBubbleAdProbabilityData(std::int32_t daysSinceInstall, bool isPayer,
                                                                std::int32_t tier) const {
    return GetProbabilityByTier(isPayer ? payerAdProbabilityData : nonPayerAdProbabilityData, daysSinceInstall,
                                tier);
}

}  // namespace Orvyn::CoreGame
