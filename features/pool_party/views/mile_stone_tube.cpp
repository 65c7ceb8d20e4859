/*
 * Runs one tube's milestone countdown and its sinking. A milestone's end time is stored in
 * endTime_, which the timer routine compares with the clock once a second until it reports the
 * time-up; without an end there is no countdown. Sinking joins two parts: TubeSinkEffect drains
 * and tints the water image over time, while the tube shows the splash, shrinks the ring and
 * switches itself off when the effect ends. ResetMileStoneTube undoes both so the same tube can
 * serve again.
 */
#include "features/pool_party/views/mile_stone_tube.h"

#include <algorithm>

#include "engine/loop/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "features/pool_party/pool_party_order_handler.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Feature::PoolParty {

namespace {

// The ring starts to shrink a moment after the splash, and is gone within a second.
constexpr float kRingShrinkDelay = 0.2f;
constexpr float kRingShrinkSeconds = 1.0f;

Engine::DateTime Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

}  // namespace

// ---- The water effect ----

void TubeSinkEffect::StartSinkEffect(float duration, Action onComplete) {
    // A sink that is stopped here never reaches its own onComplete; only the newest caller is
    // told.
    StopSinkEffect();
    // A duration of 0 or less selects sinkDuration, which is how StartTubeSink calls it.
    routine_ = StartCoroutine(Sink(duration > 0 ? duration : sinkDuration, std::move(onComplete)));
}

void TubeSinkEffect::StopSinkEffect() {
    if (routine_.IsRunning()) StopCoroutine(routine_);
    routine_ = {};
}

void TubeSinkEffect::SetSinkProgress(float progress) {
    sinkProgress_ = std::clamp(progress, 0.0f, 1.0f);
    Engine::Image* image = tubeImage.get();
    if (!image) return;
    // The rest colour is taken once, on the first call that finds an image. Blending from it, not
    // from the current colour, keeps repeated calls from drifting and lets progress 0 restore the
    // start. Progress 0.25 moves the colour a quarter of the way to sinkColor and leaves the fill
    // at 0.75.
    if (!hasRestColour_) {
        restColour_ = image->color();
        hasRestColour_ = true;
    }
    const Engine::Color& a = restColour_;
    const float u = sinkProgress_;
    image->SetColor({a.r + (sinkColor.r - a.r) * u, a.g + (sinkColor.g - a.g) * u, a.b + (sinkColor.b - a.b) * u,
                     a.a + (sinkColor.a - a.a) * u});
    image->SetFillAmount(1.0f - u);
}

void TubeSinkEffect::ResetSinkEffect() {
    // Stop first: a routine still running would overwrite the reset on its next frame.
    StopSinkEffect();
    SetSinkProgress(0);
}

