/*
 * Shows the day's task set as rows with a grand reward bar and a gift box, and plays the claim
 * animations. SetView binds a set, listens to its events and rebuilds rows and tooltip; refreshes
 * that arrive while the popup is hidden only set a flag, which ShowView works off. A claim holds
 * touches, and ScrollTaskView moves the row and then releases them, as hiding, disabling and
 * destroying also do. Payment stays with DailyTaskManager: the grand reward is asked for there and
 * only animated here. _taskViews must follow the order of the child transforms, because the move
 * animation reads from it which rows lie below.
 */
#include "features/daily_tasks/daily_task_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "contracts/popups/i_daily_task_chef_pass_offer.h"
#include "contracts/progression/star_pass_daily_task_links.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/daily_tasks/daily_task_chef_pass_offer.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "persistence/rewards/reward_data.h"
#include "ui/gift_box/giftbox_animation_manager.h"
#include "ui/guards/touch_blocker.h"

namespace Orvyn::Feature::DailyTask {

namespace {

using Foundation::TaskState;

// Keys of the popup's listeners on a set, so that a set shown twice is listened to once.
enum ListenerTag : std::uintptr_t { kStateTag = 1, kProgressTag, kCompleteTag, kGrandTag };

// ShowView puts the tab icon back to 1 before it tweens to this scale, so a reopened popup grows
// from the same size and not from 1.1.
constexpr float kTabScale = 1.1f;
constexpr float kTabScaleSeconds = 0.35f;

}  // namespace

// ---- The set ----

void DailyTaskPopup::SetView(DailyTaskVirtualSet& set) {
    _dailyTaskSet = &set;
    // A set whose grand reward is already paid counts as shown, so a late all-claimed event does
    // not play the gift box again.
    grandShown_ = set.dailyTaskSystemPlayerData.isGrandClaimed;
    SetProgress();
    if (!set.onTaskStateChanged.Contains({this, kStateTag}))
        set.onTaskStateChanged.Add(this, [this] { WhenShown([this] { SetProgress(); }); }, {this, kStateTag});
    if (!set.updateTaskProgress.Contains({this, kProgressTag}))
        set.updateTaskProgress.Add(this,
                                   [this](Foundation::TaskID, std::int32_t, std::int32_t) {
                                       // The event's task id and counts are not used: all rows are
                                       // asked to refresh, the recurring one apart because it is
                                       // not in _taskViews.
                                       WhenShown([this] {
                                           for (const Engine::Ref<TaskView>& row : _taskViews)
                                               if (TaskView* view = row.get()) view->RefreshProgress();
                                           if (TaskView* recurring = recurringTaskView.get())
                                               recurring->RefreshProgress();
                                       });
                                   },
                                   {this, kProgressTag});
    if (!set.onTaskComplete.Contains({this, kCompleteTag}))
        set.onTaskComplete.Add(this, [this](const DailyTaskSingleVirtualTask&) { WhenShown([this] { RefreshRows(); }); },
                               {this, kCompleteTag});
    // Unlike the other listeners this one is not wrapped in WhenShown: the grand reward is claimed
    // even while the popup is hidden.
    if (!set.onAllTaskRewardClaimed.Contains({this, kGrandTag}))
        set.onAllTaskRewardClaimed.Add(this, [this] { OnAllTaskRewardClaimed(); }, {this, kGrandTag});
    // The callback goes through HideView, so a day that ends during a claim also lets go of the
    // held touches.
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get())
        clock->SetEndTime(set.dailyTaskSystemPlayerData.endDate, Engine::BindTo(this, [this] { HideView(); }));
    BuildRows();
    BuildToolTip();
}

void DailyTaskPopup::SetProgress() {
    UI::ProgressBarView* bar = _progressBarView.get();
    const DailyTaskVirtualSet* set = _dailyTaskSet.get();
    if (!bar || !set) return;
    const std::int32_t total = set->dailyTaskSystemPlayerData.grandRewardCollectCount;
    // The bar never shows more than its total: 7 completed of 5 gives 5 of 5. std::clamp needs an
    // upper bound not below the lower one, hence the max with 0 for a negative total.
    const std::int32_t claimed = std::clamp(set->GetCompletedTaskCount(), 0, std::max(total, 0));
    bar->SetProgress(static_cast<float>(claimed), static_cast<float>(total));
}

