#pragma once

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
};

}  // namespace Orvyn::Feature::RaveReviews
