#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/energy/source_energy_multiplier_data.h"
#include "engine/assets/data_assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_full_profile.h"
#include "engine/localisation/localisation.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/ad_pass_player_data.h"
#include "features/bonus_bank/bonus_bank_data_manager.h"
#include "features/daily_reward/daily_reward_data_manager.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/balloon_rise/balloon_rise_config.h"
#include "features/puzzle_master/puzzle_master_manager.h"
#include "features/dice_roll/dice_roll_remote_config.h"
#include "features/dog_rescue/dog_rescue_config.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/leaderboard/ts_sdk_lb_manager.h"
#include "features/rave_reviews/rave_reviews_data_manager.h"
#include "features/slot_machine/slot_machine_remote_config.h"
#include "features/treasure_hunt/treasure_hunt_reward_config.h"
#include "features/tile_breaker/tile_breaker_remote_config.h"
#include "features/wave_rush/wave_rush_config.h"
#include "foundation/component/framework_state.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/loading/loading_view.h"
#include "gameflow/loading/scene_names.h"
#include "gameflow/shell/language_selection_view.h"
#include "gameflow/shell/welcome_back_reward_data_manager.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "gameflow/tutorial/tutorial_player_data.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/http/scripted_http_client.h"
#include "platform/services.h"
#include "purchases/iap/iap_store_state.h"
#include "scenes/game_scenes.h"
#include "scenes/start_up_reporter.h"
#include "support/engine_fixture.h"
#include "support/sdk_bridge_reset.h"
#include "support/shipped_game/start_up_tables.h"

namespace BootScene {

using namespace StartUpTables;
using Orvyn::CoreGame::GameManager;

// A fresh process at the loading scene: the game's scenes registered as the executable
// registers them, a new data folder, the device clock at a fixed time, and the connectivity
// endpoint answered by a scripted client (online unless a test says otherwise). Unless a test
// asks for a new player, the data folder holds a tutorial record with the first-time tutorial
// completed and the language chosen. Frames run on the virtual clock.
class BootTest : public EngineTest {
protected:
    static constexpr double kDt = 1.0 / 30.0;

