#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "analytics/data/ad_pass_data_nsec_event.h"
#include "analytics/data/core_game_analytics_data.h"
#include "analytics/data/dog_rescue_data_nsec_event.h"
#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/season_pass_data_nsec_event.h"
#include "analytics/data/slot_machine_data_nsec_event.h"
#include "analytics/data/tile_breaker_data_nsec_event.h"
#include "engine/io/temp_data_path.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace SnapshotRecordsScene {

namespace A = Orvyn::Analytics;

// The features as a test sets their state; nullopt reads as a manager without its data.
struct SlotMachine : Orvyn::KestrunFramework::CustomBehaviour, A::ISlotMachineSnapshotSource {
    // Empty until a test fills it, so a feature that was just added has no data to report.
    std::optional<A::SlotMachineSnapshotState> state;
    std::optional<A::SlotMachineSnapshotState> GetSlotMachineSnapshotState() const override { return state; }
};
struct TileBreaker : Orvyn::KestrunFramework::CustomBehaviour, A::ITileBreakerSnapshotSource {
    std::optional<A::TileBreakerSnapshotState> state;
    std::optional<A::TileBreakerSnapshotState> GetTileBreakerSnapshotState() const override { return state; }
};
struct DogRescue : Orvyn::KestrunFramework::CustomBehaviour, A::IDogRescueSnapshotSource {
    std::optional<A::DogRescueSnapshotState> state;
    std::optional<A::DogRescueSnapshotState> GetDogRescueSnapshotState() const override { return state; }
};
struct SeasonPass : Orvyn::KestrunFramework::CustomBehaviour, A::ISeasonPassSnapshotSource {
    std::optional<A::SeasonPassSnapshotState> state;
    // Separate from state: a test can switch the handler off while its data is still there, or
    // leave it on without data.
    bool enabled = true;
    std::optional<A::SeasonPassSnapshotState> GetSeasonPassSnapshotState() const override { return state; }
    bool IsStarPassHandlerEnabled() const override { return enabled; }
};
struct AdPass : Orvyn::KestrunFramework::CustomBehaviour, A::IAdPassSnapshotSource {
    std::optional<A::AdPassSnapshotState> state;
    // The interface declares this method without const, unlike those of the other features, so the
    // override has to match.
    std::optional<A::AdPassSnapshotState> GetAdPassSnapshotState() override { return state; }
};

// A temporary data folder, a fixed clock (device and game clock, UTC offset 0) and a new
// process's statics for every test; Build adds the components a test asks for to a scene
// library.
class SnapshotRecordsTest : public EngineTest {
protected:
    // Both the device clock and the game timer start from this one value, which keeps them in
    // step.
    static Engine::DateTime Now() { return Engine::DateTime(2026, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc); }

    // Held by pointer so that TearDown can end the folder and the clock at a chosen point instead
    // of leaving it to the fixture's destruction.
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    std::unique_ptr<Engine::ScopedClock> clock;

    // The temporary folder comes first because ResetProcess reloads the preferences. The timer's
    // start time is set after ResetProcess, which resets that timer, and the tick time follows
    // once the clock and the start time are both fixed.
    void SetUp() override {
        EngineTest::SetUp();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        ResetProcess();
        clock = std::make_unique<Engine::ScopedClock>(Now());
        Orvyn::Foundation::CustomeTimer::startTime = Now();
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }
    // The reset runs while the temporary folder and the fixed clock are still in place, and the
    // folder is released last.
    void TearDown() override {
        EngineTest::TearDown();
        ResetProcess();
        Engine::SceneManager::ClearRegistry();
        clock.reset();
        dataPath.reset();
    }
    // A snapshot record that keeps static state needs its reset in this list, or its values carry
    // over into the next test.
    static void ResetProcess() {
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
        Engine::PlayerPrefs::Reload();
        A::SlotMachineDataNsecEvent::ResetProcessState();
        A::TileBreakerDataNsecEvent::ResetProcessState();
        A::DogRescueDataNsecEvent::ResetProcessState();
        A::SeasonPassDataNsecEvent::ResetProcessState();
        A::AdPassDataNsecEvent::ResetProcessState();
    }

    // The callable gets the object to add components to and runs before ScanScene, so the scan
    // meets a complete scene. The construction scope is open until the function returns and so
    // covers the scan as well.
    template <class AddComponents>
    void Build(AddComponents addComponents) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        addComponents(Engine::GameObject::Create("Components"));
        auto* library =
            Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        // The scene id is set before the scan, so the library already has it when it goes through
        // the scene.
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
};

}  // namespace SnapshotRecordsScene
