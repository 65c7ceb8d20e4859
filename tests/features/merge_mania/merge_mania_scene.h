#pragma once

// Merge mania's handler in a small scene of its own, on a scripted game clock: the reward store
// (coins, gems, energy) saving to a data folder of the test, the task bus, the configuration,
// the record, and stand-ins journaling what the handler asks of the scene around it: the game
// (level, screen, the way to the map), the tutorials, the popup queue and the bar. The bar
// stand-in ends each fill at once and calls the handler back as the bar does. A restart is a
// new process on the same data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/seams/popup_seams.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/merge_mania/event_goal_data_so.h"
#include "features/merge_mania/i_merge_mania_event_bar.h"
#include "features/merge_mania/i_merge_mania_event_end_view.h"
#include "features/merge_mania/i_merge_mania_event_play_view.h"
#include "features/merge_mania/merge_mania_config.h"
#include "features/merge_mania/merge_mania_data_manager.h"
#include "features/merge_mania/merge_mania_event_data_so.h"
#include "features/merge_mania/merge_mania_event_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace MergeManiaScene {

using namespace Orvyn::MetaGame::MergeMania;
using Orvyn::CoreGame::RemoteConfig::MergeManiaConfig;
using Orvyn::CoreGame::Tutorials::TutorialType;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

class FakeGame : public CustomBehaviour,
                 public Orvyn::Foundation::ICoreGameLevelSource,
                 public Orvyn::UI::IGameManagerPlayMode,
                 public Orvyn::UI::IPlayModeSource,
                 public Orvyn::CoreGame::IGameManagerFlow {
public:
    std::int32_t level = 10;
    bool onTheBoard = false;
    std::vector<std::string>* journal = nullptr;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onTheBoard; }
    bool IsInMeta() const override { return !onTheBoard; }
    bool IsInMineBoardGameplay() const override { return false; }
    void StartMergeGamePlay(std::function<void()>) override {}
    void GotoMetaGameplay(std::function<void()> done) override {
        onTheBoard = false;
        journal->push_back("game.map");
        if (done) done();
    }
};

class FakeTutorials : public CustomBehaviour,
                      public Orvyn::CoreGame::ITutorialManager,
                      public Orvyn::UI::ITutorialManager {
public:
    bool completed = false;
    bool active = false;
    std::vector<std::string>* journal = nullptr;

    void Init() override {}
    bool IsTutorialCompleted(TutorialType) const override { return completed; }
    void ActiveTutorial(TutorialType type) override {
        journal->push_back("tutorial." + std::to_string(static_cast<int>(type)));
    }
    bool IsAnyTutorialActive() const override { return active; }
};

// Keeps what is queued; Open runs the front entry (immediate ones first) as the queue would.
class FakeQueue : public CustomBehaviour,
                  public Orvyn::Persistence::IAutoPopupHandler,
                  public Orvyn::UI::IAutoPopupImmediateQueue,
                  public Orvyn::CoreGame::IAutoPopupHandler {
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
    void SetCanShowAutoOpenPopup(bool) override {}
    void RemoveMissingRef() override {}
    void Open() {
        ASSERT_FALSE(queued.empty());
        std::function<void()> action = std::move(queued.front());
        queued.erase(queued.begin());
        action();
    }
    void OpenAll() {
        while (!queued.empty()) Open();
    }
};

// Journals what it is told; a fill ends at once and hands back to the handler as the bar does.
class FakeBar : public CustomBehaviour, public IMergeManiaEventBar {
public:
    std::vector<std::string>* journal = nullptr;
    bool shown = false;

    void SetView() override {
        const auto* handler = FindOne<MergeManiaEventHandler>();
        const EventGoalData* goal = handler ? handler->GetCurrentEventGoalData() : nullptr;
        const MergeManiaEventProgressData* record = handler ? handler->EventProgressData() : nullptr;
        journal->push_back("bar.set " + (goal && record ? std::to_string(record->actualProgress) + "/" +
                                                              std::to_string(goal->goalCount)
                                                        : std::string("-")));
    }
    void ShowView() override { shown = true; }
    void HideView() override {
        shown = false;
        journal->push_back("bar.hide");
    }
    bool IsActive() const override { return shown; }
    void UpdateView(std::int32_t progress, std::int32_t points, const EventGoalData& goal, bool animate,
                    bool full) override {
        journal->push_back("bar.fill " + std::to_string(progress) + "/" + std::to_string(goal.goalCount) + " +" +
                           std::to_string(points) + (animate ? " flown" : "") + (full ? " full" : ""));
        FindOne<MergeManiaEventHandler>()->WaitAndAddProgress(false, {});
    }
    void ShowFillAnimationWithCallback(const EventGoalData& goal, bool, std::function<void()> action) override {
        journal->push_back("bar.full " + std::to_string(goal.goalCount));
        action();
    }
};

class FakePlayView : public Orvyn::UI::BaseView, public IMergeManiaEventPlayView {
public:
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void ShowView() override {}
};

