/*
 * Posts callbacks to a gate whose readiness is a captured flag, pumps it by hand once the flag
 * turns true, and reads the order in which the callbacks ran from a shared vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/event_kit/sdk_message_gate.h"

using Orvyn::MetaGame::EventKit::SdkMessageGate;

TEST(SdkMessageGateTest, MessagesWaitForTheGameAndOnlyTheLatestOfEachKindIsAppliedInTheOrderKindsArrived) {
    bool ready = false;
    std::vector<std::string> applied;
    SdkMessageGate gate([&] { return ready; });
    auto post = [&](const std::string& kind, const std::string& what) {
        gate.Post(kind, [&applied, what] { applied.push_back(what); });
    };
    post("status", "status 1");
    post("expiry", "expiry 1");
    post("status", "status 2");
    EXPECT_FALSE(gate.Pump());
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(gate.IsWaiting("status"));

    ready = true;
    EXPECT_TRUE(gate.Pump());
    // "status 2" replaces "status 1" but keeps the place its kind took first, ahead of "expiry 1".
    EXPECT_EQ(applied, (std::vector<std::string>{"status 2", "expiry 1"}));
    EXPECT_FALSE(gate.HasWaiting());

    // Once the game is ready a message goes through at once.
    post("status", "status 3");
    EXPECT_EQ(applied.back(), "status 3");
}

TEST(SdkMessageGateTest, AMessageAnAppliedOnePostsWaitsItsTurnBehindTheOthers) {
    bool ready = false;
    std::vector<std::string> applied;
    SdkMessageGate gate([&] { return ready; });
    gate.Post("a", [&] {
        applied.push_back("a");
        // Posted while the gate is ready, yet it runs after "b", because the pump still has "b"
        // waiting when "a" runs.
        gate.Post("c", [&] { applied.push_back("c"); });
    });
    gate.Post("b", [&] { applied.push_back("b"); });
    ready = true;
    gate.Pump();
    EXPECT_EQ(applied, (std::vector<std::string>{"a", "b", "c"}));
}
