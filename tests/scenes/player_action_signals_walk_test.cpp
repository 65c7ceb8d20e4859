// The serve, the claim of a level and a currency purchase of the shipped game, each heard by a
// listener that subscribes from outside (no edit of the road it hears): one event per action,
// saying what happened, for every kind of order served and every place a currency buys; and the
// order's reward flight is flown by the reward flights' factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/events/sent_events.h"
#include "board/guidance/info_popup.h"
#include "board/guidance/item_info_view.h"
#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/long_order/long_order_serve_animation_view.h"
#include "content/orders/long_order/order_completed_view.h"
#include "content/orders/views/order_reward_item_view.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "economy/flash_sale/flash_sale_view.h"
#include "economy/shop/currency_purchases.h"
#include "economy/shop/shop_view.h"
#include "economy/storage/game_storage_handler.h"
#include "economy/storage/storage_main_view.h"
#include "economy/storage/storage_mini_view.h"
#include "platform/analytics/analytics_log.h"
#include "support/shipped_game/level_loop.h"
#include "support/shipped_game/welcome_back_walk.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace LevelLoop;
using Orvyn::CoreGame::ServeEvent;
using Orvyn::CoreGame::ServeKind;
using Orvyn::CoreGame::Economy::CurrencyPurchases;
using Orvyn::CoreGame::Economy::PurchaseEvent;
using Orvyn::Foundation::ClaimEvent;

namespace {

// A feature that arrives later: it only subscribes.
class ActionListener : public Orvyn::KestrunFramework::CustomBehaviour {
public:
    // Kept in the order the events arrive, so the tests can index it: the event at position i
    // belongs to the i-th serve since Listen ran.
    std::vector<ServeEvent> serves;
    // Runs parallel to serves: entry i is the id read from event i's own order record while the
    // callback runs. An event without a record leaves an empty string here, which then fails the
    // comparison with that event's orderId.
    std::vector<std::string> servedRecords;
    std::vector<ClaimEvent> claims;
    std::vector<PurchaseEvent> purchases;

    // Needs a booted game, because both event sources are looked up in it. It returns void since
    // the ASSERT macros leave by a plain return. A failed assert ends just this method and not the
    // calling test, and a missing level manager also means the purchase subscription is not
    // reached.
    void Listen() {
        auto* levels = FindOne<Orvyn::CoreGame::ICoreLevelManager>();
        ASSERT_NE(levels, nullptr);
        // Both pushes happen in the same callback, which keeps serves and servedRecords the same
        // length. The id is copied out here, so the later checks don't follow the order pointer
        // after the served order has gone.
        levels->onServed.Add(this, [this](const ServeEvent& served) {
            serves.push_back(served);
            servedRecords.push_back(served.order ? served.order->orderId : std::string());
        });
        levels->onClaimed.Add(this, [this](const ClaimEvent& claimed) { claims.push_back(claimed); });
        // Purchases come from a separate object, so it gets its own look-up and null check before
        // the subscription.
        auto* shop = FindOne<CurrencyPurchases>();
        ASSERT_NE(shop, nullptr);
        shop->onBought.Add(this, [this](const PurchaseEvent& bought) { purchases.push_back(bought); });
    }
};

// Adds a listener and two short readers to the level walk. The tests boot first and ask for the
// listener afterwards, so what happened during the start is not counted.
class PlayerActionSignalsWalkTest : public LevelLoopTest {
protected:
    // Puts the listener on the level manager's own object, so the level manager must exist by now.
    // A second call would add a second component with its own empty lists, which is why a test
    // calls this once and keeps the pointer.
    ActionListener* Listener() {
        auto* listener = Levels()->gameObject()->AddComponent<ActionListener>();
        listener->Listen();
        return listener;
    }
    long Purse(const std::string& currency) const { return Reward(currency); }
};

// The design stream's resource events with the item id, as "Sink Coin 150 Shop", in the order written.
std::vector<std::string> ResourceEvents(const std::string& itemId) {
    // The type and item id are read with an empty default, so lines lacking them are passed over.
    // The four fields joined below have no default, so a matching line must carry them all, with
    // the amount as a number.
    std::vector<std::string> out;
    for (const auto& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::Design))
        if (line.value("type", "") == "resource" && line.value("itemId", "") == itemId)
            out.push_back(line["flow"].get<std::string>() + " " + line["currency"].get<std::string>() + " " +
                          std::to_string(line["amount"].get<int>()) + " " + line["itemType"].get<std::string>());
    return out;
}

