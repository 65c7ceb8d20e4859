#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/i_analytics_data_handler.h"
#include "persistence/rewards/i_currency_shortage_popup_handler.h"
#include "persistence/rewards/i_ui_reward_updater.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/time_boosters_data_handler.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/services.h"
#include "support/engine_fixture.h"

namespace RewardTestSupport {

using namespace Orvyn::Persistence;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;

// Keeps each reported id with its new value, in call order, so a test can check both what was
// announced and when.
struct ScriptedUIRewardUpdater : CustomBehaviour, IUIRewardUpdater {
    std::vector<std::pair<std::string, std::int32_t>> calls;
    void RaiseOnRewardChangeAction(const std::string& rewardId, std::int32_t newValue) override {
        calls.emplace_back(rewardId, newValue);
    }
};

struct ScriptedShortagePopups : CustomBehaviour, ICurrencyShortagePopupHandler {
    std::vector<std::string> ids;
    void HandlePopup(const std::string& rewardName) override { ids.push_back(rewardName); }
};

struct ScriptedAnalyticsData : CustomBehaviour, IAnalyticsDataHandler {
    std::vector<std::string> events;
    void OnCurrencyEarn(const std::string& id, std::int32_t amount, CurrencyEarnType earnType) override {
        // The earn type is written as its number, which ties expected texts to the order of the
        // enum's values.
        events.push_back("earn " + id + " " + std::to_string(amount) + " " +
                         std::to_string(static_cast<int>(earnType)));
    }
    void OnCurrencySpend(const std::string& id, std::int32_t amount) override {
        events.push_back("spend " + id + " " + std::to_string(amount));
    }
};

// Ids and defaults are matched by position: {"Coin", "Gem"} with {250, 15} starts Coin at 250 and
// Gem at 15. The caller owns the asset and must keep it alive as long as a handler refers to it.
inline std::unique_ptr<RewardIdsSO> Ids(std::vector<std::string> ids, std::vector<std::int32_t> defaults) {
    auto asset = std::make_unique<RewardIdsSO>();
    for (std::string& id : ids) asset->rewardIds.emplace_back(std::move(id));
    asset->defaultValue = std::move(defaults);
    return asset;
}

// The main scene's reward store: coins, gems and the star currency and energy go to the
// cloud; event tickets and the boosters stay on the device. A fake clock runs the game clock,
// anchored at 18:00 UTC (the zone offset is 0, so local time is the same).
struct RewardStoreTest : EngineTest {
    static Engine::DateTime AnchorTime() { return Engine::DateTime(2025, 3, 10, 18, 0, 0, Engine::DateTimeKind::Utc); }

    Engine::ScopedTempDataPath dataPath;
    Engine::ScopedClock clock;

    // Held as members because the handlers only refer to these assets; locals of SetUp would be
    // gone before the first test line ran.
    std::unique_ptr<RewardIdsSO> currencyIds = Ids({"Coin", "Gem", "Leaf"}, {250, 15, 0});
    std::unique_ptr<RewardIdsSO> energyIds = Ids({"Energy"}, {100});
    std::unique_ptr<RewardIdsSO> ticketIds = Ids({"HotPlateTicket"}, {3});
    std::unique_ptr<RewardIdsSO> boosterIds = Ids({"EnergyCapBoost", "PuzzleMaster2x"}, {0, 0});

    // Plain pointers to components that live on the scene's objects; the fixture does not delete
    // them. analyticsData stays null if a derived fixture overrides AddAnalyticsServices without
    // setting it.
    RewardDataManager* manager = nullptr;
    CurrencyDataHandler* currency = nullptr;
    EnergyDataHandler* energy = nullptr;
    EventTicketDataHandler* tickets = nullptr;
    TimeBoostersDataHandler* boosters = nullptr;
    ScriptedUIRewardUpdater* ui = nullptr;
    ScriptedShortagePopups* shortage = nullptr;
    ScriptedAnalyticsData* analyticsData = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Statics outlive a test within one process, so they are cleared before anything is built
        // on them.
        ResetProcessState();
        clock->SetMonotonicMs(3'600'000);
        Orvyn::Foundation::CustomeTimer::startTime = AnchorTime();
        // Comes after both the clock reading and the start time are set. From here game time
        // stands at 18:00 until a test advances the clock.
        Orvyn::Foundation::CustomeTimer::SetTickTime();

