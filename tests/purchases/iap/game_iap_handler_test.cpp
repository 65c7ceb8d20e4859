#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bind_to.h"
#include "engine/io/background_writes.h"
#include "engine/io/files.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "iap_scene.h"
#include "platform/store/store_ledger.h"

using namespace IAPScene;
using Engine::LogCapture;
using Engine::LogLevel;
using Lines = std::vector<std::string>;
using Orvyn::CoreGame::IStorePurchases;

class GameIAPHandlerTest : public IAPSceneTest {
protected:
    std::vector<std::string> grants;
    // A seller's grant of the product, as the store buttons register theirs.
    void RegisterGrant(const char* productId) {
        handler->RegisterGrant(productId, handler, [this, productId] { grants.push_back(productId); });
    }
    Platform::LedgerRecord Ledger() const { return Platform::StoreLedger(options.folder).Load(); }
};

// A purchase: the overlay while it runs, then "IAP_Success" and the lifetime count before the
// seller's grant, the cloud push (a sign-in with the device id when signed out), the overlay
// hidden, and the reports with the receipt read out of the store's nested payload. The order
// is owed only until it is granted, and no log line of the whole run holds a secret of it.
TEST_F(GameIAPHandlerTest, APurchaseGrantsOnceCountsPushesTheCloudAndReports) {
    LogCapture log;
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn);
        NewProcess();
        cloud->loggedIn = signedIn;
        ConnectAndFetch();
        analytics->lines.clear();
        handler->SetViewLocation("ShopView");
        Buy(kGems);
        EXPECT_TRUE(BufferingShown());
        EXPECT_TRUE(handler->IsPurchaseRunning());
        Seconds(0.3);
        EXPECT_EQ(outcomes, Lines{"granted test.gems"});
        EXPECT_FALSE(BufferingShown());
        EXPECT_FALSE(FailPopupShown());
        EXPECT_EQ(analytics->lines,
                  (Lines{"IAP_Attempt test.gems ShopView", "click Shop $0.99", "IAP_Success test.gems ShopView",
                         "count 1", "bought Shop $0.99", "business test.gems"}));
        EXPECT_EQ(cloud->calls, Lines{signedIn ? "push" : "login CustomId"});
        ASSERT_EQ(analytics->prices.size(), 1u);
        EXPECT_EQ(analytics->prices[0].isoCurrencyCode, "USD");
        EXPECT_DOUBLE_EQ(analytics->prices[0].localizedPrice, 0.99);
        ASSERT_EQ(receipts.size(), 1u);
        EXPECT_FALSE(receipts[0].purchaseToken.empty());
        EXPECT_NE(receipts[0].storeIdentifier, receipts[0].orderIdValue);
        EXPECT_TRUE(owed->Owed().empty());
        EXPECT_TRUE(Ledger().pending.empty());
        ExpectNoSecretsLogged(log, receipts);
        outcomes.clear();
    }
    EXPECT_TRUE(log.Contains("Login Success", LogLevel::Info));
}

