/*
 * Finds a round's entry in the tunables by its round number.
 */
#include "features/rave_reviews/rave_reviews_data_so.h"

namespace Orvyn::Feature::RaveReviews {

const RaveReviewsRoundWiseData* RaveReviewsDataSO::GetRaveReviewsRoundWiseData(std::int32_t round) const {
    if (raveReviewsRoundWiseDataList.empty()) return nullptr;
    // The signed 64-bit comparison keeps a negative round from turning into a huge unsigned number
    // and taking the last entry.
    if (static_cast<std::int64_t>(raveReviewsRoundWiseDataList.size()) < round)
        return &raveReviewsRoundWiseDataList.back();
    for (const RaveReviewsRoundWiseData& entry : raveReviewsRoundWiseDataList)
        if (entry.round == round) return &entry;
    return nullptr;
}

}  // namespace Orvyn::Feature::RaveReviews
