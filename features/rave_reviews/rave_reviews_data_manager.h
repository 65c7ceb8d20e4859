#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "features/rave_reviews/rave_reviews_saved_data.h"
#include "persistence/storage/feature_record.h"

namespace Orvyn::Feature::RaveReviews {

// The saved record ("RaveReviewsDataManager"), a component of the scene that the handler finds
// in the library; the legacy preference "RAVE_REVIEWS_PLAYER_DATA" is imported once.
class RaveReviewsDataManager : public Persistence::FeatureRecord<RaveReviewsSavedData> {
public:
    static constexpr const char* kDataId = "RaveReviewsDataManager";
    static constexpr const char* kLegacyPrefsKey = "RAVE_REVIEWS_PLAYER_DATA";

    RaveReviewsDataManager() : FeatureRecord(kDataId, kLegacyPrefsKey, "RaveReviews") {}

protected:
    // Counts below 0 would ask for more smileys than a round needs, or pay a round twice.
    void Repair(RaveReviewsSavedData& record) override {
        constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
        Clamp("currentCollectedsmileyCount", record.currentCollectedsmileyCount, 0, kMost);
        Clamp("raveReviewsCompletedCount", record.raveReviewsCompletedCount, 0, kMost - 1);
        Clamp("lastSmileyGeneratedLevel", record.lastSmileyGeneratedLevel, 0, kMost);
        for (std::size_t i = 0; i < record.orderSmileyDataList.size(); ++i)
            Clamp("orderSmileyDataList[" + std::to_string(i) + "].smileyCount",
                  record.orderSmileyDataList[i].smileyCount, 0, kMost);
    }
};

}  // namespace Orvyn::Feature::RaveReviews
