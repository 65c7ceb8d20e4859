#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/data/analytics_data_parts.h"
#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/data/tessara_sdk_analytics_handler.h"
#include "content/levels/game_content_handler.h"
#include "contracts/ads/i_ad_availability.h"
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
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"
#include "support/engine_fixture.h"
#include "support/sdk_bridge_reset.h"
#include "ui/guards/i_game_manager.h"
#include "ui/xp/xp_neighbours.h"

namespace TessaraSdkScene {

using Orvyn::Analytics::TessaraSdkAnalyticsHandler;
using Orvyn::TessaraSdk::Track::TrackingBridge;

// The game manager's answers the handler reads: loading, the screen, the level, open popups.
struct GameState : Orvyn::KestrunFramework::CustomBehaviour,
                   Orvyn::UI::IGameManager,
                   Orvyn::UI::IGameManagerPlayMode,
                   Orvyn::Foundation::ICoreGameLevelSource,
                   Orvyn::Analytics::IPopupOpenState,
                   Orvyn::CoreGame::IAdAvailability,
                   Orvyn::Analytics::IAreaNumberSource {
    // The defaults describe a loaded game on the board with no popup open and an advert ready, so
    // a test changes just the answer it is about.
    bool loadComplete = true;
    bool inCoreGame = true;
    bool popupOpen = false;
    bool adAvailable = true;
    // Level and area differ so that they can be told apart in a record, where they appear as 7_3.
    std::int32_t level = 7;
    std::int32_t area = 3;
    bool IsLoadComplete() const override { return loadComplete; }
    bool IsInCoreGame() const override { return inCoreGame; }
    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsAnyPopupOpen() const override { return popupOpen; }
    // An advert is offered for the energy popup alone; any other location gets false even while
    // adAvailable is true.
    bool IsAdAvailable(Orvyn::CoreGame::AdLocation location) const override {
        return adAvailable && location == Orvyn::CoreGame::AdLocation::EnergyPopup;
    }
    std::int32_t CurrentAreaNo() const override { return area; }
};

// One live event as a test scripts it.
struct ScriptedEvent : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::Analytics::IRunningEventSource {
    std::string name;
    bool running = true;
    std::string RunningEventName() const override { return name; }
    bool IsEventRunningNow() const override { return running; }
};

// The SDK handler over the real analytics record and its parts, reward store and SDK bridge (with a stand-in SDK
// that answers at once), the game manager's answers scripted. The game clock stands at
// 2025-06-01 09:00 UTC and follows the monotonic clock.
class TessaraSdkSceneTest : public EngineTest {
protected:
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    // A direct member, so the clock is already fixed when SetUp runs.
    Engine::ScopedClock clock{Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc)};
    // This pointer, like handler, game and services below, is null until Build fills it. Gems and
    // SetGems go through it and so need Build first.
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
    AnalyticsDataScene::AnalyticsDataParts data;
    TessaraSdkAnalyticsHandler* handler = nullptr;
    GameState* game = nullptr;
    Engine::GameObject* services = nullptr;
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;

    // The temporary folder has to exist before ResetProcess, which reloads the preferences. The
    // timer's start time comes after it, because ResetProcess also resets the timer. The SDK is
    // registered last but still ahead of Build, where the bridge starts up.
    void SetUp() override {
        EngineTest::SetUp();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        ResetProcess();
        // One hour in milliseconds, so the monotonic clock does not start at zero.
        clock->SetMonotonicMs(3'600'000);
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        Platform::Sdk::EmbeddedSdkOptions options;
        options.callbackLatencySeconds = 0.0;
        // The handler's shared records are all kept by the sampling.
        options.trackingFractions = "1|order_complete=100:gameNSec=100:hot_plates=100";
        sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(options);
        Platform::Services::SetSdk(sdk);
    }
    // Pending SDK work ends first, while the bridge and the data folder are still there. The null
    // check covers a SetUp that stopped before creating the SDK. The SDK is unregistered after the
    // bridge reset, and the folder goes last.
    void TearDown() override {
        if (sdk) sdk->WaitIdle();
        EngineTest::TearDown();
        ResetProcess();
        Platform::Services::SetSdk(nullptr);
        dataPath.reset();
    }
    // Runs at both ends of a test, so it neither inherits nor leaves engine, bridge, storage,
    // timer or preference state.
    static void ResetProcess() {
        Engine::ResetEngine();
        ResetSdkBridge();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
        Engine::PlayerPrefs::Reload();
    }

