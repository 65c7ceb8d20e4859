#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/transform.h"
#include "engine/time/date_time.h"
#include "gameflow/tutorial/base_tutorial_step.h"

namespace Orvyn::CoreGame {

// Waits for the highlighter over the target to be held for longer than holdDuration seconds
// of the game clock (strictly longer; the game clock counts whole seconds). Letting go early
// cancels the hold; the next press counts from zero.
class HoldTutorialStep : public BaseTutorialStep {
public:
    Engine::Ref<Engine::Transform> targetTransform;
    float holdDuration = 2.0f;
    Engine::OwnedSignal<HoldTutorialStep> OnPointerDownEvent;
    Engine::OwnedSignal<HoldTutorialStep> OnPointerUpEvent;
    Engine::OwnedSignal<HoldTutorialStep> OnHoldCompleteAction;
    Engine::OwnedSignal<HoldTutorialStep> OnStartStep;
    Engine::OwnedSignal<HoldTutorialStep> OnEndStep;

    void SetTargetTransform(Engine::Transform* target) { targetTransform = target; }
    void SetOnHoldCompleteAction(Action action) { OnHoldCompleteAction.Add(this, std::move(action)); }
    void SetOnPointerDownAction(Action action) { OnPointerDownEvent.Add(this, std::move(action)); }
    void SetOnPointerUpAction(Action action) { OnPointerUpEvent.Add(this, std::move(action)); }

    void OnPointerDown();
    void OnPointerUp();
    void EndStep() override;

    bool IsHolding() const { return isHolding; }

    static constexpr const char* kHoldCompleteLog = " OnHoldComplete ";

protected:
    void OnStepStarting() override;
    void OnStartStep1() override;

private:
    Engine::Routine HoldTimer();
    void OnHoldComplete();
    void StopHolding();

    bool isHolding = false;
    Engine::DateTime holdStartTime;
    Engine::Coroutine _holdTimerCO;
};

}  // namespace Orvyn::CoreGame
