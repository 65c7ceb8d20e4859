#include "gameflow/tutorial/hold_tutorial_step.h"

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/time/custome_timer.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"

namespace Orvyn::CoreGame {

void HoldTutorialStep::OnStepStarting() {
    // A hold completed in an earlier run of this step object leaves nothing behind: without
    // this a second run would take its first frame for a finished hold.
    StopHolding();
}

void HoldTutorialStep::OnStartStep1() {
    OnStartStep.Invoke();
    auto* elements = Elements();
    if (!elements) return;
    elements->SetActivateBackGround(true, 0.8f);
    elements->RegisterOnHighligherPointerDown(Engine::BindTo(this, &HoldTutorialStep::OnPointerDown));
    elements->RegisterOnHighlighterPointerUp(Engine::BindTo(this, &HoldTutorialStep::OnPointerUp));
    elements->SetActiveHoldHand(true, targetTransform.get());
}

void HoldTutorialStep::OnPointerDown() {
    if (isHolding) return;
    isHolding = true;
    holdStartTime = Foundation::CustomeTimer::GetCurrentTime();
    _holdTimerCO = StartCoroutine(HoldTimer());
    OnPointerDownEvent.Invoke();
}

void HoldTutorialStep::OnPointerUp() {
    if (!isHolding) return;
    StopHolding();
    OnPointerUpEvent.Invoke();
}

void HoldTutorialStep::StopHolding() {
    isHolding = false;
    if (_holdTimerCO.IsRunning()) StopCoroutine(_holdTimerCO);
    _holdTimerCO = Engine::Coroutine();
}

Engine::Routine HoldTutorialStep::HoldTimer() {
    while (isHolding) {
        const double held = (Foundation::CustomeTimer::GetCurrentTime() - holdStartTime).TotalSeconds();
        if (held > static_cast<double>(holdDuration)) {
            _holdTimerCO = Engine::Coroutine();
            OnHoldComplete();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void HoldTutorialStep::OnHoldComplete() {
    Engine::Log::Info(kHoldCompleteLog);
    OnHoldCompleteAction.Invoke();
    EndStep();
}

void HoldTutorialStep::EndStep() {
    // A hold still counting when the step is ended from outside must not complete later.
    StopHolding();
    if (auto* elements = Elements()) elements->SetActiveHoldHand(false, nullptr);
    OnEndStep.Invoke();
    BaseTutorialStep::EndStep();
}

}  // namespace Orvyn::CoreGame
