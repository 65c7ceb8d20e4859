/*
 * Shows a drag hint and ends the step a few frames after a release on the highlighter. The release
 * calls CheckForEndStep, whose routine waits and then calls EndStep, which hides the hand and the
 * dim.
 */
#include "gameflow/tutorial/nonintrusive_drage_tutorial_step.h"

#include "engine/core/bind_to.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"

namespace Orvyn::CoreGame {

void NonintrusiveDrageTutorialStep::OnStartStep1() {
    // Raised first, so a listener can still set the two places before the hand reads them.
    _onStartStep.Invoke();
    auto* elements = Elements();
    if (!elements) return;
    elements->RegisterOnHighlighterPointerUp(Engine::BindTo(this, &NonintrusiveDrageTutorialStep::CheckForEndStep));
    elements->SetActiveDragHand(true, _dragPlace.get(), _dropPlace.get());
}

void NonintrusiveDrageTutorialStep::CheckForEndStep() { StartCoroutine(EndAfterSettling()); }

Engine::Routine NonintrusiveDrageTutorialStep::EndAfterSettling() {
    for (int frame = 0; frame < kSettleFrames; ++frame) co_await Engine::NextFrame{};
    // Two releases within the wait start two routines; this check keeps the later one from ending
    // a step that is no longer active.
    if (IsStepActive()) EndStep();
}

void NonintrusiveDrageTutorialStep::EndStep() {
    _onEndStep.Invoke();
    if (auto* elements = Elements()) {
        elements->SetActiveDragHand(false, nullptr, nullptr);
        elements->SetActivateBackGround(false, 0.0f);
    }
    BaseTutorialStep::EndStep();
}

}  // namespace Orvyn::CoreGame
