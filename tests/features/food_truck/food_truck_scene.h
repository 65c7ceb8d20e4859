#pragma once

// The food truck race manager in a small scene of its own, on a scripted game clock: the reward
// store (coins, gems, energy) saving to a data folder of the test, the task bus over it (so a
// fall of the energy raises EnergySpend), the record, and stand-ins journaling what the manager
// asks of the scene around it: the game (level, screen, the way to the map), the tutorial stop,
// the popup queue, the analytics and the views. The race view stand-in does what the view does
// when it opens: it brings the scores up to date, reports the lanes at the goal in lane order
// and, once every lane finished, runs the race-end check. A restart is a new process on the
// same data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/generators/i_tutorial_stop.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/seams/popup_seams.h"
#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/food_truck/food_truck_data_manager.h"
#include "features/food_truck/food_truck_event_handler.h"
#include "features/food_truck/food_truck_event_so.h"
#include "features/food_truck/i_food_truck_analytics.h"
#include "features/food_truck/i_food_truck_announcement_popup.h"
#include "features/food_truck/i_food_truck_end_popup.h"
#include "features/food_truck/i_food_truck_event_button.h"
#include "features/food_truck/i_food_truck_event_progress_view.h"
#include "features/food_truck/i_food_truck_participate_popup.h"
#include "features/food_truck/i_food_truck_race_view.h"
#include "features/food_truck/i_food_truck_rank_view.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/utilities/bot_profile_data_so.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace FoodTruckScene {

using namespace Orvyn::Events::FoodTruckEvent;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

class FakeGame : public CustomBehaviour,
                 public Orvyn::Foundation::ICoreGameLevelSource,
                 public Orvyn::UI::IGameManagerPlayMode,
                 public Orvyn::CoreGame::IGameManagerFlow,
                 public Orvyn::CoreGame::ITutorialStop {
public:
    std::int32_t level = 10;
    bool onTheBoard = false;
    std::vector<std::string>* journal = nullptr;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onTheBoard; }
    void StartMergeGamePlay(std::function<void()>) override {}
    void GotoMetaGameplay(std::function<void()> done) override {
        onTheBoard = false;
        journal->push_back("game.map");
        if (done) done();
    }
    void StopTutorialForcefully(Orvyn::CoreGame::Tutorials::TutorialType type) override {
        journal->push_back("tutorial.stop " + std::to_string(static_cast<int>(type)));
    }
};

// Keeps what is queued; Open runs the front entry (immediate ones first) as the queue would.
class FakeQueue : public CustomBehaviour,
                  public Orvyn::Persistence::IAutoPopupHandler,
                  public Orvyn::UI::IAutoPopupImmediateQueue {
public:
    std::vector<std::function<void()>> queued;
    std::vector<std::string>* journal = nullptr;

    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour>, std::function<void()> action) override {
        queued.push_back(std::move(action));
        journal->push_back("queue.add");
    }
    void AddImmediateNextInAutoPopupList(Orvyn::UI::BaseView*, std::function<void()> action) override {
        queued.insert(queued.begin(), std::move(action));
        journal->push_back("queue.next");
    }
    void OpenAll() {
        while (!queued.empty()) {
            std::function<void()> action = std::move(queued.front());
            queued.erase(queued.begin());
            action();
        }
    }
};

class FakeAnalytics : public CustomBehaviour, public IFoodTruckAnalytics {
public:
    std::vector<std::string>* journal = nullptr;
    void Food_Truck_Eligible() override { journal->push_back("kv Food_Truck_Eligible"); }
    void Food_Truck_Started(std::int32_t hours, std::int32_t minutes) override {
        journal->push_back("kv Food_Truck_Started " + std::to_string(hours) + "h " + std::to_string(minutes) + "m");
    }
    void Food_Truck_Race_Completed(std::int32_t race, std::int32_t rank) override {
        journal->push_back("kv Food_Truck_Race_Completed " + std::to_string(race) + " " + std::to_string(rank));
    }
    void Food_Truck_Race_Lost(std::int32_t race, const std::string& lostBy) override {
        journal->push_back("kv Food_Truck_Race_Lost " + std::to_string(race) + " " + lostBy);
    }
};