// Replaces all rows. Each row is tied to its task by the index in virtualSingletask, so the rows
// must be built again when that list is replaced or reordered.
void DailyTaskPopup::BuildRows() {
    for (const Engine::Ref<TaskView>& row : _taskViews)
        if (TaskView* view = row.get()) Engine::Destroy(view->gameObject());
    _taskViews.clear();
    DailyTaskVirtualSet* set = _dailyTaskSet.get();
    if (!set) return;
    bool recurringShown = false;
    for (std::size_t i = 0; i < set->virtualSingletask.size(); ++i) {
        const DailyTaskType type = set->virtualSingletask[i].dailyTaskType;
        if (type == DailyTaskType::ReccuringTask) {
            // The recurring task uses one fixed view instead of a prefab copy. It stays out of
            // _taskViews, so it is neither destroyed here nor sorted, and each loop over the rows
            // has to handle it separately.
            if (TaskView* recurring = recurringTaskView.get()) {
                recurring->popup = this;
                recurring->gameObject()->SetActive(true);
                recurring->Init(*set, i);
                recurringShown = true;
            }
            continue;
        }
        // A type that is neither recurring nor premium gets the normal row.
        const Engine::Prefab& prefab = type == DailyTaskType::PremiumTask ? premiumTaskTemplate : normalTaskTemplate;
        auto* row = Engine::Instantiate<TaskView>(prefab, _taskViewParent.get());
        if (!row) continue;
        row->popup = this;
        row->gameObject()->SetActive(true);
        row->Init(*set, i);
        _taskViews.emplace_back(row);
    }
    // Left showing, the recurring row would speak of a day that is over.
    if (TaskView* recurring = recurringTaskView.get(); recurring && !recurringShown)
        recurring->gameObject()->SetActive(false);
}

// Rebuilt whole for each set; toolTipItems_ remembers the objects made here, so the next call
// removes just those and leaves other children of the tooltip's parent alone.
void DailyTaskPopup::BuildToolTip() {
    for (const Engine::Ref<Engine::GameObject>& item : toolTipItems_) Engine::Destroy(item);
    toolTipItems_.clear();
    const DailyTaskVirtualSet* set = _dailyTaskSet.get();
    if (!set) return;
    for (const Foundation::RewardPlayerData& grand : set->dailyTaskSystemPlayerData.grandRewards) {
        auto* item = Engine::Instantiate<DailyTaskPanelRewardView>(toolTiprewardItemView, toolTiprewardPerent.get());
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->Show(Foundation::RewardData(grand));
        toolTipItems_.emplace_back(item->gameObject());
    }
}

template <class Refresh>
void DailyTaskPopup::WhenShown(Refresh refresh) {
    // Every merge and served order moves some task's progress: a popup nobody sees would
    // redraw all its rows in the frame of the drop. It catches up as it shows.
    if (!gameObject()->activeInHierarchy()) {
        // One flag stands for any number of skipped refreshes of any kind, which is why CatchUp
        // redraws both the bar and the rows.
        stale_ = true;
        return;
    }
    refresh();
}

void DailyTaskPopup::CatchUp() {
    if (!stale_) return;
    stale_ = false;
    SetProgress();
    RefreshRows();
}

void DailyTaskPopup::RefreshRows() {
    for (const Engine::Ref<TaskView>& row : _taskViews)
        if (TaskView* view = row.get()) view->Refresh();
    // BuildRows switches this view off when the set has no recurring task. activeSelf tells that
    // apart from a hidden popup, which matters because ShowView catches up before the popup is
    // shown.
    if (TaskView* recurring = recurringTaskView.get(); recurring && recurring->gameObject()->activeSelf())
        recurring->Refresh();
}

// ---- Showing and hiding ----

