/*
 * Runs one row of the daily task popup: it ties the row to a task by set and index, shows the face
 * that fits the task's state and plays out a claim. Init has to come first, because the task
 * lookups go through the set and index it stores. In a claim the manager pays first; then copies
 * of the reward panels rise while the popup holds the touches, and a second later the counters,
 * the faces and the row's place in the list catch up. The faces get the same set and index, so
 * they read the same task as the row.
 */
#include "features/daily_tasks/daily_task_row.h"

#include <string>

#include "contracts/progression/star_pass_daily_task_links.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/daily_task_popup.h"
#include "persistence/rewards/i_ui_reward_updater.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/guards/touch_blocker.h"

namespace Orvyn::Feature::DailyTask {

using Foundation::TaskState;

void TaskView::Init(DailyTaskVirtualSet& set, std::size_t index) {
    set_ = &set;
    index_ = index;
    if (UnClaimTaskView* unclaimed = _unClaimTaskView.get()) {
        // A row is initialised again for every new set: one binding each.
        unclaimed->onClaimButtonClick.RemoveListeners(this);
        unclaimed->onIAPButtonClick.RemoveListeners(this);
        unclaimed->onClaimButtonClick.AddListener(this, [this] { OnClaim(); });
        unclaimed->onIAPButtonClick.AddListener(this, [this] { OnActivateButtonClick(); });
    }
    // SetData gives each face the row's set and index and draws it; Refresh then decides which
    // face is switched on.
    for (BaseTaskView* face : Faces()) face->SetData(set, index);
    Refresh();
}

std::vector<BaseTaskView*> TaskView::Faces() const {
    std::vector<BaseTaskView*> faces;
    // The casts give the braced list one element type, which four different pointer types would
    // not. A row may lack some faces; those are left out, so callers need no null checks.
    for (BaseTaskView* face :
         {static_cast<BaseTaskView*>(_runningTaskView.get()), static_cast<BaseTaskView*>(_premiumRuningTask.get()),
          static_cast<BaseTaskView*>(_unClaimTaskView.get()), static_cast<BaseTaskView*>(_claimedTaskView.get())})
        if (face) faces.push_back(face);
    return faces;
}

// Looks the task up afresh on each call. The pointer leads into the set's vector, so don't keep it
// across a change to that vector. An index past the end gives null: with 5 tasks, index 5 finds
// nothing.
const DailyTaskSingleVirtualTask* TaskView::Task() const {
    const DailyTaskVirtualSet* set = set_.get();
    if (!set || index_ >= set->virtualSingletask.size()) return nullptr;
    return &set->virtualSingletask[index_];
}

// A row without a task reads as None, so callers can compare states without a null check.
TaskState TaskView::TaskState() const {
    const DailyTaskSingleVirtualTask* single = Task();
    return single ? single->Data().taskState : TaskState::None;
}

float TaskView::RectHeight() const {
    const Engine::RectTransform* rect = _rectTransform.get();
    return rect ? rect->sizeDelta().y : 0.0f;
}

void TaskView::Refresh() {
    if (!Task()) return;
    // Hidden faces are redrawn too, before the state picks the one to show. A state other than
    // Running, Unclaimed or Claimed switches every face off.
    for (BaseTaskView* face : Faces()) face->SetView();
    // Inside the class the bare name TaskState finds the method, so the type needs its namespace
    // here. Before "::" the lookup skips functions, so TaskState::Running still works.
    const Foundation::TaskState state = TaskState();
    if (RunningTaskView* running = _runningTaskView.get())
        running->gameObject()->SetActive(state == TaskState::Running);
    if (PremiumRuningTask* running = _premiumRuningTask.get())
        running->gameObject()->SetActive(state == TaskState::Running);
    if (UnClaimTaskView* unclaimed = _unClaimTaskView.get())
        unclaimed->gameObject()->SetActive(state == TaskState::Unclaimed);
    if (ClaimedTaskView* claimed = _claimedTaskView.get())
        claimed->gameObject()->SetActive(state == TaskState::Claimed);
}

// Redraws the running faces whole, title and reward panels included, but switches no face on or
// off. A task that has just become Unclaimed keeps its running face until Refresh is called.
void TaskView::RefreshProgress() {
    if (!Task()) return;
    if (RunningTaskView* running = _runningTaskView.get()) running->SetView();
    if (PremiumRuningTask* running = _premiumRuningTask.get()) running->SetView();
}

void TaskView::OnClaim() {
    auto* manager = FindOne<DailyTaskManager>();
    if (!manager || !Task()) {
        Engine::Log::Warning("TaskView: no daily task manager or task to claim; nothing is paid");
        return;
    }
    // The manager records the claim and saves it in the same step as the grant, so what
    // follows is only its picture: a game ended now pays nothing twice.
    const std::vector<Foundation::RewardData> paid = manager->ClaimTask(index_);
    UnClaimTaskView* unclaimed = _unClaimTaskView.get();
    if (paid.empty()) {
        // ClaimPremiumTask switched the button off before this ran. Nothing was paid, so it comes
        // back on for another try.
        if (Engine::Button* button = unclaimed ? unclaimed->_button.get() : nullptr) button->SetInteractable(true);
        return;
    }
    // The button stays off for 3 seconds, well past the 1 second after which the row is refreshed
    // and moved. The callback checks its Ref, as the button may be gone by then.
    if (Engine::Button* button = unclaimed ? unclaimed->_button.get() : nullptr) {
        button->SetInteractable(false);
        Engine::Ref<Engine::Button> held(button);
        Engine::Tweens::DelayedCall(kClaimLockSeconds, Engine::BindTo(this, [held] {
                                        if (Engine::Button* b = held.get()) b->SetInteractable(true);
                                    }));
    }
    // Panels and rewards are paired by index up to the shorter list: 2 rewards paid with 1 panel
    // built fly 1 copy. The copies must be made before the delayed Refresh, which destroys these
    // panels and builds new ones.
    if (unclaimed)
        for (std::size_t i = 0; i < paid.size() && i < unclaimed->listOfDailyTaskPanelRewardView.size(); ++i)
            if (DailyTaskPanelRewardView* panel = unclaimed->listOfDailyTaskPanelRewardView[i].get()) FlyReward(*panel);
    // The popup holds the touches and frees them when the row has moved, or when it hides
    // first (the day end or the pass end can close it within this second).
    DailyTaskPopup* owner = popup.get();
    if (owner) owner->HoldTouchesForClaim();
    // The payout is granted without moving the top bar's counters, which the rise of the
    // reward copies stands for; once they have risen the counters show what the purse holds.
    Engine::Tweens::DelayedCall(kClaimHoldSeconds, Engine::BindTo(this, [this, paid] {
                                    ShowPaidOnCounters(paid);
                                    Refresh();
                                    if (DailyTaskPopup* list = popup.get()) list->ScrollTaskView(this);
                                }));
}

void TaskView::ShowPaidOnCounters(const std::vector<Foundation::RewardData>& paid) const {
    auto* store = FindOne<Persistence::RewardDataManager>();
    auto* updater = FindOne<Persistence::IUIRewardUpdater>();
    if (!store || !updater) return;
    // The counters get the stored total, not the amount paid: 50 paid onto 200 raises 250. An id
    // that occurs twice in the list therefore just raises the same total again.
    for (const Foundation::RewardData& reward : paid)
        updater->RaiseOnRewardChangeAction(reward.rewardId.stringId, store->GetRewardValue(reward.rewardId.stringId));
}

void TaskView::FlyReward(DailyTaskPanelRewardView& panel) {
    Engine::Transform* layer = _animationPerent.get();
    UnClaimTaskView* unclaimed = _unClaimTaskView.get();
    if (!layer || !unclaimed) return;
    // The copy sits under the animation layer, not among the panels, so rebuilding the panels
    // doesn't cut its flight short. Its picture and amount come from the panel on screen, so the
    // two match.
    auto* copy = Engine::Instantiate<DailyTaskPanelRewardView>(unclaimed->_dailyTaskPanelRewardView, layer);
    if (!copy) return;
    if (panel._rewardImage && copy->_rewardImage) copy->_rewardImage->SetSprite(panel._rewardImage->sprite());
    if (panel._rewardAmount && copy->_rewardAmount) copy->_rewardAmount->SetText(panel._rewardAmount->text());
    Engine::Transform* moving = copy->transform();
    moving->SetPosition(panel.transform()->position());
    moving->SetLocalScale({0, 0, 0});
    copy->gameObject()->SetActive(true);
    Engine::CanvasGroup* group = copy->CanvasGroup();
    if (group) group->SetAlpha(1.0f);
    Engine::Ref<Engine::GameObject> flying(copy->gameObject());
    // The copy grows from nothing for 0.1 s, then punches and rises together; the rise lasts 0.7 s
    // and ends at 0.8 s. The fade runs from 0.25 s to 0.45 s. All of it fits in the 1 second hold,
    // so the counters change after the copies are gone.
    Engine::SequenceHandle flight = Engine::Tweens::Sequence();
    flight.Append(Engine::Tweens::Scale(moving, 1.0f, 0.1f));
    flight.Append(Engine::Tweens::PunchScale(moving, {0.1f, 0.1f, 0.1f}, 0.15f, 2, 1.0f));
    flight.Join(Engine::Tweens::LocalMoveY(moving, kFlightRise, 0.7f).SetEase(Engine::Ease::OutCubic));
    if (group) flight.Insert(0.25f, Engine::Tweens::Fade(group, 0.0f, 0.2f).SetEase(Engine::Ease::InExpo));
    flight.SetUpdate(true);
    flight.SetTarget(moving);
    flight.OnComplete([flying] { Engine::Destroy(flying); });
}

void TaskView::OnActivateButtonClick() {
    auto* pass = FindOne<IDailyTaskStarPass>();
    if (!pass) {
        Engine::Log::Warning("TaskView: no star pass in the scene; no offer to open");
        return;
    }
    // With the star pass already bought, the popup offers the daily-task premium alone; without
    // it, the pass itself is offered.
    if (pass->IsStarPassPurchased()) {
        if (DailyTaskPopup* owner = popup.get()) owner->OpenPremiumOffer();
        return;
    }
    pass->ShowStarPassPurchaseOffer();
}

void TaskView::OnPremiumTaskActivate() {
    const Foundation::TaskState state = TaskState();
    // A claimed row, or one without a task, has nothing left to unlock and stays as it is.
    if (state != TaskState::Running && state != TaskState::Unclaimed) return;
    if (PremiumRuningTask* running = _premiumRuningTask.get()) running->OnPremiumTaskActivate();
    if (UnClaimTaskView* unclaimed = _unClaimTaskView.get()) unclaimed->OnPremiumTaskActivate();
    if (RunningTaskView* running = _runningTaskView.get()) running->OnPremiumTaskActivate();
}

}  // namespace Orvyn::Feature::DailyTask
