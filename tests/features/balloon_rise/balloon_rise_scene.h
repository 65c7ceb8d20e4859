#pragma once

// Balloon rise's manager in a small scene of its own, on a scripted game clock: the reward store
// (coins, gems, energy) saving to a data folder of the test, the record, and stand-ins
// journaling what the manager asks of the scene around it: the game (level, screen), the
// tutorials, the popup queue, the calendar, the analytics and the views. The popup stand-in pays
// as the popup does once its road has animated: the milestones the new points reach, their
// rewards merged by id, through GiveReward, else UpdatePoint, and the end check. There is no
// board: a balloon due finds no cell and goes to the reward stack. A restart is a new process on
// the same data folder.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/tutorial_services.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/balloon_rise/balloon_rise_data_manager.h"
#include "features/balloon_rise/balloon_rise_handler.h"
#include "features/balloon_rise/balloon_rise_so.h"
#include "features/balloon_rise/i_balloon_rise_analytics.h"
#include "features/balloon_rise/i_balloon_rise_views.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"
#include "ui/views/base_view.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace BalloonRiseScene {

using namespace Orvyn::Events::BalloonRise;
using Orvyn::CoreGame::Tutorials::TutorialType;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

using Journal = std::vector<std::string>;

class FakeGame : public CustomBehaviour,
                 public Orvyn::Foundation::ICoreGameLevelSource,
                 public Orvyn::UI::IGameManagerPlayMode {
public:
    std::int32_t level = 10;
    bool onTheBoard = false;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onTheBoard; }
};

class FakeTutorials : public CustomBehaviour, public Orvyn::CoreGame::ITutorialManager {
public:
    Journal* journal = nullptr;
    void Init() override {}
    bool IsTutorialCompleted(TutorialType) const override { return false; }
    void ActiveTutorial(TutorialType type) override {
        journal->push_back("tutorial." + std::to_string(static_cast<int>(type)));
    }
};

// Keeps what is queued; Open runs the front entry as the queue would.
class FakeQueue : public CustomBehaviour,
                  public Orvyn::Persistence::IAutoPopupHandler,
                  public Orvyn::UI::IAutoPopupHandler {
public:
    std::vector<std::function<void()>> queued;
    Journal* journal = nullptr;

    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) override {
        queued.push_back(std::move(action));
        journal->push_back("queue.add " + (view ? view->gameObject()->name() : std::string("-")));
    }
    void AddInCurrentOpenPopupList(Orvyn::UI::BaseView*) override {}
    void OnPopupClose(Orvyn::UI::BaseView*) override {}
    void OnPopupDestroy(Orvyn::UI::BaseView*) override {}
    void Open() {
        ASSERT_FALSE(queued.empty());
        std::function<void()> action = std::move(queued.front());
        queued.erase(queued.begin());
        action();
    }
    void OpenAll() {
        for (int guard = 0; guard < 20 && !queued.empty(); ++guard) Open();
    }
};

class FakeAnalytics : public CustomBehaviour, public IBalloonRiseAnalytics {
public:
    Journal* journal = nullptr;
    void BalloonFlight_Started(std::int32_t level) override {
        journal->push_back("analytics.started " + std::to_string(level));
    }
    void BalloonFlight_Milestone_Completed(std::int32_t milestone, std::int32_t level) override {
        journal->push_back("analytics.milestone " + std::to_string(milestone) + " " + std::to_string(level));
    }
};