// Serves the two orders of level 1 and then claims the level, comparing the events with data read
// from the level before either action. The serve checks come before the claim, so a claim raised
// too early by a serve is caught.
TEST_F(PlayerActionSignalsWalkTest, EachServeAndTheLevelsClaimReachANewListenerOnceWithWhatHappened) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    ActionListener* listener = Listener();
    // Later checks use this list in two ways: as a set of ids to compare with the served ones, and
    // as the index into tiers. Two orders are required here because the serve counts below are
    // fixed at 2.
    const std::vector<std::string> orders = LevelOrderIds();
    ASSERT_EQ(orders.size(), 2u);
    std::vector<std::int32_t> tiers;
    for (const auto& id : orders) tiers.push_back(Levels()->GetCurrentLevelDataSO()->GetOrderDifficulty(id));
    // Taken as a copy while level 1 is still the current one, so the expected rewards don't depend
    // on what the current level is after the claim.
    const auto levelRewards = Levels()->GetCurrentLevelRewardData();

    ServeEveryOrder();
    ASSERT_EQ(listener->serves.size(), 2u) << "one event per serve";
    std::vector<std::string> served;
    // The size assert above makes the indexing valid for both lists. Each of the two orders must
    // pay one reward of two Leaf.
    for (std::size_t i = 0; i < listener->serves.size(); ++i) {
        const ServeEvent& event = listener->serves[i];
        served.push_back(event.orderId);
        EXPECT_EQ(listener->servedRecords[i], event.orderId) << "the event carried the served order's record";
        ASSERT_EQ(event.rewards.size(), 1u);
        EXPECT_EQ(event.rewards[0].rewardId.stringId, "Leaf");
        EXPECT_EQ(event.rewards[0].quantity, 2);
    }
    std::sort(served.begin(), served.end());
    // The order of serving is left to ServeEveryOrder, so both sides are sorted before comparing.
    // The sort works on a copy because orders has to stay aligned with tiers.
    auto sortedOrders = orders;
    std::sort(sortedOrders.begin(), sortedOrders.end());
    EXPECT_EQ(served, sortedOrders);
    for (const ServeEvent& event : listener->serves) {
        // The position in the unsorted list picks the matching tier. If the second order was
        // served first, its event gives at = 1 and is compared with tiers[1].
        const auto at = std::find(orders.begin(), orders.end(), event.orderId) - orders.begin();
        EXPECT_EQ(event.tierTotal, tiers[static_cast<std::size_t>(at)]) << event.orderId;
    }
    EXPECT_TRUE(listener->claims.empty()) << "serving claims nothing";

    ClaimTheLevel();
    ASSERT_EQ(listener->claims.size(), 1u) << "one event for the claim";
    const ClaimEvent& claim = listener->claims[0];
    EXPECT_EQ(claim.road, ClaimEvent::kLevelClaim);
    EXPECT_EQ(claim.level, 1);
    EXPECT_EQ(claim.rewardTimes, 1);
    // The size is asserted before the loop indexes both lists. Rewards are compared position by
    // position, so the claim must also report them in the level data's order.
    ASSERT_EQ(claim.rewards.size(), levelRewards.size());
    for (std::size_t i = 0; i < levelRewards.size(); ++i) {
        EXPECT_EQ(claim.rewards[i].rewardId.stringId, levelRewards[i].rewardId.stringId);
        EXPECT_EQ(claim.rewards[i].quantity, levelRewards[i].quantity);
    }
    // The claim must not raise the serves again: the count stays at the 2 reached before it.
    EXPECT_EQ(listener->serves.size(), 2u);
    EXPECT_TRUE(listener->purchases.empty());
}

