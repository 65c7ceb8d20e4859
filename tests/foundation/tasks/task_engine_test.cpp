/*
 * Drives a TaskEngine inside the shared scene and records what its listeners hear. InvokeAction
 * calls the listeners of one id in registration order; they leave by key, by token, with their
 * owner or with a scoped handle. Init ties the engine to the reward store, whose changes to four
 * currencies then come out as earn and spend actions. The last test reads task texts and icons
 * from a data asset set on the engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "task_support.h"

using namespace Orvyn::Foundation;
using TaskTestSupport::TaskSceneTest;

namespace {

struct TaskEngineTest : TaskSceneTest {
    // Shared by the listeners made with Note, so it shows the order of calls across them and not
    // just their number.
    std::vector<std::string> heard;

    // The listener keeps its own copy of the name and writes through this: Note("a") called with
    // value 1 adds "a:1".
    TaskEngine::Action Note(std::string name) {
        return [this, name](const BaseTaskTriggerData& data) { heard.push_back(name + ":" + std::to_string(data.value)); };
    }
};

}  // namespace

TEST_F(TaskEngineTest, PublishesInRegistrationOrderWithTheSamePayload) {
    engine->RegisterAction(TaskID::Merge, engine, Note("a"));
    engine->RegisterAction(TaskID::Merge, engine, Note("b"));
    engine->RegisterAction(TaskID::ServeOrder, engine, Note("other"));
    const BaseTaskTriggerData* seen = nullptr;
    engine->RegisterAction(TaskID::Merge, engine, [&seen](const BaseTaskTriggerData& data) { seen = &data; });

    MergeItemTriggerData merge;
    merge.value = 1;
    merge.itemId = "wood_3";
    engine->InvokeAction(TaskID::Merge, merge);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:1"}));
    // The same address shows that the caller's object is handed on uncopied. A copy into the base
    // type would cut off itemId, and the cast below would fail.
    EXPECT_EQ(seen, &merge);
    EXPECT_EQ(dynamic_cast<const MergeItemTriggerData*>(seen)->itemId, "wood_3");

    heard.clear();
    engine->InvokeAction(TaskID::WatchAds, 1);  // no list: silent
    engine->InvokeAction(TaskID::ServeOrder, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"other:4"}));
}

TEST_F(TaskEngineTest, DuplicateListenersAndDeregistrationByKey) {
    // Two registrations may share a key. A removal by key then takes one of them, the earliest
    // first, so "a" is heard after "b" once the first is gone.
    const Engine::SignalKey key{this, 7};
    engine->RegisterAction(TaskID::Merge, engine, Note("a"), key);
    engine->RegisterAction(TaskID::Merge, engine, Note("b"));
    engine->RegisterAction(TaskID::Merge, engine, Note("a"), key);
    engine->InvokeAction(TaskID::Merge, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    EXPECT_TRUE(engine->DeregisterAction(TaskID::Merge, key));  // the first of the two
    heard.clear();
    engine->InvokeAction(TaskID::Merge, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"b:1", "a:1"}));

    EXPECT_TRUE(engine->DeregisterAction(TaskID::Merge, key));
    // Two registrations took two removals; a third finds none left and says so by returning false.
    EXPECT_FALSE(engine->DeregisterAction(TaskID::Merge, key));
    EXPECT_FALSE(engine->DeregisterAction(TaskID::WatchAds, key));        // id without a list
    // A listener registered without a key holds the empty one, so removal by the empty key is
    // refused and the count stays at 1.
    EXPECT_FALSE(engine->DeregisterAction(TaskID::Merge, Engine::SignalKey{}));  // would match "b"
    EXPECT_EQ(engine->ListenerCount(TaskID::Merge), 1u);
}

TEST_F(TaskEngineTest, ListenersEndWithTheirOwnerOrTheirHandle) {
    Engine::GameObject* listener = Engine::GameObject::Create("Listener");
    // The second argument is the owner. Once it is destroyed the listener is no longer called,
    // with no removal by hand.
    engine->RegisterAction(TaskID::Merge, listener, Note("owned"));
    {
        // Takes no owner: the listener lives as long as the returned handle, which ends with this
        // block, so the value 2 published below does not reach it.
        const Engine::ScopedConnection scoped = engine->ConnectAction(TaskID::Merge, Note("scoped"));
        engine->InvokeAction(TaskID::Merge, 1);
    }
    Engine::Destroy(listener);
    engine->InvokeAction(TaskID::Merge, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"owned:1", "scoped:1"}));
    EXPECT_EQ(engine->ListenerCount(TaskID::Merge), 0u);
}

TEST_F(TaskEngineTest, ChangesDuringAPublicationTakeEffectForTheNextOne) {
    // Declared before the listener because it captures both by reference and reads them when it
    // runs; by then both registrations have returned their tokens.
    TaskEngine::Token self = 0, victim = 0;
    self = engine->RegisterAction(TaskID::Merge, engine, [&](const BaseTaskTriggerData&) {
        heard.push_back("self");
        // The listener removes itself while the engine is walking the list; "kept", the next one,
        // must still be called.
        engine->DeregisterAction(TaskID::Merge, self);
        engine->DeregisterAction(TaskID::Merge, victim);
        engine->RegisterAction(TaskID::Merge, engine, Note("late"));
    });
    engine->RegisterAction(TaskID::Merge, engine, Note("kept"));
    victim = engine->RegisterAction(TaskID::Merge, engine, Note("victim"));

    engine->InvokeAction(TaskID::Merge, 1);
    // The one that removed itself ran once; the one it removed later in the list is skipped
    // (its owner may already be gone); the one it added waits for the next publication.
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "kept:1"}));
    heard.clear();
    engine->InvokeAction(TaskID::Merge, 1);
    // "self" ran only in the first publication, so "late" was added once and is heard once, after
    // "kept".
    EXPECT_EQ(heard, (std::vector<std::string>{"kept:1", "late:1"}));
}

TEST_F(TaskEngineTest, AThrowingListenerEndsThePublicationThere) {
    engine->RegisterAction(TaskID::Merge, engine, Note("a"));
    engine->RegisterAction(TaskID::Merge, engine,
                           [](const BaseTaskTriggerData&) { throw std::runtime_error("listener broke"); });
    engine->RegisterAction(TaskID::Merge, engine, Note("c"));
    // The engine lets the exception through to the caller of InvokeAction, so "c", later in the
    // list, is not reached.
    EXPECT_THROW(engine->InvokeAction(TaskID::Merge, 1), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1"}));
}

TEST_F(TaskEngineTest, CurrencyChangesBecomeEarnAndSpendActions) {
    engine->Init();
    for (TaskID id : {TaskID::CoinEarn, TaskID::CoinSpend, TaskID::GemEarn, TaskID::GemSpend, TaskID::EnergyEarn,
                      TaskID::EnergySpend, TaskID::LeafEarn, TaskID::LeafSpend})
        engine->RegisterAction(id, engine, Note(std::string(TaskIDName(id))));

    // The amount expected is the distance between from and to, without a sign: 100 to 60 is a
    // spend of 40, 60 to 75 an earn of 15, and equal values publish nothing.
    struct Case {
        const char* reward;
        std::int32_t from, to;
        std::vector<std::string> expected;
    };
    // In the last row the difference is 4294967295, which does not fit 32 bits. Wrapped, it would
    // be -1 and look like a spend, so the amount is held at 2147483647.
    const std::vector<Case> cases = {
        {"Coin", 100, 60, {"CoinSpend:40"}},
        {"Coin", 60, 60, {}},
        {"Coin", 60, 75, {"CoinEarn:15"}},
        {"Gem", 0, 5, {"GemEarn:5"}},
        {"Gem", 5, 2, {"GemSpend:3"}},
        {"Energy", 10, 100, {"EnergyEarn:90"}},
        {"Energy", 100, 99, {"EnergySpend:1"}},
        {"Leaf", 3, 0, {"LeafSpend:3"}},
        {"Leaf", 0, 8, {"LeafEarn:8"}},
        {"XP Point", 0, 50, {}},  // only the four main currencies
        // A swing across the whole integer range stays an earn, at the largest amount.
        {"Coin", INT32_MIN, INT32_MAX, {"CoinEarn:2147483647"}},
    };
    for (const Case& c : cases) {
        // Written straight into the store, which raises nothing; the listeners hear only the Set
        // below.
        rewards->values[c.reward].value = c.from;
        heard.clear();
        rewards->Set(c.reward, c.to);
        EXPECT_EQ(heard, c.expected) << c.reward << " " << c.from << " -> " << c.to;
    }
}

TEST_F(TaskEngineTest, InitTwiceDoesNotDoubleAndDestructionUnsubscribes) {
    engine->Init();
    engine->Init();
    // With a second listener from the second Init, the earn below would be heard twice.
    EXPECT_EQ(rewards->ListenerCount("Coin"), 1u);
    engine->RegisterAction(TaskID::CoinEarn, engine, Note("earn"));
    rewards->Set("Coin", 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"earn:10"}));

    // Destroying the engine must end its listeners on all four currencies, or the Set below would
    // call into a dead object.
    Engine::Destroy(engine->gameObject());
    for (const char* id : {"Coin", "Gem", "Energy", "Leaf"}) EXPECT_EQ(rewards->ListenerCount(id), 0u) << id;
    rewards->Set("Coin", 20);  // nothing left to call
}

TEST_F(TaskEngineTest, InitWithoutARewardStoreLogs) {
    Engine::Destroy(rewards->gameObject());
    Engine::LogCapture log;
    // With no store to find, Init reports the missing interface in the log and does not throw.
    engine->Init();
    EXPECT_TRUE(log.Contains("TaskEngine (object", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("requires Orvyn::Foundation::IRewardDataManager", Engine::LogLevel::Error));
}

TEST_F(TaskEngineTest, TaskTextsComeFromTheFirstEntryOfTheDataAsset) {
    TaskEngineDataSO asset;
    // Two entries share Merge; the lookups stop at the first, so "Second" and "tasks/other" do not
    // show up.
    asset.taskEngineDataList = {{TaskID::Merge, "tasks/merge", "Merge", "items"},
                                {TaskID::Merge, "tasks/other", "Second", "entry"},
                                {TaskID::ServeOrder, "", "Serve", "orders"}};
    engine->_taskEngineDataSO = &asset;
    EXPECT_EQ(engine->GetTaskPreFix(TaskID::Merge), "Merge");
    EXPECT_EQ(engine->GetTaskPostFix(TaskID::Merge), "items");
    // The title is the prefix and the postfix joined by one space.
    EXPECT_EQ(engine->GetTaskTitle(TaskID::ServeOrder), "Serve orders");
    ASSERT_TRUE(engine->GetTaskIcon(TaskID::Merge));
    EXPECT_EQ(engine->GetTaskIcon(TaskID::Merge)->name(), "tasks/merge");
    // An entry with an empty icon path gives no icon.
    EXPECT_FALSE(engine->GetTaskIcon(TaskID::ServeOrder));

    Engine::LogCapture log;
    // An id without an entry gives an empty text and an error that holds both its name and its
    // number.
    EXPECT_EQ(engine->GetTaskTitle(TaskID::WatchAds), "");
    EXPECT_TRUE(log.Contains("no entry for WatchAds (10)", Engine::LogLevel::Error));
}
