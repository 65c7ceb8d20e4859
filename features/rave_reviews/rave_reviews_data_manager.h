#pragma once

#include <optional>
#include <string>

#include "features/rave_reviews/rave_reviews_saved_data.h"

namespace Orvyn::Feature::RaveReviews {

// The saved record, read once per process: the file "RaveReviewsDataManager", else (once) the
// legacy preference "RAVE_REVIEWS_PLAYER_DATA", deleted only after its record was written. A
// stored file that does not read is logged once and renamed aside, so the next save starts a
// new file instead of overwriting the evidence.
class RaveReviewsDataManager {
public:
    static constexpr const char* kDataId = "RaveReviewsDataManager";
    static constexpr const char* kLegacyPrefsKey = "RAVE_REVIEWS_PLAYER_DATA";

    // None when nothing readable was stored.
    static const std::optional<RaveReviewsSavedData>& GetData();
    // Replaces the record and saves it; false while saving is deferred or when the write failed.
    static bool SetData(const RaveReviewsSavedData& data);
    static std::string ToText(const RaveReviewsSavedData& data);
    // None for an empty text; a text that does not parse logs "Failed to deserialize
    // RaveReviews data: ..." and gives none.
    static std::optional<RaveReviewsSavedData> Deserialize(const std::string& text);
    // A new process (tests).
    static void ResetState();

private:
    static void EnsureDataLoaded();
    static bool Save();
    static inline bool loaded_ = false;
    static inline std::optional<RaveReviewsSavedData> data_;
};

}  // namespace Orvyn::Feature::RaveReviews
