#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/generators/i_tutorial_stop.h"
#include "board/items/data/i_tutorial_running_check.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/tutorial/i_tutorial_step_setup.h"
#include "contracts/tutorial/tutorial_type.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/popups/i_popup_tutorial_manager.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_player_data.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

// The one tutorial service of the main scene. Every Tutorial registers here; features start
// tutorials by type and ask whether one is completed or running. It keeps one saved record
// per tutorial type (a JSON array, the same text locally and in the cloud).
//
// While a tutorial started through ActiveTutorial or ActiveTutorialList runs, the running
// flag is set: the automatic popups, the back key, interstitials and idle hints hold back
// (they ask IsTutorialRunningForAutoPopup or IsAnyTutorialActive). Clearing it lets the popup
// queue open its next popup. A second start while one runs is dropped, not queued.
//
// The component deactivates its object when it wakes; Init (the start-up sequence) activates
// it and the object of every Tutorial in the library, so the tutorials register once the
// saved records have been loaded.
class TutorialManager : public KestrunFramework::CustomBehaviour,
                        public Persistence::ICloudSyncDataManager,
                        public Persistence::ILegacyDataMigration,
                        public ITutorialManager,
                        public ITutorialChain,
                        public ITutorialStepSetup,
                        public ITutorialRunningCheck,
                        public ITutorialStop,
                        public IPopupTutorialManager,
                        public UI::ITutorialManager,
                        public UI::ITutorialManagerProgress,
                        public Persistence::ITutorialManager {
public:
    using TutorialType = Tutorials::TutorialType;
    static constexpr const char* DataId = "TutorialManager";

    TutorialManager() { id = KestrunFramework::ComponentId(DataId); }

    void Awake() override;
    void Init() override;

    // ---- Starting ----
    // The usual entry: nothing for a missing or Completed tutorial; with tutorials off or one
    // already running only switches the automatic popups on; otherwise sets the running flag
    // (cleared again by the tutorial's completion) and starts it.
    void ActiveTutorial(TutorialType type);
    // A chain run one after another, each on a later frame than the end of the previous one,
    // under one running flag. Nothing starts when an entry after the first is missing or
    // Completed (the first is the caller's to check), when tutorials are off or one runs.
    void ActiveTutorialList(const std::vector<TutorialType>& types) override;
    // Background on, fully transparent (blocking touches), then the start after the wait (a
    // wait of 0 lasts until the next frame). No checks.
    void WaitAndActiveTutorial(TutorialType type, float waitTime);
    // Starts the tutorial of that type without any check.
    void StartTutorial(TutorialType type);

    // ---- Setting up steps (tutorial_step_setup.cpp) ----
    // The target of a tap, hold or non-intrusive tap step; false for another kind.
    bool SetStepTarget(TutorialType type, std::size_t stepIndex, Engine::Transform* target) override;
    bool SetStepWaitTime(TutorialType type, std::size_t stepIndex, float seconds) override;

    // ---- Questions ----
    // The first registered tutorial of the type; logged when there is none.
    Tutorial* GetTutorialByType(TutorialType type) const;
    // True with tutorials switched off, else when the stored state is Completed.
    bool IsTutorialCompleted(TutorialType type) const;
    TutorialState GetTutorialState(TutorialType type) const;
    bool IsAnyTutorialCompleted(const std::vector<TutorialType>& types) const override;
    bool IsFTUECompleted() const override;
    bool IsTutorialRunning(TutorialType type) const override;
    bool IsAnyTutorialActive() const override { return _isTutorialRunning; }
    bool IsTutorialRunningForAutoPopup() const override { return _isTutorialRunning; }
    bool canTutorialActive() const override { return _canTutorialActive; }
    void SetCanTutorialActive(bool value) { _canTutorialActive = value; }

    // The experience bar names tutorials by their type's name; an unknown name is logged and
    // treated as a tutorial that is not registered.
    bool IsTutorialCompleted(const std::string& tutorialType) const override;
    void ActiveTutorial(const std::string& tutorialType) override;

    // ---- Changing ----
    // Every record of the type, saving after each.
    void SetTutorialState(TutorialType type, TutorialState state) override;
    // The first record of the type; saves whether or not there was one.
    void RemoveTutorialPlayerData(TutorialType type);
    // Aborts the tutorial: the presentation goes and the running flag clears whatever runs;
    // then the first registered tutorial of the type not Completed ends its run silently
    // (it stays Running at step 0 when it was running) and the records are saved.
    void StopTutorialForcefully(TutorialType type) override;
    // Background off, then the silent end of every Running tutorial; saves nothing and leaves
    // the running flag alone.
    void StopAllActiveTutorial();
    // Clearing the flag asks the popup queue for its next automatic popup.
    void SetTutorialRunning(bool value);

    // ---- Registration and records ----
    void AddTutorialToList(Tutorial* tutorial);
    void RemoveTutorialFromList(Tutorial* tutorial);
    TutorialPlayerDataPtr GetTutorialPlayerData(TutorialType type) const;
    void AddTutorialPlayerData(TutorialPlayerDataPtr data);
    static bool CheckForDataChange(const TutorialPlayerData& oldData, const TutorialPlayerData& newData);

    const std::vector<Engine::Ref<Tutorial>>& RegisteredTutorials() const { return _tutorials; }
    const std::vector<TutorialPlayerDataPtr>& TutorialPlayerDataList() const { return _tutorialPlayerDataList; }

    // ---- Save contract ----
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override;
    // The empty text gives an empty list; an unreadable one too (and false).
    bool SetSaveData(const std::string& data) override;
    std::string GetCloudSyncData() override { return GetSaveData(); }
    // The empty text changes nothing; an unreadable one keeps the list (and false).
    bool SetCloudSyncData(const std::string& cloudSyncData) override;
    void SetLegacySyncData(const std::string& legacySyncData) override;
    void SetLegacyNotSyncData(const std::string&) override {}
    bool SaveData() override;

    static constexpr std::string_view kNotFoundLog = "Tutorial not found for type :";
    static constexpr std::string_view kActiveLog = "ActiveTutorial ::";

private:
    Engine::Routine DelayedStart(TutorialType type, float waitTime);
    bool ReplaceRecords(const std::string& text);

    bool _canTutorialActive = true;
    bool _isTutorialRunning = false;
    std::vector<Engine::Ref<Tutorial>> _tutorials;
    std::vector<TutorialPlayerDataPtr> _tutorialPlayerDataList;
};

}  // namespace Orvyn::CoreGame