// Shows who drives the flight by its effect: the reward is seen moving, the factory's coroutines
// are stopped, and the reward must then stand still.
TEST_F(PlayerActionSignalsWalkTest, TheOrdersRewardFliesOnTheRewardFlightsFactory) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    auto* factory = game->FindOne<Orvyn::UI::FxItemFactory>();
    ASSERT_NE(factory, nullptr);
    // A card whose complete button is showing can be served. The loop has no break, so with
    // several such cards the last one is used. The card is held by an Engine::Ref, which turns
    // false once the object is gone.
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
    for (const auto& view : Strip()->GetOrderViews())
        if (view && view->completeButton && view->completeButton->gameObject()->activeInHierarchy()) card = view;
    ASSERT_TRUE(card);
    auto* complete = card->GetComponent<Orvyn::CoreGame::OrderCompleteAnimation>();
    ASSERT_NE(complete, nullptr);
    // Taken before the click, while the reward still sits in the card's row, so the same object
    // can be followed after it changes parent.
    Engine::Ref<Orvyn::CoreGame::OrderRewardItemView> reward = complete->_starGO;
    ASSERT_TRUE(reward);

    Click(card->completeButton.get(), kDt);
    // The reward sets off once the items have landed: it leaves the row for the card itself.
    ASSERT_TRUE(StepUntil([&] { return reward && reward->transform()->parent() == complete->transform(); }, 6.0));
    // The first of two samples. The change of parent marks the start of the flight, and 0.1
    // seconds later the height must differ, which proves movement before the factory is stopped.
    const Engine::Vector3 start = reward->transform()->position();
    Seconds(0.1);
    const Engine::Vector3 flying = reward->transform()->position();
    EXPECT_NE(flying.y, start.y) << "the reward is on its way";

    // The flight is the factory's: stopping the factory's flights stops the reward where it is.
    factory->StopAllCoroutines();
    // This wait is twice the 0.1 seconds in which the height changed above, so a flight that was
    // still running would show. The reward must also still exist before its position is read
    // again.
    Seconds(0.2);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->transform()->position().y, flying.y);
    EXPECT_EQ(reward->transform()->position().x, flying.x);
}

