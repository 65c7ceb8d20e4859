/*
 * Runs the star pass window: it builds the level slots, shows the current points, and plays
 * pending points into the record as an animation. ShowView draws the saved state, and once the
 * show effect ends AfterShowFxComplete starts the fill if progress is pending. The star bar goes
 * first, level by level, moving points and levels in the record as it goes; then the slots between
 * the old and the new index fill in turn and get their claim buttons. _oldIndex carries the
 * starting level from the first phase to the second, and the tap blocker marks the whole run.
 */
#include "features/star_pass/star_pass_view.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "contracts/popups/i_star_pass_purchase_offer_pop_up.h"
#include "contracts/progression/star_pass_daily_task_links.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_handler.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Feature::StarPass {

namespace {

constexpr const char* kLog = "[StarPassView] ";
constexpr float kLevelSeconds = 1.25f;
constexpr float kAnimationTail = 0.5f;
constexpr float kScrollSecondsPerLevel = 0.625f;
constexpr double kCenterDelay = 0.1;
constexpr double kReleaseDelay = 0.5;

std::string PointsText(std::int32_t points, std::int32_t target) {
    return std::to_string(points) + "/" + std::to_string(target);
}

}  // namespace

// An estimate for the tutorial's wait, not what drives the fill: from level 3 to level 5 it gives
// 2 * 1.25 + 0.5 = 3 seconds, and with no level gained just the 0.5 second tail.
float StarPassView::GetAnimationTime(std::int32_t oldCurrentIndex, std::int32_t newCurrentIndex) {
    return static_cast<float>(newCurrentIndex - oldCurrentIndex) * kLevelSeconds + kAnimationTail;
}

// A handler without a record counts as no handler, so callers need a single null check before they
// read points or levels.
StarPassDataHandler* StarPassView::Data() const {
    auto* data = FindOne<StarPassDataHandler>();
    return data && data->HasRecord() ? data : nullptr;
}

StarPassHandler* StarPassView::Handler() const { return FindOne<StarPassHandler>(); }

// Returns 0 when there is no current card; callers must test for that before dividing by it.
std::int32_t StarPassView::TargetPoint() const {
    const StarPassHandler* handler = Handler();
    const StarPassCardData* card = handler ? handler->GetCurrentStarPassCardData() : nullptr;
    return card ? card->targetPoint : 0;
}

// Takes indexes outside the ladder on purpose: the level after the last one, or a ladder with no
// slots, gives null, and callers skip it.
StarPassSlotView* StarPassView::Slot(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _starPassSlotViews.size()) return nullptr;
    return _starPassSlotViews[static_cast<std::size_t>(index)].get();
}

// The blocker's active state is itself the animation flag, so whatever switches the blocker on or
// off also decides whether OnBack is ignored.
bool StarPassView::IsAnimating() const {
    const Engine::GameObject* blocker = _tapBlocker.get();
    return blocker && blocker->activeSelf();
}

void StarPassView::SetTapBlocker(bool on) {
    if (Engine::GameObject* blocker = _tapBlocker.get()) blocker->SetActive(on);
    // The level-up sparkle lasts while the fill runs.
    if (Engine::GameObject* particle = _fillBarParticle.get(); particle && !on) particle->SetActive(false);
}

// ---- Showing ----

void StarPassView::ShowView() {
    StarPassDataHandler* data = Data();
    // Only the pass's buttons open it, and they show while a pass runs; without a record it
    // shows empty rather than not at all.
    if (!data) Engine::Log::Warning(std::string(kLog) + "no pass record; the window has no levels to show");
    // Has to be worked out before the fill, while the current index still lags behind the level
    // that the pending points will reach.
    if (StarPassHandler* handler = Handler(); handler && data)
        handler->SetTutorialWaitTime(GetAnimationTime(data->GetCurrentIndex(), data->GetExpectedLevel()));
    _oldIndex = data ? data->GetCurrentIndex() : 0;
    // The slots are made and filled in before the base class shows the window, so it does not open
    // on old content.
    SetView();
    UI::BaseView::ShowView();
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) {
        // Without a running pass there is no end to count to.
        if (const StarPassHandler* handler = Handler(); handler && handler->IsAnyPassActive())
            clock->SetEndTime(handler->CurruntPassEndTime(),
                              Engine::BindTo(this, [this] { UI::BaseView::HideView(); }));
    }
    StartCoroutine(CenterLater(_oldIndex));
    const auto* tasks = FindOne<DailyTask::IStarPassDailyTasks>();
    // The dots are worked out at each opening; a missing record or missing daily tasks leave their
    // dot off.
    SetNotificationIcon(data && data->GetUnClaimRewardCount() > 0, tasks && tasks->GetNumberOfUnclaimedTask() > 0);
}

