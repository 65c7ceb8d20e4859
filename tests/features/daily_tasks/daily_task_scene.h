#pragma once

// The daily task manager in a small scene of its own, on a scripted game clock: the reward
// store (coins, gems, energy and the star points "ChefPassPoint") saving to a data folder of
// the test, the task bus, a fake star pass whose pass runs from `passStart` to `passEnd`, and a
// stand-in popup journaling what the manager tells it. A restart is a new process on the same
// data folder.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/daily_tasks/daily_task_data_so.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/i_daily_task_popup.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"

namespace DailyTaskScene {

using namespace Orvyn::Feature::DailyTask;
using Orvyn::Foundation::RewardData;
using Orvyn::Foundation::TaskData;
using Orvyn::Foundation::TaskID;
using Orvyn::Foundation::TaskState;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;

class FakeStarPass : public CustomBehaviour, public IDailyTaskStarPass {
public:
    bool active = true;
    bool premium = false;
    Engine::DateTime start;
    Engine::DateTime end;
    std::vector<std::string>* journal = nullptr;

    bool IsEnable() const override { return true; }
    std::int32_t UnlockLevel() const override { return 5; }
    bool IsAnyPassActive() const override { return active; }
    Engine::DateTime CurruntPassStarTime() const override { return start; }
    Engine::DateTime CurruntPassEndTime() const override { return end; }
    bool IsDailyTaskPremiumPurchased() const override { return premium; }
    void PurchaseDailyTaskPremiumPass() override {
        premium = true;
        if (journal) journal->push_back("pass.premium");
    }
    void IncrementPurchaseLifetime(SeasonPassPurchaseType) override {}
    bool IsAnyRewardRemainClaim() const override { return false; }
    bool IsStarPassPurchased() const override { return false; }
    void ShowStarPassView() override {}
    void ShowStarPassPurchaseOffer() override {}
};

class PopupStandIn : public CustomBehaviour, public IDailyTaskPopup {
public:
    std::vector<std::string>* journal = nullptr;
    DailyTaskVirtualSet* set = nullptr;
    void SetView(DailyTaskVirtualSet& shown) override {
        set = &shown;
        Note("popup.set " + std::to_string(shown.dailyTaskSystemPlayerData.currentTaskSetIndex));
    }
    void ShowView() override { Note("popup.show"); }
    void HideView() override { Note("popup.hide"); }
    void SetNotificationIcon(bool, bool) override {}
    void OnPremiumTaskPurchaseSucess() override { Note("popup.premium"); }

private:
    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

template <class T>
std::shared_ptr<BaseNormalTask> Definition(TaskID id, int total, RewardData reward, int star, int superStar,
                                           int recurring = 0) {
    auto task = std::make_shared<T>();
    task->taskData.taskID = id;
    task->taskData.taskTotalProgress = total;
    task->taskData.rewardData = std::move(reward);
    task->taskData.recurringTaskCountIfNeeded = recurring;
    task->starReward = RewardData(std::string("ChefPassPoint"), star);
    task->superPassStarReward = RewardData(std::string("ChefPassPoint"), superStar);
    return task;
}

// Index of each task in a day set of the test family.
enum Row : std::size_t { kMerge = 0, kServe = 1, kPremium = 2, kRecurring = 3 };

// Two day sets of four tasks (Merge, ServeOrder, a premium EnergySpend, a recurring
// ItemSpawnByEnergy of total 10 claimable 3 times), star points 2/4, 3/6, 5/10 and 1/2, a grand
// reward of 5 gems after 3 claims. The second set's Merge needs 4 instead of 3.
inline std::unique_ptr<DailyTaskSetDataSO> TestFamily() {
    auto family = std::make_unique<DailyTaskSetDataSO>();
    family->dataId = "TestTasks";
    for (int merges : {3, 4}) {
        DailyTaskSetData set;
        set.baseTasksList = {
            Definition<BaseNormalTask>(TaskID::Merge, merges, RewardData(std::string("Coin"), 10), 2, 4),
            Definition<BaseNormalTask>(TaskID::ServeOrder, 2, RewardData(std::string("Gem"), 1), 3, 6),
            Definition<PremiumTaskData>(TaskID::EnergySpend, 5, RewardData(std::string("Coin"), 20), 5, 10),
            Definition<RecurringTaskData>(TaskID::ItemSpawnByEnergy, 10, RewardData(std::string("Coin"), 7), 1, 2, 3),
        };
        set.grandRewards = {RewardData(std::string("Gem"), 5)};
        set.grandRewardCollectCount = 3;
        family->dailyTaskSetDataList.push_back(std::move(set));
    }
    return family;
}

class DailyTaskSceneTest : public FeatureSceneTest {
protected:
    // The pass starts at 10:00 and ends at 18:00 on its fifth day.
    static Engine::DateTime PassStart() { return Engine::DateTime(2026, 12, 28, 10, 0, 0, Engine::DateTimeKind::Utc); }
    static Engine::DateTime PassEnd() { return Engine::DateTime(2027, 1, 1, 18, 0, 0, Engine::DateTimeKind::Utc); }
    DailyTaskSceneTest() : FeatureSceneTest(PassStart()) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> ticketIds;
    std::unique_ptr<DailyTaskSetDataSO> family = TestFamily();
    std::unique_ptr<DailyTaskDataSO> asset = std::make_unique<DailyTaskDataSO>();
    Orvyn::Foundation::TaskEngine* bus = nullptr;
    FakeStarPass* pass = nullptr;
    PopupStandIn* popup = nullptr;
    DailyTaskManager* manager = nullptr;
    bool premiumOwned = false;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
        ticketIds = RewardStore::Ids({"ChefPassPoint"}, {0});
        asset->defaultFamily = Engine::Ref<DailyTaskSetDataSO>(family.get());
        asset->IaprewardDatas = {RewardData(std::string("Gem"), 50)};
    }