// Buys the first deal by its button in the shop and checks the purse and the event against the
// deal itself, so no item, currency or price is fixed in the test.
TEST_F(PlayerActionSignalsWalkTest, AFlashSaleDealBoughtInTheShopReachesANewListenerOnce) {
    // Level 8 with no orders served and an empty board. Both records are written before the boot,
    // so the game starts from them.
    const nlohmann::json record{{"levelData", {{"levelNo", 8}, {"servedOrderIdList", nlohmann::json::array()}}},
                                {"boardData", nlohmann::json::object()},
                                {"storageData", nullptr},
                                {"welcomeBackDayOrderData", nullptr},
                                {"welcomeBackSessionOrderData", nullptr}};
    WriteGameData("CoreGamePlayDataManager", record.dump());
    // Coins and gems are both in the purse because the currency of the deal is read from the sale
    // later on.
    WriteGameData("RewardDataManager",
                  R"({"sync":{"Currency":{"Coin":5000,"Gem":200,"Leaf":0},)"
                  R"("EnergySystemEnergy":{"Energy":50},"Experience":{"XP Level":1,"XP Point":0}}})");
    BootToTheMap();
    // The reward popup may or may not stand over the map after this start, so it is claimed when
    // shown and skipped otherwise. Doing this before the listener is added and the purse is read
    // keeps its reward out of both measurements.
    auto* bonus = game->FindOne<Orvyn::UI::RewardCollectionPopup>();
    if (bonus && bonus->gameObject()->activeInHierarchy()) {
        TapOn(ButtonUnder(bonus, "TapToClaim"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !bonus->gameObject()->activeInHierarchy(); }, 5.0));
        Seconds(2);
    }
    ActionListener* listener = Listener();
    Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    Seconds(1);
    auto* shop = game->FindOne<Orvyn::CoreGame::Economy::ShopView>();
    ASSERT_TRUE(shop && shop->gameObject()->activeInHierarchy());
    auto* sale = game->FindOne<Orvyn::CoreGame::DailyDeals::FlashSaleHandler>();
    ASSERT_TRUE(sale && sale->IsLoaded());
    shop->_scrollRect->SetNormalizedPosition({0, 0});
    Seconds(0.2);
    // Copied before the click, so the expectations keep the values that were on offer even if the
    // sale changes its own entry afterwards. Index 0 is also the shop item whose button is
    // clicked.
    const auto deal = sale->currentDealsInfo[0];
    // The balance just before the purchase. If it were 200 gems and the deal cost 10, exactly 190
    // must remain, so a price taken twice would show as 180.
    const long purse = Purse(deal.purchaseData.rewardId.stringId);

    Click(ButtonUnder(shop->_flashSaleView->flashSaleShopItems[0].get(), "PurchaseButton"), kDt);
    Seconds(0.5);
    EXPECT_EQ(Purse(deal.purchaseData.rewardId.stringId), purse - deal.purchaseData.quantity);
    // Asserted before the first entry is read below, since an empty list has no element 0.
    ASSERT_EQ(listener->purchases.size(), 1u) << "one event per purchase";
    const PurchaseEvent& bought = listener->purchases[0];
    EXPECT_EQ(bought.place, PurchaseEvent::kFlashSale);
    EXPECT_EQ(bought.itemId, deal.rewardData.rewardId.stringId);
    EXPECT_EQ(bought.price.rewardId.stringId, deal.purchaseData.rewardId.stringId);
    EXPECT_EQ(bought.price.quantity, deal.purchaseData.quantity);
    ASSERT_EQ(bought.rewards.size(), 1u);
    EXPECT_EQ(bought.rewards[0].rewardId.stringId, deal.rewardData.rewardId.stringId);
    EXPECT_EQ(bought.rewards[0].quantity, deal.rewardData.quantity);
    EXPECT_TRUE(listener->serves.empty());
    EXPECT_TRUE(listener->claims.empty());

    // The gem refresh of the sale spends for no item: it is no purchase. (The bought item flies
    // behind a tap blocker first.)
    const auto blocker = [] { return MainRoot("Canvas")->transform()->Find("Fx/RewardFx/TapBlocker"); };
    // The blocker is looked up afresh in each step, and both a missing and an inactive one count
    // as clear. Without the wait, the refresh would be clicked while the item is still flying.
    ASSERT_TRUE(StepUntil([&] { return !blocker() || !blocker()->gameObject()->activeInHierarchy(); }, 6.0));
    Click(ButtonUnder(shop->_flashSaleView.get(), "RefreshByGems"), kDt);
    Seconds(0.5);
    EXPECT_EQ(listener->purchases.size(), 1u);
}

