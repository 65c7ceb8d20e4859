/*
 * Builds a small economy scene for tests, with a temporary data folder and a clock the test
 * controls. A test calls BuildScene first, which fills the shared pointers to the reward store and
 * the time handler, then StartStore to load them, and only then reads or sets balances. Pass moves
 * the game clock without running frames, while Seconds runs frames of the loop.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/energy/game_energy_handler.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace EconomyScene {

// A main scene of the economy: the reward store, the calendar and whatever the test adds, with
// the game clock anchored at a known time.
class EconomySceneTest : public EngineTest {
protected:
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    Engine::ScopedClock clock{Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc)};
    // Both pointers are null until BuildScene sets them, and the fixture does not delete them.
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
    Orvyn::Foundation::TimeHandler* timeHandler = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        ResetProcess();
        clock->SetMonotonicMs(3'600'000);
        // Set after ResetProcess, which resets this timer too, and to the same instant the scoped
        // clock starts from.
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetProcess();
        // The folder goes last, so the reset before it still runs with the temporary path in
        // place.
        dataPath.reset();
    }
    void ResetProcess() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
        // Saving before reloading makes the values in memory the ones that are read back.
        Engine::PlayerPrefs::Save();
        Engine::PlayerPrefs::Reload();
    }
    // Game time passes (the game clock follows the monotonic clock).
    void Pass(std::int64_t seconds) { clock->Advance(Engine::TimeSpan::FromSeconds(static_cast<double>(seconds))); }

    void BuildScene(const std::function<void(Engine::GameObject*)>& features) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        rewards = Orvyn::Persistence::RewardDataManagerBuilder::BuildFromAsset();
        auto* services = Engine::GameObject::Create("Services");
        timeHandler = services->AddComponent<Orvyn::Foundation::TimeHandler>();
        // Runs once the reward store and time handler exist and before the scan, so added
        // components can use both and are in the scene when the library scans it. An empty
        // function is skipped.
        if (features) features(services);
        auto* library =
            Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
    void StartStore() {
        timeHandler->Init();
        rewards->Init();
        // With nothing saved the store is still handed a text, an empty one, after its Init.
        rewards->SetSaveData(Orvyn::Persistence::GameDataStorage::LoadData(rewards->GetId()).value_or(""));
    }
    // Frames of the game loop for that long.
    static void Seconds(double seconds) {
        constexpr double kDt = 1.0 / 30.0;
        // Whole frames only, so a length is rounded up: 0.05 seconds runs two frames.
        for (double t = 0; t < seconds; t += kDt) Engine::Step(kDt);
    }
    std::int32_t Energy() { return rewards->GetRewardValue(Orvyn::Persistence::CurrencyConstants::ENERGY); }
    void SetEnergy(std::int32_t value) { SetValue(Orvyn::Persistence::CurrencyConstants::ENERGY, value); }
    // The stored value of the reward becomes exactly this, whatever the store started with.
    void SetValue(const std::string& rewardId, std::int32_t value) {
        // Read once, so at most one branch acts: from 100 to 30 subtracts 70, and an equal value
        // changes nothing.
        const std::int32_t now = rewards->GetRewardValue(rewardId);
        if (value > now) rewards->AddRewardValue(rewardId, value - now, true);
        if (value < now) rewards->SubtractRewardValue(rewardId, now - value, true);
    }
};

}  // namespace EconomyScene
