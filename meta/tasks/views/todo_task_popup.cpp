#include "meta/tasks/views/todo_task_popup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/ui/vertical_layout_group.h"
#include "meta/sprites/area_sprite_handler.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::MetaGame::TaskSystem {

namespace {

using Orvyn::TaskSystem::AreaRewardData;
using Orvyn::TaskSystem::BaseTaskData;
using Orvyn::TaskSystem::TaskAreaData;

constexpr float kArrangeRate = 5.0f;

}  // namespace

void TodoTaskPopup::ShowView() {
    if (Engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
    hiding_ = false;
    BaseView::ShowView();
    RaiseTopBar(true);
    if (auto* flow = FindOne<ITaskFlow>()) flow->OnOpenTodoTaskViewOpen();
}

void TodoTaskPopup::HideView() {
    // The flight's end hides the popup and starts the task it paid for.
    if (IsTaskAnimationRunning) return;
    hiding_ = IsActive();
    BaseView::HideView();
}

void TodoTaskPopup::HideWithoutFx() { BaseView::HideWithoutFx(); }

void TodoTaskPopup::AfterHideFxComplete() {
    hiding_ = false;
    // Before the hide's actions, which may start a task that hides the bar.
    topBar_.Restore();
    BaseView::AfterHideFxComplete();
}

void TodoTaskPopup::OnCloseClick() {
    UI::PlayClickSound(*this);
    HideView();
}

void TodoTaskPopup::RaiseTopBar(bool show) {
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{}, .show = show, .showOnRestore = false});
}

void TodoTaskPopup::InitView(const std::vector<TaskViewData>& viewDatas, const TaskAreaData& areaData) {
    ClearRows();
    if (Engine::LocalisedText* title = _areaText.get())
        title->SetTerm(AreaSpriteHandler::GetAreaName(areaData.areaId.stringId));
    const auto* flow = FindOne<ITaskFlow>();
    if (TaskProgressBar* bar = taskProgressBar.get()) {
        bar->SetProgressBar(static_cast<float>(flow ? flow->GetCompletedTaskPercentage() : 0));
        bar->PrepareGifts(areaData.areaRewardDatas);
    }
    for (const TaskViewData& data : viewDatas) {
        if (!data.baseTaskData) {
            Engine::Log::Warning("[TodoTaskPopup] a view data without a task is skipped");
            continue;
        }
        AddRow(*data.baseTaskData, data.taskState);
    }
}

void TodoTaskPopup::SetNewTask(const BaseTaskData& task) {
    if (Engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
    AddRow(task, TaskState::IN_QUEUE);
}

void TodoTaskPopup::CompleteTask(const BaseTaskData& task) {
    const std::string id = task.TaskId();
    for (const Engine::Ref<TaskView>& entry : _taskViewList)
        if (TaskView* row = entry.get(); row && row->Task && row->Task->TaskId() == id)
            row->taskState = TaskState::COMPLETED;
}

void TodoTaskPopup::SetIntertactableTaskCompleteButtons(bool interactable) {
    for (const Engine::Ref<TaskView>& entry : _taskViewList)
        if (TaskView* row = entry.get()) row->SetInteractable(interactable);
}

Engine::RectTransform* TodoTaskPopup::GetGiftboxPosition(Persistence::GiftBoxType chestType) const {
    const TaskProgressBar* bar = taskProgressBar.get();
    Engine::Image* box = bar ? bar->GetGiftboxByType(chestType) : nullptr;
    return box ? box->rectTransform() : nullptr;
}

void TodoTaskPopup::SetProgressBar(std::int32_t percentage) {
    if (TaskProgressBar* bar = taskProgressBar.get()) bar->SetProgressBar(static_cast<float>(percentage));
}

void TodoTaskPopup::ResetGift() {
    if (TaskProgressBar* bar = taskProgressBar.get()) bar->ResetGift();
}

void TodoTaskPopup::SetGiftBoxSprite() {
    TaskProgressBar* bar = taskProgressBar.get();
    const auto* milestones = Milestones();
    if (bar && milestones) bar->SetGiftBoxSprite(*milestones);
    // The task manager calls this once a milestone's chest has landed, and the gift box has
    // just put the top bar back on its own layer, under this popup's backdrop with its plus
    // buttons on: the bar comes back above the popup while it stays. A popup on its way out
    // (the area's last chest) leaves the bar to its own hide and to what follows it.
    if (IsActive() && !hiding_) RaiseTopBar(false);
}

void TodoTaskPopup::RemoveTaskView(TaskView* row) {
    std::erase_if(_taskViewList, [row](const Engine::Ref<TaskView>& entry) { return !entry || entry.get() == row; });
}

Engine::Routine TodoTaskPopup::ArrangeTaskView() {
    Engine::Ref<TodoTaskPopup> alive(this);
    SetLayoutActive(false);
    std::vector<Engine::Ref<TaskView>> moving;
    std::vector<Engine::Vector3> starts;
    for (std::size_t i = 1; i < _taskViewList.size(); ++i)
        if (TaskView* row = _taskViewList[i].get()) {
            moving.emplace_back(row);
            starts.push_back(row->transform()->localPosition());
        }
    for (float t = 0; t < 1.0f;) {
        t += Engine::Time::deltaTime() * kArrangeRate;
        const float at = std::min(t, 1.0f);
        for (std::size_t i = 0; i < moving.size(); ++i)
            if (TaskView* row = moving[i].get())
                row->transform()->SetLocalPosition(starts[i] + Engine::Vector3(0, TaskView::kRowStep * at, 0));
        co_await Engine::NextFrame{};
        if (!alive) co_return;
    }
}

void TodoTaskPopup::SetLayoutActive(bool active) {
    Engine::RectTransform* content = contentTransform.get();
    auto* layout = content ? content->gameObject()->GetComponent<Engine::VerticalLayoutGroup>() : nullptr;
    if (layout) layout->SetEnabled(active);
}

TaskView* TodoTaskPopup::AddRow(const BaseTaskData& task, TaskState state) {
    Engine::RectTransform* content = contentTransform.get();
    if (!content || !taskViewTemplate) {
        Engine::Log::Warning("[TodoTaskPopup] no row template or list; the task " + task.TaskId() + " is not shown");
        return nullptr;
    }
    // Registered, so that the tutorial finds the rows as task views.
    auto* row = Instantiate<TaskView>(taskViewTemplate, content);
    if (!row) {
        Engine::Log::Warning("[TodoTaskPopup] the row template made no task view; the task " + task.TaskId() +
                             " is not shown");
        return nullptr;
    }
    row->popup = this;
    row->Init(task, state);
    _taskViewList.emplace_back(row);
    return row;
}

void TodoTaskPopup::ClearRows() {
    std::vector<Engine::Ref<TaskView>> rows = std::exchange(_taskViewList, {});
    for (const Engine::Ref<TaskView>& entry : rows)
        if (TaskView* row = entry.get()) Destroy(row, true);
    SetLayoutActive(true);
}

const std::vector<AreaRewardData>* TodoTaskPopup::Milestones() const {
    const auto* flow = FindOne<ITaskFlow>();
    const TaskAreaData* area = flow ? flow->CurrentTaskAreaData() : nullptr;
    return area ? &area->areaRewardDatas : nullptr;
}

}  // namespace Orvyn::MetaGame::TaskSystem