// The popup as the manager meets it: shown at once (its show effect ends inside the show), its
// opening sequence paying what the road reached.
class FakePopup : public Orvyn::UI::BaseView, public IBalloonRisePopup {
public:
    Journal* journal = nullptr;
    bool endState = false;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void SetView() override { journal->push_back("popup.set"); }
    void ShowView() override {
        journal->push_back(endState ? "popup.show end" : "popup.show");
        Orvyn::UI::BaseView::ShowView();
        Pay();
    }
    void ShowEventEndPopup() override {
        endState = true;
        if (!IsShowing()) ShowView();
    }
    void ResetView() override {
        endState = false;
        journal->push_back("popup.reset");
    }
    bool IsShowing() const override { return gameObject()->activeSelf(); }
    void Close() { Orvyn::UI::BaseView::HideView(); }

private:
    void Pay() {
        auto* handler = FindOne<BalloonRiseHandler>();
        const BalloonRiseMilestoneDataSO* set = handler->CurrentBalloonRiseMilestoneDataSO();
        const std::int32_t points = handler->ProgressPoint() + handler->RemainingPointToAdd();
        std::vector<RewardData> rewards;
        std::string reached;
        for (std::int32_t level = handler->LastClaimedMilestoneID() + 1; set; ++level) {
            const MileStoneData* milestone = set->GetMileStoneDataByMileStoneId(level);
            if (!milestone || points < milestone->milestoneValue) break;
            for (const RewardData& reward : milestone->RewardDataList()) rewards.push_back(reward);
            reached += " " + std::to_string(level);
        }
        rewards = Orvyn::Persistence::RewardDataUtility::MergeSameRewardDatas(rewards);
        if (!rewards.empty()) {
            std::string line = "popup.pay" + reached + ":";
            for (const RewardData& reward : rewards)
                line += " " + reward.rewardId.stringId + "=" + std::to_string(reward.quantity);
            journal->push_back(line);
            handler->GiveReward(rewards);
            handler->CheckForEndEvent();
            return;
        }
        handler->CheckForEndEvent();
        handler->UpdatePoint();
    }
};

class FakeWidget : public CustomBehaviour, public IBalloonRiseProgressView {
public:
    Journal* journal = nullptr;
    bool shown = false;
    void ShowView() override { shown = true; }
    void HideView() override { shown = false; }
    void UpdateView() override { journal->push_back("widget.update"); }
    bool IsShown() const override { return shown; }
};

class FakeButton : public CustomBehaviour, public IBalloonRiseEventButton {
public:
    bool shown = false;
    void ShowButton() override { shown = true; }
    void HideButton() override { shown = false; }
    bool IsShown() const override { return shown; }
};

// The reward stack beside the board as a counter the reward store files under the stack's class
// name, so that a balloon granted instead of placed can be counted in this scene.
class CharacterDataHandler : public Orvyn::Persistence::CurrencyDataHandler {};

inline MileStoneData Milestone(std::int32_t level, std::int32_t value, std::vector<RewardData> rewards) {
    return MileStoneData(level, value, std::move(rewards));
}

class BalloonRiseSceneTest : public FeatureSceneTest {
public:
    // March 2027: the 1st is a Monday.
    static Engine::DateTime At(int day, int hour, int minute = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc);
    }

