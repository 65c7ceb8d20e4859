#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/json/json_full_profile.h"
#include "engine/json/json_record.h"
#include "foundation/tasks/task_records.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DailyTask {

// Saved as its number.
enum class DailyTaskType : std::int32_t {
    NormalTask = 0,
    PremiumTask = 1,
    ReccuringTask = 2,
};

// A task of a day set as the set asset states it. The set asset's list keeps each entry's own
// kind: in JSON an entry names it, {"$type": "PremiumTaskData", ...}; an entry without a tag is
// a normal task. How often a recurring task may be claimed is taskData.recurringTaskCountIfNeeded.
class BaseNormalTask {
public:
    Foundation::TaskData taskData;
    // Star-pass points without the daily-task premium pass, and with it.
    Foundation::RewardData starReward;
    Foundation::RewardData superPassStarReward;

    virtual ~BaseNormalTask() = default;
    virtual DailyTaskType dailyTaskType() const { return DailyTaskType::NormalTask; }
    virtual std::int32_t GetRecurringTaskCount() const { return 0; }
    const Foundation::RewardData& StarReward(bool premiumPassOwned) const {
        return premiumPassOwned ? superPassStarReward : starReward;
    }
    // The kind's name in JSON.
    virtual std::string_view TypeTag() const { return "BaseNormalTask"; }
};
MZ_JSON_RECORD(BaseNormalTask, taskData, starReward, superPassStarReward)

// Claimable only with the daily-task premium pass.
class PremiumTaskData : public BaseNormalTask {
public:
    DailyTaskType dailyTaskType() const override { return DailyTaskType::PremiumTask; }
    std::string_view TypeTag() const override { return "PremiumTaskData"; }
};
MZ_JSON_RECORD_DERIVED(PremiumTaskData, BaseNormalTask)

class RecurringTaskData : public BaseNormalTask {
public:
    DailyTaskType dailyTaskType() const override { return DailyTaskType::ReccuringTask; }
    std::string_view TypeTag() const override { return "RecurringTaskData"; }
};
MZ_JSON_RECORD_DERIVED(RecurringTaskData, BaseNormalTask)

}  // namespace Orvyn::Feature::DailyTask

// A task entry of a set asset: null for none; an unknown kind fails the read.
template <>
struct Engine::FullJsonAdapter<std::shared_ptr<Orvyn::Feature::DailyTask::BaseNormalTask>> {
    static constexpr const char* kTypeKey = "$type";
    static Engine::JsonDetail::Json Write(const std::shared_ptr<Orvyn::Feature::DailyTask::BaseNormalTask>& task);
    static bool Read(const Engine::JsonDetail::Json& json,
                     std::shared_ptr<Orvyn::Feature::DailyTask::BaseNormalTask>& task);
};