// The chain popup's offer of a flash-sale deal and a slot of the storage bought on the board:
// both go through the one purchase entry point, so the new listener hears each once, and the
// purchase analytics write what the two sellers wrote themselves (one purchase of a deal is one
// spend, the sale's own, whether it was bought in the shop or from the popup).
TEST_F(PlayerActionSignalsWalkTest, TheChainPopupsSaleAndAStorageSlotReachANewListenerOnce) {
    // The board holds a pizza in cell 30 and a honey in cell 31. Each cell's data is JSON text
    // inside a JSON string, not a nested object.
    const nlohmann::json record{{"levelData", {{"levelNo", 8}, {"servedOrderIdList", nlohmann::json::array()}}},
                                {"boardData",
                                 {{"30", {{"itemType", 1}, {"data", R"({"itemId":"1_Pizza"})"}}},
                                  {"31", {{"itemType", 1}, {"data", R"({"itemId":"1_Honey"})"}}}}},
                                {"storageData", nullptr},
                                {"welcomeBackDayOrderData", nullptr},
                                {"welcomeBackSessionOrderData", nullptr}};
    WriteGameData("CoreGamePlayDataManager", record.dump());
    WriteGameData("RewardDataManager",
                  R"({"sync":{"Currency":{"Coin":5000,"Gem":200,"Leaf":0},)"
                  R"("EnergySystemEnergy":{"Energy":50},"Experience":{"XP Level":1,"XP Point":0}}})");
    ToTheMap();
    // The listener is added once the board is open and before the first purchase, so purchases[0]
    // is the deal and purchases[1] the storage slot.
    OpenTheBoard();
    ActionListener* listener = Listener();
    auto* sale = game->FindOne<Orvyn::CoreGame::DailyDeals::FlashSaleHandler>();
    ASSERT_TRUE(sale && sale->IsLoaded());
    // Every set of the sale offers a pizza or a honey of some level: the chain of the one on the
    // board shows it.
    const auto deal = sale->currentDealsInfo[0];
    const std::string offered = deal.rewardData.rewardId.stringId;
    // Chooses which cell to tap. An id such as 2_Pizza gives column 0, the cell saved as 30, and a
    // honey gives column 1, the cell saved as 31. The assert matters because any other item would
    // otherwise fall through to the honey.
    const bool pizza = offered.find("Pizza") != std::string::npos;
    ASSERT_TRUE(pizza || offered.find("Honey") != std::string::npos) << offered;
    TapCell(3, pizza ? 0 : 1);
    Click(ButtonUnder(game->FindOne<Orvyn::CoreGame::ItemInfoView>(), "InfoButton"), kDt);
    Seconds(1);
    auto* popup = game->FindOne<Orvyn::CoreGame::InfoPopup>();
    ASSERT_TRUE(popup && popup->gameObject()->activeInHierarchy());
    // The chain shows several items, so the tile is found by the offered item's id. It stays null
    // when there is no match, and the assert below requires both a tile and its visible offer mark
    // before the button is used.
    Orvyn::CoreGame::InfoHolder* tile = nullptr;
    for (const auto& holder : popup->_itemInfoHolders)
        if (holder && holder->ItemId() == offered) tile = holder.get();
    ASSERT_TRUE(tile && tile->_flashSellGO->activeSelf()) << "the chain shows no offer of " << offered;
    const std::string currency = deal.purchaseData.rewardId.stringId;
    const long purse = Purse(currency);

    Click(tile->_currencyBasedPurchaseButton->_button.get(), kDt);
    Seconds(1);
    EXPECT_EQ(Purse(currency), purse - deal.purchaseData.quantity) << "the price was not taken once";
    ASSERT_EQ(listener->purchases.size(), 1u) << "one event per purchase";
    // Refers into the listener's list. The storage purchase further down appends to that list and
    // may move its elements, so this reference must not be used after that point.
    const PurchaseEvent& bought = listener->purchases[0];
    EXPECT_EQ(bought.place, PurchaseEvent::kInfoPopupFlashSale);
    EXPECT_EQ(bought.itemId, offered);
    EXPECT_EQ(bought.price.rewardId.stringId, currency);
    EXPECT_EQ(bought.price.quantity, deal.purchaseData.quantity);
    ASSERT_EQ(bought.rewards.size(), 1u);
    EXPECT_EQ(bought.rewards[0].rewardId.stringId, offered);
    // Built from the deal, so 10 gems would read "Sink Gem 10 Shop". The whole list is compared,
    // which catches a second spend as well as a wrong amount or category.
    const std::string spend = "Sink " + currency + " " + std::to_string(deal.purchaseData.quantity) + " Shop";
    EXPECT_EQ(ResourceEvents("Flash Sale Purchase"), (std::vector<std::string>{spend}))
        << "one purchase of a deal is one currency spend";
    EXPECT_EQ(SentEvents::SentStartingWith("kv FlashSale_").size(), 1u);

    // The bought item flies behind a tap blocker first.
    const auto blocker = [] { return MainRoot("Canvas")->transform()->Find("Fx/RewardFx/TapBlocker"); };
    ASSERT_TRUE(StepUntil([&] { return !blocker() || !blocker()->gameObject()->activeInHierarchy(); }, 6.0));
    Click(ButtonUnder(popup, "CloseButton"), kDt);
    Seconds(1);
    auto* storage = game->FindOne<Orvyn::CoreGame::StorageSystem::GameStorageHandler>();
    ASSERT_NE(storage, nullptr);
    // Read before the purchase, because the call answers for the next slot and buying one changes
    // which slot that is. The value is optional, so it is asserted before use.
    const auto slotPrice = storage->NextSingleSlotCost();
    ASSERT_TRUE(slotPrice.has_value());
    const long coins = Purse(slotPrice->rewardId.stringId);
    Click(ButtonUnder(game->FindOne<Orvyn::CoreGame::StorageSystem::StorageMiniView>(), "StorageButton"), kDt);
    Seconds(1);
    auto* screen = game->FindOne<Orvyn::CoreGame::StorageSystem::StorageMainView>();
    ASSERT_TRUE(screen && screen->gameObject()->activeInHierarchy());
    Click(ButtonUnder(screen, "SlotPurchaseButton"), kDt);
    Seconds(1);
    EXPECT_EQ(storage->Slots().SlotCount(), 6);
    EXPECT_EQ(Purse(slotPrice->rewardId.stringId), coins - slotPrice->quantity);
    // The list now holds both purchases of this test, so the slot's event is the one at index 1.
    ASSERT_EQ(listener->purchases.size(), 2u) << "one event per purchase";
    EXPECT_EQ(listener->purchases[1].place, PurchaseEvent::kStorageSlot);
    EXPECT_EQ(listener->purchases[1].price.rewardId.stringId, slotPrice->rewardId.stringId);
    EXPECT_EQ(listener->purchases[1].price.quantity, slotPrice->quantity);
    // The storage spend is filed under Core, where the deal's was filed under Shop.
    EXPECT_EQ(ResourceEvents("Storage Slot Purchase"),
              (std::vector<std::string>{"Sink " + slotPrice->rewardId.stringId + " " +
                                        std::to_string(slotPrice->quantity) + " Core"}));
    // Compared as whole texts and in order, the attempt before the success. Level 8 comes from the
    // saved record. The slot numbers differ between the two, 6 and then 5, and both belong to the
    // expected output.
    EXPECT_EQ(SentEvents::SentStartingWith("kv StoragePurchase_"),
              (std::vector<std::string>{"kv StoragePurchase_Attempt(Level_No=8,SlotNo=6)",
                                        "kv StoragePurchase_Success(Level_No=8,SlotNo=5)"}));
    EXPECT_TRUE(listener->serves.empty());
}

