#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/time/date_time.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Persistence {

// The reward value types live with the task records, which carry them too (the foundation
// cannot see this library); these names are the same types.
using Foundation::RewardData;
using Foundation::RewardPlayerData;

enum class GiftBoxType : std::int32_t {
    None = 0,
    Small = 1,
    Medium = 2,
    Large = 3,
};

// The rewards of one chest size (editor data).
struct ChestData {
    GiftBoxType chestType = GiftBoxType::None;
    std::vector<RewardData> rewards;
};

MZ_JSON_RECORD(ChestData, chestType, rewards)

class ChestDataSO : public Engine::DataAsset {
public:
    std::vector<ChestData> chestDatas;

    // The first entry of that size, in list order; none when no entry has it.
    const ChestData* GetChestData(GiftBoxType type) const;

    MZ_JSON_RECORD_INTRUSIVE(ChestDataSO, chestDatas)
};

// A reward with a range, kept as a record type for data assets.
struct MinMaxRangeRewardData {
    KestrunFramework::ComponentId rewardId;
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t quantity = 0;
};

MZ_JSON_RECORD(MinMaxRangeRewardData, rewardId, min, max, quantity)

// Folding reward lists into one entry per reward id, and the end of timed rewards.
//
// A timed reward (duration not 0, or one of the two boosters) folds by keeping the larger
// quantity and the duration that ends later, both ends computed from the same "now" of the
// game clock; any other folds by adding the quantities.
class RewardDataUtility {
public:
    RewardDataUtility() = delete;

    static std::vector<RewardData> GetRewardDatas(const std::vector<RewardPlayerData>& records);

    // A new list in the order of first occurrence; the given list and records are unchanged.
    static std::vector<RewardData> MergeSameRewardDatas(const std::vector<RewardData>& rewards);
    static std::vector<RewardData> MergeSameRewardDatas(const std::vector<RewardPlayerData>& records);

    // Merges the new record into the existing one of the same id, in place. `now` is the game
    // clock's local time when not given.
    static void MergeRewardData(RewardData& existing, const RewardData& incoming,
                                std::optional<Engine::DateTime> now = std::nullopt);

    static bool IsSpecialDurationReward(const std::string& rewardId);
    static bool ShouldMergeByDuration(const RewardData& reward);

    // The duration of the two that ends later, measured from the same time; the existing one
    // on a tie.
    static std::int32_t GetMergedDuration(std::int32_t existingDuration, std::int32_t newDuration,
                                          std::optional<Engine::DateTime> now = std::nullopt);

    // The end of a timed reward granted at `time`: duration seconds later, or for -N the
    // midnight N days after the day of `time`.
    static Engine::DateTime GetRewardEndTime(Engine::DateTime time, std::int32_t duration);
};

}  // namespace Orvyn::Persistence
