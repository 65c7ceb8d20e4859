#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class ITutorialElementHandler;

// One instruction of a tutorial: after a delay it shows a hand over a target, waits for one
// kind of input, then ends, which tells its tutorial to go on. The presentation and the
// tutorial manager are found through the scene library when needed. A step object is reused
// each time its tutorial runs.
class BaseTutorialStep : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Set in the editor: after the end, once the tutorial has reacted, save the tutorial
    // records.
    bool _canDataSave = false;
    // Set in the editor: seconds between the start and the instruction showing.
    float _waitForStartNextStep = 0.0f;

    // Called by the tutorial with its step-completion callback.
    void StartStep(Action responseToCompleteStep);
    // Ends the step. Each kind tidies up its own presentation first and calls this base body
    // last: a step ended while still waiting never shows; the highlighter handlers are
    // cleared; the completion callback (kept for later ends) runs; then the optional save.
    virtual void EndStep();
    // Ends the step without telling the tutorial (a forced stop).
    void CompleteFourceFully();
    void SetWaitTime(float seconds) { _waitForStartNextStep = seconds; }

    // Between StartStep and the end. Work a step has scheduled on the frame loop ends the
    // step only while this holds, so a late check cannot end the step (and advance the
    // tutorial) a second time.
    bool IsStepActive() const { return _isStepActive; }
    bool HasCompletionCallback() const { return static_cast<bool>(_responseToCompleteStep); }
    bool IsWaitingToShow() const { return _startStepCO.IsRunning(); }

protected:
    // Shows the instruction and registers the input handlers.
    virtual void OnStartStep1() = 0;
    // The kind's own preparation at every start, before the delay.
    virtual void OnStepStarting() {}

    // The presentation, or nullptr (logged once per step start) when the scene has none.
    ITutorialElementHandler* Elements() const;

private:
    Engine::Routine StartStepRoutine();

    Action _responseToCompleteStep;
    Engine::Coroutine _startStepCO;
    bool _isStepActive = false;
};

}  // namespace Orvyn::CoreGame