// Each purchase is told on onPurchased when it is asked of the store, then once with how it
// ended, with its product and its place: a grant before the seller's grant runs, a failure after
// the seller heard it, with the store's reason or the road's own; a tap refused while another
// purchase runs is told as refused only, never as attempted. An order owed to a later start is
// told when its registered grant runs, as owed.
TEST_F(GameIAPHandlerTest, EachPurchaseIsToldOnceWithItsOutcome) {
    using Orvyn::CoreGame::StoreOrder;
    using Orvyn::CoreGame::StorePurchase;
    using Orvyn::CoreGame::StorePurchaseOutcome;
    struct Case {
        const char* name;
        std::optional<Platform::PurchaseOutcome> store;
        bool connected;
        StorePurchaseOutcome outcome;
        const char* reason;
        Lines seen;
    };
    const Case cases[] = {
        {"bought", std::nullopt, true, StorePurchaseOutcome::Granted, "", {"told Attempted", "told Granted", "granted"}},
        {"cancelled",
         Platform::PurchaseOutcome::Cancel,
         true,
         StorePurchaseOutcome::Cancelled,
         "UserCancelled",
         {"told Attempted", "failed", "told Cancelled"}},
        {"declined",
         Platform::PurchaseOutcome::Declined,
         true,
         StorePurchaseOutcome::Failed,
         "PaymentDeclined",
         {"told Attempted", "failed", "told Failed"}},
        {"not connected",
         std::nullopt,
         false,
         StorePurchaseOutcome::Failed,
         "Not initialized",
         {"told Attempted", "failed", "told Failed"}},
    };
    const auto name = [](StorePurchaseOutcome outcome) {
        switch (outcome) {
            case StorePurchaseOutcome::Attempted: return "Attempted";
            case StorePurchaseOutcome::Granted: return "Granted";
            case StorePurchaseOutcome::Cancelled: return "Cancelled";
            case StorePurchaseOutcome::Failed: return "Failed";
            case StorePurchaseOutcome::Refused: return "Refused";
        }
        return "?";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.products.clear();
        if (c.store) options.products[kGems].outcome = *c.store;
        NewProcess();
        if (c.connected) ConnectAndFetch();
        Lines seen;
        std::vector<StorePurchase> told;
        handler->onPurchased.Add(handler, [&](const StorePurchase& purchase) {
            told.push_back(purchase);
            seen.push_back(std::string("told ") + name(purchase.outcome));
        });
        handler->Buy({kGems, "Shop", nullptr},
                     IStorePurchases::Either([&] { seen.push_back("granted"); }, [&] { seen.push_back("failed"); }));
        Seconds(0.5);
        EXPECT_EQ(seen, c.seen);
        ASSERT_EQ(told.size(), 2u);
        for (const StorePurchase& purchase : told) {
            EXPECT_EQ(purchase.productId, kGems);
            EXPECT_EQ(purchase.place, "Shop");
            EXPECT_EQ(purchase.location, "default");
            EXPECT_FALSE(purchase.owed);
        }
        EXPECT_EQ(told[1].outcome, c.outcome);
        EXPECT_EQ(told[1].reason, c.reason);
    }

    options.products.clear();
    options.products[kGems].latencySeconds = 1.0;
    NewProcess();
    ConnectAndFetch();
    std::vector<StorePurchase> told;
    handler->onPurchased.Add(handler, [&](const StorePurchase& purchase) { told.push_back(purchase); });
    analytics->lines.clear();
    Buy(kGems);
    Buy(kCoins, "second tap");
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].outcome, StorePurchaseOutcome::Attempted);
    EXPECT_EQ(told[1].productId, kCoins);
    EXPECT_EQ(told[1].outcome, StorePurchaseOutcome::Refused);
    EXPECT_EQ(outcomes, Lines{"failed second tap"});
    EXPECT_EQ(analytics->lines, (Lines{"IAP_Attempt test.gems default", "click Shop $0.99"}))
        << "a refused tap is not a failed purchase";

    // Killed before the game heard the confirmation: the next start tells it when it is granted.
    Seconds(1.4);
    ASSERT_EQ(owed->Owed().size(), 1u);
    EXPECT_EQ(told.size(), 2u);
    options.products.clear();
    NewProcess();
    told.clear();
    handler->onPurchased.Add(handler, [&](const StorePurchase& purchase) { told.push_back(purchase); });
    ASSERT_TRUE(Connect());
    Seconds(2);
    EXPECT_TRUE(told.empty());
    RegisterGrant(kGems);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].productId, kGems);
    EXPECT_EQ(told[0].outcome, StorePurchaseOutcome::Granted);
    EXPECT_TRUE(told[0].owed);
    EXPECT_TRUE(told[0].place.empty());
    EXPECT_EQ(grants, Lines{kGems});
}

