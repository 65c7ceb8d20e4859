/*
 * Finds a cohort by days and returns a pointer into the caller's vector, valid only until that
 * vector is changed.
 */
#include "board/bubbles/bubble_ad_config_data_so.h"

namespace Orvyn::CoreGame {

const BubbleCohortWiseData* FindCohortConfig(const std::vector<BubbleCohortWiseData>& cohorts,
                                             std::int32_t daysSinceInstall) {
    for (const BubbleCohortWiseData& cohort : cohorts)
        if (cohort.minDays <= daysSinceInstall && daysSinceInstall <= cohort.maxDays) return &cohort;
    // With cohorts 0-3 and 4-10, day 40 gets the second.
    return cohorts.empty() ? nullptr : &cohorts.back();
}

}  // namespace Orvyn::CoreGame
