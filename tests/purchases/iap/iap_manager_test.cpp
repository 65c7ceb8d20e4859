#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "iap_scene.h"

using namespace IAPScene;
using Engine::LogCapture;
using Engine::LogLevel;
using Lines = std::vector<std::string>;

namespace {

size_t CountLines(const LogCapture& log, std::string_view text) {
    size_t count = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find(text) != std::string::npos) ++count;
    return count;
}

// A receipt nested as the phone stores nest it.
std::string NestedReceipt(const nlohmann::json& record) {
    const nlohmann::json payload = {{"json", record.dump()}};
    return nlohmann::json{{"Store", "EmbeddedStore"}, {"Payload", payload.dump()}}.dump();
}

}  // namespace

class IAPManagerTest : public IAPSceneTest {};

// A failed connection leaves the service unconnected, and the start goes on: the fetch says so
// and completes at once, prices fall back to the catalogue, and a purchase fails with "Not
// initialized", which closes the buffering screen without the purchase failed popup.
TEST_F(IAPManagerTest, AFailedConnectionKeepsTheStartGoingAndEveryCallFailsSoundly) {
    options.connectFails = true;
    options.connectFailureMessage = "offline";
    Build();
    LogCapture log;
    ASSERT_TRUE(Connect());
    EXPECT_FALSE(IAPManager::IsInitialized());
    EXPECT_TRUE(log.Contains("InitializeIAP failed: offline", LogLevel::Error));

    bool fetched = false;
    iap->FetchAllProducts([&] { fetched = true; });
    EXPECT_TRUE(fetched);
    EXPECT_TRUE(log.Contains("FetchAllProducts FAIL. IAP Not initialized.", LogLevel::Error));
    EXPECT_EQ(iap->GetIAPPrice(kGems), "$0.99");

    Buy(kGems);
    Seconds(0.2);
    EXPECT_EQ(outcomes, Lines{"failed test.gems"});
    EXPECT_FALSE(BufferingShown());
    EXPECT_FALSE(FailPopupShown());
    EXPECT_EQ(analytics->lines,
              (Lines{"IAP_Attempt test.gems default", "click Shop $0.99", "IAP_Fail test.gems default"}));

    // A later attempt tries again.
    options.connectFails = false;
    store->SetOptions(options);
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(IAPManager::IsInitialized());
}

// The whole catalogue is fetched once a connection: a second call and a fetch of products
// already there complete at once, asking the store nothing and logging nothing; a product
// action of a fetched product runs at once. A product the store has not fetched yet is
// "Product not found", again without the failed popup.
TEST_F(IAPManagerTest, TheCatalogueIsFetchedOnceAndWhatIsFetchedIsNotAskedAgain) {
    Build();
    ASSERT_TRUE(Connect());
    Buy(kCoins);
    Seconds(0.2);
    EXPECT_EQ(outcomes, Lines{"failed test.coins"});
    EXPECT_FALSE(BufferingShown());
    EXPECT_FALSE(FailPopupShown());

    int completions = 0;
    iap->FetchAllProducts([&] { ++completions; });
    EXPECT_EQ(completions, 0) << "answered by the store, later";
    Seconds(0.2);
    EXPECT_EQ(completions, 1);
    for (const char* id : {kGems, kGemsAB1, kCoins, kNoAds}) EXPECT_TRUE(iap->IsProductFetched(id)) << id;
    EXPECT_EQ(iap->GetIAPPrice(kCoins), "$1.99");
    EXPECT_EQ(iap->GetISOCurrencyCode(kCoins), "USD");
    EXPECT_EQ(iap->GetIAPPriceInInt(kCoins), 1);

    LogCapture log;
    iap->FetchAllProducts([&] { ++completions; });
    iap->FetchProductsByIds({kGems, kCoins}, [&] { ++completions; });
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(log.Entries().empty());
    bool ran = false;
    iap->RegisterProductFetchedAction(kGems, iap, [&] { ran = true; }, {});
    EXPECT_TRUE(ran);
}