// Opening it runs the view's sequence at once (the trucks' moves take no time here): the scores
// brought up to date, each lane at the goal reported in lane order, then the race-end check.
class FakeRaceView : public Orvyn::UI::BaseView, public IFoodTruckRaceView {
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<PlayerRaceData> lanes;
    bool showing = false;
    Engine::DateTime countdownEnd;

    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void SetView(const std::vector<PlayerRaceData>& racers) override { lanes = racers; }
    void SetRemainingTimer(Engine::DateTime endTime, std::function<void()>) override { countdownEnd = endTime; }
    void ShowView() override {
        if (showing) return;
        showing = true;
        journal->push_back("race.show");
        auto* handler = FindOne<FoodTruckEventHandler>();
        handler->UpdatePlayersScore();
        const std::int32_t goal = handler->RaceGoal();
        for (const PlayerRaceData& lane : lanes)
            if (handler->GetScoreAccordingToPlayerName(lane.playerID) >= goal) handler->OnPlayerReachedGoal(lane.playerID);
        handler->CheckForEndRace();
    }
    void HideView() override {
        if (showing) journal->push_back("race.hide");
        showing = false;
    }
    bool IsShowing() const override { return showing; }
};

class FakeParticipatePopup : public Orvyn::UI::BaseView, public IFoodTruckParticipatePopup {
public:
    std::vector<std::string>* journal = nullptr;
    bool showing = false;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void SetRemainingTimer(Engine::DateTime, std::function<void()>) override {}
    void ShowView() override {
        showing = true;
        journal->push_back("participate.show " +
                           std::to_string(FindOne<FoodTruckEventHandler>()->CurrentRaceIndex() + 1));
    }
    void HideView() override { showing = false; }
};

class FakeAnnouncementPopup : public Orvyn::UI::BaseView, public IFoodTruckAnnouncementPopup {
public:
    std::vector<std::string>* journal = nullptr;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void SetRemainingTimer(Engine::DateTime, std::function<void()>) override {}
    void ShowView() override { journal->push_back("announcement.show"); }
};

class FakeEndPopup : public Orvyn::UI::BaseView, public IFoodTruckEndPopup {
public:
    std::vector<std::string>* journal = nullptr;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void ShowPopup(bool isPlayerFail) override {
        journal->push_back(std::string("end.show ") + (isPlayerFail ? "fail" : "again"));
    }
};

// Keeps the claim; Claim runs it as the view does after its flights.
class FakeRankView : public Orvyn::UI::BaseView, public IFoodTruckRankView {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void()> claim;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void RegisterTapToClaimAction(std::function<void()> action) override { claim = std::move(action); }
    void ShowView(std::int32_t rank, const std::vector<RewardData>& rewards) override {
        journal->push_back("rank.show " + std::to_string(rank) + " with " + std::to_string(rewards.size()));
    }
    void Claim() {
        ASSERT_TRUE(claim);
        std::function<void()> action = std::move(claim);
        claim = nullptr;
        action();
    }
};

class FakeButton : public CustomBehaviour, public IFoodTruckEventButton {
public:
    bool shown = false;
    Engine::DateTime countdownEnd;
    std::function<void()> countdownAction;
    void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) override {
        countdownEnd = endTime;
        countdownAction = std::move(action);
    }
    void ShowButton() override { shown = true; }
    void HideButton() override { shown = false; }
};

class FakeProgressView : public CustomBehaviour, public IFoodTruckEventProgressView {
public:
    bool shown = false;
    std::string progress;
    std::function<void()> click;
    void SetRemainingTimer(Engine::DateTime, std::function<void()>) override {}
    void RegisterProgressViewClickAction(std::function<void()> action) override { click = std::move(action); }
    void SetProgress(std::int32_t score, std::int32_t goal, std::int32_t rank) override {
        progress = std::to_string(score) + "/" + std::to_string(goal) + " #" + std::to_string(rank);
    }
    void ShowView() override { shown = true; }
    void HideView() override { shown = false; }
};

inline FoodTruckBotData Bot(PlayerID id, std::vector<BotBehaviour> steps) { return FoodTruckBotData{id, std::move(steps)}; }

// Two races of four bots each: race 1 to 10 points (paying 50 coins and 5 gems, 20 coins, 10
// coins), race 2 to 20 points. Every bot has one step at second 60 drawing 0 to 100, so the
// scripted draws decide their scores.
inline std::shared_ptr<FoodTruckEventSO> TestAsset() {
    auto asset = std::make_shared<FoodTruckEventSO>();
    // Monday 10:00 for 48 hours, from level 5, announced 24 hours before.
    asset->eventActivateData = Orvyn::Foundation::EventActivateData{true, 5, 1, 10.0f, 48.0f};
    asset->announcementHour = 24;
    for (const std::int32_t goal : {10, 20}) {
        RaceData race;
        race.raceGoal = goal;
        race.raceRewardDataList = {{1, {RewardData("Coin", 50), RewardData("Gem", 5)}},
                                   {2, {RewardData("Coin", 20)}},
                                   {3, {RewardData("Coin", 10)}}};
        for (PlayerID id : {PlayerID::Bot1, PlayerID::Bot2, PlayerID::Bot3, PlayerID::Bot4})
            race.foodTruckBotDataList.push_back(Bot(id, {{60, 0, 100}}));
        asset->raceDataList.push_back(race);
    }
    return asset;
}