Engine::Routine StarPassView::CenterLater(std::int32_t index) {
    co_await Engine::WaitForSeconds(kCenterDelay);
    CenterOn(index, 0);
}

// The index is clamped to the ladder, so a finished pass, whose index can lie one past the last
// slot, centers on the last slot. A duration of 0 or less jumps there without animation.
void StarPassView::CenterOn(std::int32_t index, float duration) {
    UI::ScrollRectEnsureVisible* scroll = _scrollRectEnsureVisible.get();
    if (!scroll || _starPassSlotViews.empty()) return;
    const auto last = static_cast<std::int32_t>(_starPassSlotViews.size()) - 1;
    StarPassSlotView* slot = Slot(std::clamp(index, 0, last));
    if (!slot) return;
    auto* rect = static_cast<Engine::RectTransform*>(slot->transform());
    if (duration <= 0)
        scroll->CenterOnItemWithoutAnimation(rect);
    else
        scroll->CenterOnItem(rect, duration);
}

void StarPassView::ClearPassSlot() {
    for (const Engine::Ref<StarPassSlotView>& slot : _starPassSlotViews)
        if (StarPassSlotView* s = slot.get()) Engine::Destroy(s->gameObject());
    _starPassSlotViews.clear();
}

void StarPassView::SetView() {
    StarPassDataHandler* data = Data();
    StarPassHandler* handler = Handler();
    if (!data || !handler) return;
    // The slots are created once and kept; later openings only refresh them from the record.
    // Refreshing relies on slot i standing for card i.
    if (!_isViewAlreadySet) {
        ClearPassSlot();
        if (const std::vector<StarPassCardData>* cards = handler->GetStarPassCardDataList()) {
            for (std::size_t i = 0; i < cards->size(); ++i) {
                auto* slot = Engine::Instantiate<StarPassSlotView>(_slotTemplate, _starPassPerent.get(), false);
                // Stopping here rather than skipping keeps the list without gaps, so a slot's
                // position still equals its level.
                if (!slot) break;
                slot->gameObject()->SetActive(true);
                slot->SetLevel(static_cast<std::int32_t>(i));
                slot->SetData((*cards)[i]);
                _starPassSlotViews.emplace_back(slot);
            }
        }
        _isViewAlreadySet = true;
    } else if (const std::vector<StarPassCardData>* cards = handler->GetStarPassCardDataList()) {
        for (std::size_t i = 0; i < cards->size(); ++i)
            if (StarPassSlotView* slot = Slot(static_cast<std::int32_t>(i))) slot->SetData((*cards)[i]);
    }
    // A purchase only ever switches these two one way here: the label on and the button off.
    if (data->IsPremiumPassPurchased()) {
        if (Engine::GameObject* label = _activeText.get()) label->SetActive(true);
        if (Engine::GameObject* button = _activateButton.get()) button->SetActive(false);
    }
    const std::int32_t target = TargetPoint();
    const std::int32_t progress = data->GetCurrentPoint();
    // The bar shows the saved points only, without the pending ones, which the fill adds later.
    // With 30 points of 120 it goes to 0.25; a target of 0 gives an empty bar instead of a
    // division by zero.
    if (UI::UIPerfectFillSmooth* bar = _starFillBar.get())
        bar->Fill(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f, 1.0f / kFillSeconds,
                  {});
    if (Engine::Text* text = _starFillText.get()) text->SetText(PointsText(progress, target));
    if (Engine::Text* text = _levelText.get()) text->SetText(std::to_string(data->GetCurrentIndex() + 1));
    if (Engine::GameObject* holder = _levelTextParent.get()) holder->SetActive(true);
}