    Engine::ScopedClock clock{kServerNow};
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    std::shared_ptr<Platform::ScriptedHttpClient> http = std::make_shared<Platform::ScriptedHttpClient>();
    bool online = true;
    bool newPlayer = false;
    // Tutorials a returning player has finished besides the first-time one.
    std::vector<Orvyn::CoreGame::Tutorials::TutorialType> alsoCompleted;
    // A returning player has opened the collection's first pack and been shown the collection
    // (its two tutorials), so its conversation and pack do not cover the map at the start;
    // unless a test clears this to meet them.
    bool collectionTutorialSeen = true;
    // A returning player has met the tutorials of the board's items, of the orders and of the
    // level's end, so none of them dims the board a test plays; unless a test clears this (or
    // names the ones it meets in stillToMeet) to meet them.
    bool boardTutorialsSeen = true;
    std::vector<Orvyn::CoreGame::Tutorials::TutorialType> stillToMeet;
    // A returning player has been led from the board to the first paid task (the chain a serve
    // on level 3 starts, and the to-do list's own) and through the long orders' invitation, so
    // their tutorials do not cover the screens a walk meets; unless a test clears these to meet
    // them.
    bool metaTutorialsSeen = true;
    bool longOrderTutorialsSeen = true;
    // A returning player has met merge mania's tutorial (the hand on the event's bar at the
    // first entry into a window), so it does not dim the map a walk meets while the shipped
    // schedule's window runs; unless a test clears this to meet it.
    bool mergeManiaTutorialSeen = true;
    // Dog rescue stays switched off (its shipped default value turned off) unless a test turns it
    // on to meet it: its window is open most of the walks' week, and at its unlock level it takes
    // the player from the board to the map and opens its story and popups by themselves. A test
    // that meets it has usually met its story and tutorial too, unless it clears the second.
    bool dogRescueOn = false;
    bool dogRescueTutorialSeen = true;
    // A walk plays without the food truck race, whose window the walks' clock lies in most of
    // the week: its popups open by themselves at every start, and its start takes a player on the
    // board to the map. The race's own walks clear this.
    bool foodTruckRaceOff = true;
    // A walk plays without hot plate, whose shipped row switches it on from level 3: on the day's
    // first start its plates screen opens by itself over the map. Its own walks set this.
    bool hotPlateOn = false;
    // The treasure hunt stays switched off (its shipped default value turned off) unless a test
    // turns it on to meet it: from its low unlock level its popup opens by itself at the first
    // start of every day.
    bool treasureHuntOn = false;
    // A walk plays without balloon rise, whose window the walks' clock lies in most of the week:
    // its start popup opens by itself at every start past its unlock level, and a walk's energy
    // would spawn balloons on its board. Balloon rise's own walks clear this.
    bool balloonRiseOff = true;
    // A walk plays without wave rush, whose shipped window repeats every other day: past its
    // unlock level its invitation opens by itself over the map. Wave rush's own walks clear this.
    bool waveRushOff = true;
    // A walk plays without the tile breaker, whose shipped window covers the walks' clock: past
    // its unlock level (3) its intro opens by itself over the map, and energy spent on the board
    // earns hammers. The tile breaker's own walks clear this.
    bool tileBreakerOff = true;
    // A walk plays without the SDK's leaderboard, which the stand-in opens at the first start:
    // its buttons stand on the map and the board, and once joined its screen opens by itself.
    // Its manager is switched off before it asks the SDK for the status, so the SDK never
    // starts one. The leaderboard's own walks clear this.
    bool leaderboardOff = true;
    // A walk plays without puzzle master, whose day the SDK starts from the first start: its
    // buttons stand on the map and the board and merges fill its goals. Its own walks clear this.
    bool puzzleMasterOff = true;
    // A walk plays without the dice roll, whose shipped runs cover the walks' dates: from its
    // unlock level its served orders pay dice into its record. The dice roll's own walks clear this.
    bool diceRollOff = true;
    // The slot machine's edition runs in the shipped game; only the walks that ask for it meet it.
    bool slotMachineOff = true;
    Trace trace;
    GameManager* game = nullptr;
    Orvyn::CoreGame::StartUpReporter* reporter = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        ResetProcess();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        Engine::Audio::ResetForTesting();
        InstallServices();
        http->SetResponder([this](const Platform::HttpRequest&) { return online ? Online() : Offline(); });
    }
    void TearDown() override {
        TearDownProcess();
        dataPath.reset();
    }
    void TearDownProcess() {
        EngineTest::TearDown();
        ResetProcess();
        Engine::SceneManager::ClearRegistry();
        Engine::Prefabs::Clear();
        Engine::DataAssets::Clear();
        Engine::Localisation::ReleaseMain();
        Engine::Audio::ResetForTesting();
        Platform::Services::Reset();
        // The developer settings narrow the log to errors outside debug mode.
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    }
    // The outside services a process starts with: the scripted connectivity endpoint.
    virtual void InstallServices() { Platform::Services::SetHttp(http); }
    static void ResetProcess() {
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::CoreGame::WelcomeBackRewardDataManager::ResetState();
        Orvyn::CoreGame::Economy::SourceEnergyMultiplierDataManager::ResetState();
        Orvyn::Plugins_InAppPurchase::IAPStoreState::Reset();
        ResetSdkBridge();
        Engine::PlayerPrefs::Reload();
    }

    // The process is killed where it stands: no pause reaches the scenes, the process's state
    // goes, the data folder stays; the next Boot() is a new process's start.
    void EndProcess() {
        Engine::ResetEngine();
        ResetProcess();
        Engine::SceneManager::ClearRegistry();
        Engine::Prefabs::Clear();
        Engine::DataAssets::Clear();
        Engine::Localisation::ReleaseMain();
        game = nullptr;
        reporter = nullptr;
        trace.clear();
    }

