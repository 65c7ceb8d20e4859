// The order model: which slots the board covers for an offered count, the state an offer
// leaves, and what the card and the strip are told on the way.

#include "content/orders/base_order.h"

#include <gtest/gtest.h>

#include "order_fixture.h"

using namespace content_test;

namespace {

// An item id with the count offered for it; the table uses the same shape for the offers that
// prepare a state and for the one under test.
struct Offer {
    std::string itemId;
    int count;
};

// Orders of [A, B]: the state before is set up by `setup` offers, then one offer is made.
struct TransitionCase {
    // Becomes the last part of the generated test name, so it has to be unique in the table and
    // keep to characters GoogleTest accepts there.
    const char* name;
    std::vector<Offer> setup;
    Offer offer;
    OrderState after;
    std::vector<std::string> heard;
    // Last and with a default, so a row may leave it out; WholeOrderLeaves overrides it with two
    // slots of one id.
    std::vector<std::string> items = {"1_A", "1_B"};
};

class OrderTransitionTest : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(OrderTransitionTest, OfferLeavesStateAndCallbacks) {
    const TransitionCase& c = GetParam();
    Heard heard;
    RecordingStrip strip(&heard);
    // Declared after the recorder and the strip it is given, so it is destroyed before them.
    DetachedOrder order(MakeOrderData("L1_O1", c.items), &strip);
    Listen(order, heard);
    for (const Offer& offer : c.setup) order.IsItemAvailable(offer.itemId, offer.count);
    // The listeners are in place during the setup, so its offers are recorded too. Without this,
    // BecomesComplete would also hold the "ready:0" of its first 1_A.
    heard.Clear();
    order.IsItemAvailable(c.offer.itemId, c.offer.count);
    EXPECT_EQ(order.OrderState(), c.after);
    EXPECT_EQ(heard.events, c.heard);
}

// A Recently state belongs to the offer that brings the change; the next offer without a change
// settles it. "strip" is expected where the order becomes complete or stops being so.
// CompleteLosesAll therefore lacks it: its setup covers both slots and takes 1_A away again, so
// the order is already partial when 1_B drops to 0, and a single "ready:0" remains.
INSTANTIATE_TEST_SUITE_P(
    StateTable, OrderTransitionTest,
    ::testing::Values(
        TransitionCase{"BecomesComplete", {{"1_A", 1}}, {"1_B", 1}, OrderState::RecentlyFullyComplete,
                       {"ready:1", "strip"}},
        TransitionCase{"StaysCompleteWithoutChange", {{"1_A", 1}, {"1_B", 1}}, {"1_A", 3}, OrderState::FullyComplete, {}},
        TransitionCase{"CompleteLosesOne", {{"1_A", 1}, {"1_B", 1}}, {"1_A", 0},
                       OrderState::RecentlyPartiallyComplete, {"ready:0", "strip", "ready:0"}},
        TransitionCase{"CompleteLosesAll", {{"1_A", 1}, {"1_B", 1}, {"1_A", 0}}, {"1_B", 0}, OrderState::Incomplete,
                       {"ready:0"}},
        TransitionCase{"WholeOrderLeaves", {{"1_A", 2}}, {"1_A", 0}, OrderState::Incomplete,
                       {"ready:0", "strip", "ready:0"}, {"1_A", "1_A"}},
        TransitionCase{"FirstItemArrives", {}, {"1_A", 1}, OrderState::RecentlyPartiallyComplete, {"ready:0"}},
        TransitionCase{"PartialWithoutChange", {{"1_A", 1}}, {"1_B", 0}, OrderState::PartiallyComplete, {"ready:0"}},
        TransitionCase{"PartialLosesItsItem", {{"1_A", 1}}, {"1_A", 0}, OrderState::Incomplete, {"ready:0"}},
        TransitionCase{"IncompleteStaysSilent", {{"1_A", 0}}, {"1_B", 0}, OrderState::Incomplete, {}},
        TransitionCase{"NotRequestedChangesNothing", {}, {"1_C", 5}, OrderState::None, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BaseOrderTest, SlotsOfOneIdAreCoveredInRequestOrder) {
    RecordingStrip strip;
    DetachedOrder order(MakeOrderData("L1_O1", {"1_A", "1_A", "1_B"}), &strip);
    std::vector<bool> firstSlot;
    order.orderItems[0].RegisterOnItemReady([&](bool ready) { firstSlot.push_back(ready); });

    EXPECT_TRUE(order.IsItemAvailable("1_A", 1));
    EXPECT_TRUE(order.orderItems[0].isReady);
    EXPECT_FALSE(order.orderItems[1].isReady);
    EXPECT_FALSE(order.orderItems[2].isReady);
    EXPECT_EQ(firstSlot, std::vector<bool>{true});
    // Lists slots, not distinct ids: 1_A still appears because its second slot is open.
    EXPECT_EQ(order.GetNotReadyItems(), (std::vector<std::string>{"1_A", "1_B"}));
    EXPECT_EQ(order.GetFirstNotReadyItem(), "1_A");

    // More than asked covers every slot of the id; none uncovers them all.
    EXPECT_TRUE(order.IsItemAvailable("1_A", 7));
    EXPECT_TRUE(order.orderItems[1].isReady);
    EXPECT_FALSE(order.IsItemAvailable("1_A", 0));
    EXPECT_FALSE(order.orderItems[0].isReady);
    EXPECT_FALSE(order.orderItems[1].isReady);
    // The offer of 7 found the first slot covered already, so its listener heard nothing; the two
    // entries come from the offers of 1 and 0.
    EXPECT_EQ(firstSlot, (std::vector<bool>{true, false}));
    EXPECT_FALSE(order.IsItemAvailable("1_Z", 4)) << "an id the order does not ask for";
}

TEST(BaseOrderTest, CompleteOrderMissesNothingAndServeTellsItsCardOnce) {
    Heard heard;
    RecordingStrip strip;
    DetachedOrder order(MakeOrderData("L1_O1", {"1_A"}), &strip);
    order.IsItemAvailable("1_A", 1);
    EXPECT_TRUE(order.IsReadyToServe());
    EXPECT_EQ(order.GetFirstNotReadyItem(), "");
    EXPECT_TRUE(order.GetNotReadyItems().empty());

    order.OrderServe();  // no card yet: nothing to tell
    Listen(order, heard);
    order.OrderServe();
    order.onCompleted.RemoveFirst({&heard, 2});
    // The listener is gone again, so of the three serves just the middle one may leave a "served".
    order.OrderServe();
    EXPECT_EQ(heard.events, std::vector<std::string>{"served"});
    EXPECT_EQ(order.OrderState(), OrderState::RecentlyFullyComplete) << "serving leaves the state to the handler";
}

TEST(BaseOrderTest, OrderWithoutItemsIsNeverEvaluated) {
    RecordingStrip strip;
    DetachedOrder order(MakeOrderData("L1_O2", {}), &strip);
    order.CheckForOrderAvailable();
    EXPECT_EQ(order.OrderState(), OrderState::None);
    EXPECT_EQ(strip.arranged, 0);
}

}  // namespace
