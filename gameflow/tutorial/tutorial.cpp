/*
 * Runs a list of steps in order and keeps the progress in a player record obtained from, or handed
 * to, the tutorial manager. StartTutorial binds the record and checks the stored index,
 * StartNextStep starts the step at that index, and its completion comes back through
 * ResponseToCompleteStep, which advances the index and starts the next step or calls FinishRun.
 * These methods read the record without a null check, so StartTutorial has to come first.
 * Registration with the manager runs apart from this, in a coroutine tied to the object being
 * enabled.
 */
#include "gameflow/tutorial/tutorial.h"

#include <string>

#include "contracts/analytics/i_tutorial_analytics_handler.h"
#include "contracts/neighbours/account_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::CoreGame {

void Tutorial::OnEnable() {
    // A wait left from an earlier enable is stopped first, so that at most one is pending.
    if (_registerCO.IsRunning()) StopCoroutine(_registerCO);
    _registerCO = StartCoroutine(RegisterWhenManagerFound());
}

void Tutorial::OnDisable() {
    if (_registerCO.IsRunning()) StopCoroutine(_registerCO);
    _registerCO = Engine::Coroutine();
    if (auto* manager = Manager()) manager->RemoveTutorialFromList(this);
}

Engine::Routine Tutorial::RegisterWhenManagerFound() {
    // The manager may come later than the tutorial (another scene, a template opened first).
    while (true) {
        if (auto* manager = Manager()) {
            // Cleared before the call: should AddTutorialToList lead to OnDisable, that finds no
            // running handle and does not stop the coroutine it is being called from.
            _registerCO = Engine::Coroutine();
            manager->AddTutorialToList(this);
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

TutorialManager* Tutorial::Manager() const { return FindOne<TutorialManager>(); }

// Leaves _tutorialPlayerData set on every path, which SetState relies on when it dereferences it
// right after. Without a manager, a record already held is kept.
void Tutorial::LoadDefaultData() {
    TutorialManager* manager = Manager();
    if (!manager) {
        Engine::Log::Warning("Tutorial: no tutorial manager; " + TutorialTypeName(type) + " keeps an unsaved record");
        if (!_tutorialPlayerData) _tutorialPlayerData = std::make_shared<TutorialPlayerData>(TutorialPlayerData{type});
        return;
    }
    if (TutorialPlayerDataPtr existing = manager->GetTutorialPlayerData(type)) {
        _tutorialPlayerData = existing;
        return;
    }
    _tutorialPlayerData = std::make_shared<TutorialPlayerData>(TutorialPlayerData{type});
    manager->AddTutorialPlayerData(_tutorialPlayerData);
}

TutorialState Tutorial::State() const {
    return _tutorialPlayerData ? _tutorialPlayerData->state : TutorialState::NotComplete;
}

void Tutorial::SetState(TutorialState state) {
    if (!_tutorialPlayerData) LoadDefaultData();
    _tutorialPlayerData->state = state;
}

// Null when there is no record, when the index is outside the list, or when the step's Ref is
// empty.
BaseTutorialStep* Tutorial::CurrentStep() const {
    if (!_tutorialPlayerData) return nullptr;
    const std::int32_t index = _tutorialPlayerData->lastRunningStep;
    if (index < 0 || index >= static_cast<std::int32_t>(tutorialSteps.size())) return nullptr;
    return tutorialSteps[static_cast<std::size_t>(index)].get();
}

void Tutorial::SetCanDataSave(bool canDataSave) {
    if (auto* data = FindOne<Persistence::MainDataManager>())
        data->SetCanDataSave(canDataSave);
    else
        Persistence::GameDataStorage::SetCanDataSave(canDataSave);
}

void Tutorial::StartTutorial() {
    SetCanDataSave(startSaveData);
    SetState(TutorialState::Running);
    const std::int32_t stepCount = static_cast<std::int32_t>(tutorialSteps.size());
    // With 3 steps, a stored 1 resumes at the second step, while a stored 3 or -1 goes back to 0.
    if (_tutorialPlayerData->lastRunningStep < 0 || _tutorialPlayerData->lastRunningStep >= stepCount) {
        // The steps changed since the index was stored (a new version): start over.
        if (_tutorialPlayerData->lastRunningStep != 0)
            Engine::Log::Warning("Tutorial: " + TutorialTypeName(type) + " stored step " +
                                 std::to_string(_tutorialPlayerData->lastRunningStep) + " of " +
                                 std::to_string(stepCount) + "; starting from the first");
        _tutorialPlayerData->lastRunningStep = 0;
    }
    if (stepCount == 0) {
        Engine::Log::Warning("Tutorial: " + TutorialTypeName(type) + " has no steps; its run ends at once");
        FinishRun();
        return;
    }
    StartNextStep();
}

void Tutorial::StartNextStep() {
    // Analytics counts steps from 1, the record from 0.
    const std::int32_t stepNo = _tutorialPlayerData->lastRunningStep + 1;
    if (auto* analytics = FindOne<ITutorialAnalyticsHandler>())
        analytics->TutorialStep_Start(TutorialTypeName(type), stepNo);
    BaseTutorialStep* step = CurrentStep();
    if (!step) {
        // A destroyed step would hold the tutorial, and every popup with it, for the rest of
        // the run.
        Engine::Log::Error("Tutorial: " + TutorialTypeName(type) + " step " + std::to_string(stepNo) +
                           " is missing; it counts as done");
        // Advances the index as a finished step would, so a list with several missing steps still
        // reaches FinishRun.
        ResponseToCompleteStep();
        return;
    }
    step->StartStep(Engine::BindTo(this, &Tutorial::ResponseToCompleteStep));
}

void Tutorial::ResponseToCompleteStep() {
    if (auto* analytics = FindOne<ITutorialAnalyticsHandler>())
        analytics->TutorialStep_Complete(TutorialTypeName(type), _tutorialPlayerData->lastRunningStep + 1);
    // With 3 steps the index goes 0, 1, 2, and reaching 3 finishes the run.
    _tutorialPlayerData->lastRunningStep += 1;
    if (_tutorialPlayerData->lastRunningStep < static_cast<std::int32_t>(tutorialSteps.size())) {
        StartNextStep();
        return;
    }
    FinishRun();
}

void Tutorial::FinishRun() {
    // repeatedTime does not yet include the run that is ending. With repeatTime 3 the first two
    // runs test 1 < 3 and 2 < 3 and leave NotComplete; the third tests 3 < 3 and becomes
    // Completed.
    if (_tutorialPlayerData->repeatedTime + 1 < repeatTime) {
        _tutorialPlayerData->state = TutorialState::NotComplete;
    } else {
        _tutorialPlayerData->state = TutorialState::Completed;
        if (type == Tutorials::TutorialType::FTUE) {
            if (auto* cloud = FindOne<ICloudSyncManager>())
                cloud->Init(nullptr);
            else
                Engine::Log::Warning("Tutorial: no cloud sync; it is not started after FTUE");
        }
    }
    SetCanDataSave(exitSaveData);
    _tutorialPlayerData->lastRunningStep = 0;
    _tutorialPlayerData->repeatedTime += 1;
    if (auto* elements = FindOne<ITutorialElementHandler>()) elements->SetActivateBackGround(false, 0.0f);
    if (auto* analytics = FindOne<ITutorialAnalyticsHandler>()) analytics->TutorialComplete(type);
    // Called last, with the index back at 0 and the repeat counted, so a callback that starts this
    // tutorial again begins at the first step.
    if (_onComplete) {
        // A copy: the callback may register the next one.
        Action onComplete = _onComplete;
        onComplete();
    }
}

void Tutorial::SetTutorialToComplete() {
    SetCanDataSave(exitSaveData);
    // The index is reset only after this, since CurrentStep uses it to find the step to end.
    if (BaseTutorialStep* step = CurrentStep()) step->CompleteFourceFully();
    if (_tutorialPlayerData) _tutorialPlayerData->lastRunningStep = 0;
}

void Tutorial::SetStateToComplete() {
    // The switch is set before SaveData, so that the save runs under exitSaveData and not under
    // the value the run started with.
    SetCanDataSave(exitSaveData);
    SetState(TutorialState::Completed);
    if (auto* manager = Manager()) manager->SaveData();
}

}  // namespace Orvyn::CoreGame