// A welcome-back order of the day's batch and of the session's, and the accepted long order,
// served by their cards: each serve goes through the one serve entry point, so the new listener
// hears each once with its kind, what it paid and its record.
class ServeKindsWalkTest : public BoardWalk::TimedBoardWalkTest {};

// Serves three cards one after another, waiting for each to disappear, so the events can be
// compared by position with a fixed table. It ends by repeating two serves directly on the level
// manager.
TEST_F(ServeKindsWalkTest, EveryKindOfServeReachesANewListenerOnceWithItsKind) {
    // Ends inside the opening quote of orderId. The id is appended next and the following fragment
    // starts with the closing quote, so the pieces give "orderId":"wcs_0","customerType":4 and so
    // on. Moving a quote in either part breaks both records.
    const std::string order = R"("activeOrderAtaTime":1,"totalOrder":1,"orderServed":0,"currentOrderId":1,)"
                              R"("boardEmptySpaceCount":50,"activeOrders":[{"orderId":")";
    const std::string paysALeaf =
        R"(","customerType":4,"rewardDatas":[{"rewardId":"Leaf","quantity":1,"duration":0}],)";
    // The session order wcs_0 asks for the 2_Honey in cell 33 and the day order wcd_0 for the
    // 1_Honey in cell 32. Neither asks for a dessert, so serving both leaves those on the board.
    SaveBoard(10, {{30, "3_Dessert"}, {31, "2_Dessert"}, {32, "1_Honey"}, {33, "2_Honey"}},
              "{" + order + "wcs_0" + paysALeaf + R"("itemIds":["2_Honey"]}]})",
              R"({"isActive":true,"lastInitTime":"2026-03-02T09:00:00","nextServeType":0,)" + order + "wcd_0" +
                  paysALeaf + R"("itemIds":["1_Honey"]}]})");
    WriteGameData(Orvyn::CoreGame::LongOrderManager::DataId,
                  R"({"isRequestAccepted":true,"servedOrderIndex":-1,"currentOrderIndex":0})");
    // The clock stands at 10:00, one hour after the day batch's lastInitTime of 09:00 on the same
    // day. It is given as a value and as text, and the two must name the same moment.
    StartAt(Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc), "Mon, 02 Mar 2026 10:00:00 GMT");
    ToTheMap();
    OpenTheBoard();
    // Kept as a pointer because the repeated serves at the end are made on it directly, without a
    // card.
    auto* levels = game->FindOne<Orvyn::CoreGame::CoreLevelManager>();
    ASSERT_NE(levels, nullptr);
    auto* listener = levels->gameObject()->AddComponent<ActionListener>();
    listener->Listen();

    // The day's card goes first and the session's second, which fixes the first two rows of the
    // expected table.
    for (const char* prefix : {"wcd_", "wcs_"}) {
        Engine::Ref<Orvyn::CoreGame::BaseOrderView> card(ReadyCard(prefix));
        ASSERT_TRUE(card) << "no ready card " << prefix;
        Click(card->completeButton.get(), kDt);
        // The Ref turns false when the card is destroyed. Waiting for that keeps the next click
        // from overlapping this serve.
        ASSERT_TRUE(StepUntil([&] { return !card; }, 8.0)) << "the served card " << prefix << " stayed";
    }
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> cake(ReadyCard("long_"));
    ASSERT_TRUE(cake) << "the long order's card is not ready";
    Click(cake->completeButton.get(), kDt);
    auto* completed = game->FindOne<Orvyn::CoreGame::OrderCompletedView>();
    ASSERT_TRUE(StepUntil([&] { return completed->gameObject()->activeInHierarchy(); }, 3.0)) << "no completion popup";
    Seconds(1);
    // Collecting starts the serve animation and does not serve yet. Its button is clicked once it
    // reports itself usable, and that click brings the third event.
    Click(completed->collectButton.get(), kDt);
    auto* animation = game->FindOne<Orvyn::CoreGame::LongOrderServeAnimationView>();
    ASSERT_TRUE(StepUntil([&] { return animation->IsContinueUsable(); }, 8.0));
    EXPECT_EQ(listener->serves.size(), 2u) << "the long order is served only once its items fly into the card";
    Click(animation->button.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !cake; }, 6.0)) << "the served card stayed";

    struct Expected {
        const char* orderId;
        ServeKind kind;
        std::vector<std::pair<std::string, int>> rewards;
    };
    // Rows stand in the order the cards were served, since row i is compared with event i. The
    // long order pays two currencies, and their order within the row matters too.
    const std::vector<Expected> expected = {{"wcd_0", ServeKind::WelcomeBackDay, {{"Leaf", 1}}},
                                            {"wcs_0", ServeKind::WelcomeBackSession, {{"Leaf", 1}}},
                                            {"long_cake", ServeKind::Long, {{"Coin", 150}, {"Gem", 10}}}};
    ASSERT_EQ(listener->serves.size(), expected.size()) << "one event per serve";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ServeEvent& served = listener->serves[i];
        EXPECT_EQ(served.orderId, expected[i].orderId);
        EXPECT_EQ(served.kind, expected[i].kind) << served.orderId;
        EXPECT_EQ(listener->servedRecords[i], served.orderId) << "the event carried the served order's record";
        // Reduces the rewards to pairs of id and quantity, so one comparison covers their number,
        // order and amounts.
        std::vector<std::pair<std::string, int>> paid;
        for (const auto& reward : served.rewards) paid.emplace_back(reward.rewardId.stringId, reward.quantity);
        EXPECT_EQ(paid, expected[i].rewards) << served.orderId;
    }
    EXPECT_FALSE(levels->IsOrderServed("wcd_0")) << "a welcome-back order counts towards the level";

    // A second serve of an order gone from the strip pays nothing and raises nothing.
    const long leaves = Reward("Leaf");
    const long coins = Reward("Coin");
    levels->Serve("wcd_0", ServeKind::WelcomeBackDay);
    levels->Serve("long_cake", ServeKind::Long);
    EXPECT_EQ(Reward("Leaf"), leaves);
    EXPECT_EQ(Reward("Coin"), coins);
    // Still three events, so the two repeated calls raised none.
    EXPECT_EQ(listener->serves.size(), expected.size());
    EXPECT_TRUE(listener->claims.empty());
    EXPECT_TRUE(listener->purchases.empty());
}

}  // namespace
