/*
 * Drives the embedded store through connecting, fetching, buying, confirming and finishing, and
 * checks the events it sends back. Requests return at once and are answered in later frames;
 * StoreEvents records each answer as a line of text, and After steps frames and hands over the
 * lines that are new. An order starts as pending, is confirmed by ConfirmPurchase and let go by
 * FinishPurchase, and until then it comes back at each connect. The store keeps its ledger in a
 * folder of its own, so a second store made on that folder plays the part of the next run of the
 * game. The last test holds the thread that writes to disk, to see which answers wait for it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/background_writes.h"
#include "engine/io/files.h"
#include "engine/loop/engine.h"
#include "engine/time/clock.h"
#include "platform/store/store_test_support.h"

using namespace Platform;
using Lines = std::vector<std::string>;

namespace {

// What one purchase's receipt nests: {"Payload": "{\"json\": \"{...}\"}"}.
nlohmann::json PurchaseRecordOf(const std::string& receipt) {
    // Each layer is a string that itself holds JSON, hence three parses. A missing key or a wrong
    // type throws, which fails the calling test.
    const nlohmann::json outer = nlohmann::json::parse(receipt);
    const nlohmann::json payload = nlohmann::json::parse(outer.at("Payload").get<std::string>());
    return nlohmann::json::parse(payload.at("json").get<std::string>());
}

}  // namespace

TEST_F(StoreTest, AFailedConnectIsAnsweredLaterAndNothingSellsUntilOneSucceeds) {
    EmbeddedStoreOptions options;
    options.connectFails = true;
    options.connectFailureMessage = "offline";
    auto store = MakeStore(options);
    StoreEvents events(*store);

    Lines answers;
    store->Connect([&] { answers.push_back("connected"); },
                   [&](const std::string& m) { answers.push_back("failed " + m); });
    // Answers must not arrive inside the call itself, so callers need not cope with being
    // re-entered.
    EXPECT_TRUE(answers.empty());
    Engine::StepFrames(2);
    EXPECT_EQ(answers, Lines{"failed offline"});
    EXPECT_FALSE(store->IsConnected());

    // Without a connection each request still gets an answer. The entitlement is Unknown rather
    // than NotEntitled, since an unreachable store cannot deny that the player owns something.
    store->FetchProducts({{kGems, ProductType::Consumable}});
    store->Purchase(kGems);
    store->CheckEntitlement(kGems);
    EXPECT_EQ(events.After(), (Lines{"fetch failed test.gems /", "failed test.gems PurchasingUnavailable",
                                     "entitlement test.gems Unknown"}));

    options.connectFails = false;
    // The same store object takes the new options and can then connect; a failed attempt does not
    // spoil it.
    store->SetOptions(options);
    ASSERT_TRUE(ConnectNow(*store));
    EXPECT_TRUE(store->IsConnected());

    // A dropped connection is told with its message, and stops purchases until the next connect.
    store->Disconnect("network lost");
    EXPECT_FALSE(store->IsConnected());
    EXPECT_EQ(events.After(), Lines{"disconnected network lost"});
    store->Purchase(kGems);
    EXPECT_EQ(events.After(), Lines{"failed test.gems PurchasingUnavailable"});

    // Restoring is a phone's feature: refused here, with why.
    std::optional<std::pair<bool, std::string>> restored;
    // The optional tells "not answered yet" apart from "answered with false", which a plain bool
    // could not.
    store->RestoreTransactions([&](bool ok, const std::string& message) { restored.emplace(ok, message); });
    EXPECT_FALSE(restored);
    Engine::StepFrames(2);
    ASSERT_TRUE(restored);
    EXPECT_FALSE(restored->first);
    EXPECT_FALSE(restored->second.empty());
    EXPECT_FALSE(store->SupportsRestoreTransactions());
}

TEST_F(StoreTest, EveryFetchRequestIsAnsweredOnceAndInRequestOrder) {
    EmbeddedStoreOptions options;
    // Counts failing fetches of this product: the second and fourth requests below use up the two
    // failures, and the fifth finds it.
    options.products[kNoAds].failFetches = 2;
    options.latency.seconds = 0.2;
    auto store = MakeStore(options);
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));

    // The first request answers later than those after it would: they wait for it.
    store->FetchProducts({{kGems, ProductType::Consumable}, {kRetired, ProductType::Consumable}});
    // From here on there is no added delay, so the later requests would be ready before the first
    // one if nothing held them back.
    options.latency.seconds = 0;
    store->SetOptions(options);
    store->FetchProducts({{kNoAds, ProductType::NonConsumable}, {kGems, ProductType::Consumable}});
    store->FetchProducts({{"test.unknown", ProductType::Consumable}});
    store->FetchProducts({{kNoAds, ProductType::NonConsumable}});
    store->FetchProducts({{kNoAds, ProductType::NonConsumable}});
    // An empty request is a request too, and gets an empty "fetched" in its turn.
    store->FetchProducts({});
    EXPECT_TRUE(events.lines.empty());

    // Six requests, six lines. The thirty frames have to cover the 0.2 seconds of the first
    // request and the answers queued behind it.
    EXPECT_EQ(events.After(30), (Lines{"fetched test.gems test.retired",
                                       // A partial answer is one event with both lists.
                                       "fetch failed test.no_ads / test.gems", "fetch failed test.unknown /",
                                       // Failing twice, then found.
                                       "fetch failed test.no_ads /", "fetched test.no_ads", "fetched"}));
    const Product& gems = events.fetched[0][0];
    EXPECT_EQ(gems.definition, (ProductDefinition{kGems, ProductType::Consumable}));
    EXPECT_TRUE(gems.availableToPurchase);
    EXPECT_EQ(gems.metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(gems.metadata.isoCurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(gems.metadata.localizedPrice, 0.99);
    // A retired product is still found by a fetch but marked as not for sale. Buying it fails with
    // ProductUnavailable, as the next test shows.
    EXPECT_FALSE(events.fetched[0][1].availableToPurchase);
    // This is the fifth request's answer. The partial answer to the second counts as a failure, so
    // its test.gems is not in the fetched lists.
    EXPECT_EQ(events.fetched[1][0].definition.type, ProductType::NonConsumable);
    EXPECT_NE(events.fetchFailures[0].reason, "");
}

TEST_F(StoreTest, APurchaseIsAnsweredAsTheSettingsSayForItsProduct) {
    struct Case {
        const char* productId;
        std::optional<PurchaseOutcome> outcome;
        Lines expected;
    };
    // No outcome means the product gets no entry in the options and the default applies. An empty
    // expectation means silence for all ten frames, not a failure event.
    const std::vector<Case> cases = {
        {kGems, std::nullopt, {"pending test.gems"}},
        {kGems, PurchaseOutcome::Cancel, {"failed test.gems UserCancelled"}},
        {kGems, PurchaseOutcome::Declined, {"failed test.gems PaymentDeclined"}},
        {kGems, PurchaseOutcome::Unavailable, {"failed test.gems ProductUnavailable"}},
        {kGems, PurchaseOutcome::NeverAnswer, {}},
        {kRetired, std::nullopt, {"failed test.retired ProductUnavailable"}},
        {"test.unknown", std::nullopt, {"failed test.unknown ProductUnavailable"}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.productId) + " " + (c.outcome ? PurchaseOutcomeName(*c.outcome) : "default"));
        EmbeddedStoreOptions options;
        // Each case gets its own folder. On a shared one, the order left pending by the first case
        // would be delivered again at the next connect and block further purchases of test.gems.
        options.folder = data->Path() / ("case" + std::to_string(index++));
        if (c.outcome) options.products[c.productId].outcome = *c.outcome;
        auto store = MakeStore(options);
        StoreEvents events(*store);
        ASSERT_TRUE(ConnectNow(*store));

        store->Purchase(c.productId);
        EXPECT_TRUE(events.lines.empty()) << "answered inside the call";
        EXPECT_EQ(events.After(10), c.expected);
        // A failed purchase has no receipt to show but must say why. The pending case and the
        // unanswered one have no failure to look at.
        if (!events.failed.empty()) {
            EXPECT_TRUE(events.failed[0].info.receipt.empty());
            EXPECT_FALSE(events.failed[0].details.empty());
        }
    }
}

TEST_F(StoreTest, AConfirmedOrderStaysHeldUntilItIsFinishedAndOnePurchaseRunsAtATime) {
    EmbeddedStoreOptions options;
    // Used only at the end of the test: buying this product works, but confirming it does not.
    options.products[kNoAds].outcome = PurchaseOutcome::ConfirmationFails;
    auto store = MakeStore(options);
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));

    // A purchase asked while another is being decided is refused; the first goes on.
    store->Purchase(kGems);
    store->Purchase(kNoAds);
    EXPECT_EQ(events.After(), (Lines{"pending test.gems", "failed test.no_ads ExistingPurchasePending"}));
    // A copy, because the events list grows with later purchases and a reference into it could be
    // left dangling.
    const PendingOrder order = events.pending.at(0);
    ASSERT_EQ(order.cart.productId, kGems);
    EXPECT_FALSE(order.info.transactionId.empty());
    EXPECT_FALSE(order.info.receipt.empty());

    // The same product again before its order is confirmed.
    store->Purchase(kGems);
    EXPECT_EQ(events.After(), Lines{"failed test.gems ExistingPurchasePending"});

    // Finishing an order not confirmed yet leaves it pending.
    store->FinishPurchase(order.info.transactionId, {});
    // Confirmed, the store stands by the order each time it is asked, until the game finishes it.
    store->ConfirmPurchase(order);
    store->ConfirmPurchase(order);
    // Two confirmations, two answers. This also proves that the early finish did nothing: had it
    // gone through, the store would have answered UnknownTransaction.
    EXPECT_EQ(events.After(), (Lines{"confirmed test.gems", "confirmed test.gems"}));
    // The answer is a variant of confirmed and failed orders, and std::get throws if it holds the
    // other kind.
    const auto& confirmed = std::get<ConfirmedOrder>(events.confirmed.at(0));
    EXPECT_EQ(confirmed.info.transactionId, order.info.transactionId);
    EXPECT_EQ(confirmed.info.receipt, order.info.receipt);
    // Confirming alone does not free the product; only finishing the order does.
    store->Purchase(kGems);
    EXPECT_EQ(events.After(), Lines{"failed test.gems ExistingPurchasePending"});

    // A finished consumable is used up: it sells again, and its order is known no more.
    store->FinishPurchase(order.info.transactionId, {});
    store->ConfirmPurchase(order);
    EXPECT_EQ(events.After(), Lines{"confirmation failed UnknownTransaction"});
    store->Purchase(kGems);
    EXPECT_EQ(events.After(), Lines{"pending test.gems"});

    // A confirmation the store cannot finish leaves the order pending, as the entitlement shows.
    store->Purchase(kNoAds);
    EXPECT_EQ(events.After(), Lines{"pending test.no_ads"});
    store->ConfirmPurchase(events.pending.back());
    store->CheckEntitlement(kNoAds);
    EXPECT_EQ(events.After(),
              (Lines{"confirmation failed ConfirmationFailed", "entitlement test.no_ads EntitledButNotFinished"}));
    // The failure carries the cart, so the game can tell which product the refused confirmation
    // was for.
    const auto& failed = std::get<FailedOrder>(events.confirmed.back());
    EXPECT_EQ(failed.cart.productId, kNoAds);
}

// An order the game has not finished comes back at each connection, confirmed or not, and the
// store answers which transactions it holds: those, and no invented one.
TEST_F(StoreTest, AnOrderNotFinishedIsDeliveredAgainAtEachConnectAndTheStoreSaysItHoldsIt) {
    // Kept outside the blocks below, since each store and its events end with their block while
    // the order is compared across all of them.
    PendingOrder first;
    auto held = [](EmbeddedStoreService& store, std::vector<std::string> ids) {
        std::optional<std::pair<bool, std::vector<std::string>>> answer;
        // The callback writes into a local variable, so it has to run within the three frames
        // stepped before the helper returns.
        store.HeldTransactions(ids, [&](bool answered, const std::vector<std::string>& held) {
            answer.emplace(answered, held);
        });
        EXPECT_FALSE(answer) << "answered inside the call";
        Engine::StepFrames(3);
        // A callback that never comes turns into the made-up id "no answer", so it cannot be
        // mistaken for a real answer of false with an empty list.
        return answer.value_or(std::pair{false, std::vector<std::string>{"no answer"}});
    };
    using Held = std::pair<bool, std::vector<std::string>>;
    {
        EmbeddedStoreOptions options;
        options.products[kGems].outcome = PurchaseOutcome::PendingOnly;
        auto store = MakeStore(options);
        StoreEvents events(*store);
        // False means the store could not say, which differs from true with an empty list: there
        // the store was asked and holds nothing.
        EXPECT_EQ(held(*store, {"T1"}), (Held{false, {}})) << "not connected";
        ASSERT_TRUE(ConnectNow(*store));
        store->Purchase(kGems);
        EXPECT_EQ(events.After(), Lines{"pending test.gems"});
        first = events.pending.at(0);
        store->ConfirmPurchase(first);
        EXPECT_EQ(events.After(10), Lines{}) << "a pending-only order is never confirmed";
        // Only the id the store knows comes back; the invented one is left out without spoiling
        // the answer.
        EXPECT_EQ(held(*store, {"invented", first.info.transactionId}), (Held{true, {first.info.transactionId}}));
    }
    // The first run gets an order that was never confirmed, the second one that the first run
    // confirmed but did not finish. Both must see the same transaction and receipt. These stores
    // use the default options, so confirming now works.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The next run: a new stand-in on the same folder.
        auto store = MakeStore();
        StoreEvents events(*store);
        ASSERT_TRUE(ConnectNow(*store));
        // Read without stepping further frames: the delivery is already there when ConnectNow
        // returns.
        ASSERT_EQ(events.lines, Lines{"pending test.gems"});
        EXPECT_EQ(events.pending[0].info.transactionId, first.info.transactionId);
        EXPECT_EQ(events.pending[0].info.receipt, first.info.receipt);
        store->ConfirmPurchase(events.pending[0]);
        EXPECT_EQ(events.After(), Lines{"confirmed test.gems"});
        EXPECT_EQ(held(*store, {first.info.transactionId}), (Held{true, {first.info.transactionId}}));
    }
    {
        auto store = MakeStore();
        ASSERT_TRUE(ConnectNow(*store));
        // The finish comes from a store that did not confirm the order itself; it relies on what
        // the earlier run wrote to the ledger.
        store->FinishPurchase(first.info.transactionId, {});
        EXPECT_EQ(held(*store, {first.info.transactionId}), (Held{true, {}}));
    }
    auto store = MakeStore();
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));
    // Once finished, the order is no longer delivered at a connect.
    EXPECT_EQ(events.After(), Lines{});
}

TEST_F(StoreTest, EveryPurchaseHasIdsOfItsOwnInANestedReceiptThatNoLogLineHolds) {
    Engine::LogCapture log;
    // Every purchase at the same moment: the ids cannot come from the time.
    Engine::ScopedClock clock{Engine::DateTime(2024, 5, 1, 9, 0, 0, Engine::DateTimeKind::Utc)};
    EmbeddedStoreOptions options;
    options.products[kNoAds].outcome = PurchaseOutcome::ConfirmationFails;
    auto store = MakeStore(options);
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));

    std::set<std::string> transactions, orders, tokens;
    std::vector<std::string> secrets;
    // Each round runs the full path from purchase to finish. If the finish were left out, the next
    // purchase of the same product would be refused and the last pending order would be the old
    // one.
    for (int i = 0; i < 5; ++i) {
        store->Purchase(kGems);
        Engine::StepFrames(2);
        const PendingOrder order = events.pending.back();
        const nlohmann::json record = PurchaseRecordOf(order.info.receipt);
        EXPECT_EQ(record.at("productId"), kGems);
        const std::string token = record.at("purchaseToken").get<std::string>();
        const std::string orderId = record.at("orderId").get<std::string>();
        // The two are distinct values, so code that mixes up the purchase token and the
        // transaction id cannot pass by accident.
        EXPECT_NE(token, order.info.transactionId);
        transactions.insert(order.info.transactionId);
        orders.insert(orderId);
        tokens.insert(token);
        secrets.insert(secrets.end(), {order.info.transactionId, orderId, token});
        store->ConfirmPurchase(order);
        Engine::StepFrames(2);
        store->FinishPurchase(order.info.transactionId, {});
    }
    // Sets drop repeats, so a size of 5 after five rounds means that no two values were equal.
    EXPECT_EQ(transactions.size(), 5u);
    EXPECT_EQ(orders.size(), 5u);
    EXPECT_EQ(tokens.size(), 5u);

    // The failure paths and a redelivery log too.
    store->Purchase(kNoAds);
    Engine::StepFrames(2);
    store->ConfirmPurchase(events.pending.back());
    Engine::StepFrames(2);
    secrets.push_back(events.pending.back().info.transactionId);
    // A second store on the same folder delivers the test.no_ads order again, as its confirmation
    // failed and left it pending. That brings the redelivery's log lines into the capture.
    auto next = MakeStore();
    ASSERT_TRUE(ConnectNow(*next));

    for (const auto& entry : log.Entries()) {
        // "Payload" is a key of the receipt's outer layer, so finding it would mean that a receipt
        // was logged.
        EXPECT_EQ(entry.message.find("Payload"), std::string::npos) << entry.message;
        for (const std::string& secret : secrets)
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
    // Guards the loop above: without lines about purchases and redelivery, the search for secrets
    // would pass on a log that says nothing.
    EXPECT_TRUE(log.Contains(kGems));
    EXPECT_TRUE(log.Contains("delivered again"));
}

TEST_F(StoreTest, EntitlementAnswersNameTheirProductAndFollowWhatWasBought) {
    auto store = MakeStore();
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));
    // Returns whatever events are new, not only entitlements, so events from an earlier step have
    // to be taken with After first.
    auto check = [&](std::vector<std::string> ids) {
        for (const std::string& id : ids) store->CheckEntitlement(id);
        return events.After();
    };

    EXPECT_EQ(check({kGems, kNoAds, "test.unknown"}),
              (Lines{"entitlement test.gems NotEntitled", "entitlement test.no_ads NotEntitled",
                     "entitlement test.unknown Unknown"}));

    store->Purchase(kGems);
    events.After();
    // A consumable counts as held from the pending purchase until it is finished, and then drops
    // back to NotEntitled so it can be bought again.
    EXPECT_EQ(check({kGems}), Lines{"entitlement test.gems EntitledUntilConsumed"});
    store->ConfirmPurchase(events.pending.back());
    events.After();
    EXPECT_EQ(check({kGems}), Lines{"entitlement test.gems EntitledUntilConsumed"}) << "confirmed, not finished";
    store->FinishPurchase(events.pending.back().info.transactionId, {});
    EXPECT_EQ(check({kGems}), Lines{"entitlement test.gems NotEntitled"});

    store->Purchase(kNoAds);
    events.After();
    EXPECT_EQ(check({kNoAds}), Lines{"entitlement test.no_ads EntitledButNotFinished"});
    store->ConfirmPurchase(events.pending.back());
    events.After();
    // A product bought for good is fully owned once confirmed, without a finish, and a further
    // purchase is answered with AlreadyOwned.
    EXPECT_EQ(check({kNoAds}), Lines{"entitlement test.no_ads FullyEntitled"});
    store->Purchase(kNoAds);
    EXPECT_EQ(events.After(), Lines{"failed test.no_ads AlreadyOwned"});
}

TEST_F(StoreTest, OwnershipLivesBesideTheDataFolderAndSurvivesDeletingIt) {
    {
        auto store = MakeStore();
        StoreEvents events(*store);
        ASSERT_TRUE(ConnectNow(*store));
        store->Purchase(kNoAds);
        events.After();
        store->ConfirmPurchase(events.pending.at(0));
        EXPECT_EQ(events.After(), Lines{"confirmed test.no_ads"});
        // The folder is a sibling of the data folder: for a data folder named "game" it is
        // "game.store" under the same parent. That is why clearing the data folder does not touch
        // it.
        EXPECT_EQ(store->Folder(), data->Path().parent_path() / (data->Path().filename().string() + ".store"));
    }
    // The player deletes the data folder, everything in it.
    ASSERT_TRUE(Engine::Files::CreateDirectories(data->Path() / "GameData"));
    ASSERT_TRUE(Engine::Files::WriteAllText(data->Path() / "GameData" / "RewardDataManager.json", "{}"));
    ASSERT_TRUE(Engine::Files::WriteAllText(data->Path() / "PlayerPrefs.json", "{}"));
    // Removes what is in the data folder but keeps the folder itself, which the fixture still
    // uses.
    for (const auto& entry : std::filesystem::directory_iterator(data->Path())) std::filesystem::remove_all(entry.path());
    {
        auto store = MakeStore();
        StoreEvents events(*store);
        ASSERT_TRUE(ConnectNow(*store));
        store->CheckEntitlement(kNoAds);
        store->Purchase(kNoAds);
        EXPECT_EQ(events.After(), (Lines{"entitlement test.no_ads FullyEntitled", "failed test.no_ads AlreadyOwned"}));
    }
    // The store's books are what ownership is.
    const std::filesystem::path books = MakeStore()->Folder();
    // With the ledger gone as well, the product is no longer owned, so no second record of it is
    // consulted elsewhere.
    std::filesystem::remove_all(books);
    auto store = MakeStore();
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));
    store->CheckEntitlement(kNoAds);
    EXPECT_EQ(events.After(), Lines{"entitlement test.no_ads NotEntitled"});
}

TEST_F(StoreTest, ADamagedLedgerIsCopiedAsideAndWhatReadsOfItStays) {
    // This store is made only to learn the path. The damaged file has to be in place before the
    // store under test is made.
    const std::filesystem::path folder = MakeStore()->Folder();
    ASSERT_TRUE(Engine::Files::CreateDirectories(folder));
    // The text is valid JSON with two bad entries: a bare 7 among the pending orders and an owned
    // record without a product id. The good entry beside each of them must survive.
    ASSERT_TRUE(Engine::Files::WriteAllText(folder / StoreLedger::kFileName, R"({"format": 1,
        "pending": [{"productId": "test.gems", "type": "Consumable", "transactionId": "T1", "receipt": "{}"}, 7],
        "owned": [{"productId": "test.no_ads", "transactionId": "T0"}, {"transactionId": "T9"}]})"));
    Engine::LogCapture log;
    auto store = MakeStore();
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));
    EXPECT_EQ(events.lines, Lines{"pending test.gems"});
    store->CheckEntitlement(kNoAds);
    EXPECT_EQ(events.After(), Lines{"entitlement test.no_ads FullyEntitled"});
    EXPECT_TRUE(log.Contains("copy is kept", Engine::LogLevel::Warning));
    EXPECT_EQ(Engine::Files::ListFiles(folder, "ledger.json.*.corrupt").size(), 1u);

    // The next write keeps what was read; the copy is made once.
    store->ConfirmPurchase(events.pending.at(0));
    EXPECT_EQ(events.After(), Lines{"confirmed test.gems"});
    // The confirmation rewrote the ledger from the entries that were read, so this store finds
    // nothing damaged and makes no second copy.
    auto again = MakeStore();
    ASSERT_TRUE(ConnectNow(*again));
    EXPECT_EQ(Engine::Files::ListFiles(folder, "ledger.json.*.corrupt").size(), 1u);
}

TEST_F(StoreTest, GamingServicesStartForANamedEnvironment) {
    struct Case {
        std::string environment;
        bool fail;
        std::string expected;
    };
    for (const Case& c :
         std::vector<Case>{{"production", false, "ok"}, {"", false, "error"}, {"production", true, "error"}}) {
        SCOPED_TRACE(c.environment + (c.fail ? " failing" : ""));
        EmbeddedStoreOptions options;
        options.gamingServicesFail = c.fail;
        auto store = MakeStore(options);
        std::string answer;
        // An error without a message leaves the answer empty, which then fails against "error". In
        // this way the test also demands a reason.
        store->InitializeGamingServices(
            c.environment, [&] { answer = "ok"; },
            [&](const std::string& message) { answer = message.empty() ? "" : "error"; });
        // The state changes within the call, before either callback has run.
        EXPECT_EQ(store->GamingServices(), GamingServicesState::Initializing);
        EXPECT_EQ(answer, "");
        Engine::StepFrames(2);
        EXPECT_EQ(answer, c.expected);
        // A failed start goes back to Uninitialized instead of staying at Initializing.
        EXPECT_EQ(store->GamingServices(),
                  c.expected == "ok" ? GamingServicesState::Initialized : GamingServicesState::Uninitialized);
    }
}

// In real time, as a player's frames run, an answer that stands on the books comes only once
// they are on the disk, and no frame waits for that: the frames go on while the write is held,
// and the answers asked for meanwhile keep their order. The disk's thread is held by a piece of
// work queued before the confirmation's write; a frame that waited for it would stay stuck until
// the watchdog let the thread go, which the test sees. On the virtual clock the next frame waits
// for the books instead, so the answer comes in the frame its latency says.
TEST_F(StoreTest, AConfirmationWaitsForItsBooksWithoutHoldingUpAFrame) {
    auto store = MakeStore();
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));
    store->Purchase(kGems);
    ASSERT_EQ(events.After(), Lines{"pending test.gems"});

    // The disk's thread, held until the test (or, when a frame is stuck, the watchdog) lets go.
    struct HeldDisk {
        std::promise<void> release;
        // LetGo can be called by the test, the helper thread, the watchdog and the destructor. The
        // exchange lets only the first through, because setting a promise twice throws.
        std::atomic<bool> let{false};
        std::atomic<bool> byWatchdog{false};
        std::mutex mutex;
        std::condition_variable wake;
        // Read and written under the mutex; it tells the watchdog that the test is done.
        bool over = false;
        std::thread watchdog;
        HeldDisk() {
            // The job blocks the writing thread until release is set, so writes queued after it
            // stay off the disk. The shared future can be copied along with the lambda.
            Engine::BackgroundWrites::Run([held = release.get_future().share()] { held.wait(); });
            watchdog = std::thread([this] {
                std::unique_lock lock(mutex);
                // Returns true as soon as the destructor sets over, so a normal run does not wait
                // the full minute. On a timeout the watchdog records that it stepped in before it
                // frees the thread; LetGo does not take the mutex, so calling it with the lock
                // held cannot deadlock.
                if (wake.wait_for(lock, std::chrono::seconds(60), [this] { return over; })) return;
                byWatchdog = true;
                LetGo();
            });
        }
        void LetGo() {
            if (!let.exchange(true)) release.set_value();
        }
        ~HeldDisk() {
            // The order matters: the writing thread is freed first, then the watchdog is woken and
            // joined, and Drain comes last. A Drain before the release would wait on the held job.
            LetGo();
            {
                std::lock_guard lock(mutex);
                // Set under the lock so that the change cannot slip in between the watchdog's
                // check and its sleep, which would lose the wake-up.
                over = true;
            }
            wake.notify_all();
            watchdog.join();
            Engine::BackgroundWrites::Drain();
        }
    };
    const auto realTimeFrames = [](int frames) {
        Engine::RunOptions options;
        options.targetFrameRate = 240;
        // True lets a frame run and false ends the loop: with frames at 10 there are ten passes,
        // and the eleventh call stops it.
        options.beforeFrame = [&frames] { return frames-- > 0; };
        Engine::Run(options);
    };
    {
        // Made before the confirmation, so the write that the confirmation queues lands behind the
        // held job.
        HeldDisk disk;
        store->ConfirmPurchase(events.pending.at(0));
        store->CheckEntitlement(kGems);
        // Marks where the new lines start, since this part reads events.lines directly instead of
        // calling After.
        const size_t before = events.lines.size();
        realTimeFrames(10);
        EXPECT_EQ(events.lines.size(), before) << "answered before the books were down";
        EXPECT_FALSE(disk.byWatchdog) << "a frame waited for the store's books";
        disk.LetGo();
        // After the release the write still has to finish. Drain waits for it, and the two frames
        // then deliver both answers.
        Engine::BackgroundWrites::Drain();
        realTimeFrames(2);
        // The entitlement has no write of its own to wait for here, yet it comes second: it was
        // asked after the confirmation and may not overtake it.
        EXPECT_EQ(Lines(events.lines.begin() + static_cast<std::ptrdiff_t>(before), events.lines.end()),
                  (Lines{"confirmed test.gems", "entitlement test.gems EntitledUntilConsumed"}));
    }

    // On the virtual clock the frame after the call waits for the books: the answer keeps its frame.
    store->FinishPurchase(events.pending.at(0).info.transactionId, {});
    {
        HeldDisk disk;
        store->Purchase(kGems);
        // The next frame blocks the test's own thread, so another thread has to do the release, 50
        // milliseconds later.
        std::thread late([&disk] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            disk.LetGo();
        });
        // Exactly one frame is stepped, so the answer can only be there if that frame waited for
        // the write.
        EXPECT_EQ(events.After(1), Lines{"pending test.gems"});
        // Joined before the block ends, because the thread holds a reference to disk.
        late.join();
        // Shows that the release after 50 milliseconds freed the frame, not the watchdog's minute
        // running out.
        EXPECT_FALSE(disk.byWatchdog);
    }
}
