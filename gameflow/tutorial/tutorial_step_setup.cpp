/*
 * Lets other code adjust a step of a registered tutorial, addressed by tutorial type and step
 * index. Both setters find the step through StepOf, then write to it directly and report whether
 * that worked.
 */
#include <string>

#include "engine/core/log.h"
#include "gameflow/tutorial/hold_tutorial_step.h"
#include "gameflow/tutorial/non_intrusive_tap_tutorial_step.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial_manager.h"

namespace Orvyn::CoreGame {

namespace {

BaseTutorialStep* StepOf(const TutorialManager& manager, Tutorials::TutorialType type, std::size_t stepIndex) {
    Tutorial* tutorial = manager.GetTutorialByType(type);
    if (!tutorial) return nullptr;
    // With two steps, indexes 0 and 1 pass and 2 is logged; an empty slot is treated like an index
    // out of range.
    if (stepIndex >= tutorial->tutorialSteps.size() || !tutorial->tutorialSteps[stepIndex]) {
        Engine::Log::Warning("TutorialManager: " + TutorialTypeName(type) + " has no step " +
                             std::to_string(stepIndex));
        return nullptr;
    }
    return tutorial->tutorialSteps[stepIndex].get();
}

}  // namespace

bool TutorialManager::SetStepTarget(TutorialType type, std::size_t stepIndex, Engine::Transform* target) {
    BaseTutorialStep* step = StepOf(*this, type, stepIndex);
    // A null step needs no test of its own: dynamic_cast turns null into null, so it falls through
    // to the final false.
    if (auto* tap = dynamic_cast<TapTutotialStep*>(step)) {
        tap->SetTargetTransform(target);
        return true;
    }
    if (auto* hold = dynamic_cast<HoldTutorialStep*>(step)) {
        hold->SetTargetTransform(target);
        return true;
    }
    if (auto* nonIntrusive = dynamic_cast<NonIntrusiveTapTutorialStep*>(step)) {
        nonIntrusive->_targetTransform = target;
        return true;
    }
    // Logged only for a step of another kind, since a step that was not found has already been
    // logged during the lookup.
    if (step)
        Engine::Log::Warning("TutorialManager: step " + std::to_string(stepIndex) + " of " + TutorialTypeName(type) +
                             " takes no target");
    return false;
}

bool TutorialManager::SetStepWaitTime(TutorialType type, std::size_t stepIndex, float seconds) {
    BaseTutorialStep* step = StepOf(*this, type, stepIndex);
    if (!step) return false;
    step->SetWaitTime(seconds);
    return true;
}

}  // namespace Orvyn::CoreGame
