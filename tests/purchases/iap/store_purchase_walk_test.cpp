#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "economy/shop/iap_based_purchase_button.h"
#include "economy/shop/shop_item_views.h"
#include "economy/shop/shop_view.h"
#include "engine/core/connection.h"
#include "platform/analytics/analytics_log.h"
#include "platform/services.h"
#include "platform/store/store_service.h"
#include "purchases/iap/iap_manager.h"
#include "support/shipped_game/claim_walk.h"

using namespace ClaimWalk;

namespace {

// The shipped game's store road, walked with taps.
class StorePurchaseWalkTest : public ClaimWalkTest {
protected:
    using ShopView = Orvyn::CoreGame::Economy::ShopView;
    using GemPack = Orvyn::CoreGame::Economy::ShopCurrencyItemView;

    // Every order the store confirms in this run, read as the purchase service reads it.
    std::vector<Orvyn::Plugins_InAppPurchase::PurchaseReceipt> receipts;
    std::vector<Engine::ScopedConnection> listening;
    void ListenToTheStore() {
        listening.push_back(Platform::Services::Store()->onPurchaseConfirmed.Connect(
            [this](const Platform::ConfirmationResult& result) {
                if (const auto* order = std::get_if<Platform::ConfirmedOrder>(&result))
                    receipts.push_back(Orvyn::Plugins_InAppPurchase::IAPManager::BuildReceipt(
                        order->cart.productId.value_or(""), order->info, nullptr));
            }));
    }
    GemPack* FirstGemPack(ShopView* shop) const {
        return shop->_gemSection->gameObject()->GetComponentsInChildren<GemPack>(true).front();
    }
};

}  // namespace

// A gem pack of the shop bought with a tap: the store confirms it, the gems are in the top bar
// and in the saved purse, the purchase is in the analytics record and counted for life, and the
// business event carries the pack's mapping row and the store's receipt. No line of the run's
// log holds the receipt, its token or its order id.
TEST_F(StorePurchaseWalkTest, AGemPackOfTheShopIsBoughtWithATap) {
    Engine::LogCapture log;
    BootToTheMap();
    ListenToTheStore();
    Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    Seconds(1);
    auto* shop = game->FindOne<ShopView>();
    ASSERT_TRUE(shop && shop->gameObject()->activeInHierarchy());
    GemPack* pack = FirstGemPack(shop);
    ASSERT_TRUE(pack->gameObject()->activeInHierarchy());
    const std::string productId = pack->_iAPBasedPurchaseButton->ProductId();
    EXPECT_EQ(productId, "mz.gems.small");
    const long gems = StoredValue("Gem");

    Click(pack->_iAPBasedPurchaseButton->gameObject()->GetComponent<Engine::Button>(), kDt);
    Seconds(3);
    ASSERT_EQ(receipts.size(), 1u) << "the store confirmed nothing";
    EXPECT_EQ(StoredValue("Gem"), gems + 50);
    EXPECT_EQ(CounterText("Gem"), std::to_string(gems + 50));
    const auto version = ReadGameData("VersionDataManager");
    ASSERT_TRUE(version.has_value());
    EXPECT_NE(version->dump().find("\"totalIapPurchaseNumber\":1"), std::string::npos) << version->dump();
    const std::string record =
        Orvyn::Persistence::GameDataStorage::LoadData("Analytics", "CoreGameAnalyticsData").value_or("");
    EXPECT_NE(record.find("\"iapPurchaseAmount\":0.99"), std::string::npos) << record;
    const auto owed = ReadGameData("IAPOwedGrantDataManager");
    ASSERT_TRUE(owed.has_value());
    EXPECT_TRUE((*owed)["owedGrants"].empty()) << owed->dump();

    std::vector<Engine::JsonDetail::Json> business;
    for (auto& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::Design))
        if (line["type"] == "business") business.push_back(line);
    ASSERT_EQ(business.size(), 1u);
    EXPECT_EQ(business[0]["itemType"], "Gems");
    EXPECT_EQ(business[0]["itemId"], "gems_small");
    EXPECT_EQ(business[0]["cartType"], "Shop");
    EXPECT_EQ(business[0]["currency"], "USD");
    EXPECT_EQ(business[0]["amount"], 99);
    EXPECT_EQ(business[0]["receipt"], receipts[0].receipt);
    EXPECT_FALSE(log.Contains("BusinessEvent mapping missing"));

    ASSERT_FALSE(receipts[0].storeIdentifier.empty());
    ASSERT_FALSE(receipts[0].orderIdValue.empty());
    for (const auto& entry : log.Entries())
        for (const std::string& secret :
             {receipts[0].storeIdentifier, receipts[0].orderIdValue, receipts[0].purchaseToken, receipts[0].receipt})
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
}
