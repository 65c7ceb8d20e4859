// Item icons flown from a customer of the shipped strip to the gift stack beside the board: one
// after another, each shown as the stack's latest gift as it lands, the batch's end called once.

#include <gtest/gtest.h>

#include <string>

#include "board/grid/sprite_handler.h"
#include "board/items/reward_items_walk.h"
#include "content/orders/animations/customer_item_collect_animation.h"
#include "content/orders/views/base_order_view.h"
#include "content/orders/views/game_order_view.h"

using namespace RewardItemsWalk;

namespace {

using CustomerItemCollectWalkTest = RewardItemsWalkTest;

TEST_F(CustomerItemCollectWalkTest, IconsFlyToTheGiftStackInTurnAndTheBatchEndsOnce) {
    SaveGame({{43, "1_FoodTruck", ItemType::Source}}, {"1_Pizza"});
    BootToTheMap();
    OpenTheBoard();
    auto* strip = game->FindOne<Orvyn::CoreGame::GameOrderView>();
    ASSERT_NE(strip, nullptr);
    ASSERT_FALSE(strip->GetOrderViews().empty());
    auto* icons = strip->GetOrderViews().front()->GetComponentInChildren<Orvyn::CoreGame::CustomerItemCollectAnimation>(true);
    ASSERT_NE(icons, nullptr);
    auto* sprites = game->FindOne<Orvyn::CoreGame::SpriteHandler>();
    ASSERT_NE(sprites, nullptr);

    int landed = 0;
    int batches = 0;
    icons->SetCompleteCallback([&] { ++batches; });
    icons->SetSprite("1_Honey");
    icons->SetSprite("2_Gem");
    icons->SetSprite("1_Pizza");
    // The card's pool holds three icons; a fourth is refused rather than read past the pool.
    icons->SetSprite("2_Pizza");
    icons->PlayOrderCompleteAnimation([&] { ++landed; });
    Seconds(0.1);
    EXPECT_EQ(landed, 0);
    Seconds(3);
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(batches, 1);
    EXPECT_EQ(GiftView()->_giftImage->sprite(), sprites->GetItemSprite("1_Pizza")) << "the last icon shows last";
    for (const auto& icon : icons->_items) EXPECT_FALSE(icon->gameObject()->activeSelf()) << "a landed icon hides";

    // The pool is free again for the next batch.
    icons->SetSprite("2_Gem");
    icons->PlayOrderCompleteAnimation({});
    Seconds(2);
    EXPECT_EQ(batches, 2);
    EXPECT_EQ(GiftView()->_giftImage->sprite(), sprites->GetItemSprite("2_Gem"));
}

}  // namespace
