/*
 * Builds a small analytics scene for a test and lets the test read back what was sent. SetUp
 * points the data path at a temporary folder and resets the process-wide state; the test then
 * calls Build, whose callback adds the handlers to be tested before the scene library scans the
 * scene. Events end up in the platform's log, read through Sent, while attribution tokens and
 * counter calls are recorded in memory by the structs defined here. A test sets its inputs
 * directly on those structs, so Build has to run before their pointers are used.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/events/analytics_neighbours.h"
#include "analytics/events/sent_events.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_detail.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/attribution_adapter.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/analytics/analytics_log.h"
#include "platform/services.h"
#include "support/engine_fixture.h"

namespace AnalyticsScene {

using Json = Engine::JsonDetail::Json;

// Keeps the tokens in the order they were triggered, repeats included, so a test can check both
// order and number.
struct ScriptedAttribution : Orvyn::Foundation::ITsSdkAttribution {
    std::vector<std::string> tokens;
    void TriggerCustomEvent(std::string_view token) override { tokens.emplace_back(token); }
};

// The version handler's lifetime figures, held in memory.
struct VersionFigures : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::Analytics::IVersionLevelRewardAnalytics {
    float total = 0;
    std::int32_t lastBuild = 60;
    float TotalAdRevenue() const override { return total; }
    // Adds whatever it is given, negative amounts too. A test that expects the total to stay put
    // is therefore checking the caller and not this method.
    void IncreaseAdRevenue(float adRevenue) override { total += adRevenue; }
    std::int32_t LastBuildVersion() const override { return lastBuild; }
    std::int32_t purchases = 0;
    std::int32_t rewardedAds = 0;
    std::int32_t GetTotalIAPCount() const override { return purchases; }
    std::int32_t GetTotalRewardedAdCount() const override { return rewardedAds; }
    void IncreaseIAPPurchaseCount() override { ++purchases; }
    void IncreaseRewardedAdCount() override { ++rewardedAds; }
};

// The analytics record parts' counters as a test sets them.
struct Counters : Orvyn::KestrunFramework::CustomBehaviour,
                  Orvyn::Analytics::ILevelAnalyticsCounters,
                  Orvyn::Analytics::IBoardAnalyticsCounters,
                  Orvyn::Analytics::IAdViewAnalyticsCounters {
    std::int32_t rewardedAds = 0;
    Orvyn::Analytics::LevelBubbleCounts bubbles;
    // One list for the calls of three interfaces, so their order relative to each other can be
    // checked too.
    std::vector<std::string> heard;
    std::int32_t LevelWiseRewardedAdCount() const override { return rewardedAds; }
    Orvyn::Analytics::LevelBubbleCounts LevelBubbleCounters() const override { return bubbles; }
    void BubbleItemSpawnWithGem(std::int32_t level) override { heard.push_back("spawn gem " + std::to_string(level)); }
    void BubbleItemSpawnWithAd(std::int32_t level) override { heard.push_back("spawn ad " + std::to_string(level)); }
    void BubbleItemClaimWithGem(std::int32_t level) override { heard.push_back("claim gem " + std::to_string(level)); }
    void BubbleItemClaimWithAd(std::int32_t level) override { heard.push_back("claim ad " + std::to_string(level)); }
    void OnItemSpawn(const std::string& id) override { heard.push_back("spawn " + id); }
    void OnAdViewShown(const std::string& view) override { heard.push_back("shown " + view); }
    void OnAdButtonClickCount(const std::string& view) override { heard.push_back("click " + view); }
};

// One scene with the analytics entry point, an attribution adapter over a scripted SDK
// forwarder, the time handler and the stand-ins above; a test adds its handlers in Build's
// callback. Events land in the platform's analytics files of a temporary data folder.
class AnalyticsSceneTest : public EngineTest {
protected:
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    // Shared with the adapter in Build, so the test can go on reading the tokens the adapter
    // forwards.
    std::shared_ptr<ScriptedAttribution> bridge = std::make_shared<ScriptedAttribution>();
    Orvyn::Foundation::TimeHandler* time = nullptr;
    VersionFigures* version = nullptr;
    Counters* counters = nullptr;
    Orvyn::Foundation::AttributionAdapter* attributionAdapter = nullptr;
    Engine::GameObject* handlers = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        // Comes after the folder is in place, so whatever the reset reloads is read with the new
        // data path in force.
        ResetProcess();
    }
    void TearDown() override {
        // The engine fixture goes down first, then the static state, and the data folder last, so
        // the steps before still run with the folder there.
        EngineTest::TearDown();
        ResetProcess();
        Engine::SceneManager::ClearRegistry();
        dataPath.reset();
        clock = nullptr;
    }
    // These classes keep state outside the scene, which would otherwise leak from one test into
    // the next in the same process. It runs both before and after a test.
    static void ResetProcess() {
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
        Platform::Services::Reset();
        Engine::PlayerPrefs::Reload();
    }

    // The device clock and the game clock's server anchor both at the moment.
    std::unique_ptr<Engine::ScopedClock> clock;
    void SetClock(Engine::DateTime utcNow) {
        // Releases the old clock first. Assigning straight away would construct the new one while
        // the old one was alive and destroy the old one afterwards, so its destructor would run
        // last.
        clock = nullptr;
        clock = std::make_unique<Engine::ScopedClock>(utcNow);
        Orvyn::Foundation::CustomeTimer::startTime = utcNow;
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }

    template <class AddHandlers>
    void Build(AddHandlers addHandlers) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        auto* manager = services->AddComponent<Orvyn::Foundation::AnalyticsManager>();
        auto* attribution = services->AddComponent<Orvyn::Foundation::AttributionAdapter>();
        attribution->SetSdkAttribution(bridge);
        manager->attributionAdapter = attribution;
        attributionAdapter = attribution;
        time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
        // Day 1 lies within the days that count towards the revenue milestones; a test that needs
        // a later day changes it after Build.
        time->CalendarDayCount = 1;
        version = services->AddComponent<VersionFigures>();
        counters = services->AddComponent<Counters>();
        // Set before the callback runs, because Add puts its component on this object.
        handlers = Engine::GameObject::Create("Handlers");
        addHandlers(handlers);
        auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // The scan comes last, when the services and the test's handlers are already in the scene.
        // A component added after Build was not there for it.
        library->ScanScene();
    }

    template <class T>
    T* Add() {
        return handlers->AddComponent<T>();
    }

    static std::vector<std::string> Sent() { return SentEvents::Sent(); }
    // Empties the two event streams and nothing else: recorded tokens, counters and what a handler
    // remembers stay as they are.
    static void ClearSent() {
        Platform::AnalyticsLog::Clear(Platform::AnalyticsStream::KeyValue);
        Platform::AnalyticsLog::Clear(Platform::AnalyticsStream::Design);
    }
};

}  // namespace AnalyticsScene