void DailyTaskPopup::ShowView() {
    Engine::Log::Info("DailyTaskPopup rrangeTaskView ShowView");
    CatchUp();
    // Waiting claims go to the top and claimed rows to the bottom, the rest keeping their order.
    // With A unclaimed, B running, C claimed and D unclaimed the result is D, A, B, C: the later
    // unclaimed row lands first. Only the transforms move here, so walking _taskViews meanwhile is
    // fine.
    for (const Engine::Ref<TaskView>& row : _taskViews) {
        TaskView* view = row.get();
        if (!view) continue;
        if (view->TaskState() == TaskState::Unclaimed)
            view->transform()->SetAsFirstSibling();
        else if (view->TaskState() == TaskState::Claimed)
            view->transform()->SetAsLastSibling();
    }
    // Without this, MoveRowToBottom would take the rows below a claimed one from the old order.
    ReadRowsInChildOrder();
    BaseView::ShowView();
    const auto* pass = FindOne<IDailyTaskStarPass>();
    const auto* manager = FindOne<DailyTaskManager>();
    // Both dots are worked out afresh at each opening; a pass or manager that is not found leaves
    // its dot off.
    SetNotificationIcon(pass && pass->IsAnyRewardRemainClaim(), manager && manager->GetNumberOfUnclaimedTask() > 0);
    const DailyTaskVirtualSet* set = _dailyTaskSet.get();
    SetGiftBoxOpen(set && set->dailyTaskSystemPlayerData.isGrandClaimed);
    if (Engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (Engine::Transform* tab = dailytaskdTabIcon.get()) {
        tab->SetLocalScale({1, 1, 1});
        Engine::Tweens::Scale(tab, kTabScale, kTabScaleSeconds);
    }
}

void DailyTaskPopup::HideView() {
    // The tooltip's own active flag would outlast the hide, so it is cleared for the next opening.
    ActiveToolTip(false);
    // A claim's hold ends with the popup, whatever its row animation was doing.
    ReleaseTouches();
    BaseView::HideView();
}

void DailyTaskPopup::OnDisable() {
    if (scrollRoutine_.IsRunning()) StopCoroutine(scrollRoutine_);
    scrollRoutine_ = {};
    // A move cut off by the hide is finished at once, so the list is whole when it shows again.
    for (const Engine::Ref<TaskView>& row : _taskViews)
        if (TaskView* view = row.get()) {
            view->transform()->SetLocalScale({1, 1, 1});
            if (Engine::CanvasGroup* group = view->_cg.get()) group->SetAlpha(1.0f);
        }
    if (TaskView* recurring = recurringTaskView.get())
        if (Engine::CanvasGroup* group = recurring->_cg.get()) group->SetAlpha(1.0f);
    // MoveRowToBottom switches the layout group off for its run; cut short, it would leave the
    // group off and the rows at the offsets they had reached.
    if (Engine::VerticalLayoutGroup* layout = _verticalLayout.get()) layout->SetEnabled(true);
    ReleaseTouches();
    BaseView::OnDisable();
}

void DailyTaskPopup::OnDestroy() {
    ReleaseTouches();
    BaseView::OnDestroy();
}

void DailyTaskPopup::SetNotificationIcon(bool passDot, bool taskDot) {
    if (Engine::GameObject* dot = passNotificationIcon.get()) dot->SetActive(passDot);
    if (Engine::GameObject* dot = taskNotificationIcon.get()) dot->SetActive(taskDot);
}

void DailyTaskPopup::SetGiftBoxOpen(bool open) {
    if (Engine::GameObject* box = closeGiftBox.get()) box->SetActive(!open);
    if (Engine::GameObject* box = openGiftBox.get()) box->SetActive(open);
}

void DailyTaskPopup::ActiveToolTip(bool active) {
    if (Engine::GameObject* tip = toolTipObject.get()) tip->SetActive(active);
}

// ---- Claims ----

void DailyTaskPopup::HoldTouchesForClaim() {
    if (holdsTouches_) return;
    auto* blocker = FindOne<UI::TouchBlocker>();
    if (!blocker) return;
    blocker->SetBlockerActive(true);
    // Set only after a blocker was really switched on, so ReleaseTouches leaves alone a blocker
    // this popup did not take.
    holdsTouches_ = true;
}

// The end of a move, a hide, a disable and a destroy can all reach this for the same hold; the
// flag lets only the first one act, so the blocker is not switched off again under another user.
void DailyTaskPopup::ReleaseTouches() {
    if (!holdsTouches_) return;
    holdsTouches_ = false;
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(false);
}

void DailyTaskPopup::ScrollTaskView(TaskView* row) {
    if (!row) return;
    if (!gameObject()->activeInHierarchy()) {
        // No animation for a hidden list: the claimed row goes to the bottom at once.
        if (row != recurringTaskView.get()) {
            row->transform()->SetAsLastSibling();
            ReadRowsInChildOrder();
        }
        ReleaseTouches();
        return;
    }
    if (scrollRoutine_.IsRunning()) StopCoroutine(scrollRoutine_);
    // The recurring row keeps its place and only slides out and back in; other rows travel to the
    // bottom of the list.
    scrollRoutine_ =
        StartCoroutine(row->GetDailyTaskType() == DailyTaskType::ReccuringTask ? SlideRow(row) : MoveRowToBottom(row));
}

Engine::Routine DailyTaskPopup::SlideRow(TaskView* row) {
    // The popup or the row can be destroyed while the routine waits for a frame. The references
    // are checked after each wait, before any member or the row is touched again.
    Engine::Ref<DailyTaskPopup> alive(this);
    Engine::Ref<TaskView> moving(row);
    const Engine::Vector3 rest = row->transform()->localPosition();
    // Out to the left, in from the right.
    for (int pass = 0; pass < 2; ++pass) {
        // With a curve from 0 to 1, the first pass runs from rest to one slide distance left of
        // it, the second from one distance right of it back to rest. The alpha goes from 1 to 0
        // and then from 0 to 1.
        const Engine::Vector3 from = pass == 0 ? rest : rest + Engine::Vector3(kSlideDistance, 0, 0);
        for (float t = 0; t < 1.0f;) {
            // The cap makes the last step land exactly on 1: steps of 0.3 give 0.3, 0.6, 0.9 and
            // 1.0.
            t = std::min(1.0f, t + Engine::Time::deltaTime() / kSlideSeconds);
            TaskView* view = moving.get();
            // A lost row ends the movement but not the routine: the second pass breaks out as
            // well, and the touches are still released below.
            if (!view) break;
            const float along = view->scaleAnimationCurve.Evaluate(t);
            view->transform()->SetLocalPosition(from - Engine::Vector3(kSlideDistance * along, 0, 0));
            const float fade = view->colorAnimationCurve.Evaluate(t);
            if (Engine::CanvasGroup* group = view->_cg.get()) group->SetAlpha(pass == 0 ? 1.0f - fade : fade);
            co_await Engine::NextFrame{};
            if (!alive) co_return;
        }
    }
    // The curve is editable data and need not end at exactly 1, so the resting position is set
    // outright.
    if (TaskView* view = moving.get()) view->transform()->SetLocalPosition(rest);
    // This slide may have replaced a MoveRowToBottom that was stopped with the layout group off.
    if (Engine::VerticalLayoutGroup* layout = _verticalLayout.get()) layout->SetEnabled(true);
    ReleaseTouches();
}

Engine::Routine DailyTaskPopup::MoveRowToBottom(TaskView* row) {
    Engine::Ref<DailyTaskPopup> alive(this);
    Engine::Ref<TaskView> moving(row);
    // An enabled layout group places its children itself and would work against the positions set
    // here.
    if (Engine::VerticalLayoutGroup* layout = _verticalLayout.get()) layout->SetEnabled(false);
    const Engine::Vector3 rest = row->transform()->localPosition();
    for (float t = 0; t < 1.0f;) {
        t = std::min(1.0f, t + Engine::Time::deltaTime() / kSlideSeconds);
        TaskView* view = moving.get();
        if (!view) break;
        view->transform()->SetLocalPosition(
            rest - Engine::Vector3(kSlideDistance * view->scaleAnimationCurve.Evaluate(t), 0, 0));
        if (Engine::CanvasGroup* group = view->_cg.get()) group->SetAlpha(1.0f - view->colorAnimationCurve.Evaluate(t));
        co_await Engine::NextFrame{};
        if (!alive) co_return;
    }
    // The rows below move up by their own height while the claimed one shrinks away.
    std::vector<std::pair<Engine::Ref<TaskView>, Engine::Vector3>> below;
    // Start positions are taken once, so each frame's offset counts from the start and does not
    // add up: a row 120 high stands 60 higher at t 0.5 and 120 higher at 1. The raw row pointer is
    // only compared, as the row may be gone by now; then nothing matches and no row moves up.
    bool after = false;
    for (const Engine::Ref<TaskView>& entry : _taskViews) {
        TaskView* view = entry.get();
        if (view == row)
            after = true;
        else if (after && view)
            below.emplace_back(entry, view->transform()->localPosition());
    }
    for (float t = 0; t < 1.0f;) {
        t = std::min(1.0f, t + Engine::Time::deltaTime() / kMoveUpSeconds);
        for (const auto& [entry, from] : below)
            if (TaskView* view = entry.get())
                view->transform()->SetLocalPosition(from + Engine::Vector3(0, view->RectHeight() * t, 0));
        if (TaskView* view = moving.get()) {
            const float scale = 1.0f - view->scaleAnimationCurve.Evaluate(t);
            view->transform()->SetLocalScale({scale, scale, scale});
        }
        co_await Engine::NextFrame{};
        if (!alive) co_return;
    }
    if (TaskView* view = moving.get()) {
        view->transform()->SetLocalScale({1, 1, 1});
        if (Engine::CanvasGroup* group = view->_cg.get()) group->SetAlpha(1.0f);
        view->transform()->SetLocalPosition(rest);
        // The layout group places rows by sibling order, so the row takes the last place, at full
        // size and opacity, before the group is enabled again.
        view->transform()->SetAsLastSibling();
    }
    ReadRowsInChildOrder();
    if (Engine::VerticalLayoutGroup* layout = _verticalLayout.get()) layout->SetEnabled(true);
    ReleaseTouches();
}

// Keeps the rows that are both live children of the parent and already in _taskViews, in child
// order. Children without a TaskView, rows no longer alive and views this popup did not list are
// left out: children C, X, A with A and C listed give C, A. Without a parent the list stays as it
// is.
void DailyTaskPopup::ReadRowsInChildOrder() {
    Engine::Transform* parent = _taskViewParent.get();
    if (!parent) return;
    std::vector<Engine::Ref<TaskView>> ordered;
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        TaskView* view = child ? child->gameObject()->GetComponent<TaskView>() : nullptr;
        if (!view || !view->IsAlive()) continue;
        for (const Engine::Ref<TaskView>& entry : _taskViews)
            if (entry.get() == view) {
                ordered.emplace_back(view);
                break;
            }
    }
    _taskViews = std::move(ordered);
}

