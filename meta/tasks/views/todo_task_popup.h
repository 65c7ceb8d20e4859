#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "meta/tasks/task_system_interfaces.h"
#include "meta/tasks/views/task_progress_bar.h"
#include "meta/tasks/views/task_view.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame::TaskSystem {

// The to-do popup: the current area's name, its progress bar with the chest milestones and a
// row for every open or just completed task. The task manager builds and feeds it (InitView,
// SetNewTask, CompleteTask); the home screen's and the board's to-do buttons open it. While it
// shows, the top bar stands above it with all five counters and no plus buttons, taken back
// from a milestone's gift box, which puts the bar back to its own layer when its rewards have
// landed. It refuses to hide while a payment flight runs, so the task the player paid for
// always starts.
class TodoTaskPopup : public UI::BaseView, public ITodoTaskList {
public:
    using BaseView::HideView;
    using BaseView::ShowView;

    // ---- Set by the builder ----
    Engine::Ref<TaskProgressBar> taskProgressBar;
    Engine::Ref<Engine::LocalisedText> _areaText;
    // Holds the rows under a vertical layout group.
    Engine::Ref<Engine::RectTransform> contentTransform;
    // Root: a TaskView.
    Engine::Prefab taskViewTemplate;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::ScrollRect> _scrollRect;

    bool IsTaskAnimationRunning = false;

    Engine::RectTransform* ContentRect() const { return contentTransform.get(); }
    // The rows in display order.
    const std::vector<Engine::Ref<TaskView>>& TaskViews() const { return _taskViewList; }

    // ---- ITodoTaskList ----
    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void AfterHideFxComplete() override;
    void InitView(const std::vector<TaskViewData>& viewDatas, const Orvyn::TaskSystem::TaskAreaData& areaData) override;
    void SetNewTask(const Orvyn::TaskSystem::BaseTaskData& task) override;
    void CompleteTask(const Orvyn::TaskSystem::BaseTaskData& task) override;
    void SetIntertactableTaskCompleteButtons(bool interactable) override;
    Engine::RectTransform* GetGiftboxPosition(Persistence::GiftBoxType chestType) const override;
    void SetProgressBar(std::int32_t percentage) override;
    void ResetGift() override;
    void SetGiftBoxSprite() override;

    void RemoveTaskView(TaskView* row);
    // Every row from the second on moves up by one row's height; the layout group stays off
    // until the removed row has shrunk (SetLayoutActive).
    Engine::Routine ArrangeTaskView();
    void SetLayoutActive(bool active);
    void OnCloseClick();

private:
    TaskView* AddRow(const Orvyn::TaskSystem::BaseTaskData& task, TaskState state);
    void ClearRows();
    // Every counter over the popup, none of the plus buttons; shown as well when it opens.
    void RaiseTopBar(bool show);
    const std::vector<Orvyn::TaskSystem::AreaRewardData>* Milestones() const;

    std::vector<Engine::Ref<TaskView>> _taskViewList;
    // From a hide that plays its effect to the effect's end.
    bool hiding_ = false;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::MetaGame::TaskSystem
