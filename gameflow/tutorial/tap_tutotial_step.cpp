/*
 * Shows the hand and the dim for one step, waits for the highlighter's tap, and takes the hand
 * away when the step ends.
 */
#include "gameflow/tutorial/tap_tutotial_step.h"

#include "engine/core/bind_to.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"

namespace Orvyn::CoreGame {

void TapTutotialStep::OnStartStep1() {
    // Comes first because its handlers may set targetTransform, which the hand reads below.
    OnStartStep.Invoke();
    auto* elements = Elements();
    if (!elements) return;
    elements->SetActivateBackGround(true, 0.8f);
    elements->RegisterOnHighlighterTap(Engine::BindTo(this, &TapTutotialStep::OnTap), true);
    elements->SetActiveTapHand(true, targetTransform.get());
}

void TapTutotialStep::OnTap() {
    OnTapAction.Invoke();
    EndStep();
}

void TapTutotialStep::EndStep() {
    if (auto* elements = Elements()) elements->SetActiveTapHand(false, nullptr);
    // The handlers undo their own work before the base class ends the step.
    OnEndStep.Invoke();
    BaseTutorialStep::EndStep();
}

}  // namespace Orvyn::CoreGame