// The finished look: a full bar, the full term in place of the points, and no level number, since
// there is no next level to name.
void StarPassView::ShowFull() {
    if (UI::UIPerfectFillSmooth* bar = _starFillBar.get()) bar->Fill(1.0f, 1.0f / kFillSeconds, {});
    if (Engine::Text* text = _starFillText.get()) text->SetText(kFullTerm);
    if (Engine::GameObject* holder = _levelTextParent.get()) holder->SetActive(false);
}

// Progress waits for the show effect, so the player sees the fill from its start. PurchasePremium
// also calls this on an open window to play points that are pending by then.
void StarPassView::AfterShowFxComplete() {
    StarPassDataHandler* data = Data();
    // A completed pass has nothing left to fill, so it gets the finished look and the fill is not
    // started.
    if (data && data->IsAllPassCompleted()) {
        ShowFull();
        UI::BaseView::AfterShowFxComplete();
        return;
    }
    if (data && data->IsNeedToProgressAnimation()) StartFillAnimation();
    if (Engine::Transform* tab = starPassTabIcon.get()) {
        // Set back to 1 first, so the tab icon's tween starts from the same size at each opening.
        tab->SetLocalScale({1, 1, 1});
        Engine::Tweens::Scale(tab, 1.1f, 0.35f);
    }
    UI::BaseView::AfterShowFxComplete();
}

// ---- The fill ----

void StarPassView::StartFillAnimation() {
    StarPassDataHandler* data = Data();
    if (!data) return;
    SetTapBlocker(true);
    // Must be read before the star bar runs, because that phase raises the current index;
    // OnSlotsAfterBar compares the two to find the levels gained.
    _oldIndex = data->GetCurrentIndex();
    StarFillBarFillAnimation(Engine::BindTo(this, &StarPassView::OnSlotsAfterBar));
}

// One call plays one level and calls itself again for the next, until the points no longer reach
// the target or the last slot is current. With 40 points, 100 pending and a target of 60, the
// first round uses 20 and gains a level; if the next target is 100, the second round ends at
// 80/100. The callback runs once, after the last round, and also when the record is missing.
void StarPassView::StarFillBarFillAnimation(std::function<void()> onAnimationComplete) {
    StarPassDataHandler* data = Data();
    if (!data) {
        if (onAnimationComplete) onAnimationComplete();
        return;
    }
    const std::int32_t target = TargetPoint();
    // Can exceed the target: 40 points with 100 pending show as "140/60" until the level is
    // gained.
    const std::int32_t shown = data->GetCurrentPoint() + data->GetRemainingPointToAdd();
    if (Engine::Text* text = _starFillText.get()) text->SetText(PointsText(shown, target));
    if (Engine::Text* text = _levelText.get()) text->SetText(std::to_string(data->GetCurrentIndex() + 1));
    // Reads the record and target afresh, since it runs after the bar's fill, when the values from
    // the start of the round may no longer hold. The callback is captured by copy because this
    // function has returned by then.
    auto step = [this, onAnimationComplete] {
        StarPassDataHandler* record = Data();
        if (!record) {
            if (onAnimationComplete) onAnimationComplete();
            return;
        }
        const std::int32_t p = record->GetCurrentPoint();
        const std::int32_t t = TargetPoint();
        const std::int32_t pending = record->GetRemainingPointToAdd();
        const auto lastIndex = static_cast<std::int32_t>(_starPassSlotViews.size()) - 1;
        // The last slot is left to the branch below. The index check also ends the repetition when
        // the target is 0, which any number of points would reach.
        if (p + pending >= t && record->GetCurrentIndex() < lastIndex) {
            if (Engine::GameObject* particle = _fillBarParticle.get()) {
                // Switched off and on again so the sparkle restarts for each level, even if the
                // one before is still showing.
                particle->SetActive(false);
                particle->SetActive(true);
            }
            if (Engine::Transform* parent = _starFillBarParent.get())
                Engine::Tweens::PunchScale(parent, {0.1f, 0.1f, 0.1f}, 0.35f, 1, 0.5f);
            // Takes from the pending points just what this level still lacked; p was read above,
            // before the current points are zeroed.
            record->RemoveProgress(t - p);
            // Zeroed before the level's save, so a kill during the next fill does not count
            // the old level's points into the new one.
            record->ResetCurrentPoint();
            record->IncrementLevel();
            // The next level's fill starts from an empty bar rather than from the full one just
            // reached.
            if (UI::UIPerfectFillSmooth* bar = _starFillBar.get()) bar->ResetFillBar();
            StarFillBarFillAnimation(onAnimationComplete);
            return;
        }
        if (record->IsAllPassCompleted()) {
            // The last level completes when the animation reaches it, whatever the points.
            record->RemoveProgress(t - p);
            record->ResetCurrentPoint();
            record->IncrementLevel();
            ShowFull();
        } else {
            // The level is not reached, so the pending points become current points and the
            // pending amount is cleared, which keeps them from being played again.
            record->AddCurrentPoint(pending);
            record->ResetProgress();
        }
        if (onAnimationComplete) onAnimationComplete();
    };
    UI::UIPerfectFillSmooth* bar = _starFillBar.get();
    // Without a target the bar counts as full, which avoids the division by zero.
    const float fill = target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1.0f;
    if (bar)
        bar->Fill(fill, 1.0f / kFillSeconds, Engine::BindTo(this, step));
    else
        step();
}