    // The player leaves the game, the phone ends it in the background, and it starts again as a
    // new process on the same data folder: the scenes and the process's state go, what was
    // written to the folder stays.
    void Restart(Orvyn::CoreGame::GameScenes::Options options) {
        Restart(std::move(options), [] {});
    }
    // The same, with `betweenProcesses` run while no process runs (to edit the saved files).
    void Restart(Orvyn::CoreGame::GameScenes::Options options, const std::function<void()>& betweenProcesses) {
        Engine::SendApplicationPause(true);
        TearDownProcess();
        betweenProcesses();
        StartProcess();
        Boot(std::move(options));
    }
    // A new process's state, before its scenes are registered: the engine and the process's
    // state fresh, the outside services installed.
    void StartProcess() {
        EngineTest::SetUp();
        ResetProcess();
        Engine::Audio::ResetForTesting();
        InstallServices();
        game = nullptr;
        reporter = nullptr;
        trace.clear();
    }
    void Restart() { Restart(Options()); }

    Orvyn::CoreGame::GameScenes::Options Options(std::string url = kEndpoint) {
        Orvyn::CoreGame::GameScenes::Options options;
        options.applicationVersion = 12;
        options.connectivityUrl = std::move(url);
        options.extraMainSceneContent = [this](Orvyn::CoreGame::MainSceneParts& parts) {
            game = parts.gameManager;
            game->callTrace = [this](std::string_view call) { trace.emplace_back(call); };
        };
        return options;
    }

    // The tutorials boardTutorialsSeen stands for.
    static std::vector<Orvyn::CoreGame::Tutorials::TutorialType> BoardTutorials() {
        using Orvyn::CoreGame::Tutorials::TutorialType;
        return {TutorialType::XP,          TutorialType::RewardChest,     TutorialType::SourceCoolDown,
                TutorialType::FirstOrder,  TutorialType::Storage,         TutorialType::DailyDeals,
                TutorialType::ClickOnFreeItem, TutorialType::GiftBoxNonIntrusive, TutorialType::BubbleBlast};
    }

