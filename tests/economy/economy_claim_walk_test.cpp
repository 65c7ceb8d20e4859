#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/deals/base_shop_item.h"
#include "economy/deals/daily_deal_view.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "economy/packages/package_view.h"
#include "economy/shop/shop_view.h"
#include "economy/storage/storage_mini_view.h"
#include "support/shipped_game/level_loop.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace BootScene;
using namespace SceneTaps;

namespace {

// The economy's purchases as a player pays for them with taps: an order served, an item taken
// to the storage bar and back, a package and the free daily deal bought in the shop, energy
// bought for gems; every change read back from the saved files.
class EconomyClaimWalkTest : public LevelLoop::LevelLoopTest {
protected:
    using ShopView = Orvyn::CoreGame::Economy::ShopView;

    // A board item's flight as a single reward holds a tap blocker until it lands.
    void WaitForTheFlight() {
        const auto blocker = [] { return MainRoot("Canvas")->transform()->Find("Fx/RewardFx/TapBlocker"); };
        ASSERT_TRUE(StepUntil([&] { return !blocker() || !blocker()->gameObject()->activeInHierarchy(); }, 6.0));
        Seconds(0.5);
    }
    static std::vector<std::string> SavedStorageIds() {
        std::vector<std::string> ids;
        const auto record = ReadGameData("CoreGamePlayDataManager");
        if (!record || !(*record)["storageData"].is_object()) return ids;
        for (const auto& entry : (*record)["storageData"]["storageData"]["storageSlotDatas"])
            ids.push_back(entry["itemId"]);
        return ids;
    }
};

}  // namespace

// The first level's ready card is served by a tap on its button: it pays its leaves, which the
// saved store holds, and the saved level lists the order as served. A pizza dragged onto the
// storage bar leaves the board and is saved in the storage; a tap on its slot puts it back.
TEST_F(EconomyClaimWalkTest, AnOrderIsPaidAndAnItemGoesToStorageAndBack) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    const long leaves = Reward("Leaf");
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
    for (const auto& view : Strip()->GetOrderViews())
        if (view && view->completeButton && view->completeButton->gameObject()->activeInHierarchy()) card = view;
    ASSERT_TRUE(card) << "no card is ready to serve";
    const std::string orderId = card->order->OrderId();
    Click(card->completeButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !card; }, 8.0)) << "the served card stayed";
    Seconds(1);
    EXPECT_GT(Reward("Leaf"), leaves) << "the order paid nothing";
    EXPECT_EQ(StoredValue("Leaf"), Reward("Leaf"));
    const auto level = ReadGameData("CoreGamePlayDataManager");
    ASSERT_TRUE(level.has_value());
    EXPECT_NE((*level)["levelData"]["servedOrderIdList"].dump().find(orderId), std::string::npos) << level->dump();

    auto* bar = View<Orvyn::CoreGame::StorageSystem::StorageMiniView>();
    ASSERT_NE(bar, nullptr);
    std::optional<std::pair<int, int>> pizza;
    for (int row = 0; row < 12 && !pizza; ++row)
        for (int column = 0; column < 12 && !pizza; ++column)
            if (Board()->GetSellByRowAndColumn(row, column) && IdAt(row, column) == "1_Pizza") pizza = {row, column};
    ASSERT_TRUE(pizza) << "no pizza left on the board";
    const auto barPoint = DrawnCentreOf(bar->gameObject());
    ASSERT_TRUE(barPoint.has_value());
    Drag(ScreenOf(pizza->first, pizza->second), *barPoint, 12);
    Seconds(0.5);
    EXPECT_TRUE(CellAt(pizza->first, pizza->second)->IsEmpty());
    EXPECT_EQ(SavedStorageIds(), (std::vector<std::string>{"1_Pizza"}));

    const auto slot = DrawnCentreOf(bar->storageSlotViewList.at(0)->gameObject());
    ASSERT_TRUE(slot.has_value());
    Engine::InputInjector::Tap(*slot);
    Seconds(1);
    EXPECT_TRUE(SavedStorageIds().empty()) << "the tapped item stayed in the storage";
    EXPECT_NE(ReadGameData("CoreGamePlayDataManager")->dump().find("1_Pizza"), std::string::npos)
        << "the pizza is not back on the saved board";
}

