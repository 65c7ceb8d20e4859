#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DailyReward {

// One day of a set: what its claim pays.
struct DailyRewardData {
    std::vector<Foundation::RewardData> rewards;
};
MZ_JSON_RECORD(DailyRewardData, rewards)

// An ordered list of days, claimed one a calendar day.
struct DailyRewardDataSet {
    std::vector<DailyRewardData> dayRewardDatas;
};
MZ_JSON_RECORD(DailyRewardDataSet, dayRewardDatas)

// The daily reward's tunables, rebuilt at start-up from the remote configuration
// (DailyRewardConfig). The file holds the editor's values: the feature off until a
// configuration row switches it on.
class DailyRewardDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "daily_reward/DailyRewardData";

    bool isDailyRewardEnabled = false;
    // The lowest level at which a ready reward is shown.
    std::int32_t unlockLevel = 0;
    // A missed calendar day restarts the current set at its first day.
    bool resetOnMissedDay = false;
    // In cycle order: after the last set the first comes again.
    std::vector<DailyRewardDataSet> dailyRewardDataSet;

    // The set at the index, or none when there is no such set.
    const DailyRewardDataSet* GetDailyRewardDataSet(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= dailyRewardDataSet.size()) return nullptr;
        return &dailyRewardDataSet[static_cast<std::size_t>(index)];
    }

    MZ_JSON_RECORD_INTRUSIVE(DailyRewardDataSO, isDailyRewardEnabled, unlockLevel, resetOnMissedDay, dailyRewardDataSet)

    static void RegisterType() { Engine::DataAssets::Register<DailyRewardDataSO>(); }
};

}  // namespace Orvyn::Feature::DailyReward