Engine::Routine TubeSinkEffect::Sink(float duration, Action onComplete) {
    float elapsed = 0;
    // With a duration of 1 and frames of 0.4 seconds the curve is read at 0, 0.4 and 0.8; the
    // final call then sets exactly 1, whatever the curve or the last frame gave. A duration of 0
    // skips the loop, so nothing is divided by it.
    while (elapsed < duration) {
        SetSinkProgress(Engine::Easing::Evaluate(sinkCurve, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    SetSinkProgress(1);
    if (onComplete) onComplete();
}

// ---- The tube ----

void MileStoneTube::OnEnable() {
    if (Engine::GameObject* splash = waterParticle.get()) splash->SetActive(false);
    StartTimer();
}

void MileStoneTube::OnDisable() { StopTimer(); }

void MileStoneTube::SetMileStoneData(Engine::DateTime endTime) {
    // A running timer reads endTime_ on each tick, so a new end takes effect without restarting
    // the routine.
    endTime_ = endTime;
    SetTimerActive(true);
    RestartTimerWindow();
}

void MileStoneTube::SetTimerActive(bool active) {
    if (Engine::GameObject* group = timerParentGo.get()) group->SetActive(active);
}

void MileStoneTube::RestartTimerWindow() {
    if (!endTime_) return;
    // The full length must be set before the redraw, which measures the fill against it.
    totalMileStoneSecond_ = PoolPartyOrderClock::TotalSeconds(timeGivenMinutes ? timeGivenMinutes() : 0.0);
    UpdateTimerUI((*endTime_ - Now()).TotalSeconds());
}

void MileStoneTube::UpdateTimerUI(double remainingSeconds) {
    if (Engine::Text* text = timerText.get()) text->SetText(PoolPartyOrderClock::TimerText(remainingSeconds));
    if (UI::UIPerfectFill* fill = timerFill.get())
        fill->Fill(PoolPartyOrderClock::TimerFill(remainingSeconds, totalMileStoneSecond_));
}

void MileStoneTube::StartTimer() {
    // An inactive tube is skipped here; OnEnable calls this again once the tube is shown.
    if (!endTime_ || timer_.IsRunning() || !gameObject()->activeInHierarchy()) return;
    timer_ = StartCoroutine(Timer());
}

void MileStoneTube::StopTimer() {
    if (timer_.IsRunning()) StopCoroutine(timer_);
    timer_ = {};
}

Engine::Routine MileStoneTube::Timer() {
    // The end is checked once a second, so the time-up can come up to about a second late: with
    // 2.5 seconds left it draws 2.5, 1.5 and 0.5, then reports after 3. An end already past
    // reports without drawing.
    while (endTime_ && *endTime_ > Now()) {
        UpdateTimerUI(std::max(0.0, (*endTime_ - Now()).TotalSeconds()));
        co_await Engine::WaitForSeconds(1.0f);
    }
    OnMileStoneTimeUp();
}

void MileStoneTube::ResetMileStoneTube() {
    // Activation comes first because it can run OnEnable, which starts the timer while an old end
    // is still set; the lines below then clear both.
    gameObject()->SetActive(true);
    endTime_.reset();
    StopTimer();
    transform()->SetLocalScale(defaultLocalScale);
    transform()->SetLocalEulerAngles(defaultLocalEuler);
    ResetMileStoneTubePosition();
    if (TubeSinkEffect* effect = tubeSinkEffect.get()) effect->ResetSinkEffect();
    // The sink shrinks the ring to scale 0, so it has to be restored for the next use.
    if (Engine::GameObject* ring = tubeGO.get()) ring->transform()->SetLocalScale({1, 1, 1});
    SetTimerActive(false);
}

void MileStoneTube::ResetTimer() {
    // Clearing the end alone would let the loop finish and report a time-up; stopping the routine
    // as well prevents that.
    endTime_.reset();
    StopTimer();
}

void MileStoneTube::ResetMileStoneTubePosition() {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition(defaultAnchoredPosition);
}

void MileStoneTube::OnMileStoneTimeUp() {
    if (onTimeUp) onTimeUp();
}

void MileStoneTube::OnMileStoneClick() {
    const Engine::GameObject* group = timerParentGo.get();
    // A shown timer group is enough to accept a click, so a tube still answers after ResetTimer,
    // which leaves the group visible.
    if ((endTime_ || (group && group->activeSelf())) && onClick) onClick();
}

void MileStoneTube::PlaySinkEffect(Action onComplete) {
    if (sink_.IsRunning()) StopCoroutine(sink_);
    sink_ = StartCoroutine(StartTubeSink(std::move(onComplete)));
}

Engine::Routine MileStoneTube::StartTubeSink(Action onComplete) {
    TubeSinkEffect* effect = tubeSinkEffect.get();
    Engine::GameObject* ring = tubeGO.get();
    Engine::GameObject* splash = waterParticle.get();
    // Without its parts the tube stays afloat; the sequences that wait on it are told at once,
    // so the race screen never keeps its touch blocker.
    if (!effect || !ring || !splash) {
        if (onComplete) onComplete();
        co_return;
    }
    splash->SetActive(true);
    Engine::Ref<MileStoneTube> self(this);
    effect->StartSinkEffect(0, [self, onComplete] {
        // The tube goes inactive before onComplete runs, so the listener already finds it off the
        // screen.
        if (MileStoneTube* tube = self.get()) tube->gameObject()->SetActive(false);
        if (onComplete) onComplete();
    });
    // The shrink overlaps the water effect and nobody waits for it; completion is reported by the
    // effect alone.
    co_await Engine::WaitForSeconds(kRingShrinkDelay);
    Engine::Tweens::Scale(ring->transform(), 0.0f, kRingShrinkSeconds);
}

}  // namespace Orvyn::Feature::PoolParty
