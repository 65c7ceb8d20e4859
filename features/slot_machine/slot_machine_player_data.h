#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::SlotMachine {

// One milestone of the road as the record keeps it, copied when the record is made so that a
// later change of the data does not alter a running edition.
struct SlotMachineRewardPlayerData {
    std::int32_t index = 0;
    std::int32_t starPoint = 0;
    std::vector<Foundation::RewardPlayerData> rewards;
};
MZ_JSON_RECORD(SlotMachineRewardPlayerData, index, starPoint, rewards)

// The saved record of one edition ("SlotMachineDataManager"). The keys are the field names in
// this order, "intorduced" spelled so: the file's format.
struct SlotMachinePlayerData {
    static constexpr std::int32_t kStartTokens = 5;

    std::int32_t id = 0;
    std::int32_t progress = 0;
    std::int32_t spin = kStartTokens;
    std::int32_t freeSpin = 0;
    std::int32_t spinSinceJackpot = 0;
    std::int32_t totalSpinTokenSpent = 0;
    Engine::DateTime playerStartTime = Engine::DateTime::MinValue();
    bool completed = false;
    bool over = false;
    bool announced = false;
    bool intorduced = false;
    std::vector<std::int32_t> claimIndex;
    std::vector<SlotMachineRewardPlayerData> rewards;

    SlotMachinePlayerData() = default;
    SlotMachinePlayerData(std::int32_t eventId, std::vector<SlotMachineRewardPlayerData> road)
        : id(eventId), rewards(std::move(road)) {}

    void AddToNormalClaim(std::int32_t index);
    bool IsNormalRewardClaim(std::int32_t index) const;
    void AddProgressPoints(std::int32_t points) { progress += points; }
    // A value of 0 or more is added (no callback); a negative one is taken only when the holding
    // covers it, and the callback hears whether it was.
    void AddSpinPoints(std::int32_t value, const std::function<void(bool)>& onComplete = {});
    void AddFreeSpin(std::int32_t value, const std::function<void(bool)>& onComplete = {});
    bool HasSufficientSpinPoints(std::int32_t value) const { return spin >= value; }
    bool IsFreeSpinAvailable() const { return freeSpin > 0; }
    // Not completed, a token or a free spin left, and some progress made.
    bool CanUserPlayThisEvent() const;
    bool IsProgressMadeByUser() const { return progress > 0; }
    bool IsLastChancePending() const { return over && !completed; }
    // The first milestone above the progress; the last one when none is.
    std::int32_t GetCurrentIndex() const;
    std::int32_t GetCurrentIndexPoints() const { return GetIndexPoint(GetCurrentIndex()); }
    // 0 for an index the road lacks.
    std::int32_t GetIndexPoint(std::int32_t index) const;
    // False without a road.
    bool IsReachMaxLevel() const;
    const std::vector<SlotMachineRewardPlayerData>& GetRewardConfigs() const { return rewards; }
    std::int32_t GetTotalIndexCount() const { return static_cast<std::int32_t>(rewards.size()); }
    std::vector<Foundation::RewardData> GetIndexRewardData(std::int32_t index) const;
};
MZ_JSON_RECORD(SlotMachinePlayerData, id, progress, spin, freeSpin, spinSinceJackpot, totalSpinTokenSpent,
               playerStartTime, completed, over, announced, intorduced, claimIndex, rewards)

}  // namespace Orvyn::Feature::SlotMachine
