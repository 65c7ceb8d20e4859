// The board's order handlers: the level's orders made from its string, the serve road through
// the level manager, and the facade's fan-out.

#include <gtest/gtest.h>

#include "order_handler_scene.h"

using namespace content_test;
using Orvyn::CoreGame::OrderSystem::NormalOrderHandler;

namespace {

// Two orders, parted by "&". The first asks for 3_Pizza and 2_SeaFood, the second, with customer
// type 9, for 5_Honey.
constexpr const char* kWorkedLevel = "4@9.1_1_3#9.6_1_2@2.1_2&9@9.11_1_5;1.1_3@5.3_1_2";
// Four orders, so that with one served and a limit of two there is still one left over, L5_O4,
// that must not appear.
constexpr const char* kFourOrders = "1@9.1_1_1@2.1_1&2@9.1_1_2@2.1_1&3@9.1_1_3@2.1_1&4@9.1_1_4@2.1_1;1.1_3";

TEST_F(OrderHandlerSceneTest, LevelStringGivesOrdersAndCards) {
    BuildScene(12, kWorkedLevel);
    orders->Init();

    ASSERT_EQ(OrderIds(), (std::vector<std::string>{"L12_O1", "L12_O2"}));
    const auto& first = *normal->Orders()[0];
    EXPECT_EQ(first.OrderType(), Orvyn::OrderType::Normal);
    ASSERT_EQ(first.orderItems.size(), 2u);
    EXPECT_EQ(first.orderItems[0].itemId, "3_Pizza");
    EXPECT_EQ(first.orderItems[1].itemId, "2_SeaFood");
    EXPECT_EQ(static_cast<int>(normal->Orders()[1]->orderData.customerType), 9);
    // Each order got its card and one evaluation (no item on the board), then one sort.
    EXPECT_EQ(strip->cards.size(), 2u);
    EXPECT_EQ(first.OrderState(), Orvyn::CoreGame::OrderSystem::OrderState::Incomplete);
    // A lower bound only: the test needs a sort to have happened and leaves the exact number open.
    EXPECT_GE(strip->arranged, 1);
    // Items are listed order by order, so the second order's 5_Honey follows both items of the
    // first.
    EXPECT_EQ(orders->GetOrderItemsList(), (std::vector<std::string>{"3_Pizza", "2_SeaFood", "5_Honey"}));
    EXPECT_EQ(orders->GetFirstNotReadyItem(), "3_Pizza");
    EXPECT_TRUE(orders->IsItemAvailableInOrder("5_Honey"));
    // The whole id has to match: 5_Honey is asked for, but the same item with another number is
    // not.
    EXPECT_FALSE(orders->IsItemAvailableInOrder("1_Honey"));
    EXPECT_TRUE(log.calls.empty()) << "an open level queues no popup";
}

TEST_F(OrderHandlerSceneTest, OffersReachEveryOrderAndResortTheStrip) {
    BuildScene(12, "1@9.1_1_3@2.1_1&2@9.1_1_3#9.11_1_5@2.1_1;1.1_3");
    orders->Init();
    // Init sorts the strip too, so its count is taken here as the baseline for the offers below.
    const int sorted = strip->arranged;

    EXPECT_TRUE(orders->IsItemAvailable("3_Pizza", 1));
    // One item counts for both orders until a serve takes it.
    EXPECT_TRUE(normal->Orders()[0]->IsReadyToServe());
    // The second order also wants 5_Honey, so the offer marks its pizza ready and leaves the honey
    // as the one item still missing.
    EXPECT_TRUE(normal->Orders()[1]->orderItems[0].isReady);
    EXPECT_EQ(orders->GetNotReadyOrderItemsList(), std::vector<std::string>{"5_Honey"});

    const int before = strip->arranged;
    EXPECT_FALSE(orders->IsItemAvailable("7_Fruit", 2)) << "no order asks for it";
    EXPECT_EQ(strip->arranged, before + 1) << "the strip is re-sorted all the same";
    EXPECT_GT(before, sorted);

    // The registry is gone (no board here): a full evaluation sees none of the items.
    orders->OnServableItemUpdate();
    EXPECT_FALSE(normal->Orders()[0]->IsReadyToServe());
}

TEST_F(OrderHandlerSceneTest, ServedOrdersAreNotMadeAgain) {
    BuildScene(12, kWorkedLevel);
    // Filled before Init, since that is when the handler decides which of the level's orders to
    // make.
    levels->served = {"L12_O1"};
    orders->Init();
    EXPECT_EQ(OrderIds(), std::vector<std::string>{"L12_O2"});

    // A second Init while the order is open neither doubles it nor its card.
    orders->Init();
    EXPECT_EQ(OrderIds(), std::vector<std::string>{"L12_O2"});
    EXPECT_EQ(strip->cards.size(), 1u);
}

TEST_F(OrderHandlerSceneTest, FixedNumberTakesTheFirstUnservedOrders) {
    BuildScene(5, kFourOrders, [](NormalOrderHandler& handler) {
        handler._isFixNumberOfOrder = true;
        handler._numberOfOrder = 2;
    });
    // Served orders are dropped before the limit is applied. Taking the first two of four and then
    // dropping L5_O1 would leave L5_O2 alone, not L5_O2 and L5_O3.
    levels->served = {"L5_O1"};
    orders->Init();
    EXPECT_EQ(OrderIds(), (std::vector<std::string>{"L5_O2", "L5_O3"}));

    // Zero is a real limit that yields no orders; it does not mean unlimited.
    normal->_numberOfOrder = 0;
    EXPECT_TRUE(normal->GetNewDatas().empty());
}

TEST_F(OrderHandlerSceneTest, CompletedLevelQueuesItsPopupAndMakesNoOrder) {
    BuildScene(12, kWorkedLevel);
    levels->served = {"L12_O1", "L12_O2"};
    orders->Init();
    EXPECT_TRUE(normal->Orders().empty());
    // Init on a finished level asks for the view alone; the analytics entry and the adverts belong
    // to the path after a last serve.
    EXPECT_EQ(log.calls, std::vector<std::string>{"levels.complete view"});
}

TEST_F(OrderHandlerSceneTest, ServeTakesTheOrderOffTheHandlerBeforeItIsRecorded) {
    BuildScene(12, kWorkedLevel);
    orders->Init();
    // Logs into the same list as Serve, so the comparison below also shows that the id is recorded
    // before listeners hear of it.
    levels->onServed.Add(levels, [this](const Orvyn::CoreGame::ServeEvent& served) {
        log.calls.push_back("served " + served.orderId + (served.order ? " with its record" : " without a record"));
    });
    int servedCalls = 0;
    Engine::Object card;
    normal->Orders()[0]->onCompleted.Add(&card, [&] { ++servedCalls; });

    levels->Serve("L12_O1", Orvyn::CoreGame::ServeKind::Normal);
    EXPECT_EQ(servedCalls, 1);
    EXPECT_EQ(OrderIds(), std::vector<std::string>{"L12_O2"});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"levels.served L12_O1", "served L12_O1 with its record"}));

    // An id no order has is still recorded and heard, without a record.
    log.calls.clear();
    // No order is taken for this id, so the event's order pointer is null, and the open L12_O2
    // stays where it is.
    levels->Serve("L12_O9", Orvyn::CoreGame::ServeKind::Normal);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"levels.served L12_O9", "served L12_O9 without a record"}));
    EXPECT_EQ(OrderIds(), std::vector<std::string>{"L12_O2"});
}

