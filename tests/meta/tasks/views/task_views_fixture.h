/*
 * Lets the to-do popup and its rows run in a small scene where the services around them are fakes
 * that write down each request as a line of text. A test builds the scene, fills the rows from the
 * sample area, sets the Leaf balance, then presses or shows something and steps frames by hand.
 * The reward store is the real one, so balances change for real, while the fake task manager pays
 * nothing and keeps no task state. The sample area belongs to the fixture and is lent to the fakes
 * and rows as plain pointers, so it has to outlive the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "meta/tasks/task_system_interfaces.h"
#include "meta/tasks/views/task_views_prefabs.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"
#include "ui/gift_box/i_top_view.h"

namespace TaskViews {

using Orvyn::MetaGame::TaskSystem::TaskState;
using Orvyn::MetaGame::TaskSystem::TaskViewData;
using Orvyn::TaskSystem::BaseTaskData;
using Orvyn::TaskSystem::TaskAreaData;

// The task manager as the views see it, recording what they ask of it.
class FakeTaskFlow : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::MetaGame::TaskSystem::ITaskFlow {
public:
    // Borrowed from the fixture, which keeps the area alive; null until BuildScene sets it.
    const TaskAreaData* area = nullptr;
    // Set by hand and not tied to the reward store: SetLeaf leaves it as it is, so a test that
    // needs an affordable task has to set this too.
    bool enoughLeaf = false;
    std::int32_t percentage = 0;
    // The highest share already claimed, compared with the area's milestones: 50 lies past the one
    // at 30 and short of the one at 60, so one box shows as claimed.
    std::int32_t claimed = 0;
    // One list for the whole interface, in call order, so a test can check the order between
    // different methods, such as SetNextTask before DeleteTaskPlayerData.
    std::vector<std::string> calls;

    const TaskAreaData* CurrentTaskAreaData() const override { return area; }
    // Called at the decor's confirmation, never by the views: noted, and nothing paid.
    Orvyn::MetaGame::TaskSystem::TaskPayment CompleteTask(const BaseTaskData& task) override {
        calls.push_back("CompleteTask " + task.TaskId());
        return Orvyn::MetaGame::TaskSystem::TaskPayment::Refused;
    }
    void StartTask(const BaseTaskData& task) override { calls.push_back("StartTask " + task.TaskId()); }
    void SetNextTask(const BaseTaskData& task) override { calls.push_back("SetNextTask " + task.TaskId()); }
    void DeleteTaskPlayerData(const BaseTaskData& task) override {
        calls.push_back("DeleteTaskPlayerData " + task.TaskId());
    }
    // The state is written as its number, as in "ChangeTaskState T2 0", and is not stored: neither
    // the area nor later answers change.
    void ChangeTaskState(const std::string& taskId, TaskState state) override {
        calls.push_back("ChangeTaskState " + taskId + " " + std::to_string(static_cast<int>(state)));
    }
    // Reports success without writing anything, so the views go on as after a good save.
    bool SaveData() override {
        calls.push_back("SaveData");
        return true;
    }
    bool IsEnoughLeafForTask() const override { return enoughLeaf; }
    std::int32_t GetCompletedTaskPercentage() const override { return percentage; }
    std::int32_t LastRewardClaimedPercentage() const override { return claimed; }
    void OnOpenTodoTaskViewOpen() override { calls.push_back("OnOpenTodoTaskViewOpen"); }
};

class FakeAnalytics : public Orvyn::KestrunFramework::CustomBehaviour,
                      public Orvyn::MetaGame::TaskSystem::IMetaTaskAnalytics {
public:
    // Holds the event name and its ids; the numeric arguments of the area and milestone events are
    // dropped, so a test cannot check them here.
    std::vector<std::string> events;
    void Area_Complete(std::int32_t, const std::string& areaId) override {
        events.push_back("Area_Complete " + areaId);
    }
    void TaskMileStone_Complete(const std::string& areaId, const std::string& gift, std::int32_t) override {
        events.push_back("TaskMileStone_Complete " + areaId + " " + gift);
    }
    void AreaTask_Attempt(const std::string& areaId, const std::string& taskId) override {
        events.push_back("AreaTask_Attempt " + areaId + " " + taskId);
    }
    void AreaTask_Complete(const std::string& areaId, const std::string& taskId) override {
        events.push_back("AreaTask_Complete " + areaId + " " + taskId);
    }
    void NotEnoughStarPopup_Open(const std::string& taskId) override {
        events.push_back("NotEnoughStarPopup_Open " + taskId);
    }
};

class FakeLeafPopup : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::INotEnoughLeafPopup {
public:
    int shows = 0;
    void ShowView() override { ++shows; }
};

class FakeTutorials : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ITutorialManager {
public:
    std::vector<std::string> calls;
    bool todoCompleted = false;
    void Init() override {}
    bool IsTutorialCompleted(Orvyn::CoreGame::TutorialType type) const override {
        return type == Orvyn::CoreGame::TutorialType::ToDo && todoCompleted;
    }
    void ActiveTutorial(Orvyn::CoreGame::TutorialType type) override {
        calls.push_back("Active " + std::to_string(static_cast<int>(type)));
    }
    void SetTutorialState(Orvyn::CoreGame::TutorialType type, Orvyn::CoreGame::TutorialState state) override {
        calls.push_back("State " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(static_cast<int>(state)));
        if (type == Orvyn::CoreGame::TutorialType::ToDo) todoCompleted = true;
    }
};

class FakeTopView : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::UI::ITopView {
public:
    std::vector<std::string> calls;
    void ShowTopBar(std::function<void()> done) override {
        calls.push_back("Show");
        // The callback runs inside the call, with no animation between, so whatever the caller
        // does after the bar has moved happens in the same frame.
        if (done) done();
    }
    void HideTopBar(std::function<void()> done) override {
        calls.push_back("Hide");
        if (done) done();
    }
    void SetTopBarButtons(bool xp, bool leaf, bool energy, bool coin, bool gem) override {
        // "all" needs the five flags together; "some" covers everything else, even a call that
        // turns every counter off.
        calls.push_back(std::string("Buttons ") + (xp && leaf && energy && coin && gem ? "all" : "some"));
    }
    void SetTopBarPlusButtons(bool energy, bool coin, bool gem, bool xp) override {
        // The opposite rule to the counters: one plus button is enough for "on", so "Plus off"
        // proves that the four are off, while "Plus on" does not prove that they are all on.
        calls.push_back(std::string("Plus ") + (energy || coin || gem || xp ? "on" : "off"));
    }
    void SetCanvasLayer(int value, bool clickable) override {
        calls.push_back("Layer " + std::to_string(value) + (clickable ? " clickable" : ""));
    }
    void ResetCanvasLayer() override { calls.push_back("ResetLayer"); }
};

// Area "A1" of three tasks: T1 (1 Leaf) unlocks T2 (2 Leaf) and T3 (3 Leaf); each pays 10 coins.
inline std::shared_ptr<TaskAreaData> SampleArea() {
    auto area = std::make_shared<TaskAreaData>();
    area->areaId = Orvyn::KestrunFramework::ComponentId("A1");
    for (int i = 1; i <= 3; ++i) {
        auto task = std::make_shared<Orvyn::MetaGame::TaskSystem::SimpleTask>();
        task->_taskId = Orvyn::KestrunFramework::ComponentId("T" + std::to_string(i));
        task->description = "Task " + std::to_string(i);
        task->sprite = "meta/decor/bench";
        // The cost equals the task's number, so each row has its own threshold: T3 starts with 3
        // Leaf and is refused with 2.
        task->requiredCurrencyData = Orvyn::Foundation::RewardData(
            Orvyn::KestrunFramework::ComponentId(Orvyn::Persistence::CurrencyConstants::LEAF), i);
        task->rewardDatas = {Orvyn::Foundation::RewardData(
            Orvyn::KestrunFramework::ComponentId(Orvyn::Persistence::CurrencyConstants::COIN), 10)};
        area->baseTaskDatas.push_back(task);
    }
    // Plain pointers to tasks owned by the same area; they hold as long as the area keeps its
    // list.
    area->baseTaskDatas[0]->nextUnlockTasks = {area->baseTaskDatas[1].get(), area->baseTaskDatas[2].get()};
    area->areaRewardDatas = {{30, Orvyn::Persistence::GiftBoxType::Small, "meta/tasks/giftbox_open"},
                             {60, Orvyn::Persistence::GiftBoxType::Medium, "meta/tasks/giftbox_open"},
                             {100, Orvyn::Persistence::GiftBoxType::Large, "meta/tasks/giftbox_open"}};
    return area;
}

// A scene with the reward store, the fakes of the task manager, the analytics, the leaf popup
// and the tutorials, and the to-do popup built by its template.
class TaskViewsTest : public EngineTest {
protected:
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    // Built anew for each test, as the test framework creates a fresh fixture object. It is
    // destroyed after TearDown has reset the engine, so the scene does not outlive the data it
    // points to.
    std::shared_ptr<TaskAreaData> area = SampleArea();
    // This pointer and those below are set by BuildScene and belong to the scene; after Reset they
    // are stale until BuildScene runs again.
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
    FakeTaskFlow* flow = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakeLeafPopup* leafPopup = nullptr;
    FakeTutorials* tutorials = nullptr;
    FakeTopView* topView = nullptr;
    Orvyn::MetaGame::TaskSystem::TodoTaskPopup* popup = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // In place before Reset, so the reset at either end of a test runs against the temporary
        // path and not the player's data; TearDown drops it last for the same reason.
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Reset();
        dataPath.reset();
    }
    // Clears the global state that would leak from one scene into the next. A test may call it
    // midway to run several cases, but has to call BuildScene afterwards.
    static void Reset() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
        Engine::PlayerPrefs::Reload();
    }

    void BuildScene(const std::function<void(Engine::GameObject*)>& extra = {}) {
        {
            // The scope closes before the reward store is initialised below, so that happens once
            // the whole scene stands and has been scanned.
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            rewards = Orvyn::Persistence::RewardDataManagerBuilder::BuildFromAsset();
            auto* services = Engine::GameObject::Create("Services");
            services->AddComponent<Orvyn::Foundation::TimeHandler>();
            flow = services->AddComponent<FakeTaskFlow>();
            flow->area = area.get();
            analytics = services->AddComponent<FakeAnalytics>();
            leafPopup = services->AddComponent<FakeLeafPopup>();
            tutorials = services->AddComponent<FakeTutorials>();
            topView = services->AddComponent<FakeTopView>();
            popup = Orvyn::MetaGame::TaskSystem::TaskViewsPrefabs::BuildTodoTaskPopup(nullptr);
            // Runs before the library scans the scene, so that components a test adds here are
            // present for the scan like the built-in ones.
            if (extra) extra(services);
            auto* library = Engine::GameObject::Create("Scene Library")
                                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            library->ScanScene();
        }
        rewards->Init();
        rewards->SetSaveData("");
    }
    // Builds the rows for these tasks (by index into the area) and states.
    void InitRows(const std::vector<std::pair<int, TaskState>>& rows) {
        // Row order follows the list, not the area: {{2, state}} makes T3 the row at index 0. The
        // index is not checked and has to lie between 0 and 2 for the sample area.
        std::vector<TaskViewData> data;
        for (const auto& [index, state] : rows) data.push_back({area->baseTaskDatas[index].get(), state});
        popup->InitView(data, *area);
    }
    void SetLeaf(std::int32_t value) {
        // Works by the difference, so the starting balance does not matter: from 5 to 3 it
        // subtracts 2, and an equal value changes nothing.
        const std::int32_t now = rewards->GetRewardValue(Orvyn::Persistence::CurrencyConstants::LEAF);
        if (value > now) rewards->AddRewardValue(Orvyn::Persistence::CurrencyConstants::LEAF, value - now, true);
        if (value < now) rewards->SubtractRewardValue(Orvyn::Persistence::CurrencyConstants::LEAF, now - value, true);
    }
    Orvyn::MetaGame::TaskSystem::TaskView* Row(std::size_t index) const {
        const auto& rows = popup->TaskViews();
        // Null past the end, so a test can ask for a row that may be gone. Indices shift on
        // removal: once the second of three rows is removed, index 1 gives the former third.
        return index < rows.size() ? rows[index].get() : nullptr;
    }

    static constexpr double kFrame = 1.0 / 60.0;
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }
    // The cast cuts the fraction off and the division may land just under a whole number; the
    // extra frame makes sure that at least the asked time passes. For 0.4 seconds that is about 24
    // frames plus one.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }
    static bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. The default limit of 600 frames is ten seconds of game
        // time; running out returns false instead of hanging.
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            Engine::Step(kFrame);
        }
        return done();
    }
};

}  // namespace TaskViews
