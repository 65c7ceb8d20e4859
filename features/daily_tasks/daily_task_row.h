#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "features/daily_tasks/daily_task_row_parts.h"
#include "features/daily_tasks/daily_task_virtual_set.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::DailyTask {

class DailyTaskPopup;

// One row of the daily task popup: the face that matches its task's state (running, premium
// running, waiting for its claim, claimed). A claim pays at once through the manager, which
// records and saves the claim in the same step; the row then flies its rewards, holds the
// touches for a second and hands itself to the popup, which moves it to the bottom.
class TaskView : public KestrunFramework::CustomBehaviour {
public:
    // How long the claim control stays off after a claim, and how long the touches are held
    // before the row moves.
    static constexpr float kClaimLockSeconds = 3.0f;
    static constexpr float kClaimHoldSeconds = 1.0f;
    static constexpr float kFlightRise = 110.0f;

    // ---- Set by the builder ----
    DailyTaskType dailyTaskType = DailyTaskType::NormalTask;
    Engine::Ref<RunningTaskView> _runningTaskView;
    Engine::Ref<PremiumRuningTask> _premiumRuningTask;
    Engine::Ref<UnClaimTaskView> _unClaimTaskView;
    Engine::Ref<ClaimedTaskView> _claimedTaskView;
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve colorAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::CanvasGroup> _cg;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Transform> _animationPerent;
    // Set by the popup that shows the row.
    Engine::Ref<DailyTaskPopup> popup;

    // The set's task at the index; binds the claim and purchase prompt of the unclaimed face.
    void Init(DailyTaskVirtualSet& set, std::size_t index);
    // Shows the face of the task's state and refreshes every face.
    void Refresh();
    // The progress bars only (the task counted on the bus).
    void RefreshProgress();
    void OnClaim();
    void OnActivateButtonClick();
    void OnPremiumTaskActivate();

    template <class T>
    T* GetTaskView() const {
        if constexpr (std::is_same_v<T, RunningTaskView>)
            return _runningTaskView.get();
        else if constexpr (std::is_same_v<T, UnClaimTaskView>)
            return _unClaimTaskView.get();
        else if constexpr (std::is_same_v<T, ClaimedTaskView>)
            return _claimedTaskView.get();
        else
            return nullptr;
    }

    Foundation::TaskState TaskState() const;
    DailyTaskType GetDailyTaskType() const { return dailyTaskType; }
    float RectHeight() const;
    std::size_t Index() const { return index_; }
    const DailyTaskSingleVirtualTask* Task() const;

private:
    std::vector<BaseTaskView*> Faces() const;
    void FlyReward(DailyTaskPanelRewardView& panel);
    void ShowPaidOnCounters(const std::vector<Foundation::RewardData>& paid) const;

    Engine::Ref<DailyTaskVirtualSet> set_;
    std::size_t index_ = 0;
};

}  // namespace Orvyn::Feature::DailyTask