// Each fetch request's completion runs when its own result arrives, not with the result of a
// request made before it (which would run it while its products are still missing).
TEST_F(IAPManagerTest, AFetchCompletionWaitsForItsOwnResult) {
    options.products[kCoins].failFetches = 1;
    Build();
    ASSERT_TRUE(Connect());
    iap->FetchAllProducts(nullptr);
    std::optional<bool> coinsThere;
    iap->FetchProductsByIds({kCoins}, [&] { coinsThere = iap->IsProductFetched(kCoins); });
    Seconds(0.3);
    ASSERT_TRUE(coinsThere);
    EXPECT_TRUE(*coinsThere);
}

// A failed id is fetched again 20 s after the failure and then every 20 s, at most 10 times;
// the retry ends early once every failed id is there, and an action registered twice with one
// key runs once when its product arrives.
TEST_F(IAPManagerTest, FailedIdsAreRetriedTwentySecondsApartAtMostTenTimes) {
    options.products[kGems].failFetches = 3;
    Build();
    ASSERT_TRUE(Connect());
    int arrivals = 0;
    const Engine::SignalKey key{this, 1};
    iap->RegisterProductFetchedAction(
        kGems, iap, [&] { ++arrivals; }, key);
    iap->RegisterProductFetchedAction(
        kGems, iap, [&] { ++arrivals; }, key);
    LogCapture log;
    iap->FetchAllProducts(nullptr);
    Seconds(0.2);
    EXPECT_FALSE(iap->IsProductFetched(kGems));
    EXPECT_TRUE(iap->IsRetryRunning());
    Seconds(19.5);
    EXPECT_EQ(CountLines(log, "Loop RetryFailedProductsRoutine"), 0u) << "not before 20 s";
    Seconds(0.6);
    EXPECT_EQ(CountLines(log, "Loop RetryFailedProductsRoutine: Failed product ids count: 1"), 1u);
    Seconds(40);
    EXPECT_TRUE(iap->IsProductFetched(kGems)) << "found by the third retry";
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(iap->IsRetryRunning());

    // An id that never arrives is asked for ten more times, then left.
    NewProcess();
    options.products[kCoins].failFetches = 1000;
    store->SetOptions(options);
    ASSERT_TRUE(Connect());
    log.Clear();
    iap->FetchAllProducts(nullptr);
    Seconds(20.0 * 12);
    EXPECT_EQ(CountLines(log, "Loop RetryFailedProductsRoutine"), 10u);
    EXPECT_EQ(CountLines(log, "End RetryFailedProductsRoutine: Failed product ids count: 1"), 1u);
    EXPECT_FALSE(iap->IsRetryRunning());
    EXPECT_FALSE(iap->IsProductFetched(kCoins));
}

