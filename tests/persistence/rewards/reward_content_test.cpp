/*
 * Builds the reward store from its asset, beside a task engine, and checks the content that ships
 * with the game: starting amounts, save text and the task events sent for currency changes. SetUp
 * resets the static state, fixes the time and has the library scan the scene; TearDown clears that
 * state again for the next test. Both tests call Init on the store and load an empty save before
 * they look at amounts or change them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "foundation/tasks/task_engine.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "reward_test_support.h"

using namespace RewardTestSupport;
using Orvyn::Foundation::BaseTaskTriggerData;
using Orvyn::Foundation::TaskEngine;
using Orvyn::Foundation::TaskID;

namespace {

// The shipped reward store, built as the main scene builds it.
struct ShippedRewardStoreTest : EngineTest {
    // The path and the clock are members, so they take effect before SetUp and last until after
    // TearDown.
    Engine::ScopedTempDataPath dataPath;
    Engine::ScopedClock clock;
    // Points into the scene and owns nothing. It is null if the build from the asset fails.
    RewardDataManager* store = nullptr;
    TaskEngine* tasks = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        RewardStoreTest::ResetProcessState();
        Engine::Assets::SetRoot({});
        // Cleared here and in TearDown, so that data assets loaded by one test are not found by
        // another.
        Engine::DataAssets::Clear();
        // The shipped set-up names the gift queue, whose class the boot registers.
        Orvyn::Persistence::CharacterDataHandler::RegisterHandlerClass();
        // Clock and start date are fixed so that time-based rewards do not depend on when the test
        // runs. The start date is set before SetTickTime.
        clock->SetMonotonicMs(1000);
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        // Store and task engine are created before ScanScene, so the scan can enter both in the
        // library.
        store = RewardDataManagerBuilder::BuildFromAsset();
        tasks = Engine::GameObject::Create("Task Engine")->AddComponent<TaskEngine>();
        auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
    void TearDown() override {
        // The engine goes first, and the static state its objects may still use is cleared
        // afterwards.
        EngineTest::TearDown();
        Engine::DataAssets::Clear();
        RewardStoreTest::ResetProcessState();
        Engine::SceneManager::ClearRegistry();
    }
};

TEST_F(ShippedRewardStoreTest, ANewPlayerStartsWithTheShippedAmounts) {
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetId(), "RewardDataManager");
    store->Init();
    // Empty save text is accepted and stands for a new player.
    ASSERT_TRUE(store->SetSaveData(""));
    EXPECT_EQ(store->GetRewardValue("Coin"), 250);
    EXPECT_EQ(store->GetRewardValue("Gem"), 15);
    EXPECT_EQ(store->GetRewardValue("Leaf"), 0);
    EXPECT_EQ(store->GetRewardValue("Energy"), 100);
    EXPECT_EQ(store->GetRewardValue("XP Level"), 1);
    EXPECT_EQ(store->GetRewardValue("XP Point"), 0);
    EXPECT_EQ(store->GetRewardValue("HotPlateTicket"), 0);
    EXPECT_TRUE(store->IsItCurrencyOrEnergy("Leaf"));
    EXPECT_FALSE(store->IsItCurrencyOrEnergy("XP Point"));
    EXPECT_TRUE(store->IsItTimeBasedReward("EnergyCapBoost"));
    // The exact text fixes the order of the keys and the part a handler is saved in. TimeBoosters
    // is the one handler under "nonSync".
    EXPECT_EQ(store->GetSaveData(),
              R"({"sync":{"Currency":{"Coin":250,"Gem":15,"Leaf":0},"EnergySystemEnergy":{"Energy":100},)"
              R"("Experience":{"XP Level":1,"XP Point":0},"EventTickets":{"HotPlateTicket":0,"SlotMachine_FreeSpin":0,)"
              R"("SlotMachine_SpinPoint":0,"ChefPassPoint":0,"DiceRoll_Note":0,"DiceRoll_Dice":0,"DailyPuzzlePoint":0},)"
              R"("CharacterGift":{"giftRewardList":[]}},"nonSync":{"TimeBoosters":{"activeBoosters":[]}}})");
}

TEST_F(ShippedRewardStoreTest, CurrencyChangesReachTheTaskEngineAsEarnAndSpend) {
    store->Init();
    store->SetSaveData("");
    tasks->Init();  // finds the store in the library through its task-engine interface
    std::vector<std::string> published;
    // The connections must be kept: a scoped connection ends when it is destroyed, and nothing
    // would be heard after the loop.
    std::vector<Engine::ScopedConnection> heard;
    for (TaskID id : {TaskID::CoinEarn, TaskID::CoinSpend, TaskID::EnergySpend, TaskID::LeafEarn})
        heard.push_back(tasks->ConnectAction(id, [&published, id](const BaseTaskTriggerData& data) {
            // The published value is the amount of the change, not the balance: coins go from 250
            // to 280 to 200, and the entries read 30 and 80.
            published.push_back(std::string(Orvyn::Foundation::TaskIDName(id)) + " " + std::to_string(data.value));
        }));
    store->AddRewardValue("Coin", 30, false, CurrencyEarnType::FreeEarn);
    store->SubtractRewardValue("Coin", 80, false);
    store->SubtractRewardValue("Energy", 7, false);
    store->AddRewardValue("Leaf", 2, false);
    // A change that is neither currency nor energy; it adds no entry for the four actions listened
    // to.
    store->AddRewardValue("XP Point", 40, false);
    EXPECT_EQ(published, (std::vector<std::string>{"CoinEarn 30", "CoinSpend 80", "EnergySpend 7", "LeafEarn 2"}));
}

}  // namespace
