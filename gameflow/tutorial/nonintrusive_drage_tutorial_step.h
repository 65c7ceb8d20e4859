#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/base_tutorial_step.h"

namespace Orvyn::CoreGame {

// Shows the dragging hand from _dragPlace to _dropPlace; any release on the highlighter ends
// the step a few frames later, whatever was dropped where.
class NonintrusiveDrageTutorialStep : public BaseTutorialStep {
public:
    static constexpr int kSettleFrames = 3;

    Engine::Ref<Engine::Transform> _dragPlace;
    Engine::Ref<Engine::Transform> _dropPlace;
    Engine::OwnedSignal<NonintrusiveDrageTutorialStep> _onStartStep;
    Engine::OwnedSignal<NonintrusiveDrageTutorialStep> _onEndStep;

    void CheckForEndStep();
    void EndStep() override;

protected:
    void OnStartStep1() override;

private:
    Engine::Routine EndAfterSettling();
};

}  // namespace Orvyn::CoreGame
