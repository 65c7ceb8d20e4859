#pragma once

// The task manager in a small scene of its own: the reward store (coins, gems and "Leaf", and
// energy) saving to a data folder of the test, and stand-ins for what the manager drives
// (the to-do popup, the area manager, the unlock views, the completion popup, the analytics),
// each journaling its calls. No gift box is in the scene, so a chest is claimed at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/temp_data_path.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "contracts/neighbours/purchase_services.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "meta/sprites/sprite_seams.h"
#include "meta/tasks/i_task_area_manager.h"
#include "meta/tasks/task_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"
#include "support/reward_store.h"

namespace TaskScene {

using namespace Orvyn::MetaGame::TaskSystem;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;
using Orvyn::Persistence::GiftBoxType;
using Orvyn::TaskSystem::AreaRewardData;
using Orvyn::TaskSystem::BaseTaskData;
using Orvyn::TaskSystem::TaskAreaData;

// A task of the test areas: costs `cost` Leaf and pays `coins` coins.
inline std::shared_ptr<SimpleTask> Task(const std::string& id, int cost, int coins) {
    auto task = std::make_shared<SimpleTask>();
    task->_taskId = ComponentId(id);
    task->description = "Task " + id;
    task->requiredCurrencyData = Orvyn::Foundation::RewardData(std::string("Leaf"), cost);
    task->rewardDatas = {Orvyn::Foundation::RewardData(std::string("Coin"), coins)};
    return task;
}

// An area of three tasks, T1 unlocking T2 and then T3 (costs 1, 2, 3; coins 10, 20, 30), with
// milestones at the percentages given (Small, Medium, Large in that order).
inline TaskAreaData ThreeTasks(const std::string& areaId, std::vector<int> milestones = {30, 60, 100}) {
    TaskAreaData area;
    area.areaId = ComponentId(areaId);
    auto t1 = Task("T1", 1, 10), t2 = Task("T2", 2, 20), t3 = Task("T3", 3, 30);
    t1->nextUnlockTasks = {t2.get(), t3.get()};
    area.baseTaskDatas = {t1, t2, t3};
    int type = 1;
    for (int percentage : milestones)
        area.areaRewardDatas.push_back({percentage, static_cast<GiftBoxType>(type++), ""});
    return area;
}

class TodoPopupStandIn : public CustomBehaviour, public ITodoTaskList {
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<TaskViewData> rows;
    void ShowView() override { Note("todo.show"); }
    void HideView() override { Note("todo.hide"); }
    void InitView(const std::vector<TaskViewData>& viewDatas, const TaskAreaData& area) override {
        rows = viewDatas;
        Note("todo.init " + area.areaId.stringId + " " + std::to_string(viewDatas.size()));
    }
    void SetNewTask(const BaseTaskData& task) override { Note("todo.new " + task.TaskId()); }
    void CompleteTask(const BaseTaskData& task) override { Note("todo.complete " + task.TaskId()); }
    void SetIntertactableTaskCompleteButtons(bool on) override { buttonsOn = on; }
    Engine::RectTransform* GetGiftboxPosition(GiftBoxType) const override { return nullptr; }
    void HideWithoutFx() override { Note("todo.hideNow"); }
    void SetProgressBar(std::int32_t percentage) override { Note("todo.bar " + std::to_string(percentage)); }
    void ResetGift() override { Note("todo.resetGift"); }
    void SetGiftBoxSprite() override {}
    bool buttonsOn = true;

private:
    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

// The area manager: the decorated tasks of the area and its state in the area record.
class AreaManagerStandIn : public CustomBehaviour,
                           public ITaskAreaManager,
                           public Orvyn::MetaGame::IAreaProgressSource {
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<std::string> decorated;
    bool completed = false;
    void StartTask(const std::string& taskId) override { journal->push_back("area.start " + taskId); }
    // The task record on the disk when the area's was asked for.
    std::string taskRecordAtDecor;
    void RecordTaskDecor(const std::string& taskId, bool showPlaced) override {
        journal->push_back("area.record " + taskId + (showPlaced ? " shown" : ""));
        taskRecordAtDecor = GameDataStorage::LoadData(TaskManager::kId).value_or("<none>");
        if (std::find(decorated.begin(), decorated.end(), taskId) == decorated.end()) decorated.push_back(taskId);
    }
    void CompleteCurrentArea() override {
        completed = true;
        journal->push_back("area.complete");
    }
    std::vector<std::string> GetCurrentAreaCompleteTask() const override { return decorated; }
    bool IsAreaLocked(const std::string&) override { return false; }
    Orvyn::MetaGame::AreaState GetAreaState(const std::string&) override {
        return completed ? Orvyn::MetaGame::AreaState::Complete : Orvyn::MetaGame::AreaState::Running;
    }
};

// The views the manager opens, each journaling "<name>.show".
template <class View>
class ViewStandIn : public CustomBehaviour, public View {
public:
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void ShowView() override { journal->push_back(name + ".show"); }
};
using UnlockViewStandIn = ViewStandIn<IAreaUnlockView>;
using ComingSoonStandIn = ViewStandIn<INewAreaComingSoonPopup>;

// The completion popup, which hears each completed area as the scene subscribes it.
class CompletionStandIn : public CustomBehaviour {
public:
    std::vector<std::string>* journal = nullptr;
    void Listen(ITaskFlow& tasks) {
        tasks.onAreaCompleted.Add(this, [this](const AreaCompletedEvent& completed) {
            journal->push_back("completion.show " + completed.areaId);
        });
    }
};

// The in-app offers, which hear each completed area after the popup (they subscribe later).
class OffersStandIn : public CustomBehaviour, public Orvyn::CoreGame::IIAPOfferManager {
public:
    std::vector<std::string>* journal = nullptr;
    void Listen(ITaskFlow& tasks) {
        tasks.onAreaCompleted.Add(this, [this](const AreaCompletedEvent&) { OnAreaComplete(); });
    }
    void ValidateAndLoadOffers(Orvyn::CoreGame::NeighbourAction onLoaded) override {
        Orvyn::CoreGame::CompleteAtOnce(onLoaded);
    }
    void Initialize() override {}
    void OnLevelComplete() override {}
    void OnMetaGameplayStart() override {}
    void OnAreaComplete() override { journal->push_back("offers.areaComplete"); }
};

class AnalyticsStandIn : public CustomBehaviour, public IMetaTaskAnalytics {
public:
    std::vector<std::string> sent;
    void Area_Complete(std::int32_t, const std::string&) override {}
    void TaskMileStone_Complete(const std::string& area, const std::string& gift, std::int32_t) override {
        sent.push_back("Milestone " + area + " " + gift);
    }
    void AreaTask_Attempt(const std::string&, const std::string&) override {}
    void AreaTask_Complete(const std::string& area, const std::string& task) override {
        sent.push_back("Complete " + area + " " + task);
    }
    void NotEnoughStarPopup_Open(const std::string&) override {}
};

class TaskSceneTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath dataPath;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<Orvyn::Persistence::ChestDataSO> chests;
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
    TaskManager* tasks = nullptr;
    TodoPopupStandIn* todo = nullptr;
    AreaManagerStandIn* areas = nullptr;
    AnalyticsStandIn* analytics = nullptr;
    CompletionStandIn* completion = nullptr;
    OffersStandIn* offers = nullptr;
    std::optional<TaskAreaData> area;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
        currencyIds = RewardStore::Ids({"Coin", "Gem", "Leaf"}, {0, 0, 10});
        energyIds = RewardStore::Ids({"Energy"}, {0});
        chests = std::make_unique<Orvyn::Persistence::ChestDataSO>();
        chests->chestDatas = {{GiftBoxType::Small, {{std::string("Gem"), 1}}},
                              {GiftBoxType::Medium, {{std::string("Gem"), 2}}},
                              {GiftBoxType::Large, {{std::string("Gem"), 3}}}};
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }

    template <class T>
    void AddView(Engine::GameObject* services, const char* name) {
        T* view = services->AddComponent<T>();
        view->journal = &journal;
        view->name = name;
    }
    // The scene, its records loaded from the data folder as the start does, and the area's
    // tasks handed in as the area manager does once the area is placed.
    void Start(const TaskAreaData& areaData, std::function<void()> beforeScan = {}) {
        area = areaData;
        {
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            rewards = RewardStore::Create();
            RewardStore::AddHandler<Orvyn::Persistence::CurrencyDataHandler>(rewards, "Currency", *currencyIds, true);
            RewardStore::AddHandler<Orvyn::Persistence::EnergyDataHandler>(rewards, "Energy", *energyIds, true);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            tasks = services->AddComponent<TaskManager>();
            tasks->_chestDataSO = Engine::Ref<Orvyn::Persistence::ChestDataSO>(chests.get());
            todo = services->AddComponent<TodoPopupStandIn>();
            todo->journal = &journal;
            areas = services->AddComponent<AreaManagerStandIn>();
            areas->journal = &journal;
            AddView<UnlockViewStandIn>(services, "unlock");
            AddView<ComingSoonStandIn>(services, "soon");
            completion = services->AddComponent<CompletionStandIn>();
            completion->journal = &journal;
            offers = services->AddComponent<OffersStandIn>();
            offers->journal = &journal;
            analytics = services->AddComponent<AnalyticsStandIn>();
            if (beforeScan) beforeScan();
            auto* library = Engine::GameObject::Create("Scene Library")
                                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            library->ScanScene();
            completion->Listen(*tasks);
            offers->Listen(*tasks);
        }
        rewards->Init();
        for (Orvyn::Persistence::IGameDataManager* manager :
             std::vector<Orvyn::Persistence::IGameDataManager*>{rewards, tasks}) {
            manager->SetSaveData(GameDataStorage::LoadData(manager->GetId()).value_or(""));
            GameDataStorage::SaveData(manager);
        }
        tasks->InitData(*area);
    }
    // A new process on the same data folder.
    void Restart(const TaskAreaData& areaData) {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
        journal.clear();
        Start(areaData);
    }