// Cancelled by the player, or a confirmation the store cannot finish: the seller's failure, the
// overlay hidden, the failed popup shown, "IAP_Fail", nothing granted. The unfinished order
// stays owed, and its grant comes when the store hands it over at the next start, once.
TEST_F(GameIAPHandlerTest, ACancelOrAFailedConfirmationGrantsNothingAndAnUnfinishedOrderIsGrantedLater) {
    options.products[kGems].outcome = Platform::PurchaseOutcome::Cancel;
    options.products[kCoins].outcome = Platform::PurchaseOutcome::ConfirmationFails;
    Build();
    RegisterGrant(kGems);
    RegisterGrant(kCoins);
    ConnectAndFetch();
    for (const char* id : {kGems, kCoins}) {
        SCOPED_TRACE(id);
        analytics->lines.clear();
        outcomes.clear();
        failPopup->gameObject()->SetActive(false);
        Buy(id);
        Seconds(0.3);
        EXPECT_EQ(outcomes, Lines{std::string("failed ") + id});
        EXPECT_FALSE(BufferingShown());
        EXPECT_TRUE(FailPopupShown());
        EXPECT_EQ(analytics->lines.back(), std::string("IAP_Fail ") + id + " default");
        EXPECT_FALSE(handler->IsPurchaseRunning());
    }
    EXPECT_TRUE(grants.empty());
    ASSERT_EQ(owed->Owed().size(), 1u);
    EXPECT_EQ(owed->Owed()[0].productId, kCoins);
    EXPECT_EQ(owed->Owed()[0].state, OwedGrantState::Pending);

    options.products.clear();
    NewProcess();
    RegisterGrant(kCoins);
    ASSERT_TRUE(Connect());
    Seconds(2);
    EXPECT_EQ(grants, Lines{kCoins});
    EXPECT_TRUE(owed->Owed().empty());
    EXPECT_TRUE(Ledger().pending.empty());
    EXPECT_FALSE(FailPopupShown());
}

// While a purchase is with the store a second one is refused with its failure and changes
// nothing: the product of the analytics, the stored actions and the events stay the first's.
// An order the store hands over again meanwhile (an earlier run's) is granted through its
// product's grant and never runs the grant of the purchase that waits.
TEST_F(GameIAPHandlerTest, OnePurchaseAtATimeAndARedeliveredOrderGrantsItsOwnProduct) {
    options.products[kCoins].outcome = Platform::PurchaseOutcome::PendingOnly;
    Build();
    ConnectAndFetch();
    Buy(kCoins, "first run");
    Seconds(0.3);
    ASSERT_EQ(Ledger().pending.size(), 1u) << "left with the store, unconfirmed";
    EXPECT_TRUE(outcomes.empty());

    options.products.clear();
    options.products[kCoins].latencySeconds = 1.0;
    options.products[kGems].latencySeconds = 3.0;
    NewProcess();
    RegisterGrant(kCoins);
    RegisterGrant(kGems);
    ConnectAndFetch();
    Buy(kGems);
    const Lines eventsBefore = analytics->lines;
    Buy(kCoins, "second tap");
    EXPECT_EQ(outcomes, Lines{"failed second tap"});
    EXPECT_EQ(handler->PackageId(), kGems);
    EXPECT_EQ(analytics->lines, eventsBefore);

    Seconds(1.5);
    EXPECT_EQ(grants, Lines{kCoins}) << "the earlier run's order, through its product's grant";
    EXPECT_EQ(outcomes, Lines{"failed second tap"}) << "the waiting purchase's grant did not run";
    EXPECT_TRUE(BufferingShown()) << "the gems purchase still runs";
    Seconds(6);
    EXPECT_EQ(outcomes, (Lines{"failed second tap", "granted test.gems"}));
    EXPECT_EQ(grants, Lines{kCoins});
    EXPECT_TRUE(owed->Owed().empty());
    EXPECT_TRUE(Ledger().pending.empty());
}

// An owed order the store never held (written into the record by hand) is never granted: the
// start asks the store, drops it with one warning that names the product and not the
// transaction, and grants the order the store does hold.
TEST_F(GameIAPHandlerTest, AnOwedOrderTheStoreDoesNotHoldIsDroppedWithOneWarning) {
    options.products[kCoins].outcome = Platform::PurchaseOutcome::PendingOnly;
    Build();
    ConnectAndFetch();
    Buy(kCoins);
    Seconds(0.3);
    ASSERT_EQ(owed->Owed().size(), 1u);
    for (OwedGrantState state : {OwedGrantState::Pending, OwedGrantState::Confirmed, OwedGrantState::Unanswered})
        owed->Set("invented-" + std::to_string(static_cast<int>(state)), kGems, state);

    LogCapture log;
    options.products.clear();
    NewProcess();
    RegisterGrant(kGems);
    RegisterGrant(kCoins);
    ASSERT_TRUE(Connect());
    Seconds(2);
    EXPECT_EQ(grants, Lines{kCoins});
    EXPECT_TRUE(owed->Owed().empty());
    int warnings = 0;
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("invented"), std::string::npos) << entry.message;
        if (entry.message.find("not held by the store") != std::string::npos) {
            ++warnings;
            EXPECT_EQ(entry.level, LogLevel::Warning);
            EXPECT_NE(entry.message.find(kGems), std::string::npos);
        }
    }
    EXPECT_EQ(warnings, 3);
}

