#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/signal.h"
#include "meta/tasks/task_area_data.h"
#include "meta/tasks/task_events.h"
#include "meta/tasks/task_player_data.h"
#include "persistence/rewards/reward_data.h"

namespace Engine {
class RectTransform;
}

namespace Orvyn::MetaGame::TaskSystem {

// How the task manager and the screens of the task system reach each other. Each side is a
// component of the map scene found in the scene library on use (FindOne); the to-do popup, the
// area-unlock view and the coming-soon popup implement the view side, the task manager the flow
// side. The completion popup and the in-app offers hear an area's completion (onAreaCompleted).

// The task manager as the to-do rows, the progress bar, the area views and the listeners of a
// task's and an area's completion see it.
class ITaskFlow {
public:
    // Raised once per completed task, at the end of CompleteTask (everything is saved by then).
    Engine::OwnedSignal<ITaskFlow, const TaskCompletedEvent&> onTaskCompleted;
    // Raised once the claim of an area's last chest has ended, with every task done; the map
    // is in edit mode and the home view and the top bar are hidden.
    Engine::OwnedSignal<ITaskFlow, const AreaCompletedEvent&> onAreaCompleted;

    virtual ~ITaskFlow() = default;
    // The task data of the current area; null before an area has loaded.
    virtual const Orvyn::TaskSystem::TaskAreaData* CurrentTaskAreaData() const = 0;
    // The one entry point of a task's completion, when the player confirms its decor (the tap
    // on its row only checks the balance and plays the payment flight): checks the balance,
    // takes the cost (the counter shows it taken since the flight), records the task as
    // completed with its follow-ups queued and its decor in the area record, saves, and raises
    // onTaskCompleted.
    virtual TaskPayment CompleteTask(const Orvyn::TaskSystem::BaseTaskData& task) = 0;
    // The player has tapped the task with enough to pay and the to-do popup has hidden: its
    // conversation before plays, then its decor starts, whose confirmation completes the task.
    virtual void StartTask(const Orvyn::TaskSystem::BaseTaskData& task) = 0;
    // A completed row has left the list: its follow-ups join the popup, then its entry goes and
    // its task's rewards are paid (the counters told), saved with the record in one step, so
    // the row grants nothing itself.
    virtual void SetNextTask(const Orvyn::TaskSystem::BaseTaskData& task) = 0;
    virtual void DeleteTaskPlayerData(const Orvyn::TaskSystem::BaseTaskData& task) = 0;
    // A queued row has become visible (every entry of the id; not saved).
    virtual void ChangeTaskState(const std::string& taskId, TaskState state) = 0;
    virtual bool SaveData() = 0;
    virtual bool IsEnoughLeafForTask() const = 0;
    virtual std::int32_t GetCompletedTaskPercentage() const = 0;
    virtual std::int32_t LastRewardClaimedPercentage() const = 0;
    // The to-do popup has shown (also the close action of the rate-us popup).
    virtual void OnOpenTodoTaskViewOpen() = 0;

protected:
    void RaiseTaskCompleted(const TaskCompletedEvent& completed) { onTaskCompleted.Invoke(completed); }
    void RaiseAreaCompleted(const AreaCompletedEvent& completed) { onAreaCompleted.Invoke(completed); }
};

// The to-do popup as the task manager drives it.
class ITodoTaskList : public CoreGame::ITodoTaskPopup {
public:
    // Rebuilds the rows and the progress bar for the area.
    virtual void InitView(const std::vector<TaskViewData>& viewDatas, const Orvyn::TaskSystem::TaskAreaData& areaData) = 0;
    // A row for a task just unlocked, in state IN_QUEUE.
    virtual void SetNewTask(const Orvyn::TaskSystem::BaseTaskData& task) = 0;
    // Every row of the task becomes COMPLETED.
    virtual void CompleteTask(const Orvyn::TaskSystem::BaseTaskData& task) = 0;
    virtual void SetIntertactableTaskCompleteButtons(bool interactable) = 0;
    // The progress bar's gift box image of the chest type (where the chest flies from).
    virtual Engine::RectTransform* GetGiftboxPosition(Persistence::GiftBoxType chestType) const = 0;
    // Hides at once, without the hide effects.
    virtual void HideWithoutFx() = 0;
    // The progress bar: the percentage, its gift boxes reset, their sprites redrawn from the
    // last claimed percentage.
    virtual void SetProgressBar(std::int32_t percentage) = 0;
    virtual void ResetGift() = 0;
    virtual void SetGiftBoxSprite() = 0;
};

// The view that downloads and opens the next area.
class IAreaUnlockView {
public:
    virtual ~IAreaUnlockView() = default;
    virtual void ShowView() = 0;
};

// Shown instead of the unlock view when no area follows.
class INewAreaComingSoonPopup {
public:
    virtual ~INewAreaComingSoonPopup() = default;
    virtual void ShowView() = 0;
};

// The meta game's analytics events (the analytics' MetaAnalyticsHandler); not sent while none
// is registered.
class IMetaTaskAnalytics {
public:
    virtual ~IMetaTaskAnalytics() = default;
    virtual void Area_Complete(std::int32_t level, const std::string& areaId) = 0;
    virtual void TaskMileStone_Complete(const std::string& areaId, const std::string& giftType, std::int32_t level) = 0;
    virtual void AreaTask_Attempt(const std::string& areaId, const std::string& taskId) = 0;
    virtual void AreaTask_Complete(const std::string& areaId, const std::string& taskId) = 0;
    virtual void NotEnoughStarPopup_Open(const std::string& taskId) = 0;
};

}  // namespace Orvyn::MetaGame::TaskSystem