void StarPassView::OnSlotsAfterBar() {
    StarPassDataHandler* data = Data();
    const std::int32_t newIndex = data ? data->GetCurrentIndex() : _oldIndex;
    const std::int32_t oldIndex = _oldIndex;
    // Points were added but no level gained, so no slot has to move and the window is usable again
    // at once.
    if (newIndex == oldIndex) {
        SetTapBlocker(false);
        return;
    }
    if (StarPassSlotView* old = Slot(oldIndex)) old->GoldenLineOutAnimation();
    // The scroll takes longer the more levels were gained: two levels give 2 * 0.625 = 1.25
    // seconds. It runs alongside the slot fills, which start right after it.
    CenterOn(newIndex, static_cast<float>(newIndex - oldIndex) * kScrollSecondsPerLevel);
    // Claim buttons wait until the last slot has filled, and the blocker stays on a little longer
    // so that they can appear before taps count.
    SetSlotFillBar(oldIndex, newIndex, Engine::BindTo(this, [this, oldIndex, newIndex] {
                       ActiveClaimButtonWithAnimation(oldIndex, newIndex);
                       StartCoroutine(ReleaseBlockerLater());
                   }));
}

// Fills the slots one after another, each starting the next when it is done. From 2 to 4 it fills
// slots 2 and 3, then puts the golden line on slot 4. The end is capped at the number of slots, so
// completing the last level leaves no slot to carry the line.
void StarPassView::SetSlotFillBar(std::int32_t oldCurrentIndex, std::int32_t newCurrentIndex,
                                  std::function<void()> onAnimationComplete) {
    const auto count = static_cast<std::int32_t>(_starPassSlotViews.size());
    const std::int32_t end = std::min(newCurrentIndex, count);
    StarPassSlotView* slot = oldCurrentIndex < end ? Slot(oldCurrentIndex) : nullptr;
    if (!slot) {
        // The chain is over: the level being filled now carries the golden line.
        if (StarPassSlotView* next = Slot(end)) next->GoldenLineInAnimation();
        if (onAnimationComplete) onAnimationComplete();
        return;
    }
    slot->SetFillBar(Engine::BindTo(this, [this, oldCurrentIndex, newCurrentIndex, onAnimationComplete] {
        SetSlotFillBar(oldCurrentIndex + 1, newCurrentIndex, onAnimationComplete);
    }));
}