// ---- The grand reward ----

void DailyTaskPopup::OnAllTaskRewardClaimed() {
    DailyTaskVirtualSet* set = _dailyTaskSet.get();
    if (!set || grandShown_) return;
    // The manager's claim pays only a grand reward it has not paid, setting and saving its
    // claim first; usually it has paid it already, in the same claim.
    if (auto* manager = FindOne<DailyTaskManager>()) manager->ClaimGrandReward();
    // The saved flag is asked, not the list ClaimGrandReward returns, because that list is empty
    // when the manager has already paid within the same claim.
    if (!set->dailyTaskSystemPlayerData.isGrandClaimed) return;
    // Set before the delay starts, so a second event during the delay does not queue another
    // animation.
    grandShown_ = true;
    Engine::Tweens::DelayedCall(kGiftBoxDelaySeconds, Engine::BindTo(this, [this] { PlayGrandRewardAnimation(); }));
}

void DailyTaskPopup::OnSetRewardClick() {
    auto* manager = FindOne<DailyTaskManager>();
    if (!manager) return;
    // Here the returned list decides: it is empty when the reward was already paid or is not
    // reached, so a repeated tap plays nothing.
    if (manager->ClaimGrandReward().empty()) return;
    grandShown_ = true;
    Engine::Tweens::DelayedCall(kGiftBoxDelaySeconds, Engine::BindTo(this, [this] { PlayGrandRewardAnimation(); }));
}

