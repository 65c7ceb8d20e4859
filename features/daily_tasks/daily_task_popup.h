#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/daily_tasks/daily_task_row.h"
#include "features/daily_tasks/daily_task_row_parts.h"
#include "features/daily_tasks/daily_task_virtual_set.h"
#include "features/daily_tasks/i_daily_task_popup.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DailyTask {

// The daily task popup: a row per task of the day's set (normal and premium rows in a
// scrolling list, the recurring task's row of its own), the set's progress toward the grand
// reward with its gift box and the grand reward's tooltip, the day's countdown (which closes
// the popup at the day end), the pass's and the tasks' dots, and the buttons to the star pass
// window and the premium offer. The manager drives it (IDailyTaskPopup); claims go through the
// manager, which records, saves and pays them in one step.
//
// A claim holds every touch until its row has moved to the bottom of the list. When the popup
// hides first (the day countdown or the pass end closes it within that second) the touches are
// freed with the hide, so the game never stays locked.
class DailyTaskPopup : public UI::BaseView, public IDailyTaskPopup {
public:
    using BaseView::HideView;
    using BaseView::ShowView;

    static constexpr float kSlideDistance = 1000.0f;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kMoveUpSeconds = 0.2f;
    static constexpr float kGiftBoxDelaySeconds = 1.0f;

    // ---- Set by the builder ----
    // Roots: TaskViews of a normal and of a premium task, copied per task.
    Engine::Prefab normalTaskTemplate;
    Engine::Prefab premiumTaskTemplate;
    // Placed in the popup and reused for the set's recurring task.
    Engine::Ref<TaskView> recurringTaskView;
    Engine::Ref<Engine::Transform> _taskViewParent;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::VerticalLayoutGroup> _verticalLayout;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::RectTransform> startTransformForGiftboxAnimation;
    Engine::Ref<UI::ProgressBarView> _progressBarView;
    Engine::Ref<Engine::GameObject> passNotificationIcon;
    Engine::Ref<Engine::GameObject> taskNotificationIcon;
    Engine::Ref<Engine::Transform> starPassButtonIcon;
    Engine::Ref<Engine::GameObject> toolTipObject;
    // Root: a DailyTaskPanelRewardView, one per grand reward under toolTiprewardPerent.
    Engine::Prefab toolTiprewardItemView;
    Engine::Ref<Engine::Transform> toolTiprewardPerent;
    Engine::Ref<Engine::GameObject> closeGiftBox;
    Engine::Ref<Engine::GameObject> openGiftBox;
    Engine::Ref<Engine::Transform> dailytaskdTabIcon;

    // ---- IDailyTaskPopup ----
    void SetView(DailyTaskVirtualSet& set) override;
    void ShowView() override;
    void HideView() override;
    void SetNotificationIcon(bool passDot, bool taskDot) override;
    void OnPremiumTaskPurchaseSucess() override;

    void SetGiftBoxOpen(bool open);
    void ActiveToolTip(bool active);
    // Moves a claimed row to the bottom of the list (a recurring row slides out and back), then
    // frees the touches of its claim. Only while the popup shows; otherwise the touches are
    // freed at once.
    void ScrollTaskView(TaskView* row);
    void OnAllTaskRewardClaimed();

    // ---- Controls ----
    void OnClickClose();
    void OnSetRewardClick();
    void OnStarPassButtonClick();
    void OnGiftBoxClick();
    void OnCloseButtonClick() override { OnClickClose(); }

    // A row's claim: every touch is held until ScrollTaskView or the hide frees it.
    void HoldTouchesForClaim();
    bool HoldsTouches() const { return holdsTouches_; }
    // The premium offer (the daily-task premium alone).
    void OpenPremiumOffer();

    // The rows in display order (the recurring row is not one of them).
    const std::vector<Engine::Ref<TaskView>>& TaskViews() const { return _taskViews; }
    DailyTaskVirtualSet* DailyTaskSet() const { return _dailyTaskSet.get(); }
    std::int32_t ToolTipRewardCount() const { return static_cast<std::int32_t>(toolTipItems_.size()); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetProgress();
    void BuildRows();
    void BuildToolTip();
    void RefreshRows();
    // Runs the refresh now while the popup shows; hidden, it is left for CatchUp.
    template <class Refresh>
    void WhenShown(Refresh refresh);
    // What changed while the popup was hidden, drawn before it shows.
    void CatchUp();
    void ReleaseTouches();
    void PlayGrandRewardAnimation();
    Engine::Routine SlideRow(TaskView* row);
    Engine::Routine MoveRowToBottom(TaskView* row);
    void ReadRowsInChildOrder();

    std::vector<Engine::Ref<TaskView>> _taskViews;
    std::vector<Engine::Ref<Engine::GameObject>> toolTipItems_;
    Engine::Ref<DailyTaskVirtualSet> _dailyTaskSet;
    Engine::Coroutine scrollRoutine_;
    bool holdsTouches_ = false;
    bool stale_ = false;
    // The grand reward was already paid when the popup last saw the set: its gift box plays
    // once, for the claim that paid it.
    bool grandShown_ = false;
};

}  // namespace Orvyn::Feature::DailyTask