TEST_F(OrderHandlerSceneTest, LastServeOfALevelQueuesThePopupThenBothAdverts) {
    BuildScene(12, kWorkedLevel);
    orders->Init();
    levels->Serve("L12_O1", Orvyn::CoreGame::ServeKind::Normal);
    log.calls.clear();
    // Called by hand, since Serve does not lead to it by itself. One of two orders is served, so
    // the level is not complete and only the single advert follows.
    normal->OrderServeAnimationComplete();
    EXPECT_EQ(log.calls, std::vector<std::string>{"ad 3"}) << "the level is still open";

    levels->Serve("L12_O2", Orvyn::CoreGame::ServeKind::Normal);
    log.calls.clear();
    normal->OrderServeAnimationComplete();
    // The sequence matters as much as the entries: one advert comes before the view and its
    // analytics, the other after them.
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"ad 4", "levels.complete view", "levels.complete analytics", "ad 3"}));
}

TEST_F(OrderHandlerSceneTest, ServeOnLevelThreeStartsTheMetaTutorialsOnce) {
    BuildScene(3, kWorkedLevel);
    orders->Init();
    levels->Serve("L3_O1", Orvyn::CoreGame::ServeKind::Normal);
    log.calls.clear();
    normal->OrderServeAnimationComplete();
    // The tutorials take the place of the advert here, as no "ad 3" is logged. The 3 in "tutorials
    // 3" is the length of the list, not the level.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"analytics.popup auto", "tutorials 3"}));

    spies->metaTutorialDone = true;
    log.calls.clear();
    // With a tutorial reported as completed, the same check starts none and falls back to the
    // advert.
    normal->CheckForActiveTutorial(3);
    EXPECT_EQ(log.calls, std::vector<std::string>{"ad 3"});
}


}  // namespace
