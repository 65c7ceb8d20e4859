/*
 * Runs a hint that ends by itself after the first touch anywhere, or at once on a highlighter tap.
 * Starting launches the TouchFinder routine and shows the hand; both ways out meet in EndStep,
 * which stops the routine if it still runs.
 */
#include "gameflow/tutorial/non_intrusive_tap_tutorial_step.h"

#include "engine/core/bind_to.h"
#include "engine/input/input.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"

namespace Orvyn::CoreGame {

void NonIntrusiveTapTutorialStep::OnStartStep1() {
    _touchFinderCO = StartCoroutine(TouchFinder());
    // Must come before the hand is shown: a start listener may fill _targetTransform, as the one
    // from RunTimeTutorialSteps::AddNonIntrusiveTap does, and the hand reads it below.
    _onStartStep.Invoke();
    if (auto* elements = Elements()) {
        elements->RegisterOnHighlighterTap(Engine::BindTo(this, &NonIntrusiveTapTutorialStep::OnTap), false);
        elements->SetActiveTapHand(true, _targetTransform.get());
    }
}

Engine::Routine NonIntrusiveTapTutorialStep::TouchFinder() {
    co_await Engine::NextFrame{};
    if (auto* elements = Elements()) elements->SetActivateBackGround(false, 0.0f);
    co_await Engine::NextFrame{};
    while (Engine::Input::touchCount() == 0 && !Engine::Input::GetMouseButtonDown(0)) co_await Engine::NextFrame{};
    co_await Engine::WaitForSeconds(_waitToCompleteStep);
    // Cleared before EndStep, which would otherwise try to stop the very routine that is calling
    // it.
    _touchFinderCO = Engine::Coroutine();
    // The step may have ended during the wait, for example through OnTap.
    if (IsStepActive()) EndStep();
}

void NonIntrusiveTapTutorialStep::OnTap() {
    EndStep();
    _onTapAction.Invoke();
}

void NonIntrusiveTapTutorialStep::EndStep() {
    if (_touchFinderCO.IsRunning()) StopCoroutine(_touchFinderCO);
    _touchFinderCO = Engine::Coroutine();
    _onEndStep.Invoke();
    if (auto* elements = Elements()) elements->SetActiveTapHand(false, nullptr);
    BaseTutorialStep::EndStep();
}

}  // namespace Orvyn::CoreGame
