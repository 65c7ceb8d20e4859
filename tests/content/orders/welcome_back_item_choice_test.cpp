#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/orders/welcome_back/welcome_back_item_choice.h"
#include "engine/random/random.h"

using namespace Orvyn::CoreGame::OrderSystem;
using Orvyn::Persistence::OrderServeType;
using Strings = std::vector<std::string>;

// An easy-serve order takes half its items (rounded up) from the board and the rest from the
// easy items; an instant one takes them all from the board. The draws always take the first entry.
TEST(WelcomeBackItemChoiceTest, EasyOrdersTakeHalfFromTheBoardAndTheRestEasyItems) {
    struct Case {
        OrderServeType type;
        int count;
        Strings items;
        Strings boardLeft;
    } cases[] = {
        {OrderServeType::EasyServe, 3, {"b1", "b2", "e1"}, {"b3"}},
        {OrderServeType::EasyServe, 1, {"b1"}, {"b2", "b3"}},
        {OrderServeType::EasyServe, 2, {"b1", "e1"}, {"b2", "b3"}},
        {OrderServeType::InstantServe, 2, {"b1", "b2"}, {"b3"}},
        // The board runs out: an instant order asks for what there is.
        {OrderServeType::InstantServe, 5, {"b1", "b2", "b3"}, {}},
    };
    for (const Case& c : cases) {
        Engine::ScriptedRandom random{0, 0, 0, 0, 0};
        Strings board{"b1", "b2", "b3"};
        EXPECT_EQ(WelcomeBackItemChoice::PickOrderItems(c.type, c.count, board, {"e1", "e2"}, random), c.items)
            << static_cast<int>(c.type) << " of " << c.count;
        EXPECT_EQ(board, c.boardLeft);
    }
}

// A board item is asked for once per generation, a duplicate id only when two such items lie
// there; without board items an instant order takes nothing and an easy one only easy items.
TEST(WelcomeBackItemChoiceTest, BoardItemsAreSharedOutOnceAcrossTheOrdersOfOneGeneration) {
    Engine::ScriptedRandom random{1, 0, 0, 0, 0, 0};
    Strings board{"1_Pizza", "1_Pizza", "1_Honey"};
    EXPECT_EQ(WelcomeBackItemChoice::PickOrderItems(OrderServeType::InstantServe, 2, board, {}, random),
              (Strings{"1_Pizza", "1_Pizza"}));
    EXPECT_EQ(WelcomeBackItemChoice::PickOrderItems(OrderServeType::InstantServe, 2, board, {}, random),
              (Strings{"1_Honey"}));
    EXPECT_TRUE(WelcomeBackItemChoice::PickOrderItems(OrderServeType::InstantServe, 1, board, {}, random).empty());
    EXPECT_EQ(WelcomeBackItemChoice::PickOrderItems(OrderServeType::EasyServe, 2, board, {"1_Dessert"}, random),
              (Strings{"1_Dessert", "1_Dessert"}));
}
