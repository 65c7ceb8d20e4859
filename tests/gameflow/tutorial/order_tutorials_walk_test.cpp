// The tutorials of the orders and of the level's end met on the shipped board: the first ready
// order served through its tutorial, the gift box pointed at after the level's claim, and the
// free daily deal taken through the shop after the level-complete popup; each shown over its
// drawn target, followed by a player's taps and saved as done.

#include <gtest/gtest.h>

#include <string>

#include "board/guidance/character_gift_view.h"
#include "economy/deals/base_shop_item.h"
#include "economy/deals/daily_deal_view.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "economy/economy_prefabs.h"
#include "economy/shop/shop_view.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/board_tutorials_walk.h"
#include "persistence/gifts/character_data_handler.h"
#include "purchases/buttons/free_purchase_button.h"

using namespace BoardTutorialsWalk;

namespace {

using OrderTutorialsWalkTest = BoardTutorialsWalkTest;

}  // namespace

// A returning player's board holds what both of the level's orders want: the first ready order
// is lifted and its serve button pointed at over the dim; the player's tap there serves it and
// the customer leaves.
TEST_F(OrderTutorialsWalkTest, TheFirstReadyOrderIsServedThroughItsTutorial) {
    stillToMeet = {TutorialType::FirstOrder};
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const auto& view : Strip()->GetOrderViews())
                if (!card && view && view->completeButton && view->completeButton->gameObject()->activeInHierarchy())
                    card = view;
            return static_cast<bool>(card);
        },
        5.0))
        << "no order is ready";
    ASSERT_NO_FATAL_FAILURE(
        ExpectShownOver(TutorialType::FirstOrder, card->completeButton->gameObject(), true, "first_order"));
    const std::size_t cards = Strip()->GetOrderViews().size();

    TapOn(card->completeButton.get(), kDt);
    ASSERT_NO_FATAL_FAILURE(ExpectCompletedAndSaved(TutorialType::FirstOrder));
    EXPECT_TRUE(StepUntil([&] { return !card; }, 8.0)) << "the served customer stayed";
    EXPECT_EQ(Strip()->GetOrderViews().size(), cards - 1);
}

// With an item waiting in the gift box, the level's orders served and its rewards claimed on the
// board: the hand points at the box without dimming the board, and the player's tap on it puts
// the item on the board and ends the tutorial.
TEST_F(OrderTutorialsWalkTest, TheLevelsClaimPointsAtTheGiftBox) {
    stillToMeet = {TutorialType::GiftBoxNonIntrusive};
    SaveBoardAtLevel(1);
    // An item an earlier full board could not take waits at the gift character.
    SavePurse();
    auto store = *ReadGameData("RewardDataManager");
    store["sync"]["CharacterGift"] = {{"giftRewardList", {"2_Pizza"}}};
    WriteGameData("RewardDataManager", store.dump());
    BootOnTheBoard(Options());
    auto* gifts = View<Orvyn::Persistence::CharacterDataHandler>();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->GetGiftListCount(), 1);
    ASSERT_NO_FATAL_FAILURE(ServeTheLevelsOrders());
    ASSERT_NO_FATAL_FAILURE(ClaimTheLevel());
    auto* gift = View<Orvyn::CoreGame::CharacterGiftView>();
    ASSERT_NE(gift, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        ExpectShownOver(TutorialType::GiftBoxNonIntrusive, gift->_giftButton->gameObject(), false, "gift_box"));

    const int waiting = gifts->GetGiftListCount();
    TapOn(gift->_giftButton.get(), kDt);
    ASSERT_NO_FATAL_FAILURE(ExpectCompletedAndSaved(TutorialType::GiftBoxNonIntrusive));
    EXPECT_EQ(gifts->GetGiftListCount(), waiting - 1) << "the tap did not reach the gift box";
}

// The level-complete popup of a level with the daily deals open closes with the day's free deal
// waiting: the shop button is pointed at; its tap opens the shop at the daily deals, where the
// free deal is pointed at next; its tap takes the deal, and both tutorials are saved as done.
TEST_F(OrderTutorialsWalkTest, TheFreeDailyDealIsTakenThroughTheShop) {
    stillToMeet = {TutorialType::DailyDeals, TutorialType::ClickOnFreeItem};
    // Two levels past the deals' first: that level's claim reaches the vault's unlock level,
    // which takes the player to the map, away from the board's shop button.
    SaveBoardAtLevel(Orvyn::CoreGame::Economy::EconomyPrefabs::kDailyDealSectionLevel + 2);
    BootOnTheBoard(Options());
    ASSERT_NO_FATAL_FAILURE(PutTheOrderedItemsOnTheBoard());
    ASSERT_NO_FATAL_FAILURE(ServeTheLevelsOrders());
    ASSERT_NO_FATAL_FAILURE(ClaimTheLevel());
    auto* bar = View<Orvyn::CoreGame::GameplayView>();
    ASSERT_NE(bar, nullptr);
    Engine::Transform* shopButton = bar->transform()->Find("ShopButton");
    ASSERT_NE(shopButton, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectShownOver(TutorialType::DailyDeals, shopButton->gameObject(), true, "daily_deals"));

    TapOn(shopButton->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::CoreGame::Economy::ShopView>(); }, 3.0)) << "the shop did not open";
    ASSERT_NO_FATAL_FAILURE(ExpectCompletedAndSaved(TutorialType::DailyDeals, true));
    auto* deals = View<Orvyn::CoreGame::DailyDeals::DailyDealView>();
    ASSERT_NE(deals, nullptr);
    Orvyn::CommonPurchaseSystem::FreePurchaseButton* free = nullptr;
    for (const auto& item : deals->baseShopItems)
        if (auto* freeItem = dynamic_cast<Orvyn::CoreGame::DailyDeals::FreeShopItem*>(item.get()))
            free = freeItem->_button.get();
    ASSERT_NE(free, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectShownOver(TutorialType::ClickOnFreeItem, free->gameObject(), true, "free_deal"));

    TapOn(free, kDt);
    ASSERT_NO_FATAL_FAILURE(ExpectCompletedAndSaved(TutorialType::ClickOnFreeItem));
    auto* handler = View<Orvyn::CoreGame::DailyDeals::DailyDealsDataHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->IsFreeDealAvailable()) << "the free deal was not taken";
}

// A level claimed with nothing waiting in the gift box: the gift box's tutorial has nothing to
// point at, so it stops without dimming the board and is not saved as done; the board plays on.
TEST_F(OrderTutorialsWalkTest, AClaimWithAnEmptyGiftBoxLeavesItsTutorialForLater) {
    stillToMeet = {TutorialType::GiftBoxNonIntrusive};
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    ASSERT_NO_FATAL_FAILURE(ServeTheLevelsOrders());
    ASSERT_NO_FATAL_FAILURE(ClaimTheLevel());
    Seconds(2);
    EXPECT_FALSE(Tutorials()->IsTutorialCompleted(TutorialType::GiftBoxNonIntrusive));
    EXPECT_FALSE(Tutorials()->IsAnyTutorialActive());
    EXPECT_FALSE(TestDrawn::Drawn("Dim 0"));
    EXPECT_FALSE(TestDrawn::Drawn("HandImage"));
}
