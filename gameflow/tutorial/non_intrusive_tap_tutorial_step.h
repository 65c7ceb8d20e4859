#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/base_tutorial_step.h"

namespace Orvyn::CoreGame {

// Points at the target without dimming the screen: the board stays usable, and the first
// touch anywhere ends the step _waitToCompleteStep seconds later; a tap on the highlighter
// ends it at once.
class NonIntrusiveTapTutorialStep : public BaseTutorialStep {
public:
    float _waitToCompleteStep = 0.5f;
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::OwnedSignal<NonIntrusiveTapTutorialStep> _onTapAction;
    Engine::OwnedSignal<NonIntrusiveTapTutorialStep> _onStartStep;
    Engine::OwnedSignal<NonIntrusiveTapTutorialStep> _onEndStep;

    // The highlighter's tap: the end first, then the tap action.
    void OnTap();
    void EndStep() override;

protected:
    void OnStartStep1() override;

private:
    Engine::Routine TouchFinder();

    Engine::Coroutine _touchFinderCO;
};

}  // namespace Orvyn::CoreGame