// Covers the levels from the old index up to but not including the new one, which is still being
// filled: from 2 to 4 that is slots 2 and 3.
void StarPassView::ActiveClaimButtonWithAnimation(std::int32_t oldCurrentIndex, std::int32_t newCurrentIndex) {
    for (std::int32_t i = std::max(oldCurrentIndex, 0); i < newCurrentIndex; ++i)
        if (StarPassSlotView* slot = Slot(i)) slot->ActiveClaimButtonWithAnimation();
}

Engine::Routine StarPassView::ReleaseBlockerLater() {
    co_await Engine::WaitForSeconds(kReleaseDelay);
    SetTapBlocker(false);
}

// ---- Purchases, dots, buttons ----

void StarPassView::PurchasePremium() {
    if (Engine::GameObject* label = _activeText.get()) label->SetActive(true);
    if (Engine::GameObject* button = _activateButton.get()) button->SetActive(false);
    for (const Engine::Ref<StarPassSlotView>& slot : _starPassSlotViews)
        if (StarPassSlotView* s = slot.get()) s->PurchasePremium();
    if (IsActive()) AfterShowFxComplete();
}

void StarPassView::SetNotificationIcon(bool isPassIconActive, bool isTaskIconActive) {
    if (Engine::GameObject* dot = passNotificationIcon.get()) dot->SetActive(isPassIconActive);
    if (Engine::GameObject* dot = taskNotificationIcon.get()) dot->SetActive(isTaskIconActive);
}

// The highest level reached, counting pending points: an expected level of 3 means that slots 0 to
// 2 are done, so slot 2 is returned. With no level reached the result is null.
StarPassSlotView* StarPassView::GetStarPassCardByTutorialType() const {
    const StarPassDataHandler* data = Data();
    const std::int32_t reached = data ? data->GetExpectedLevel() : 0;
    return reached > 0 ? Slot(reached - 1) : nullptr;
}

// Falls back to the first slot when no level is reached, so the tutorial has a card to point at as
// soon as slots exist.
CoreGame::IStarPassTutorialCard* StarPassView::TutorialRewardCard() const {
    StarPassSlotView* slot = GetStarPassCardByTutorialType();
    if (!slot && !_starPassSlotViews.empty()) slot = _starPassSlotViews.front().get();
    return slot ? slot->_freeCardView.get() : nullptr;
}

// Points go in as a star point reward through the reward manager, not straight into the pass
// record.
void StarPassView::AddPoint(std::int32_t point) {
    Engine::Log::Info("AddPoint " + std::to_string(point));
    if (auto* rewards = FindOne<Persistence::RewardDataManager>())
        rewards->AddRewardValue(StarPassHandler::kStarPointId, point, true, 0);
}

// The popup is looked up by its interface, so this window does not depend on the popup's class.
void StarPassView::OnActivateClick() {
    if (auto* offer = FindOne<CoreGame::IStarPassPurchaseOfferPopUp>())
        offer->ShowView();
    else
        Engine::Log::Warning(std::string(kLog) + "no star pass offer popup in the scene");
}

void StarPassView::OnInfoClick() {
    if (UI::BaseView* info = _infoView.get()) info->ShowView();
}

void StarPassView::OnCloseClick() {
    UI::BaseView::HideView();
    if (Engine::GameObject* particle = _fillBarParticle.get()) particle->SetActive(false);
}

void StarPassView::OnDailyTaskButtonClick() {
    if (auto* tasks = FindOne<DailyTask::IStarPassDailyTasks>()) tasks->ShowDailyTaskPopup();
    UI::BaseView::HideView();
}

// A window switched off during the fill must not come back with the blocker on, as it would ignore
// taps and the back button.
void StarPassView::OnDisable() {
    SetTapBlocker(false);
    UI::BaseView::OnDisable();
}

void StarPassView::OnBack() {
    // The fill's steps save the record one by one: they are not cut short.
    if (IsAnimating()) return;
    UI::BaseView::OnBack();
}

}  // namespace Orvyn::Feature::StarPass