    const BaseTaskData& TaskOf(const std::string& id) const {
        return *tasks->CurrentTaskAreaData()->GetBaseTaskData(id);
    }
    std::int32_t Balance(const std::string& id) const { return rewards->GetRewardValue(id); }
    // Started, its decor confirmed (which pays it) and placed: what the row, the decor item and
    // its animation do.
    void Perform(const std::string& id) {
        tasks->StartTask(TaskOf(id));
        ASSERT_EQ(tasks->CurrentTask(), &TaskOf(id)) << id;
        tasks->ConfirmDecor(id);
        const auto& entries = tasks->PlayerData().runningTasks;
        ASSERT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const TaskPlayerData& e) {
            return e.taskId == id && e.taskState == TaskState::COMPLETED;
        })) << id << " is not paid";
        tasks->UpdateCompleteTaskUI();
    }
    // The completed row's removal at the popup's next opening.
    void RowLeaves(const std::string& id) {
        tasks->SetNextTask(TaskOf(id));
        tasks->DeleteTaskPlayerData(TaskOf(id));
    }
    static std::string Saved(const std::string& id) { return GameDataStorage::LoadData(id).value_or("<none>"); }
    std::string Entries() {
        std::string text;
        for (const TaskPlayerData& entry : tasks->PlayerData().runningTasks)
            text += (text.empty() ? "" : " ") + entry.taskId + ":" + std::to_string(static_cast<int>(entry.taskState));
        return text;
    }
};

}  // namespace TaskScene
