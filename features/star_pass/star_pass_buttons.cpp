/*
 * Keeps the two star pass buttons in step with the pass and routes their taps. Waking the holder
 * or showing the face subscribes to the data handler's point and claim signals; both lead to one
 * method that recounts from scratch and sets the dots of the button, the window and the daily
 * tasks. A tap goes to the daily task popup or to the window, and on the board first to the end
 * flow if one is queued. The map's face goes down with its countdown, while the board's stays up.
 */
#include <string>

#include "contracts/progression/star_pass_daily_task_links.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/star_pass/i_star_pass_view.h"
#include "features/star_pass/star_pass_core_button.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_handler.h"
#include "features/star_pass/star_pass_meta_button.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::Feature::StarPass {

namespace {

// Both subscriptions share this button as owner, so the tag is what tells their keys apart when
// they are removed.
constexpr std::uintptr_t kPointsTag = 1;
constexpr std::uintptr_t kClaimTag = 2;

}  // namespace

// ---- Both buttons ----

bool StarPassButton::IsShown() const {
    const Engine::GameObject* face = _button.get();
    return face && face->activeInHierarchy();
}

void StarPassButton::ShowFace() {
    if (Engine::GameObject* face = _button.get()) face->SetActive(true);
    // The handler shows the map's button when a pass starts after the holder woke.
    if (isActiveAndEnabled()) Register();
}

// Can be called repeatedly: the flag stops a second subscription, while the dots are refreshed
// each time. If the data handler is not found, the flag stays false and a later call tries again.
void StarPassButton::Register() {
    auto* data = FindOne<StarPassDataHandler>();
    if (!data) return;
    if (!registered_) {
        data->RagisterOnStarPointAdded(this, Engine::BindTo(this, &StarPassButton::OnStarPointAdded),
                                       Engine::SignalKey{this, kPointsTag});
        data->RagisterOnClaimReward(this, Engine::BindTo(this, &StarPassButton::OnStarPointAdded),
                                    Engine::SignalKey{this, kClaimTag});
        registered_ = true;
    }
    OnStarPointAdded(0);
}

// Hides the face only. The subscriptions last until the holder is disabled or destroyed, or wakes
// with no pass running.
void StarPassButton::HideFace() {
    if (Engine::GameObject* face = _button.get()) face->SetActive(false);
}

void StarPassButton::OnEnable() {
    const auto* handler = FindOne<StarPassHandler>();
    auto* data = FindOne<StarPassDataHandler>();
    if (!handler || !handler->IsAnyPassActive() || !data) {
        HideFace();
        DeRagisterEvent();
        return;
    }
    // The board's button already registers in here through ShowFace; the Register below then only
    // refreshes the dots.
    OnBecameActive();
    Register();
}

// Disable and destroy both come here, so the flag turns the second call into a no-op.
void StarPassButton::DeRagisterEvent() {
    if (!registered_) return;
    registered_ = false;
    if (!ml()) return;
    if (auto* data = FindOne<StarPassDataHandler>()) {
        data->DeRagisterOnStarPointAdded(Engine::SignalKey{this, kPointsTag});
        data->DeRagisterOnClaimReward(Engine::SignalKey{this, kClaimTag});
    }
}

// The points are ignored, which is why callers can pass 0 for a plain refresh. With 0 rewards and
// 2 unclaimed tasks the button's dot is on and the window gets false, true.
void StarPassButton::OnStarPointAdded(std::int32_t) {
    const auto* data = FindOne<StarPassDataHandler>();
    if (!data || !data->HasRecord()) return;
    const std::int32_t rewards = data->GetUnClaimRewardCount();
    auto* tasks = FindOne<DailyTask::IStarPassDailyTasks>();
    const std::int32_t unclaimedTasks = tasks ? tasks->GetNumberOfUnclaimedTask() : 0;
    if (Engine::GameObject* dot = notificationIcon.get()) dot->SetActive(rewards >= 1 || unclaimedTasks > 0);
    if (auto* window = FindOne<IStarPassView>()) window->SetNotificationIcon(rewards > 0, unclaimedTasks > 0);
    if (tasks) tasks->SetNotificationIcon(rewards > 0, unclaimedTasks > 0);
}

void StarPassButton::OnStarPassViewClick() {
    const auto* data = FindOne<StarPassDataHandler>();
    auto* tasks = FindOne<DailyTask::IStarPassDailyTasks>();
    const std::int32_t rewards = data && data->HasRecord() ? data->GetUnClaimRewardCount() : 0;
    // Rewards come first: 1 reward and 3 tasks open the window, 0 rewards and 3 tasks the daily
    // task popup.
    if (rewards < 1 && tasks && tasks->GetNumberOfUnclaimedTask() > 0) {
        tasks->ShowDailyTaskPopup();
        return;
    }
    if (auto* handler = FindOne<StarPassHandler>()) handler->ShowStarPassView();
}

// ---- The map's ----

void StarPassMetaButton::ShowButton(const Engine::DateTime& endTime) {
    ShowFace();
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get())
        clock->SetEndTime(endTime, Engine::BindTo(this, &StarPassMetaButton::HideButton));
}

void StarPassMetaButton::HideButton() {
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) clock->StopTimer();
    HideFace();
}

Engine::Transform* StarPassMetaButton::TutorialTarget() const {
    Engine::GameObject* face = _button.get();
    return face ? face->transform() : nullptr;
}

// ---- The board's ----

void StarPassCoreButton::OnBecameActive() { ShowButton(); }

void StarPassCoreButton::ShowButton() {
    const auto* handler = FindOne<StarPassHandler>();
    if (!handler) return;
    ShowFace();
    // The empty action leaves the face up when the time runs out, so the player can still tap into
    // the end flow.
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get())
        clock->SetEndTime(handler->CurruntPassEndTime(), {});
}

void StarPassCoreButton::HideButton() {
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) clock->StopTimer();
    HideFace();
}

void StarPassCoreButton::OnStarPassViewClick() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    auto* handler = FindOne<StarPassHandler>();
    // A finished pass waiting in the queue takes the tap, and the window is not opened.
    if (handler && handler->IsPassFinishInQueue()) {
        handler->GiveLastActivatedPassReward();
        return;
    }
    StarPassButton::OnStarPassViewClick();
}

}  // namespace Orvyn::Feature::StarPass
