/*
 * Takes a step from its start through a touch-blocking wait to its end, then hands control to the
 * tutorial's callback. The wait is a coroutine kept in _startStepCO, so a restart or an early end
 * can cancel it.
 */
#include "gameflow/tutorial/base_tutorial_step.h"

#include <utility>

#include "engine/core/log.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"
#include "gameflow/tutorial/tutorial_manager.h"

namespace Orvyn::CoreGame {

ITutorialElementHandler* BaseTutorialStep::Elements() const { return FindOne<ITutorialElementHandler>(); }

void BaseTutorialStep::StartStep(Action responseToCompleteStep) {
    _responseToCompleteStep = std::move(responseToCompleteStep);
    _isStepActive = true;
    OnStepStarting();
    if (!Elements()) Engine::Log::Warning("BaseTutorialStep: no tutorial presentation; " + name() + " shows nothing");
    if (_startStepCO.IsRunning()) StopCoroutine(_startStepCO);
    _startStepCO = StartCoroutine(StartStepRoutine());
}

Engine::Routine BaseTutorialStep::StartStepRoutine() {
    // Transparent but touch-blocking while nothing is shown yet.
    if (auto* elements = Elements()) elements->SetActivateBackGround(true, 0.0f);
    co_await Engine::WaitForSeconds(_waitForStartNextStep);
    // Cleared before showing, so a step that ends itself inside OnStartStep1 does not try to stop
    // the coroutine it is running in.
    _startStepCO = Engine::Coroutine();
    OnStartStep1();
}

void BaseTutorialStep::EndStep() {
    if (_startStepCO.IsRunning()) StopCoroutine(_startStepCO);
    _startStepCO = Engine::Coroutine();
    // Cleared before the callback, which may start this step again and set the flag anew.
    _isStepActive = false;
    if (auto* elements = Elements()) elements->DeregisterOnHighlighterActions();
    if (_responseToCompleteStep) {
        // A copy: the tutorial may start this same step again from inside the callback.
        Action response = _responseToCompleteStep;
        response();
    }
    if (_canDataSave)
        if (auto* manager = FindOne<TutorialManager>()) manager->SaveData();
}

void BaseTutorialStep::CompleteFourceFully() {
    // EndStep is virtual, so the kind's own tidying still runs; only the callback is dropped,
    // until the next StartStep supplies one.
    _responseToCompleteStep = nullptr;
    EndStep();
}

}  // namespace Orvyn::CoreGame