class FakeEndView : public Orvyn::UI::BaseView, public IMergeManiaEventEndView {
public:
    std::vector<std::string>* journal = nullptr;
    Orvyn::UI::BaseView* AsBaseView() override { return this; }
    void ShowView() override {
        const auto* record = FindOne<MergeManiaEventHandler>()->EventProgressData();
        journal->push_back(std::string("end.show ") + (record->isEventComplete ? "complete" : "missed"));
    }
};

// Goals of 10 and 30 points paying 50 coins and 5 gems ("List1"); the default list "Default"
// has one goal of 5 points paying 1 gem.
inline std::shared_ptr<MergeManiaEventDataSO> TestAsset() {
    auto list = std::make_shared<EventGoalDataSO>();
    list->baseDataConditions = std::make_shared<Orvyn::Foundation::TrueDataConditions>();
    list->dataId = "List1";
    list->eventGoalDatas = {{10, RewardData("Coin", 50)}, {30, RewardData("Gem", 5)}};
    auto fallback = std::make_shared<EventGoalDataSO>();
    fallback->dataId = "Default";
    fallback->eventGoalDatas = {{5, RewardData("Gem", 1)}};
    auto asset = std::make_shared<MergeManiaEventDataSO>();
    asset->goalLists = {Engine::Ref<EventGoalDataSO>(list.get())};
    asset->defaultGoalList = Engine::Ref<EventGoalDataSO>(fallback.get());
    // The lists live as long as the asset.
    static std::vector<std::shared_ptr<EventGoalDataSO>> keep;
    keep.push_back(list);
    keep.push_back(fallback);
    return asset;
}

class MergeManiaSceneTest : public FeatureSceneTest {
public:
    // March 2027: the 1st is a Monday.
    static Engine::DateTime At(int day, int hour, int minute = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc);
    }

protected:
    MergeManiaSceneTest() : FeatureSceneTest(At(2, 12)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::shared_ptr<MergeManiaEventDataSO> asset = TestAsset();
    // Monday 10:00 for 48 hours, from level 5.
    Orvyn::CoreGame::RemoteConfig::MergeManiaConfigData schedule{true, 5, 1, 10.0f, 48.0f};
    FakeGame* game = nullptr;
    FakeTutorials* tutorials = nullptr;
    FakeQueue* queue = nullptr;
    FakeBar* bar = nullptr;
    Orvyn::Foundation::TaskEngine* tasks = nullptr;
    MergeManiaDataManager* store = nullptr;
    MergeManiaEventHandler* handler = nullptr;
    std::int32_t level = 10;
    bool onTheBoard = false;
    bool tutorialCompleted = false;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
    }

    // The scene at the game clock's now, its records read from the data folder, then the
    // handler's load as at load complete.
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
            tutorials = services->AddComponent<FakeTutorials>();
            tutorials->completed = tutorialCompleted;
            tutorials->journal = &journal;
            queue = services->AddComponent<FakeQueue>();
            queue->journal = &journal;
            bar = services->AddComponent<FakeBar>();
            bar->journal = &journal;
            services->AddComponent<FakePlayView>();
            services->AddComponent<FakeEndView>()->journal = &journal;
            auto* config = services->AddComponent<MergeManiaConfig>();
            config->configData = schedule;
            auto* popupObject = Engine::GameObject::Create("RewardCollectionPopup");
            popupObject->AddComponent<Orvyn::UI::RewardCollectionPopup>();
            popupObject->SetActive(false);
            store = services->AddComponent<MergeManiaDataManager>();
            handler = services->AddComponent<MergeManiaEventHandler>();
            handler->mergeManiaEventDataSO = Engine::Ref<MergeManiaEventDataSO>(asset.get());
        });
        LoadRecords({rewards, store});
        handler->OnSystemLoaded();
    }
    // The game is killed where it stands and starts again at the game clock's now.
    void Restart() {
        Engine::PlayerPrefs::Save();
        level = game->level;
        onTheBoard = game->onTheBoard;
        tutorialCompleted = tutorials->completed;
        NewProcess();
        Start();
    }
    void RestartAt(const Engine::DateTime& utc) {
        clock->SetDeviceUtc(utc);
        Restart();
    }

    // Merges on the main board, as the board tells the task bus.
    void Merge(int count) {
        for (int i = 0; i < count; ++i) {
            Orvyn::Foundation::MergeItemTriggerData merge;
            merge.value = 1;
            tasks->InvokeAction(Orvyn::Foundation::TaskID::Merge, merge);
        }
    }
    // The map screen has loaded: its row asks the handler to move the points, and the wait runs out.
    void MapLoaded() {
        handler->WaitAndAddProgress(true, {});
        Frames(1.0, 0.05);
    }

    const MergeManiaEventProgressData& Record() const { return *handler->EventProgressData(); }
    static std::optional<MergeManiaEventProgressData> Saved() {
        return SavedAs<MergeManiaEventProgressData>(MergeManiaDataManager::kDataId);
    }
};

}  // namespace MergeManiaScene