void DailyTaskPopup::PlayGrandRewardAnimation() {
    const DailyTaskVirtualSet* set = _dailyTaskSet.get();
    if (!set) return;
    // The rewards are read from the set when the delay ends, so the event and the tap show the
    // same list without passing it along.
    std::vector<Foundation::RewardData> rewards;
    for (const Foundation::RewardPlayerData& grand : set->dailyTaskSystemPlayerData.grandRewards)
        rewards.emplace_back(grand);
    // Paid already: the animation only shows them.
    if (auto* boxes = FindOne<UI::GiftboxAnimationManager>())
        boxes->PlayGiftboxAnimation(Persistence::GiftBoxType::Small, startTransformForGiftboxAnimation.get(), rewards,
                                    {}, {});
    // The box is shown open even when the scene has no animation manager, since the reward is paid
    // either way.
    SetGiftBoxOpen(true);
}

// ---- Controls ----

void DailyTaskPopup::OnClickClose() { HideView(); }

void DailyTaskPopup::OnStarPassButtonClick() {
    if (auto* pass = FindOne<IDailyTaskStarPass>()) pass->ShowStarPassView();
    HideView();
}

void DailyTaskPopup::OnGiftBoxClick() {
    const Engine::GameObject* tip = toolTipObject.get();
    // Toggles from the object's real state and keeps no flag of its own, so a tooltip closed by
    // HideView opens on the next tap.
    ActiveToolTip(!(tip && tip->activeSelf()));
}

void DailyTaskPopup::OpenPremiumOffer() {
    if (auto* offer = FindOne<CoreGame::IDailyTaskChefPassOffer>())
        offer->ShowView();
    else
        Engine::Log::Warning("DailyTaskPopup: no premium offer in the scene");
}

void DailyTaskPopup::OnPremiumTaskPurchaseSucess() {
    if (Engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
    // The rows are updated in place and not rebuilt, which keeps their order. Normal rows are told
    // as well as premium ones, and the recurring view even when it is switched off for this set.
    for (const Engine::Ref<TaskView>& row : _taskViews)
        if (TaskView* view = row.get()) view->OnPremiumTaskActivate();
    if (TaskView* recurring = recurringTaskView.get()) recurring->OnPremiumTaskActivate();
}

}  // namespace Orvyn::Feature::DailyTask