    // The coins and gems, the energy and the pass points.
    void AddTaskRewardStore() {
        AddRewardStore();
        AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
        AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
        AddRewards<Orvyn::Persistence::EventTicketDataHandler>("EventTickets", *ticketIds);
    }
    // The pass the tasks run in, journaling into the scene's journal.
    void RunPass(FakeStarPass* running) {
        pass = running;
        pass->start = PassStart();
        pass->end = PassEnd();
        pass->premium = premiumOwned;
        pass->journal = &journal;
    }

    // The scene at the game clock's now, its records read from the data folder, and the pass
    // running (the star pass starts the tasks).
    void Start() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddTaskRewardStore();
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            bus = services->AddComponent<Orvyn::Foundation::TaskEngine>();
            RunPass(services->AddComponent<FakeStarPass>());
            popup = services->AddComponent<PopupStandIn>();
            popup->journal = &journal;
            services->AddComponent<Orvyn::Feature::DailyTask::DailyTaskDataManager>();
            manager = services->AddComponent<DailyTaskManager>();
            manager->_dailyTaskDataSO = Engine::Ref<DailyTaskDataSO>(asset.get());
        });
        LoadRecords({rewards});
        manager->Init();
    }
    // The game ends here (nothing more is written) and starts again at the same moment.
    void Restart() {
        premiumOwned = pass->premium;
        NewProcess();
        Start();
    }
    // The game clock moves on without the game running.
    void Advance(Engine::TimeSpan span) { clock->Advance(span); }
    Engine::DateTime Now() const { return Orvyn::Foundation::CustomeTimer::GetCurrentTime(); }

    void Publish(TaskID id, int value) { bus->InvokeAction(id, value); }
    DailyTaskVirtualSet& Set() const { return *manager->GetDailyTaskSet(); }
    const Orvyn::Foundation::TaskPlayerData& TaskOf(std::size_t row) const {
        return Set().virtualSingletask[row].Data();
    }

    // The daily task record as its file holds it.
    static std::optional<DailyTaskSystemPlayerData> SavedRecord() {
        return SavedAs<DailyTaskSystemPlayerData>(DailyTaskDataManager::kDataId);
    }
    static std::string SavedText() { return SavedFile(DailyTaskDataManager::kDataId).value_or("<none>"); }
};

}  // namespace DailyTaskScene
