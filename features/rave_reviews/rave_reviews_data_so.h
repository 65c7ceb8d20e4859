#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "features/rave_reviews/rave_reviews_round_data.h"
#include "foundation/component/component_id.h"

namespace Orvyn::Feature::RaveReviews {

// The rave reviews' tunables. The remote configuration (RaveReviewsRemoteConfig) overwrites
// all but defaultRewardItemIds for the player's variant and payer group before use.
class RaveReviewsDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "rave_reviews/RaveReviewsData";

    bool isEnable = false;
    std::int32_t unlockAtLevel = 0;
    std::int32_t unlockAtDay = 0;
    std::vector<RaveReviewsRoundWiseData> raveReviewsRoundWiseDataList;
    std::vector<TierWiseSmileyData> smileyDataForResetRounds;
    std::vector<TierWiseSmileyData> smileyDataForLevelChange;
    RaveReviewsRewardConfig raveReviewsRewardConfig;
    // Items the reward falls back to when the orders and chains give too few.
    std::vector<KestrunFramework::ComponentId> defaultRewardItemIds;

    // Round n's entry: the last one when the table is shorter than n, else the first whose
    // round is n; none for an empty table or a number the table skips.
    const RaveReviewsRoundWiseData* GetRaveReviewsRoundWiseData(std::int32_t round) const;

    MZ_JSON_RECORD_INTRUSIVE(RaveReviewsDataSO, isEnable, unlockAtLevel, unlockAtDay, raveReviewsRoundWiseDataList,
                             smileyDataForResetRounds, smileyDataForLevelChange, raveReviewsRewardConfig,
                             defaultRewardItemIds)

    static void RegisterType() { Engine::DataAssets::Register<RaveReviewsDataSO>(); }
};

}  // namespace Orvyn::Feature::RaveReviews
