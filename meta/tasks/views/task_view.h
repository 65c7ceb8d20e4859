#pragma once

#include <string>
#include <vector>

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "meta/tasks/task_area_data.h"
#include "meta/tasks/task_player_data.h"

namespace Orvyn::MetaGame::TaskSystem {

class TodoTaskPopup;

// One reward slot of a row.
struct RewardViewData {
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> rewardText;
};

// One row of the to-do popup: a task with its picture, text, cost and rewards, and the button
// that starts it: the tap checks the balance and plays the payment flight, and the task is paid
// only when the player confirms its decor (the task manager's CompleteTask). A queued row pops
// in whenever it becomes visible; a completed row plays its tick, slides out, lets the rows below
// it move up and shrinks away, then hands its follow-ups and its entry (which pays its rewards)
// to the task manager and destroys itself. A row hidden during its removal starts it again the
// next time it shows, so a half-done removal never leaves input blocked.
class TaskView : public KestrunFramework::CustomBehaviour, public CoreGame::ITaskView {
public:
    static constexpr const char* kTickState = "Tick_Mark_Animation";
    // How far the removed row slides, and how far each row below it moves up.
    static constexpr float kSlideDistance = -1000.0f;
    static constexpr float kRowStep = 240.0f;
    static constexpr float kPopInSeconds = 0.25f;
    static constexpr float kItemRotation = 720.0f;

    TaskState taskState = TaskState::NOTCOMPLETED;
    // Owned by the area's task data; the popup rebuilds its rows whenever the area changes.
    const Orvyn::TaskSystem::BaseTaskData* Task = nullptr;

    // ---- Set by the builder ----
    // (The tutorial's ITaskView names its accessor taskButton.)
    Engine::Ref<Engine::Button> _taskButton;
    Engine::Ref<Engine::LocalisedText> taskDescriptionText;
    Engine::Ref<Engine::Image> taskImage;
    // Where the payment flight lands.
    Engine::Ref<Engine::Image> currencyImage;
    Engine::Ref<Engine::Text> currencyText;
    std::vector<RewardViewData> rewardViewDatas;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> MovablePerent;
    Engine::Ref<Engine::CanvasGroup> _cg;
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve colorAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Set by the popup that made the row.
    Engine::Ref<TodoTaskPopup> popup;

    void Init(const Orvyn::TaskSystem::BaseTaskData& task, TaskState state);
    void OnEnable() override;
    void OnDisable() override;

    // ---- ITaskView ----
    Engine::Transform* taskButton() const override;
    void OnTaskStartClick() override;

    void SetInteractable(bool interactable);
    bool IsRemoving() const { return removing_; }

private:
    void PopIn();
    Engine::Routine Remove();
    // The cost flies from the top bar's counter to the row, the counter showing the balance
    // less the cost (the store keeps it until the decor is confirmed); then the popup hides
    // and the task starts.
    void PlayPaymentFlight(const Orvyn::TaskSystem::BaseTaskData& task);
    void MarkToDoTutorialDone();
    void ReportAttempt() const;
    std::string AreaId() const;
    void BlockInput(bool block);
    // Puts the row and the list back as they were before a removal began.
    void UndoRemoval();

    bool removing_ = false;
    bool inputBlocked_ = false;
    Engine::Vector3 restPosition_;
};

}  // namespace Orvyn::MetaGame::TaskSystem