protected:
    BalloonRiseSceneTest() : FeatureSceneTest(At(2, 12)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> stackIds;
    // Milestones at 5, 12 and 20 points ("Road1"); the balloon task of 10 energy a balloon.
    std::shared_ptr<BalloonRiseMilestoneDataSO> road = std::make_shared<BalloonRiseMilestoneDataSO>();
    std::shared_ptr<BalloonRiseSO> asset = std::make_shared<BalloonRiseSO>();
    FakeGame* game = nullptr;
    FakeQueue* queue = nullptr;
    FakePopup* popup = nullptr;
    FakeWidget* widget = nullptr;
    FakeButton* button = nullptr;
    Orvyn::Foundation::TimeHandler* calendar = nullptr;
    BalloonRiseDataManager* store = nullptr;
    BalloonRiseHandler* handler = nullptr;
    std::int32_t level = 10;
    bool onTheBoard = false;
    bool newDay = false;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
        stackIds = RewardStore::Ids({"1_Balloon"}, {0});
        road->baseDataConditions = std::make_shared<Orvyn::Foundation::TrueDataConditions>();
        road->dataId = "Road1";
        road->mileStoneDataList = {Milestone(1, 5, {RewardData("Coin", 50)}),
                                   Milestone(2, 12, {RewardData("Coin", 30), RewardData("Gem", 5)}),
                                   Milestone(3, 20, {RewardData("Energy", 40)})};
        // Monday 10:00 for 48 hours, from level 5.
        asset->eventActivateData = {true, 5, 1, 10.0f, 48.0f};
        asset->taskData.taskID = Orvyn::Foundation::TaskID::ItemSpawnByEnergy;
        asset->taskData.taskTotalProgress = 10;
        asset->taskData.rewardData = RewardData("1_Balloon", 1);
        asset->BalloonItemConversionDataList = {{Orvyn::KestrunFramework::ComponentId("1_Balloon"), RewardData("Coin", 3)}};
        asset->milestoneSets = {Engine::Ref<BalloonRiseMilestoneDataSO>(road.get())};
        asset->defaultMilestoneSet = Engine::Ref<BalloonRiseMilestoneDataSO>(road.get());
    }

    // The scene at the game clock's now, its records read from the data folder, then the
    // manager's Init as at load complete (and its board start when the game is on the board).
    void Start() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            AddRewards<CharacterDataHandler>("Gifts", *stackIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            game = services->AddComponent<FakeGame>();
            game->level = level;
            game->onTheBoard = onTheBoard;
            services->AddComponent<FakeTutorials>()->journal = &journal;
            queue = services->AddComponent<FakeQueue>();
            queue->journal = &journal;
            services->AddComponent<FakeAnalytics>()->journal = &journal;
            widget = services->AddComponent<FakeWidget>();
            widget->journal = &journal;
            button = services->AddComponent<FakeButton>();
            calendar = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            calendar->IsDayChanged = newDay;
            Engine::GameObject* shown = Engine::GameObject::Create("BalloonRisePopup");
            shown->SetActive(false);
            popup = shown->AddComponent<FakePopup>();
            popup->journal = &journal;
            services->AddComponent<Orvyn::Foundation::TaskEngine>();
            store = services->AddComponent<BalloonRiseDataManager>();
            handler = services->AddComponent<BalloonRiseHandler>();
            handler->balloonRiseSO = Engine::Ref<BalloonRiseSO>(asset.get());
        });
        LoadRecords({rewards, store});
        handler->Init();
        if (onTheBoard) handler->OnCoreGamePlayStart();
    }
    // The game is killed where it stands and starts again at the game clock's now.
    void Restart() {
        Engine::PlayerPrefs::Save();
        level = game->level;
        onTheBoard = game->onTheBoard;
        NewProcess();
        Start();
    }
    void RestartAt(const Engine::DateTime& utc, bool dayChanged = false) {
        clock->SetDeviceUtc(utc);
        newDay = dayChanged;
        Restart();
        newDay = false;
    }
    // A generator's tap that spent the energy, as the board publishes it.
    void Spend(std::int32_t energy) {
        Orvyn::Foundation::SpawnItemByEnergyTriggerData data;
        data.value = energy;
        Engine::GameObject* generator = Engine::GameObject::Create("Generator");
        data.energySpendCell = generator->AddComponent<Engine::Behaviour>();
        Orvyn::Foundation::TaskEngine::Instance()->InvokeAction(Orvyn::Foundation::TaskID::ItemSpawnByEnergy, data);
    }
    void Join() {
        ASSERT_FALSE(queue->queued.empty()) << "the start popup was not queued";
        queue->Open();
        ASSERT_TRUE(handler->IsUserParticipant());
        popup->Close();
    }

    const BalloonRisePlayerData& Record() const { return handler->PlayerData(); }
    static std::optional<BalloonRisePlayerData> Saved() {
        return SavedAs<BalloonRisePlayerData>(BalloonRiseDataManager::kDataId);
    }
};

}  // namespace BalloonRiseScene