        // Stays open until SetUp returns, so it spans both the creation of the components and the
        // fields filled in after AddComponent.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* root = Engine::GameObject::Create("RewardDataManager");
        manager = root->AddComponent<RewardDataManager>();
        manager->id = ComponentId("RewardDataManager");
        // The manager has to exist by now, since AddHandler appends to its list. The handlers'
        // order here is their order in that list.
        currency = AddHandler<CurrencyDataHandler>(root, "Currency", true, *currencyIds);
        energy = AddHandler<EnergyDataHandler>(root, "EnergySystemEnergy", true, *energyIds);
        tickets = AddHandler<EventTicketDataHandler>(root, "EventTickets", false, *ticketIds);
        boosters = AddHandler<TimeBoostersDataHandler>(root, "TimeBoosters", false, *boosterIds);
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        ui = services->AddComponent<ScriptedUIRewardUpdater>();
        shortage = services->AddComponent<ScriptedShortagePopups>();
        services->AddComponent<Orvyn::Foundation::AnalyticsManager>();
        AddAnalyticsServices(services);
        auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Last on purpose: the scan has to meet the manager, the handlers and the services with
        // their ids already set.
        library->ScanScene();
    }

    void TearDown() override {
        EngineTest::TearDown();
        ResetProcessState();
        Engine::SceneManager::ClearRegistry();
    }

    // What hears the store's earnings and spendings, before the library scans the scene: a
    // recording stand-in unless a fixture brings the real handler.
    virtual void AddAnalyticsServices(Engine::GameObject* services) {
        analyticsData = services->AddComponent<ScriptedAnalyticsData>();
    }

    // Runs at both ends of a test: in SetUp against whatever ran earlier, in TearDown so that
    // nothing leaks into what follows. It also drops listeners on the boosters' static signals, so
    // a derived fixture must connect its own after the base SetUp.
    static void ResetProcessState() {
        Engine::PlayerPrefs::Reload();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
        TimeBoostersDataHandler::ClearListeners();
        Platform::Services::Reset();
        RewardDataManagerBuilder::ForgetRegisteredClassesForTesting();
    }

    // The key serves twice, as the child object's name and as the member under which the handler's
    // data stands in the saved text. The sync flag picks the part: true for "sync", false for
    // "nonSync". The handler keeps a reference to ids, not ownership.
    template <class T>
    T* AddHandler(Engine::GameObject* root, const std::string& key, bool sync, RewardIdsSO& ids) {
        T* handler = Engine::GameObject::Create(key, root->transform())->template AddComponent<T>();
        handler->_prefsKeyString = ComponentId(key);
        handler->isSyncWithCloud = sync;
        handler->rewardIdHelperSO = Engine::Ref<RewardIdsSO>(&ids);
        manager->_dataHandlers.emplace_back(handler);
        return handler;
    }

    // What the start-up does: map the handlers, load the file (or nothing), write it back.
    bool Start() {
        // Init must come first, because SetSaveData hands each stored member to a handler found by
        // its key. A missing file is passed on as empty text, which gives the starting values. The
        // save at the end means that a file exists after Start even for a new player, and that
        // changes made during loading reach it.
        manager->Init();
        const std::optional<std::string> text = GameDataStorage::LoadData("RewardDataManager");
        const bool readable = manager->SetSaveData(text.value_or(""));
        GameDataStorage::SaveData(manager);
        return readable;
    }

    std::string SavedFile() const {
        // The marker tells a missing file apart from an empty one.
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath("RewardDataManager")).value_or("<no file>");
    }
    // The folder is created first, as no save may have run yet. A failed ASSERT leaves only this
    // function, not the calling test.
    static void WriteSavedFile(const std::string& text) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(GameDataStorage::RootFolderPath()));
        ASSERT_TRUE(Engine::Files::WriteAllText(GameDataStorage::GetFilePath("RewardDataManager"), text));
    }

    // Time passes for the game clock and the frame loop alike, one frame a second.
    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame runs, so each step sees the new time. Advancing the
            // clock alone leaves the frame loop behind, which some tests do on purpose.
            clock->Advance(Engine::TimeSpan(0, 0, 1));
            Engine::Step(1.0);
        }
    }
};

}  // namespace RewardTestSupport