// The price: the store's while the product is fetched, else the default price of the variant
// id that matches, else "$ 0.00" with the error line (the iPhone id never has a default).
TEST_F(IAPManagerTest, PricesFallBackFromTheStoreToTheDefaultsToZero) {
    Build();
    ASSERT_TRUE(Connect());
    iap->FetchProductsByIds({kCoins}, nullptr);
    Seconds(0.2);
    struct Case {
        const char* id;
        const char* price;
        bool errorLine;
    };
    const Case cases[] = {
        {kCoins, "$1.99", false},      // the store's
        {kGems, "$0.99", false},       // not fetched: the control default
        {kGemsAB1, "$1.09", false},    // a variant's own default
        {"ios.gems", "$ 0.00", true},  // the iPhone id
        {"mz.unknown", "$ 0.00", true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(iap->GetIAPPrice(c.id), c.price) << c.id;
        EXPECT_EQ(CountLines(log, std::string("Add IAP So IAPManager ") + c.id) == 30, c.errorLine) << c.id;
    }
    EXPECT_EQ(iap->GetIAPPriceInDouble(kGems), 0.0);
    EXPECT_EQ(iap->GetProductData(kGemsAB1), iap->GetProductData(kGems));
    EXPECT_EQ(iap->GetPurchaseView(kNoAds), "RemoveAds");
    EXPECT_EQ(iap->GetProductData(""), nullptr);
}

// The receipt's payload nests two JSON texts; the token and the order id come from the inner
// one. An empty receipt, "Payload" or "json" leaves both empty; a receipt that does not read
// keeps what was read before, with a warning that quotes none of it.
TEST_F(IAPManagerTest, TheReceiptIsReadFromItsNestedPayload) {
    const nlohmann::json record = {{"orderId", "ORDER-7"}, {"purchaseToken", "TOKEN-7"}, {"productId", kGems}};
    struct Case {
        std::string receipt;
        const char* token;
        const char* order;
        bool warning;
    };
    const Case cases[] = {
        {NestedReceipt(record), "TOKEN-7", "ORDER-7", false},
        {"", "", "", false},
        {R"({"Payload": ""})", "", "", false},
        {nlohmann::json{{"Payload", nlohmann::json{{"json", ""}}.dump()}}.dump(), "", "", false},
        {NestedReceipt({{"purchaseToken", "TOKEN-7"}, {"orderId", 7}}), "TOKEN-7", "", true},
        {"{\"Payload\": \"{TOKEN-7", "", "", true},
    };
    Platform::ProductMetadata metadata{"$0.99", "USD", 0.99, "", ""};
    for (const Case& c : cases) {
        LogCapture log;
        const PurchaseReceipt receipt = IAPManager::BuildReceipt(kGems, {c.receipt, "txn-1"}, &metadata);
        EXPECT_EQ(receipt.storeIdentifier, c.token) << c.receipt;
        EXPECT_EQ(receipt.orderIdValue, c.order) << c.receipt;
        EXPECT_EQ(receipt.purchaseToken, "txn-1");
        EXPECT_EQ(receipt.receipt, c.receipt);
        EXPECT_EQ(receipt.isoCurrencyCode, "USD");
        EXPECT_DOUBLE_EQ(receipt.localizedPrice, 0.99);
        EXPECT_EQ(log.Contains("IAP Manager: Failed to parse Google Play receipt - ", LogLevel::Warning), c.warning);
        for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("TOKEN-7"), std::string::npos);
    }
    const PurchaseReceipt unknown = IAPManager::BuildReceipt(kGems, {}, nullptr);
    EXPECT_EQ(unknown.isoCurrencyCode, "");
    EXPECT_EQ(unknown.localizedPrice, 0.0);
}

// Entitled until consumed, entitled but not finished and fully entitled answer true; not
// entitled and unknown false, as does a product not fetched. Two questions at once each get
// the answer about their own product.
TEST_F(IAPManagerTest, EntitlementAnswersByStatusAndByProduct) {
    options.products[kCoins].outcome = Platform::PurchaseOutcome::PendingOnly;
    Build();
    ConnectAndFetch();
    // A non-consumable bought and confirmed; a consumable bought and left pending.
    iap->PurchaseProduct(kNoAds, nullptr, nullptr, nullptr);
    Seconds(0.3);
    iap->PurchaseProduct(kCoins, nullptr, nullptr, nullptr);
    Seconds(0.3);

    std::vector<std::pair<std::string, bool>> answers;
    for (const char* id : {kGems, kNoAds, kCoins})
        iap->CheckPurchaseStatus(id, [&answers, id](bool owned) { answers.emplace_back(id, owned); });
    Seconds(0.2);
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{kGems, false}, {kNoAds, true}, {kCoins, true}}));

    LogCapture log;
    std::optional<bool> unknown;
    iap->CheckPurchaseStatus("mz.unknown", [&](bool owned) { unknown = owned; });
    EXPECT_EQ(unknown, false);
    EXPECT_TRUE(log.Contains("CheckPurchaseStatus: Product not found: mz.unknown", LogLevel::Error));
}
