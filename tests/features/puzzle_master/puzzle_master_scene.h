#pragma once

// Puzzle master's manager in a small scene of its own over the SDK stand-in and the game's SDK
// client, as the main scene has them: the stand-in keeps its day in the test's data folder
// (under "sdk"), answers at once, and its messages reach the client on the SDK's thread and the
// main thread's queue; the scene has the reward store (coins, gems, energy, the timed boosters),
// the task bus, and stand-ins for the game (on the board or not), the managers' initialisation
// and the analytics event. A restart is a new process on the same data folder and the same day
// file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/data_path.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "contracts/neighbours/managers_initialized.h"
#include "features/event_kit/sdk_message_gate.h"
#include "features/puzzle_master/i_puzzle_master_views.h"
#include "features/puzzle_master/puzzle_master_manager.h"
#include "foundation/tasks/task_engine.h"
#include "persistence/rewards/time_boosters_data_handler.h"
#include "persistence/rewards/value_data_handlers.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"
#include "services/sdk_bridge/clients/sdk_clients.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "support/feature_scene.h"
#include "support/sdk_bridge_reset.h"
#include "ui/xp/xp_neighbours.h"

namespace PuzzleMasterScene {

using namespace Orvyn::Feature::PuzzleMaster;
using Orvyn::KestrunFramework::CustomBehaviour;
using Journal = std::vector<std::string>;

class FakeGame : public CustomBehaviour,
                 public Orvyn::UI::IGameManagerPlayMode,
                 public Orvyn::CoreGame::IAllManagersInitialized {
public:
    bool onTheBoard = true;
    bool ready = true;
    bool IsInCoreGame() const override { return onTheBoard; }
    bool IsAllManagersInitialized() const override { return ready; }
};

class FakeAnalytics : public CustomBehaviour, public IPuzzleMasterAnalytics {
public:
    Journal* journal = nullptr;
    void PuzzleMaster_Goal_Complete(std::int32_t goalId) override {
        journal->push_back("goal_complete " + std::to_string(goalId));
    }
};

class PuzzleMasterSceneTest : public FeatureSceneTest {
protected:
    // Saturday 6 March 2027, 12:00 UTC; the device's zone is UTC.
    PuzzleMasterSceneTest() : FeatureSceneTest(Engine::DateTime(2027, 3, 6, 12, 0, 0, Engine::DateTimeKind::Utc)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> boosterIds;
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;
    Platform::Sdk::EmbeddedSdkOptions options;
    FakeGame* game = nullptr;
    PuzzleMasterManager* manager = nullptr;
    bool ready = true;
    bool onTheBoard = true;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
        boosterIds = RewardStore::Ids({"PuzzleMaster2x", "EnergyCapBoost"}, {0, 0});
        options.callbackLatencySeconds = 0;
        options.dataDir = Engine::DataPath::Persistent() / "sdk";
        std::filesystem::create_directories(options.dataDir);
        // Two small goals and a larger one.
        options.puzzleMaster.goals = {{2, "3.3_10", 1}, {1, "3.1_5", 1}, {5, "3.3_20#3.2_5", 0}};
        options.puzzleMaster.showFtue = false;
    }
    void TearDown() override {
        StopSdk();
        FeatureSceneTest::TearDown();
    }
    void StopSdk() {
        if (sdk) sdk->WaitIdle();
        ResetSdkBridge();
        Platform::Services::SetSdk(nullptr);
        sdk.reset();
    }
    void ResetProcess() override {
        StopSdk();
        FeatureSceneTest::ResetProcess();
    }

    // The SDK's thread is done and the main thread ran what it posted, and a frame passed.
    void Deliver() {
        sdk->WaitIdle();
        Orvyn::TessaraSdk::MainThreadExecutor::RunQueued();
        Frames(0.1, 0.05);
    }

    // A process start: the SDK and its client (the day arrives), then the scene and the
    // manager's Init as at load complete, and its board start.
    void Start() {
        AnchorGameClock(clock->UtcNow());
        sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(options);
        Platform::Services::SetSdk(sdk);
        Orvyn::TessaraSdk::SdkClients::Install();
        Orvyn::TessaraSdk::SdkManager::Instance()->OnAwake();
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            AddRewards<Orvyn::Persistence::TimeBoostersDataHandler>("TimeBoosters", *boosterIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            game = services->AddComponent<FakeGame>();
            game->ready = ready;
            game->onTheBoard = onTheBoard;
            services->AddComponent<FakeAnalytics>()->journal = &journal;
            services->AddComponent<Orvyn::Foundation::TaskEngine>();
            manager = services->AddComponent<PuzzleMasterManager>();
        });
        LoadRecords({rewards});
        Deliver();
        manager->Init();
        if (onTheBoard) manager->OnCoreGamePlayStart();
    }
    void Restart() {
        Engine::PlayerPrefs::Save();
        NewProcess();
        Start();
    }
    // One merge on the board, as the board publishes it.
    static void Merge() {
        Orvyn::Foundation::MergeItemTriggerData data;
        data.value = 1;
        Orvyn::Foundation::TaskEngine::Instance()->InvokeAction(Orvyn::Foundation::TaskID::Merge, data);
    }
    Orvyn::Persistence::TimeBoostersDataHandler* Boosters() const {
        return rewards->HandlerOfType<Orvyn::Persistence::TimeBoostersDataHandler>();
    }
    std::vector<std::string> SdkCalls(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& call : sdk->Calls())
            if (call.starts_with(prefix)) found.push_back(call);
        return found;
    }
};

}  // namespace PuzzleMasterScene
