/*
 * Checks the listener list of a RewardItemData and its JSON form. Most listeners write their name
 * and both arguments into a shared record, so one string list proves who was called, in which
 * order and with what. Raise only announces the two numbers it is given. The list may change
 * during a raise, and the tests fix which listeners then still hear the current change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/json_full_profile.h"
#include "foundation/values/reward_item_data.h"

using Orvyn::Foundation::RewardItemData;

namespace {

struct Heard {
    std::vector<std::string> calls;
    // The returned listener keeps a pointer to this Heard, which therefore has to outlive every
    // raise.
    RewardItemData::Listener As(const std::string& name) {
        return [this, name](int oldValue, int newValue) {
            calls.push_back(name + "(" + std::to_string(oldValue) + "," + std::to_string(newValue) + ")");
        };
    }
};

// The owner serves only as an address; the tag tells apart several entries of one owner.
Engine::SignalKey Key(const void* owner, uintptr_t tag = 0) { return Engine::SignalKey{owner, tag}; }

}  // namespace

TEST(RewardItemDataTest, RaiseCallsEveryListenerInOrderAndLeavesTheValue) {
    RewardItemData coins(5);
    Engine::Object listener;
    Heard heard;
    coins.AddDelegate(&listener, heard.As("A"));
    coins.AddDelegate(&listener, heard.As("B"));
    coins.Raise(5, 8);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"A(5,8)", "B(5,8)"}));
    EXPECT_EQ(coins.value, 5);
}

TEST(RewardItemDataTest, AListenerRemovingItselfDoesNotMakeTheNextOneMissTheChange) {
    RewardItemData energy;
    Engine::Object listener;
    Heard heard;
    const int owner = 0;
    energy.AddDelegate(
        &listener,
        [&](int oldValue, int newValue) {
            heard.As("Once")(oldValue, newValue);
            // The entry is removed while it is being called, and Next must still hear (1,2) in the
            // same raise.
            energy.RemoveDelegate(Key(&owner));
        },
        Key(&owner));
    energy.AddDelegate(&listener, heard.As("Next"));
    energy.Raise(1, 2);
    energy.Raise(2, 3);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"Once(1,2)", "Next(1,2)", "Next(2,3)"}));
}

TEST(RewardItemDataTest, ListenersAddedOrRemovedDuringARaise) {
    RewardItemData gems;
    Engine::Object listener;
    Heard heard;
    const int later = 0;
    gems.AddDelegate(&listener, [&](int oldValue, int newValue) {
        heard.As("First")(oldValue, newValue);
        // Only the first raise changes the list, so the second shows the lasting result: First,
        // then Added.
        if (oldValue == 0) {
            gems.RemoveDelegate(Key(&later));     // an entry further on: not called after removal
            gems.AddDelegate(&listener, heard.As("Added"));  // hears the next change
        }
    });
    gems.AddDelegate(&listener, heard.As("Later"), Key(&later));
    gems.Raise(0, 1);
    gems.Raise(1, 2);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"First(0,1)", "First(1,2)", "Added(1,2)"}));
}

TEST(RewardItemDataTest, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
    RewardItemData tickets;
    Engine::Object listener;
    Heard heard;
    const int owner = 0;
    tickets.AddDelegate(&listener, heard.As("L"), Key(&owner, 1));
    tickets.AddDelegate(&listener, heard.As("L"), Key(&owner, 1));
    tickets.AddDelegate(&listener, heard.As("Other"), Key(&owner, 2));
    tickets.AddDelegate(&listener, heard.As("Anonymous"));

    EXPECT_FALSE(tickets.RemoveDelegate(Engine::SignalKey{}));  // would match the anonymous one
    // Takes out one of the two equal entries, so the raise below still calls L once.
    EXPECT_TRUE(tickets.RemoveDelegate(Key(&owner, 1)));
    tickets.Raise(0, 1);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"L(0,1)", "Other(0,1)", "Anonymous(0,1)"}));
    EXPECT_TRUE(tickets.RemoveDelegate(Key(&owner, 1)));
    EXPECT_FALSE(tickets.RemoveDelegate(Key(&owner, 1)));

    const auto token = tickets.AddDelegate(&listener, heard.As("ByToken"));
    EXPECT_TRUE(tickets.RemoveDelegate(token));
    // Other and Anonymous remain; both L entries and the token's entry are gone.
    EXPECT_EQ(tickets.actionList.Count(), 2u);
}

TEST(RewardItemDataTest, SavedFormHoldsOnlyTheValue) {
    RewardItemData coins(120);
    Engine::Object listener;
    // A listener is attached so that the saved text would show it if the list were written.
    coins.AddDelegate(&listener, [](int, int) {});
    EXPECT_EQ(Engine::FullJson::ToJson(coins), R"({"value":120})");
    std::optional<RewardItemData> back = Engine::FullJson::FromJson<RewardItemData>(R"({"value":7})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->value, 7);
    EXPECT_TRUE(back->actionList.Empty());
}