    // extra adds the test's own stand-ins before the library scans the scene.
    template <class Extra>
    void Build(Extra extra) {
        {
            // The inner block closes this scope before the stores are initialised and the first
            // frames run, so the whole scene, scan included, is in place by then.
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            rewards = Orvyn::Persistence::RewardDataManagerBuilder::BuildFromAsset();
            services = Engine::GameObject::Create("Services");
            services->AddComponent<Orvyn::Foundation::TimeHandler>();
            game = services->AddComponent<GameState>();
            services->AddComponent<Orvyn::CoreGame::Economy::GameEnergyHandler>();
            services->AddComponent<Orvyn::CoreGame::GameContentHandler>();
            data.AddParts(services);
            handler = services->AddComponent<TessaraSdkAnalyticsHandler>();
            extra(services);
            auto* library =
                Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            library->ScanScene();
        }
        rewards->Init();
        // In a fresh data folder there is no saved text, and the store is given an empty one
        // instead. The rewards are set up before the analytics record is loaded and initialised
        // below.
        rewards->SetSaveData(Orvyn::Persistence::GameDataStorage::LoadData(rewards->GetId()).value_or(""));
        data.keeper->LoadData();
        data.keeper->Init();
        Frames(2);
        // The trackers' own session opens with the SDK; the game's session start follows.
        ASSERT_TRUE(TrackingBridge::Initialized());
    }
    void Build() {
        Build([](Engine::GameObject*) {});
    }

    // Steps the engine without moving the scoped clock. Use Seconds where the code under test
    // reads the clock.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(1.0 / 30.0);
    }
    // Frames of game time, the monotonic clock along.
    void Seconds(double seconds) {
        // The clock moves before each step, so a frame already sees its new time. The loop ends
        // once the sum reaches the wanted time, so it can run over by part of a frame.
        constexpr double kDt = 1.0 / 30.0;
        for (double t = 0; t < seconds; t += kDt) {
            clock->Advance(Engine::TimeSpan::FromSeconds(kDt));
            Engine::Step(kDt);
        }
    }
    std::int32_t Gems() { return rewards->GetRewardValue(Orvyn::Persistence::CurrencyConstants::GEM); }
    // The store is changed by differences, so the target is turned into one: from 40 to 25 it
    // subtracts 15. An equal value changes nothing, and since both tests use the balance read at
    // the start, at most one of them applies.
    void SetGems(std::int32_t value) {
        const std::int32_t now = Gems();
        if (value > now) rewards->AddRewardValue(Orvyn::Persistence::CurrencyConstants::GEM, value - now, true);
        if (value < now) rewards->SubtractRewardValue(Orvyn::Persistence::CurrencyConstants::GEM, now - value, true);
    }
    // A reference to the live record, so assigning through it changes what the handler reads next.
    Orvyn::Analytics::TessaraSDKPlayerData& Sdk() { return data.keeper->SdkData(); }

    // The shared records the SDK queue holds, as texts "shared:{parent}:{time}:S1:...".
    static std::vector<std::string> SharedRecords(const std::string& s1) {
        std::vector<std::string> found;
        for (const std::string& record : Orvyn::TessaraSdk::Track::TsSdkTracker::Instance()->Trackings())
            if (record.starts_with("shared:") && Field(record, 3) == s1) found.push_back(record);
        return found;
    }
    // The record's field at the index (0 "shared", 1 the parent, 2 the time, 3 S1, ...).
    static std::string Field(const std::string& record, size_t index) {
        size_t start = 0;
        for (size_t i = 0; i < index; ++i) {
            start = record.find(':', start);
            if (start == std::string::npos) return {};
            ++start;
        }
        const size_t end = record.find(':', start);
        // The last field has no colon after it and runs to the end of the text.
        return record.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    // Numbered fields start after the record kind, the parent and the time, so S1 is field 3 and
    // S7 is field 9.
    static std::string S(const std::string& record, int number) { return Field(record, 2 + static_cast<size_t>(number)); }
};

}  // namespace TessaraSdkScene