    // The saved tutorial record of a player who has finished the first-time tutorial, the
    // collection's two unless collectionTutorialSeen is cleared, the board's unless
    // boardTutorialsSeen is cleared or stillToMeet names them, the map's and the long orders'
    // unless metaTutorialsSeen and longOrderTutorialsSeen are, and the tutorials listed in
    // alsoCompleted; the records an earlier start saved stay as they were.
    void SaveFtueCompleted() const {
        using namespace Orvyn::CoreGame;
        const auto& json = Orvyn::Foundation::JsonSerializationService::Service();
        std::vector<TutorialPlayerData> records =
            json.Deserialize<std::vector<TutorialPlayerData>>(
                    Orvyn::Persistence::GameDataStorage::LoadData(TutorialManager::DataId).value_or(""))
                .value_or(std::vector<TutorialPlayerData>{});
        std::vector<Tutorials::TutorialType> completed{Tutorials::TutorialType::FTUE};
        if (collectionTutorialSeen)
            completed.insert(completed.end(), {Tutorials::TutorialType::CollectionPacketUnlocked,
                                               Tutorials::TutorialType::CollectionOpen});
        if (boardTutorialsSeen)
            for (const Tutorials::TutorialType type : BoardTutorials())
                if (std::find(stillToMeet.begin(), stillToMeet.end(), type) == stillToMeet.end()) completed.push_back(type);
        if (metaTutorialsSeen)
            completed.insert(completed.end(),
                             {Tutorials::TutorialType::ToDo, Tutorials::TutorialType::ClickOnToDoButtonInMeta,
                              Tutorials::TutorialType::Area});
        if (longOrderTutorialsSeen)
            completed.insert(completed.end(), {Tutorials::TutorialType::LongOrder, Tutorials::TutorialType::LongOrder1,
                                               Tutorials::TutorialType::LongOrder2});
        if (mergeManiaTutorialSeen) completed.push_back(Tutorials::TutorialType::MergeManiaEvent);
        if (dogRescueTutorialSeen) completed.push_back(Tutorials::TutorialType::DogRescuePlayButtonClick);
        completed.insert(completed.end(), alsoCompleted.begin(), alsoCompleted.end());
        for (const Tutorials::TutorialType type : completed) {
            auto found = std::find_if(records.begin(), records.end(), [type](const auto& r) { return r.type == type; });
            if (found == records.end()) found = records.insert(records.end(), TutorialPlayerData{});
            found->type = type;
            found->state = TutorialState::Completed;
        }
        ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(TutorialManager::DataId, json.Serialize(records)));
    }

    // A returning player has met the energy multiplier's introduction, unless a test clears
    // this to meet it; a record an earlier start saved stays as it was.
    bool multiplierIntroSeen = true;
    static void SaveMultiplierIntroSeen() {
        using Orvyn::CoreGame::Economy::SourceEnergyMultiplierDataManager;
        if (!Orvyn::Persistence::GameDataStorage::LoadData(SourceEnergyMultiplierDataManager::DataId)
                 .value_or("")
                 .empty())
            return;
        ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
            SourceEnergyMultiplierDataManager::DataId, R"({"selectedMultiplierType":1,"isIntroShown":true})"));
    }

    // A returning player has taken part in the star pass running on the shipped clock ("SP1"),
    // met its introduction (the window the pass's tutorial opens) and owns its chef pass and the
    // daily tasks' premium, so the popup rotation has no pass to offer at the start; unless a
    // test clears this to meet the pass. A record an earlier start saved stays as it was.
    bool starPassIntroSeen = true;
    static void SaveStarPassIntroSeen() {
        constexpr const char* kId = "StarPassDataHandler";
        const std::string saved = Orvyn::Persistence::GameDataStorage::LoadData(kId).value_or("");
        if (!saved.empty() && saved != "null") return;
        ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
            kId, R"({"passId":"SP1","playerStartTime":"2026-03-01T00:00:00","currentSlotIndex":0,)"
                 R"("currentProgress":0,"remainingPointToAdd":0,"isPremiumPurchase":true,)"
                 R"("isdailyTaskPremiumPurchased":true,"isPassEnded":false,"isTutorialComplete":true,)"
                 R"("vipPurchasesLifetime":0,"plusPurchasesLifetime":0,"supplementPurchasesLifetime":0,)"
                 R"("claimedLevelForFree":[],"claimedLevelForPremium":[]})"));
    }

    // A returning player has claimed the daily reward of the day each start falls on, so its
    // calendar does not cover the map, unless a test clears this to meet it; the rest of a
    // record an earlier start saved stays as it was.
    bool dailyRewardClaimedToday = true;
    static void SaveDailyRewardClaimedToday() {
        using Orvyn::Feature::DailyReward::DailyRewardDataManager;
        const Engine::DeviceClock& device = Engine::Clocks::Device();
        const Engine::DateTime today = (device.UtcNow() + device.StandardOffset()).Date();
        using Orvyn::Feature::DailyReward::DailyRewardPlayerData;
        using Orvyn::Persistence::GameDataStorage;
        DailyRewardPlayerData record = Engine::FullJson::FromJson<DailyRewardPlayerData>(
                                           GameDataStorage::LoadData(DailyRewardDataManager::kDataId).value_or("null"))
                                           .value_or(DailyRewardPlayerData{});
        record.IsRewardReady = false;
        record.lastClaimDate = Orvyn::Foundation::TimeHandler::FormatDateText(today);
        ASSERT_TRUE(GameDataStorage::SaveData(DailyRewardDataManager::kDataId, DailyRewardDataManager::ToText(record)));
    }

    // A returning player has met the advert pass today: the window the pass opens by itself
    // once a day opened at an earlier start of the day, so it does not cover the map at this
    // one; unless a test clears this to meet it. A record an earlier start saved stays as it
    // was, its day turned as the pass turns it when the start is on a later day, and that day's
    // opening seen as well.
    bool adPassOpeningSeen = true;
    void SaveAdPassOpeningSeen() {
        using Orvyn::Feature::AdPass::AdPassManager;
        using Orvyn::Feature::AdPass::AdPassPlayerData;
        Orvyn::Foundation::PersistantVariable<AdPassPlayerData> record{
            AdPassManager::kPrefsKey, AdPassPlayerData{}, Orvyn::Foundation::JsonSerializationService::Service()};
        AdPassPlayerData data = record.Value();
        const Engine::DateTime now = clock->LocalNow();
        // The shipped pass turns its day at local midnight.
        if (data.resetTime == Engine::DateTime::MinValue() || data.resetTime.Ticks() <= now.Ticks()) {
            data.claimedRewardIndex = 0;
            data.purchaseCount = 0;
            data.dailyAdsWatched = 0;
            data.nextClaimTime = now;
            data.resetTime = now.Date().AddDays(1);
        }
        data.autoOpenCount = std::max(data.autoOpenCount, 1);
        record.SetValue(data);
        Engine::PlayerPrefs::Save();
    }

    // Registers the scenes and loads the loading scene, as the executable starts.
    // Writes one remote configuration value into the data folder's file, the file's other
    // values kept. A file that says so already is left as it is: a start writes nothing it need not.
    static void SetRemoteValue(const char* key, const nlohmann::json& value) {
        const std::filesystem::path file = Engine::DataPath::Persistent() / "remote_config.json";
        nlohmann::json values = nlohmann::json::parse(Engine::Files::ReadAllText(file).value_or("{}"), nullptr, false);
        if (!values.is_object()) values = nlohmann::json::object();
        if (values.contains(key) && values[key] == value) return;
        values[key] = value;
        std::ofstream(file) << values.dump();
    }
    // The remote configuration's rows switch the race off.
    static void SwitchTheFoodTruckRaceOff() {
        SetRemoteValue("FoodTruckEventConfig", nlohmann::json::array({{{"ABTestType", "CONTROL"},
                                                                       {"isEnable", false},
                                                                       {"unlockLevel", 5},
                                                                       {"startDay", 1},
                                                                       {"startOffset", 0},
                                                                       {"duration", 160},
                                                                       {"announcementHour", 24}}}));
    }
    static void SwitchHotPlateOff() {
        SetRemoteValue("HotPlateConfig", nlohmann::json::array({{{"ABTestType", "CONTROL"}, {"isEnable", false}}}));
    }
    void Boot(Orvyn::CoreGame::GameScenes::Options options) {
        if (foodTruckRaceOff) SwitchTheFoodTruckRaceOff();
        if (!hotPlateOn) SwitchHotPlateOff();
        if (!newPlayer) {
            SaveFtueCompleted();
            if (multiplierIntroSeen) SaveMultiplierIntroSeen();
            if (starPassIntroSeen) SaveStarPassIntroSeen();
            if (dailyRewardClaimedToday) SaveDailyRewardClaimedToday();
            if (adPassOpeningSeen) SaveAdPassOpeningSeen();
            Orvyn::CoreGame::LanguageSelectionView::MarkSelected();
        }
        // Switched off through the shipped default value of the scene's configuration, which
        // stands from the first frame, before any remote value could arrive.
        using Orvyn::CoreGame::RemoteConfig::DogRescueConfig;
        using Orvyn::CoreGame::RemoteConfig::TreasureHuntRewardConfig;
        auto& content = options.extraMainSceneContent;
        if (!dogRescueOn)
            content = WithDefaultValue<DogRescueConfig>(std::move(content), R"([{"ABTestType": "CONTROL", "isEnable": false}])");
        if (!treasureHuntOn) content = WithDefaultValue<TreasureHuntRewardConfig>(std::move(content), R"({"isEnable": false})");
        if (balloonRiseOff)
            content = WithDefaultValue<Orvyn::Events::BalloonRise::BalloonRiseConfig>(
                std::move(content),
                R"({"isEnable": false, "unlockLevel": 4, "startDay": 1, "startOffset": 0, "duration": 156})");
        if (waveRushOff)
            content = WithDefaultValue<Orvyn::Feature::WaveRush::WaveRushConfig>(
                std::move(content), R"([{"ABTestType": "CONTROL", "isEnable": false}])");
        if (tileBreakerOff)
            content = WithDefaultValue<Orvyn::Feature::TileBreaker::TileBreakerRemoteConfig>(
                std::move(content), R"([{"ABTestType": "CONTROL", "isEnable": false, "unlockLevel": 3, "eventId": 1,
                                        "eventStartDate": "2026-01-01", "eventEndDate": "2027-12-31"}])");
        if (leaderboardOff)
            content = [extra = std::move(content)](Orvyn::CoreGame::MainSceneParts& parts) {
                if (extra) extra(parts);
                if (!parts.services) return;
                for (auto* manager : parts.services->GetComponentsInChildren<Orvyn::Feature::NewLeaderBoard::TsSdkLBManager>(true))
                    manager->SetEnabled(false);
            };
        if (puzzleMasterOff)
            content = [extra = std::move(content)](Orvyn::CoreGame::MainSceneParts& parts) {
                if (extra) extra(parts);
                if (!parts.services) return;
                for (auto* manager : parts.services->GetComponentsInChildren<Orvyn::Feature::PuzzleMaster::PuzzleMasterManager>(true))
                    manager->isOn = false;
            };
        if (diceRollOff)
            content = WithDefaultValue<Orvyn::Feature::DiceRollEvent::DiceRollRemoteConfig>(
                std::move(content), R"([{"ABTestType": "CONTROL", "isEnable": false}])");
        if (slotMachineOff)
            content = WithDefaultValue<Orvyn::Feature::SlotMachine::SlotMachineRemoteConfig>(
                std::move(content), R"([{"ABTestType": "CONTROL", "isEnable": false}])");
        Orvyn::CoreGame::GameScenes::Register(std::move(options));
        Engine::SceneManager::LoadScene(Orvyn::CoreGame::SceneNames::kLoadingScene);
    }
    void Boot() { Boot(Options()); }
    // The scene's content as asked, with the shipped default value of each configuration of the
    // class replaced (a value the remote configuration delivers still wins).
    template <class Config>
    static std::function<void(Orvyn::CoreGame::MainSceneParts&)> WithDefaultValue(
        std::function<void(Orvyn::CoreGame::MainSceneParts&)> extra, const char* value) {
        return [extra = std::move(extra), value](Orvyn::CoreGame::MainSceneParts& parts) {
            if (extra) extra(parts);
            if (!parts.services) return;
            for (auto* config : parts.services->GetComponentsInChildren<Config>(true)) config->defaultConfigString = value;
        };
    }
    // A new install's first start, up to the language picker it shows before anything loads;
    // the picker, or nullptr when it does not show.
    Orvyn::CoreGame::LanguageSelectionView* BootToTheLanguagePicker() {
        newPlayer = true;
        Boot();
        if (!StepUntil([&] { return game != nullptr; }, 5.0)) return nullptr;
        auto* language = game->FindOne<Orvyn::CoreGame::LanguageSelectionView>();
        if (!language || !StepUntil([&] { return language->gameObject()->activeInHierarchy(); }, 5.0)) return nullptr;
        return language;
    }

    // Frames until the condition holds or the virtual time runs out; whether it held.
    template <class Condition>
    static bool StepUntil(Condition&& done, double limit) {
        for (double t = 0; t < limit && !done(); t += kDt) Engine::Step(kDt);
        return done();
    }
    static void Seconds(double seconds) { RunFor(seconds, kDt); }
    // A root object of the main scene, by name.
    static Engine::GameObject* MainRoot(const std::string& name) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName(Orvyn::CoreGame::SceneNames::kMainScene);
        if (!scene) return nullptr;
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (root->name() == name) return root;
        return nullptr;
    }
    // The start has ended on one of the two screens.
    bool Arrived() {
        if (!reporter)
            if (Engine::GameObject* object = MainRoot("StartUpReporter"))
                reporter = object->GetComponent<Orvyn::CoreGame::StartUpReporter>();
        return reporter && reporter->Reported();
    }

    static bool SceneLoaded(const char* name) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName(name);
        return scene && scene->isLoaded();
    }
    // The helpers of start_up_tables.h over the boot's trace.
    long Count(const std::string& call) const { return StartUpTables::Count(trace, call); }
    long IndexOf(const std::string& call) const { return StartUpTables::IndexOf(trace, call); }
    Trace FirstOf(const Trace& table) const { return StartUpTables::FirstOf(trace, table); }
};

}  // namespace BootScene
