/*
 * Turns the tasks of an area template into linked task data in two passes. The first filters the
 * templates and creates one task object for each that is kept; the second walks the follow-up ids
 * and turns them into pointers between those objects. Two passes are needed because a follow-up
 * may name a task that stands later in the template. The milestones are repaired last, and only
 * for an area that has tasks.
 */
#include "meta/tasks/task_data_template.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace Orvyn::MetaGame::TaskSystem {

namespace {

using Orvyn::TaskSystem::AreaRewardData;
using Orvyn::TaskSystem::TaskAreaData;

constexpr std::int32_t kFullPercentage = 100;

// Works in place, in an order that matters: clamping comes before the check for 100 %, and sorting
// too, as that check reads only the last element. Milestones at 120 and 50 become 100 and 50, then
// 50 and 100, and no chest is added.
void RepairMilestones(std::vector<AreaRewardData>& milestones, const std::string& logPrefix) {
    for (AreaRewardData& milestone : milestones) {
        const std::int32_t clamped = std::clamp(milestone.rewardClaimPercentage, 0, kFullPercentage);
        if (clamped == milestone.rewardClaimPercentage) continue;
        Engine::Log::Warning(logPrefix + "the milestone at " + std::to_string(milestone.rewardClaimPercentage) +
                             " % lies outside 0 to 100; it is placed at " + std::to_string(clamped) + " %");
        milestone.rewardClaimPercentage = clamped;
    }
    const auto byPercentage = [](const AreaRewardData& a, const AreaRewardData& b) {
        return a.rewardClaimPercentage < b.rewardClaimPercentage;
    };
    if (!std::is_sorted(milestones.begin(), milestones.end(), byPercentage)) {
        Engine::Log::Warning(logPrefix + "the milestones are out of order; they are sorted by percentage");
        // Stable, so milestones of equal percentage keep their template order; GetChestType
        // returns the first one that fits.
        std::stable_sort(milestones.begin(), milestones.end(), byPercentage);
    }
    if (milestones.empty() || milestones.back().rewardClaimPercentage < kFullPercentage) {
        Engine::Log::Warning(logPrefix + "no milestone lies at 100 %; a Large chest is added there");
        milestones.push_back({kFullPercentage, Persistence::GiftBoxType::Large, std::string()});
    }
}

}  // namespace

TaskAreaData BuildTaskAreaData(const std::string& areaId, const std::vector<TaskDataTemplate>& tasks,
                               std::vector<AreaRewardData> milestones, const std::set<std::string>& decorTaskIds,
                               const std::string& logPrefix) {
    TaskAreaData area;
    area.areaId = KestrunFramework::ComponentId(areaId);

    std::vector<const TaskDataTemplate*> kept;
    std::map<std::string, std::size_t> indexById;
    for (const TaskDataTemplate& task : tasks) {
        if (task._taskId.empty()) {
            Engine::Log::Warning(logPrefix + "a task without an id is left out");
            continue;
        }
        if (indexById.count(task._taskId)) {
            Engine::Log::Warning(logPrefix + "the task id " + task._taskId + " is used twice; the second is left out");
            continue;
        }
        if (!decorTaskIds.count(task._taskId)) {
            Engine::Log::Warning(logPrefix + "the task " + task._taskId + " has no decor item and is left out");
            continue;
        }
        // The index is the position the task is about to take in both kept and baseTaskDatas. The
        // three stay parallel only because a task that is left out is skipped before any of them
        // grows.
        indexById.emplace(task._taskId, kept.size());
        kept.push_back(&task);
        auto simple = std::make_shared<SimpleTask>();
        simple->_taskId = KestrunFramework::ComponentId(task._taskId);
        simple->description = task.description;
        simple->canDialougeBeforeTask = task.canDialougeBeforeTask;
        simple->canDialougeAfterTask = task.canDialougeAfterTask;
        simple->requiredCurrencyData = task.requiredCurrencyData;
        simple->rewardDatas = task.rewardDatas;
        simple->sprite = task.sprite;
        area.baseTaskDatas.push_back(std::move(simple));
    }
    // An area without tasks has nothing to repair: it is finished as it is placed.
    if (kept.empty()) {
        area.areaRewardDatas = std::move(milestones);
        return area;
    }

    // The tasks form a tree rooted at the first: walked breadth first, a follow-up is kept only
    // the first time its task is reached, and a task never reached is hung under the first, so
    // every task is unlocked exactly once and completing them all completes the area.
    std::vector<bool> reached(kept.size(), false);
    // The root counts as unlocked from the start, so a follow-up that points back to it is dropped
    // and cannot close a cycle.
    reached[0] = true;
    std::deque<std::size_t> open{0};
    std::size_t nextUnreached = 1;
    while (true) {
        while (!open.empty()) {
            const std::size_t index = open.front();
            open.pop_front();
            const TaskDataTemplate& task = *kept[index];
            for (const std::string& nextId : task.nextUnlockTasks) {
                const auto found = indexById.find(nextId);
                if (found == indexById.end()) {
                    Engine::Log::Warning(logPrefix + "the follow-up " + nextId + " of " + task._taskId +
                                         " names no task and is left out");
                    continue;
                }
                if (reached[found->second]) {
                    Engine::Log::Warning(logPrefix + "the task " + nextId + " is unlocked again by " + task._taskId +
                                         "; that listing is left out");
                    continue;
                }
                reached[found->second] = true;
                // The raw pointer stays valid when the area data is copied or moved, as the copies
                // share the task objects through baseTaskDatas.
                area.baseTaskDatas[index]->nextUnlockTasks.push_back(area.baseTaskDatas[found->second].get());
                open.push_back(found->second);
            }
        }
        while (nextUnreached < kept.size() && reached[nextUnreached]) ++nextUnreached;
        if (nextUnreached == kept.size()) break;
        Engine::Log::Warning(logPrefix + "no task unlocks " + kept[nextUnreached]->_taskId +
                             "; it follows the first task");
        // One task is hung at a time and then walked, so that the tasks behind it keep their own
        // parent. With T1 unlocking T2 and T3 unlocking T4, only T3 is hung under T1; T4 is then
        // reached through T3.
        reached[nextUnreached] = true;
        area.baseTaskDatas[0]->nextUnlockTasks.push_back(area.baseTaskDatas[nextUnreached].get());
        open.push_back(nextUnreached);
    }

    RepairMilestones(milestones, logPrefix);
    area.areaRewardDatas = std::move(milestones);
    return area;
}

}  // namespace Orvyn::MetaGame::TaskSystem
