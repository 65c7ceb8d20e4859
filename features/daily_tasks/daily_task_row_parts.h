#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/ui_event.h"
#include "features/daily_tasks/daily_task_virtual_set.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/tasks/task_engine_data_so.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Feature::DailyTask {

// One reward of a row: its picture and its quantity ("x20").
class DailyTaskPanelRewardView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Text> _rewardAmount;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }
    // The picture of the reward id (the sprite table's, else the sprite catalogue's).
    void Show(const Foundation::RewardData& reward, const std::string& spriteId = {});
    static std::string AmountText(std::int32_t quantity);
};

// One face of a row (running, premium running, waiting for its claim, claimed): the task's
// icon, its title with the target and its reward panels. The task is the set's entry at an
// index; a part whose set is gone shows what it showed.
class BaseTaskView : public KestrunFramework::CustomBehaviour {
public:
    // The reward panel template (its root a DailyTaskPanelRewardView) and where copies go.
    Engine::Prefab _dailyTaskPanelRewardView;
    Engine::Ref<Engine::Transform> _perent;
    Engine::Ref<Engine::Image> _taskIcon;
    Engine::Ref<Engine::Text> _taskTitle;
    Engine::Ref<Engine::Button> _button;
    // The star reward's pictures without the daily-task premium pass and with it (sprite ids);
    // empty: the reward id's own picture.
    std::string starPassIcon;
    std::string starPassPremiumIcon;
    // Shown while the daily-task premium pass is not owned; optional.
    Engine::Ref<Engine::GameObject> lockObject;

    std::vector<Engine::Ref<DailyTaskPanelRewardView>> listOfDailyTaskPanelRewardView;

    // Stores the task and sets the part up.
    void SetData(DailyTaskVirtualSet& set, std::size_t index);
    virtual void OnPremiumTaskActivate() { SetView(); }
    virtual void SetView();
    Engine::Transform* GetRewardImageTransform() { return transform(); }

    // "Merge 10 items": the task engine's two title halves around the target.
    static std::string TitleText(const Foundation::TaskPlayerData& task);

protected:
    // The task engine's icon and title halves of the id; none without them (nothing logged).
    static const Foundation::TaskEngineData* EngineData(Foundation::TaskID id);
    const DailyTaskSingleVirtualTask* Task() const;
    bool PremiumOwned() const;

private:
    void BuildRewardPanels();

    Engine::Ref<DailyTaskVirtualSet> set_;
    std::size_t index_ = 0;
};

// Shown while the task runs: its progress "3/10".
class RunningTaskView : public BaseTaskView {
public:
    Engine::Ref<UI::ProgressBarView> _progressBarView;

    void SetView() override;
};

// A premium task that runs: its progress, and the purchase prompt while the premium pass is
// not owned.
class PremiumRuningTask : public BaseTaskView {
public:
    Engine::Ref<UI::ProgressBarView> _progressBarView;
    Engine::Ref<Engine::GameObject> ActivateButton;

    void SetView() override;
};

// A task waiting for its claim. Its button raises onClaimButtonClick, or onIAPButtonClick for
// a premium task without the premium pass; the row binds both.
class UnClaimTaskView : public BaseTaskView {
public:
    Engine::UIEvent<UnClaimTaskView> onIAPButtonClick;
    Engine::UIEvent<UnClaimTaskView> onClaimButtonClick;

    void ClaimPremiumTask();
};

class ClaimedTaskView : public BaseTaskView {};

}  // namespace Orvyn::Feature::DailyTask