inline std::shared_ptr<Orvyn::Foundation::BotProfileDataSO> TestBots() {
    auto bots = std::make_shared<Orvyn::Foundation::BotProfileDataSO>();
    bots->botNames = {"Ava", "Noor", "Kit", "Lio", "Mo"};
    bots->botImages = {"you", "a1", "a2", "a3", "a4", "a5"};
    return bots;
}

class FoodTruckSceneTest : public FeatureSceneTest {
public:
    // March 2027: the 1st is a Monday.
    static Engine::DateTime At(int day, int hour, int minute = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc);
    }

protected:
    FoodTruckSceneTest() : FeatureSceneTest(At(1, 12)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::shared_ptr<FoodTruckEventSO> asset = TestAsset();
    std::shared_ptr<Orvyn::Foundation::BotProfileDataSO> bots = TestBots();
    Engine::ScriptedRandom random;
    FakeGame* game = nullptr;
    FakeQueue* queue = nullptr;
    FakeRaceView* race = nullptr;
    FakeRankView* rank = nullptr;
    FakeButton* button = nullptr;
    FakeProgressView* widget = nullptr;
    Orvyn::Foundation::TaskEngine* tasks = nullptr;
    FoodTruckDataManager* store = nullptr;
    FoodTruckEventHandler* handler = nullptr;
    std::int32_t level = 10;
    bool onTheBoard = false;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
    }

    // The scene at the game clock's now, its records read from the data folder, then the
    // manager's start as at load complete.
    void Start() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            tasks = services->AddComponent<Orvyn::Foundation::TaskEngine>();
            game = services->AddComponent<FakeGame>();
            game->level = level;
            game->onTheBoard = onTheBoard;
            game->journal = &journal;
            queue = services->AddComponent<FakeQueue>();
            queue->journal = &journal;
            services->AddComponent<FakeAnalytics>()->journal = &journal;
            race = services->AddComponent<FakeRaceView>();
            race->journal = &journal;
            rank = services->AddComponent<FakeRankView>();
            rank->journal = &journal;
            services->AddComponent<FakeParticipatePopup>()->journal = &journal;
            services->AddComponent<FakeAnnouncementPopup>()->journal = &journal;
            services->AddComponent<FakeEndPopup>()->journal = &journal;
            button = services->AddComponent<FakeButton>();
            widget = services->AddComponent<FakeProgressView>();
            store = services->AddComponent<FoodTruckDataManager>();
            handler = services->AddComponent<FoodTruckEventHandler>();
            handler->foodTruckEventSO = Engine::Ref<FoodTruckEventSO>(asset.get());
            handler->botProfileDataSO = Engine::Ref<Orvyn::Foundation::BotProfileDataSO>(bots.get());
            handler->SetRandomSource(&random);
        });
        LoadRecords({rewards, store});
        tasks->Init(*rewards);
        handler->Init();
    }
    // The game is killed where it stands and starts again at the game clock's now.
    void Restart() {
        Engine::PlayerPrefs::Save();
        level = game->level;
        onTheBoard = game->onTheBoard;
        NewProcess();
        Start();
    }
    void RestartAt(const Engine::DateTime& utc) {
        clock->SetDeviceUtc(utc);
        Restart();
    }
    // Joins the offered race: the participate popup's go. Each bot's name and picture are the
    // first of those left (scripted picks of 0).
    void JoinRace() {
        for (int i = 0; i < 8; ++i) random.PushInt(0);
        handler->StartRace();
    }
    // The energy the board's generators spend, through the reward store.
    void SpendEnergy(std::int32_t amount) { rewards->SubtractRewardValue("Energy", amount, false); }
    // The bots' next draws, in race order.
    void BotDraws(std::initializer_list<int> draws) {
        for (int draw : draws) random.PushInt(draw);
    }

    const FoodTruckEventPlayerData& Record() const { return handler->PlayerData(); }
    static std::optional<FoodTruckEventPlayerData> Saved() {
        return SavedAs<FoodTruckEventPlayerData>(FoodTruckDataManager::kDataId);
    }
};

}  // namespace FoodTruckScene