// An owed order confirmed at a start with no grant registered for its product waits, with a
// warning, and is paid once the grant is registered; a later start pays nothing more.
TEST_F(GameIAPHandlerTest, AnOrderConfirmedBeforeItsGrantIsRegisteredIsPaidWhenItIs) {
    LogCapture log;
    options.products[kGems].latencySeconds = 1.0;
    Build();
    ConnectAndFetch();
    Buy(kGems);
    Seconds(1.4);
    ASSERT_TRUE(outcomes.empty()) << "the game has not heard the confirmation";
    options.products.clear();
    NewProcess();
    ASSERT_TRUE(Connect());
    Seconds(2);
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(log.Contains("A paid order of test.gems waits for its seller's grant", LogLevel::Warning));
    EXPECT_TRUE(analytics->lines.empty()) << "reported before it was granted";
    RegisterGrant(kGems);
    EXPECT_EQ(grants, Lines{kGems});
    EXPECT_EQ(analytics->lines,
              (Lines{"IAP_Success test.gems default", "count 1", "bought Shop $0.99", "business test.gems"}));
    Seconds(0.2);  // the store's answer to the finish
    EXPECT_TRUE(owed->Owed().empty());
    NewProcess();
    RegisterGrant(kGems);
    ASSERT_TRUE(Connect());
    Seconds(2);
    EXPECT_EQ(grants, Lines{kGems});
}

// A seller's view that goes while its purchase is with the store cannot grant it: the order is
// neither granted to nobody nor counted nor reported, it stays owed, and the product's
// registered grant pays it once, with the success and the purchase reports.
TEST_F(GameIAPHandlerTest, AnOrderConfirmedAfterItsSellerIsGoneIsGrantedThroughTheProductsGrant) {
    options.products[kGems].latencySeconds = 1.0;
    Build();
    ConnectAndFetch();
    Engine::GameObject* seller = Engine::GameObject::Create("GemPackView");
    handler->Buy({kGems, "", seller},
                 IStorePurchases::Either(Engine::BindTo(seller, [this] { outcomes.push_back("granted by the view"); }),
                                         nullptr));
    Seconds(0.3);
    Engine::Destroy(seller);
    Seconds(3);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(handler->IsPurchaseRunning());
    EXPECT_FALSE(BufferingShown());
    ASSERT_EQ(owed->Owed().size(), 1u) << "the paid order was dropped";
    EXPECT_EQ(owed->Owed()[0].state, OwedGrantState::Confirmed);
    EXPECT_EQ(analytics->lines, (Lines{"IAP_Attempt test.gems default", "click Shop $0.99"}))
        << "reported as a success before anything was granted";

    analytics->lines.clear();
    RegisterGrant(kGems);
    EXPECT_EQ(grants, Lines{kGems});
    EXPECT_EQ(analytics->lines,
              (Lines{"IAP_Success test.gems default", "count 1", "bought Shop $0.99", "business test.gems"}));
    Seconds(0.5);
    EXPECT_TRUE(owed->Owed().empty());
}

