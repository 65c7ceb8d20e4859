// The serve, the claim of a level and a currency purchase of the shipped game, each heard by a
// listener that subscribes from outside (no edit of the road it hears): one event per action,
// saying what happened; and the order's reward flight is flown by the reward flights' factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/views/order_reward_item_view.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "economy/flash_sale/flash_sale_view.h"
#include "economy/shop/currency_purchases.h"
#include "economy/shop/shop_view.h"
#include "support/shipped_game/level_loop.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace LevelLoop;
using Orvyn::CoreGame::ServeEvent;
using Orvyn::CoreGame::Economy::CurrencyPurchases;
using Orvyn::CoreGame::Economy::PurchaseEvent;
using Orvyn::Foundation::ClaimEvent;

namespace {

// A feature that arrives later: it only subscribes.
class ActionListener : public Orvyn::KestrunFramework::CustomBehaviour {
public:
    std::vector<ServeEvent> serves;
    std::vector<std::string> servedRecords;
    std::vector<ClaimEvent> claims;
    std::vector<PurchaseEvent> purchases;

    void Listen() {
        auto* levels = FindOne<Orvyn::CoreGame::ICoreLevelManager>();
        ASSERT_NE(levels, nullptr);
        levels->onServed.Add(this, [this](const ServeEvent& served) {
            serves.push_back(served);
            servedRecords.push_back(served.order ? served.order->orderId : std::string());
        });
        levels->onClaimed.Add(this, [this](const ClaimEvent& claimed) { claims.push_back(claimed); });
        auto* shop = FindOne<CurrencyPurchases>();
        ASSERT_NE(shop, nullptr);
        shop->onBought.Add(this, [this](const PurchaseEvent& bought) { purchases.push_back(bought); });
    }
};

class PlayerActionSignalsWalkTest : public LevelLoopTest {
protected:
    ActionListener* Listener() {
        auto* listener = Levels()->gameObject()->AddComponent<ActionListener>();
        listener->Listen();
        return listener;
    }
    long Purse(const std::string& currency) const { return Reward(currency); }
};

TEST_F(PlayerActionSignalsWalkTest, EachServeAndTheLevelsClaimReachANewListenerOnceWithWhatHappened) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    ActionListener* listener = Listener();
    const std::vector<std::string> orders = LevelOrderIds();
    ASSERT_EQ(orders.size(), 2u);
    std::vector<std::int32_t> tiers;
    for (const auto& id : orders) tiers.push_back(Levels()->GetCurrentLevelDataSO()->GetOrderDifficulty(id));
    const auto levelRewards = Levels()->GetCurrentLevelRewardData();

    ServeEveryOrder();
    ASSERT_EQ(listener->serves.size(), 2u) << "one event per serve";
    std::vector<std::string> served;
    for (std::size_t i = 0; i < listener->serves.size(); ++i) {
        const ServeEvent& event = listener->serves[i];
        served.push_back(event.orderId);
        EXPECT_EQ(listener->servedRecords[i], event.orderId) << "the event carried the served order's record";
        ASSERT_EQ(event.rewards.size(), 1u);
        EXPECT_EQ(event.rewards[0].rewardId.stringId, "Leaf");
        EXPECT_EQ(event.rewards[0].quantity, 2);
    }
    std::sort(served.begin(), served.end());
    auto sortedOrders = orders;
    std::sort(sortedOrders.begin(), sortedOrders.end());
    EXPECT_EQ(served, sortedOrders);
    for (const ServeEvent& event : listener->serves) {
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
    ASSERT_EQ(claim.rewards.size(), levelRewards.size());
    for (std::size_t i = 0; i < levelRewards.size(); ++i) {
        EXPECT_EQ(claim.rewards[i].rewardId.stringId, levelRewards[i].rewardId.stringId);
        EXPECT_EQ(claim.rewards[i].quantity, levelRewards[i].quantity);
    }
    EXPECT_EQ(listener->serves.size(), 2u);
    EXPECT_TRUE(listener->purchases.empty());
}

TEST_F(PlayerActionSignalsWalkTest, TheOrdersRewardFliesOnTheRewardFlightsFactory) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    auto* factory = game->FindOne<Orvyn::UI::FxItemFactory>();
    ASSERT_NE(factory, nullptr);
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
    for (const auto& view : Strip()->GetOrderViews())
        if (view && view->completeButton && view->completeButton->gameObject()->activeInHierarchy()) card = view;
    ASSERT_TRUE(card);
    auto* complete = card->GetComponent<Orvyn::CoreGame::OrderCompleteAnimation>();
    ASSERT_NE(complete, nullptr);
    Engine::Ref<Orvyn::CoreGame::OrderRewardItemView> reward = complete->_starGO;
    ASSERT_TRUE(reward);

    Click(card->completeButton.get(), kDt);
    // The reward sets off once the items have landed: it leaves the row for the card itself.
    ASSERT_TRUE(StepUntil([&] { return reward && reward->transform()->parent() == complete->transform(); }, 6.0));
    const Engine::Vector3 start = reward->transform()->position();
    Seconds(0.1);
    const Engine::Vector3 flying = reward->transform()->position();
    EXPECT_NE(flying.y, start.y) << "the reward is on its way";

    // The flight is the factory's: stopping the factory's flights stops the reward where it is.
    factory->StopAllCoroutines();
    Seconds(0.2);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->transform()->position().y, flying.y);
    EXPECT_EQ(reward->transform()->position().x, flying.x);
}

TEST_F(PlayerActionSignalsWalkTest, AFlashSaleDealBoughtInTheShopReachesANewListenerOnce) {
    const nlohmann::json record{{"levelData", {{"levelNo", 8}, {"servedOrderIdList", nlohmann::json::array()}}},
                                {"boardData", nlohmann::json::object()},
                                {"storageData", nullptr},
                                {"welcomeBackDayOrderData", nullptr},
                                {"welcomeBackSessionOrderData", nullptr}};
    WriteGameData("CoreGamePlayDataManager", record.dump());
    WriteGameData("RewardDataManager",
                  R"({"sync":{"Currency":{"Coin":5000,"Gem":200,"Leaf":0},)"
                  R"("EnergySystemEnergy":{"Energy":50},"Experience":{"XP Level":1,"XP Point":0}}})");
    BootToTheMap();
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
    const auto deal = sale->currentDealsInfo[0];
    const long purse = Purse(deal.purchaseData.rewardId.stringId);

    Click(ButtonUnder(shop->_flashSaleView->flashSaleShopItems[0].get(), "PurchaseButton"), kDt);
    Seconds(0.5);
    EXPECT_EQ(Purse(deal.purchaseData.rewardId.stringId), purse - deal.purchaseData.quantity);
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
    ASSERT_TRUE(StepUntil([&] { return !blocker() || !blocker()->gameObject()->activeInHierarchy(); }, 6.0));
    Click(ButtonUnder(shop->_flashSaleView.get(), "RefreshByGems"), kDt);
    Seconds(0.5);
    EXPECT_EQ(listener->purchases.size(), 1u);
}

}  // namespace
