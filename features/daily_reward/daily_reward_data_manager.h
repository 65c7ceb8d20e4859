#pragma once

#include "features/daily_reward/daily_reward_player_data.h"
#include "persistence/storage/feature_record.h"

namespace Orvyn::Feature::DailyReward {

// The saved calendar ("DailyRewardDataManager"), a component of the scene that the manager
// finds in the library; the legacy preference "DailyRewardPlayerData" is imported once. The
// record stays on the device; it is no part of the cloud copy.
class DailyRewardDataManager : public Persistence::FeatureRecord<DailyRewardPlayerData> {
public:
    static constexpr const char* kDataId = "DailyRewardDataManager";
    static constexpr const char* kLegacyPrefsKey = "DailyRewardPlayerData";

    DailyRewardDataManager() : FeatureRecord(kDataId, kLegacyPrefsKey, "DailyReward") {}
};

}  // namespace Orvyn::Feature::DailyReward