// In the shop a package is bought for its coins (its day's stock drops to 1, saved) and the free
// daily deal is taken (sold out, saved); the energy counter's popup sells energy for gems. After
// a restart on the same day the saved purse and stocks are what the taps left.
TEST_F(EconomyClaimWalkTest, APackageADealAndEnergyAreBoughtByTaps) {
    SaveRichPlayer();
    ToTheMap();
    Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    Seconds(1);
    ASSERT_TRUE(Shown<ShopView>()) << "the shop button does not open the shop";
    auto* shop = View<ShopView>();
    auto* packages = shop->_packageView.get();
    ASSERT_TRUE(packages && packages->gameObject()->activeInHierarchy());
    shop->_scrollRectEnsureVisible->CenterOnItemWithoutAnimation(
        static_cast<Engine::RectTransform*>(packages->transform()));
    Seconds(0.3);
    auto* package = packages->_packageItemViews[0].get();
    ASSERT_TRUE(package->gameObject()->activeInHierarchy());
    const std::string packageId = package->Data().packageId.stringId;
    const auto price = package->Data().purchasePrice;
    const long coins = StoredValue(price.rewardId.stringId);
    Click(package->_currencyBasedPurchaseButton->_button.get(), kDt);
    WaitForTheFlight();
    EXPECT_EQ(StoredValue(price.rewardId.stringId), coins - price.quantity);
    EXPECT_EQ(package->_remainStockText->text(), "1 left");

    shop->SetScrollToDailyDealForTutorial();
    Seconds(0.3);
    auto* deals = View<Orvyn::CoreGame::DailyDeals::DailyDealsDataHandler>();
    ASSERT_NE(deals, nullptr);
    auto* free = shop->_dailyDealView->baseShopItems[0].get();
    const auto reward = deals->currentDealsInfo[0].rewardData;
    const long before = Reward(reward.rewardId.stringId);
    Click(ButtonUnder(free, "PurchaseButton"), kDt);
    WaitForTheFlight();
    EXPECT_EQ(Reward(reward.rewardId.stringId), before + reward.quantity);
    EXPECT_EQ(StoredValue(reward.rewardId.stringId), before + reward.quantity) << "the free deal is not saved";
    EXPECT_TRUE(free->_outOfStockGO->gameObject()->activeInHierarchy());
    // The free deal is drawn at random each day and pays coins more often than not, so the
    // purse the restart must find counts it where it pays the package's currency.
    const long purse = coins - price.quantity +
                       (reward.rewardId.stringId == price.rewardId.stringId ? static_cast<long>(reward.quantity) : 0);
    Click(ButtonUnder(shop, "CloseButton"), kDt);
    Seconds(1);

    const long gems = StoredValue("Gem");
    const long energy = StoredValue("Energy");
    Click(ButtonUnder(View<Orvyn::CoreGame::Economy::EnergyView>(), "EnergyView"), kDt);
    Seconds(1);
    auto* popup = View<Orvyn::CoreGame::Economy::EnergyPurchaseView>();
    ASSERT_TRUE(Shown<Orvyn::CoreGame::Economy::EnergyPurchaseView>());
    const long price10 = std::stol(popup->_gemsButtonText->text());
    const long pack = std::stol(popup->_energyByGemText->text());
    Click(ButtonUnder(popup, "GemsButton"), kDt);
    Seconds(2);
    EXPECT_EQ(StoredValue("Gem"), gems - price10);
    EXPECT_EQ(StoredValue("Energy"), energy + pack);

    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(1);
    EXPECT_EQ(StoredValue("Gem"), gems - price10);
    EXPECT_EQ(StoredValue(price.rewardId.stringId), purse);
    const std::string bought = Engine::PlayerPrefs::GetString("PackagePurchaseData", "");
    EXPECT_NE(bought.find(R"({"itemId":")" + packageId + R"(","purchaseCount":1})"), std::string::npos) << bought;
    EXPECT_NE(Engine::PlayerPrefs::GetString("DailyDeals", "").find(R"("remainStock":0)"), std::string::npos);
    EXPECT_FALSE(View<Orvyn::CoreGame::DailyDeals::DailyDealsDataHandler>()->IsFreeDealAvailable());
}
