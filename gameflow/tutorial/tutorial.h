#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/tutorial/base_tutorial_step.h"
#include "gameflow/tutorial/tutorial_player_data.h"

namespace Orvyn::CoreGame {

class TutorialManager;

// One tutorial: an ordered list of steps run one after another, bound to the saved record
// of its type. It registers with the tutorial manager whenever its object becomes active and
// leaves the manager's list when it goes inactive; its record stays.
//
// A run sets the game-wide save switch to startSaveData, marks the record Running, and starts
// the step at the stored index, so a tutorial resumes where it stopped. After the last step
// the record becomes Completed, or NotComplete while repeats are left; the save switch then
// goes to exitSaveData (turning saving on writes every parked save). Finishing a run does not
// save the record itself: the ending step does, when it is set up to.
class Tutorial : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Set in the editor.
    Tutorials::TutorialType type = Tutorials::TutorialType::None;
    // Full runs before the tutorial counts as Completed; 0 and 1 both mean one run.
    std::int32_t repeatTime = 1;
    bool startSaveData = true;
    bool exitSaveData = true;
    std::vector<Engine::Ref<BaseTutorialStep>> tutorialSteps;

    void OnEnable() override;
    void OnDisable() override;

    void StartTutorial();
    void StartNextStep();
    // The steps' completion callback.
    void ResponseToCompleteStep();
    // Ends the current run silently: the current step is ended without advancing, the step
    // index goes back to 0; state, repeat count, analytics and the completion callback are
    // left alone.
    void SetTutorialToComplete();
    // Completed for good, and saved.
    void SetStateToComplete();
    // Binds the record of this type, creating (and saving) a new one when there is none.
    void LoadDefaultData();
    // At most one; a registration replaces the previous one.
    void RegisterOnTutorialComplete(Action onComplete) { _onComplete = std::move(onComplete); }

    TutorialPlayerDataPtr GetPlayerData() const { return _tutorialPlayerData; }
    bool IsTutorialCompleted() const { return State() == TutorialState::Completed; }
    TutorialState State() const;
    void SetState(TutorialState state);

private:
    Engine::Routine RegisterWhenManagerFound();
    void SetCanDataSave(bool canDataSave);
    // After the last step: the new state, the save switch, the counters, the callback.
    void FinishRun();
    TutorialManager* Manager() const;
    BaseTutorialStep* CurrentStep() const;

    Action _onComplete;
    TutorialPlayerDataPtr _tutorialPlayerData;
    Engine::Coroutine _registerCO;
};

}  // namespace Orvyn::CoreGame