// An owed order is paid by the product's grant of a seller the player sees, else by the one
// registered at start; a hidden view's grant pays only when nothing else would, and a view
// that is gone pays nothing.
TEST_F(GameIAPHandlerTest, AnOwedOrderIsPaidByTheGrantThePlayerCanSee) {
    class Seller : public Orvyn::KestrunFramework::CustomBehaviour {};
    struct Case {
        const char* name;
        bool standing;
        enum { None, Shown, Hidden, Gone } view;
        const char* paidBy;
    };
    const Case cases[] = {
        {"the standing grant alone", true, Case::None, "standing"},
        {"a shown view over it", true, Case::Shown, "view"},
        {"a hidden view over it", true, Case::Hidden, "standing"},
        {"a view gone over it", true, Case::Gone, "standing"},
        {"a hidden view alone", false, Case::Hidden, "view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.products.clear();
        options.products[kGems].outcome = Platform::PurchaseOutcome::PendingOnly;
        NewProcess();
        ConnectAndFetch();
        Buy(kGems);
        Seconds(0.3);
        options.products.clear();
        NewProcess();
        Lines paid;
        if (c.standing) handler->RegisterGrant(kGems, handler, [&] { paid.push_back("standing"); });
        if (c.view != Case::None) {
            Engine::GameObject* view = Engine::GameObject::Create("PackView");
            handler->RegisterGrant(kGems, view->AddComponent<Seller>(), [&] { paid.push_back("view"); });
            if (c.view == Case::Hidden) view->SetActive(false);
            if (c.view == Case::Gone) Engine::Destroy(view);
        }
        ASSERT_TRUE(Connect());
        Seconds(2);
        EXPECT_EQ(paid, Lines{c.paidBy});
        EXPECT_TRUE(owed->Owed().empty());
    }
}

// Two orders cut off by kills, the second in a start that could not grant the first: both are
// granted once each when their products' grants are registered, and nothing at the starts after.
TEST_F(GameIAPHandlerTest, TwoOwedOrdersAreGrantedOnceEach) {
    options.products[kGems].latencySeconds = 1.0;
    options.products[kCoins].latencySeconds = 1.0;
    for (const char* id : {kGems, kCoins}) {
        NewProcess();
        ConnectAndFetch();
        Buy(id);
        Seconds(1.4);
        ASSERT_TRUE(outcomes.empty());
    }
    ASSERT_EQ(owed->Owed().size(), 2u);

    options.products.clear();
    NewProcess();
    ASSERT_TRUE(Connect());
    Seconds(2);
    RegisterGrant(kGems);
    RegisterGrant(kCoins);
    EXPECT_EQ(grants, (Lines{kGems, kCoins}));
    for (int start = 0; start < 2; ++start) {
        NewProcess();
        RegisterGrant(kGems);
        RegisterGrant(kCoins);
        ASSERT_TRUE(Connect());
        Seconds(2);
    }
    EXPECT_EQ(grants, (Lines{kGems, kCoins}));
    EXPECT_TRUE(owed->Owed().empty());
    EXPECT_TRUE(Ledger().pending.empty());
}

// The first-time tutorial turns saving off; a paid order is the store's books, not the tutorial's
// progress. The purse stands for the grant's own records, which wait in memory while saving is off.
class OwedWhileSavingIsOffTest : public GameIAPHandlerTest {
protected:
    using Storage = Orvyn::Persistence::GameDataStorage;
    static constexpr const char* kPurse = "TestPurse";

    void AddToPurse() {
        Storage::SaveData(kPurse, std::to_string(std::stoi(Storage::LoadData(kPurse).value_or("0")) + 1));
    }
    void RegisterPurseGrant() {
        handler->RegisterGrant(kGems, handler, [this] { AddToPurse(); });
    }
    static std::string OnDisk(const char* id) {
        return Engine::Files::ReadAllText(Storage::GetFilePath(id)).value_or("");
    }
    static int PurseOnDisk() { return OnDisk(kPurse).empty() ? 0 : std::stoi(OnDisk(kPurse)); }
    static bool OwedOnDisk(const std::string& transactionId) {
        return OnDisk(IAPOwedGrantDataManager::kId).find(transactionId) != std::string::npos;
    }
};

// A kill after the store confirmed the order and before the game heard it, while saving is off:
// the owed record is on the disk all the same, the tutorial's own saves are not, and the next
// start grants the order once; the start after it finds the record gone.
TEST_F(OwedWhileSavingIsOffTest, AnOrderPaidWhileSavingIsOffIsGrantedOnceAfterAKill) {
    options.products[kGems].latencySeconds = 1.0;
    Build();
    ConnectAndFetch();
    Storage::SetCanDataSave(false);
    Storage::SaveData("TutorialProgress", "step 3");
    handler->Buy({kGems, "", nullptr}, IStorePurchases::Either([this] { AddToPurse(); }, nullptr));
    Seconds(1.4);
    ASSERT_EQ(Ledger().pending.size(), 1u);
    ASSERT_TRUE(Ledger().pending[0].confirmed) << "the store has confirmed it";
    ASSERT_EQ(owed->Owed().size(), 1u);
    const std::string transactionId = owed->Owed()[0].transactionId;
    EXPECT_TRUE(OwedOnDisk(transactionId));
    EXPECT_TRUE(OnDisk("TutorialProgress").empty());
    EXPECT_EQ(Storage::LoadData(kPurse), std::nullopt);

    options.products.clear();
    NewProcess();
    RegisterPurseGrant();
    ASSERT_TRUE(Connect());
    Seconds(2);
    EXPECT_EQ(PurseOnDisk(), 1);
    for (int start = 0; start < 2; ++start) {
        NewProcess();
        RegisterPurseGrant();
        ASSERT_TRUE(Connect());
        Seconds(2);
        EXPECT_EQ(PurseOnDisk(), 1);
    }
    EXPECT_TRUE(owed->Owed().empty());
    EXPECT_FALSE(OwedOnDisk(transactionId));
}

// The store writes its books of a finished order on its own thread, the game its records on the
// writer's: the record of the grant stays until the store says the finish is on its books. Gone
// first, a kill between the two would leave an order the store delivers again and nothing to say
// it was granted (the pack paid twice).
TEST_F(OwedWhileSavingIsOffTest, AGrantedOrdersRecordStaysUntilTheStoreHasRecordedItsFinish) {
    options.products[kGems].latencySeconds = 1.0;
    Build();
    ConnectAndFetch();
    handler->Buy({kGems, "", nullptr}, IStorePurchases::Either([this] { AddToPurse(); }, nullptr));
    std::string transactionId;
    for (int frame = 0; frame < 300; ++frame) {
        Engine::Step(1.0 / 30.0);
        if (transactionId.empty() && !owed->Owed().empty()) transactionId = owed->Owed()[0].transactionId;
        if (!transactionId.empty() && Ledger().pending.empty()) break;
    }
    ASSERT_FALSE(transactionId.empty());
    ASSERT_TRUE(Ledger().pending.empty()) << "the store has written the finish";
    ASSERT_EQ(PurseOnDisk(), 1);
    const Orvyn::CoreGame::IAP::OwedGrant* record = owed->Find(transactionId);
    ASSERT_NE(record, nullptr) << "the record went before the store's answer";
    EXPECT_EQ(record->state, Orvyn::CoreGame::IAP::OwedGrantState::Granted);
    Seconds(2);
    Storage::Flush();
    EXPECT_EQ(owed->Find(transactionId), nullptr);
    EXPECT_FALSE(OwedOnDisk(transactionId));
    EXPECT_EQ(PurseOnDisk(), 1);
}

// A purchase granted while saving is off: its grant waits in memory with the rest, so the order
// stays owed until saving is back on. A kill first loses the grant with the tutorial's progress,
// and the next start grants it again, once; saving back on first settles it for good.
TEST_F(OwedWhileSavingIsOffTest, AGrantMadeWhileSavingIsOffIsOwedUntilItIsSaved) {
    for (bool savedBeforeTheKill : {false, true}) {
        SCOPED_TRACE(savedBeforeTheKill);
        NewProcess();
        RegisterPurseGrant();
        ConnectAndFetch();
        Storage::SetCanDataSave(false);
        handler->Buy({kGems, "", nullptr}, IStorePurchases::Either([this] { AddToPurse(); }, nullptr));
        Seconds(0.3);
        ASSERT_EQ(Storage::LoadData(kPurse), "1");
        ASSERT_EQ(owed->Owed().size(), 1u) << "granted, not yet saved";
        const std::string transactionId = owed->Owed()[0].transactionId;
        EXPECT_TRUE(OwedOnDisk(transactionId));
        if (savedBeforeTheKill) {
            Storage::SetCanDataSave(true);
            Seconds(0.2);  // the store's answer to the finish
            EXPECT_EQ(PurseOnDisk(), 1);
            EXPECT_TRUE(owed->Owed().empty());
            EXPECT_FALSE(OwedOnDisk(transactionId));
        }

        NewProcess();
        RegisterPurseGrant();
        ASSERT_TRUE(Connect());
        Seconds(2);
        EXPECT_EQ(PurseOnDisk(), 1);
        EXPECT_TRUE(owed->Owed().empty());
        NewProcess();
        RegisterPurseGrant();
        ASSERT_TRUE(Connect());
        Seconds(2);
        EXPECT_EQ(PurseOnDisk(), 1);
        Engine::Files::DeleteFile(Storage::GetFilePath(kPurse));
    }
}

// A kill at each step of a purchase leaves the data folder and the store's books as they were
// at that moment; every start after it grants the order at most once and never loses it: the
// player ends with one grant, nothing owed and nothing left with the store, and a further start
// changes nothing. The steps a test cannot stop inside (the grant's commit and the store's
// acknowledgement follow each other in one call) are the files of the step before with the
// commit's records, as the writer's one batch leaves them.
TEST_F(OwedWhileSavingIsOffTest, AKillAtAnyStepOfAPurchaseGrantsItOnceAndLosesNothing) {
    namespace fs = std::filesystem;
    using Storage = Orvyn::Persistence::GameDataStorage;
    const fs::path folder = dataPath->Path();
    const auto snapshot = [&](const std::string& name) {
        // The store's books as its last step left them, once they are on the disk.
        Engine::BackgroundWrites::Drain();
        const fs::path to = folder.parent_path() / (folder.filename().string() + "." + name);
        fs::remove_all(to);
        fs::copy(folder, to, fs::copy_options::recursive);
        return to;
    };
    const auto restore = [&](const fs::path& from) {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        fs::copy(from, folder, fs::copy_options::recursive);
    };
    LogCapture log;
    std::vector<fs::path> kept;
    // The run of one purchase, its store slow enough to stop between its steps.
    const auto stoppedAt = [&](const std::string& name, double seconds, std::optional<Platform::PurchaseOutcome> outcome) {
        options.products.clear();
        options.products[kGems].latencySeconds = 1.0;
        if (outcome) options.products[kGems].outcome = *outcome;
        restore(kept.front());
        NewProcess();
        RegisterPurseGrant();
        ConnectAndFetch();
        handler->Buy({kGems, "", nullptr}, IStorePurchases::Either([this] { AddToPurse(); }, nullptr));
        Seconds(seconds);
        kept.push_back(snapshot(name));
        return kept.back();
    };
    kept.push_back(snapshot("before"));
    const fs::path before = kept.front();
    const fs::path paid = stoppedAt("paid", 0.3, std::nullopt);
    const fs::path owedPending = stoppedAt("owed", 1.4, Platform::PurchaseOutcome::PendingOnly);
    const fs::path confirmed = stoppedAt("confirmed", 1.4, std::nullopt);
    ASSERT_EQ(owed->Owed().size(), 1u);
    const std::string transactionId = owed->Owed()[0].transactionId;
    ASSERT_EQ(Ledger().pending.size(), 1u);
    ASSERT_TRUE(Ledger().pending[0].confirmed);
    Seconds(2);
    ASSERT_EQ(PurseOnDisk(), 1);
    ASSERT_TRUE(Ledger().pending.empty());
    const fs::path done = snapshot("done");
    // The commit's batch: the purse and the order's record moved to Granted together.
    restore(confirmed);
    NewProcess();
    owed->MarkGranted(transactionId, kGems);
    AddToPurse();
    Storage::Flush();
    const fs::path committed = snapshot("committed");
    // The store told, the order's record not gone yet.
    restore(done);
    NewProcess();
    owed->MarkGranted(transactionId, kGems);
    const fs::path acknowledged = snapshot("acknowledged");
    kept.insert(kept.end(), {done, committed, acknowledged});

    struct Case {
        const char* name;
        fs::path files;
        int purse;
        // Granted, and so reported, by the first start after the kill.
        bool grantedThere;
    };
    const Case cases[] = {
        {"before the store took the money", before, 0, false},
        {"after the store took it, before the game heard", paid, 1, true},
        {"owed, before the store confirmed", owedPending, 1, true},
        {"confirmed, before the game heard", confirmed, 1, true},
        {"after the grant's commit, before the acknowledgement", committed, 1, false},
        {"after the acknowledgement, before the record went", acknowledged, 1, false},
        {"after all of it", done, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.products.clear();
        for (int start = 0; start < 2; ++start) {
            if (start == 0) restore(c.files);
            NewProcess();
            RegisterPurseGrant();
            ASSERT_TRUE(Connect());
            Seconds(2);
            EXPECT_EQ(PurseOnDisk(), c.purse) << "start " << start;
            const Lines reported = start == 0 && c.grantedThere
                                       ? Lines{"IAP_Success test.gems default", "count 1", "bought Shop $0.99",
                                               "business test.gems"}
                                       : Lines{};
            EXPECT_EQ(analytics->lines, reported) << "start " << start;
            EXPECT_TRUE(owed->Owed().empty());
            EXPECT_FALSE(OwedOnDisk(transactionId));
            EXPECT_TRUE(Ledger().pending.empty());
        }
    }
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(transactionId), std::string::npos);
    for (const fs::path& path : kept) fs::remove_all(path);
}
