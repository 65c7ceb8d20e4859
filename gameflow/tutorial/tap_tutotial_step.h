#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/base_tutorial_step.h"

namespace Orvyn::CoreGame {

// Waits for a tap on the highlighter over the target, with the tapping hand and the dim
// background.
class TapTutotialStep : public BaseTutorialStep {
public:
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::OwnedSignal<TapTutotialStep> OnTapAction;
    // Raised when the tutorial starts the step, before its wait; OnStartStep when it shows.
    Engine::OwnedSignal<TapTutotialStep> OnStepBegin;
    Engine::OwnedSignal<TapTutotialStep> OnStartStep;
    Engine::OwnedSignal<TapTutotialStep> OnEndStep;

    void SetTargetTransform(Engine::Transform* target) { targetTransform = target; }
    void SetOnTapAction(Action action) { OnTapAction.Add(this, std::move(action)); }

    // The highlighter's tap: the tap action, then the end.
    void OnTap();
    void EndStep() override;

protected:
    void OnStepStarting() override { OnStepBegin.Invoke(); }
    void OnStartStep1() override;
};

}  // namespace Orvyn::CoreGame
