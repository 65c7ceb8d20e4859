/*
 * Answers store requests on this machine: most checks and ledger changes happen inside the call,
 * while the answer goes out through Later, after the latency and the last ledger write asked for.
 * A purchase passes Purchase, perhaps the sheet, then Decide, which books a pending order; the
 * game then calls ConfirmPurchase and, once that is answered, FinishPurchase, which takes the
 * order off the ledger. Orders still on the ledger are raised again after a successful Connect.
 * The connection flag, the cached ledger, the sheet and the awaiting flag are shared by these
 * steps. Handlers may destroy the store, so code that goes on after a callback checks alive_
 * first.
 */
#include "platform/store/embedded_store_service.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "platform/store/store_receipt.h"

namespace Platform {

namespace {

constexpr const char* kNotConnected = "The store is not connected";

std::string Quoted(const std::string& productId) { return "\"" + productId + "\""; }

// Subscriptions count too: whatever is not consumable enters the owned list on confirmation, which
// blocks a second purchase, and has its own entitlement status while the order is pending.
bool KeptForGood(ProductType type) { return type != ProductType::Consumable; }

}  // namespace

EmbeddedStoreService::EmbeddedStoreService(EmbeddedStoreOptions options) : options_(std::move(options)) {}

EmbeddedStoreService::~EmbeddedStoreService() {
    // The token goes before the sheet does, so queued answers and the sheet's choice callback
    // already find it expired while the rest is torn down.
    alive_.reset();
    // The sheet asks for a store that is gone: nothing would hear the player's answer. A store
    // that never showed one does not look at the engine's objects, which may be gone already
    // when the last holder lets go of the store at exit.
    if (sheet_.slot() == 0) return;
    if (StoreConfirmationSheet* sheet = sheet_.get()) Engine::Destroy(sheet->gameObject());
}

// A loaded catalogue, also one given through SetCatalogue, survives unless the catalogue file
// setting changes. The ledger needs no reset here, because Ledger compares folders on its next
// use.
void EmbeddedStoreService::SetOptions(EmbeddedStoreOptions options) {
    // Compared before the move below overwrites the old setting.
    const bool catalogueMoved = options.catalogueFile != options_.catalogueFile;
    options_ = std::move(options);
    if (catalogueMoved) catalogue_.reset();
}

// Replaces the products in place, so a pointer from an earlier Find must not be used after this;
// Decide looks its product up again for that reason.
void EmbeddedStoreService::SetCatalogue(StoreCatalogue catalogue) { catalogue_ = std::move(catalogue); }

// Loads on first use and keeps the result, even an empty catalogue from a file that could not be
// read. The file is read again only after SetOptions has dropped the cached one.
const StoreCatalogue& EmbeddedStoreService::Catalogue() {
    if (!catalogue_) {
        std::filesystem::path file = options_.catalogueFile.empty()
                                         ? std::filesystem::path(StoreCatalogue::kDefaultFile)
                                         : options_.catalogueFile;
        if (file.is_relative()) file = Engine::Assets::Root() / file;
        catalogue_ = StoreCatalogue::Load(file);
    }
    return *catalogue_;
}

std::filesystem::path EmbeddedStoreService::Folder() const {
    if (!options_.folder.empty()) return options_.folder;
    return Engine::DataPath::Beside(EmbeddedStoreOptions::kFolderSuffix);
}

// Works out the folder anew on each call and reloads when it differs from the one the cached
// record came from. The reference points into the cache: changes made through it stay in memory
// until SaveLedger.
LedgerRecord& EmbeddedStoreService::Ledger() {
    const std::filesystem::path folder = Folder();
    if (!ledger_ || folder != ledgerFolder_) {
        ledger_ = StoreLedger(folder).Load();
        ledgerFolder_ = folder;
    }
    return *ledger_;
}

void EmbeddedStoreService::SaveLedger() {
    // Called first because it also brings ledgerFolder_ up to date, which the next line writes to.
    // Without a new ticket the previous one stays, and later answers wait for that earlier write.
    const LedgerRecord& ledger = Ledger();
    if (std::optional<Engine::BackgroundWrites::Ticket> ticket = StoreLedger(ledgerFolder_).SaveInBackground(ledger))
        ledgerTicket_ = *ticket;
}

// The ticket is read when this is called, so a change that an answer depends on must go through
// SaveLedger before Later, not after.
void EmbeddedStoreService::Later(Latency latency, std::function<void()> work) {
    std::weak_ptr<int> alive = alive_;
    // What the store tells stands on its books: a grant continues from their write, and no
    // frame waits for it.
    answers_.Deliver(latency, ledgerTicket_, [alive, work = std::move(work)] {
        // The locked pointer is released before the work starts, so it does not keep the token
        // alive. Work whose handler destroys the store can therefore notice that through its own
        // weak pointer.
        if (alive.lock()) work();
    });
}

// Only the seconds are replaced. With a store latency of 1 frame and 0 seconds and a product's
// latencySeconds of 1.5, the answer takes 1 frame and 1.5 seconds.
Latency EmbeddedStoreService::LatencyFor(const std::string& productId) const {
    Latency latency = options_.latency;
    auto it = options_.products.find(productId);
    if (it != options_.products.end() && it->second.latencySeconds) latency.seconds = *it->second.latencySeconds;
    return latency;
}

void EmbeddedStoreService::InitializeGamingServices(const std::string& environment, std::function<void()> onSuccess,
                                                    std::function<void(const std::string& message)> onError) {
    // The result is settled now, so options changed before the answer arrives do not alter it.
    std::optional<std::string> error;
    if (environment.empty())
        error = "The gaming services need an environment name";
    else if (options_.gamingServicesFail)
        error = "The gaming services could not be reached";
    // A repeated call after a success leaves the state at Initialized instead of stepping back.
    if (gamingServices_ != GamingServicesState::Initialized) gamingServices_ = GamingServicesState::Initializing;
    Later(options_.latency, [this, error, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (error) {
            // A failure undoes only a start still in progress. If two calls overlap and the first
            // has succeeded, the second one's error is reported but the state stays Initialized.
            if (gamingServices_ == GamingServicesState::Initializing)
                gamingServices_ = GamingServicesState::Uninitialized;
            if (onError) onError(*error);
            return;
        }
        gamingServices_ = GamingServicesState::Initialized;
        if (onSuccess) onSuccess();
    });
}

// The connection flag changes in the answer, not in the call, so a purchase made right after
// Connect on an unconnected store is still refused. The failure message is read from the options
// when the answer is delivered.
void EmbeddedStoreService::Connect(std::function<void()> onConnected,
                                   std::function<void(const std::string& message)> onFailed) {
    if (options_.connectFails) {
        Later(options_.latency, [this, onFailed = std::move(onFailed)] {
            connected_ = false;
            if (onFailed) onFailed(options_.connectFailureMessage);
        });
        return;
    }
    // Read now, so a damaged file is reported by the call that met it.
    Catalogue();
    Ledger();
    Later(options_.latency, [this, onConnected = std::move(onConnected)] {
        connected_ = true;
        std::weak_ptr<int> alive = alive_;
        if (onConnected) onConnected();
        // The callback may have destroyed the store or disconnected it; in either case no order is
        // delivered again.
        if (!alive.lock() || !connected_) return;
        // Orders the game never finished, in this run or an earlier one, come back until it does.
        const std::vector<LedgerPendingOrder> pending = Ledger().pending;
        // The loop walks a copy, because a handler may finish an order and so erase it from the
        // ledger. Orders already confirmed but not finished are delivered as well.
        for (const LedgerPendingOrder& order : pending) {
            Engine::Log::Info("Store: an unconfirmed purchase of " + Quoted(order.productId) + " is delivered again");
            RaisePurchasePending(
                PendingOrder{Cart{order.productId}, OrderInfo{order.receipt, order.ids.transactionId}});
            if (!alive.lock()) return;
        }
    });
}

// The flag falls at once and the event follows later, so calls made in between are already
// refused. Pending orders stay on the ledger and an open sheet stays open.
void EmbeddedStoreService::Disconnect(const std::string& message) {
    connected_ = false;
    Later(options_.latency, [this, message] { RaiseStoreDisconnected(message); });
}

void EmbeddedStoreService::FetchProducts(const std::vector<ProductDefinition>& definitions) {
    FetchAnswer answer;
    // The number fixes this request's place in the queue, whatever latency its answer gets.
    answer.sequence = nextFetch_++;
    if (!connected_) {
        answer.failed = definitions;
        answer.reason =
            std::string(PurchaseFailureReasonName(PurchaseFailureReason::PurchasingUnavailable)) + ": " + kNotConnected;
    } else {
        for (const ProductDefinition& definition : definitions) {
            // Counted per product id across requests, but only while connected. With failFetches
            // 2, the first two counts miss and the third, 3 > 2, finds the product if the
            // catalogue lists it. An id named twice in one request counts twice.
            const int seen = ++fetchesSeen_[definition.id];
            auto behaviour = options_.products.find(definition.id);
            const int failFetches = behaviour != options_.products.end() ? behaviour->second.failFetches : 0;
            const Product* product = Catalogue().Find(definition.id);
            if (product && seen > failFetches)
                answer.found.push_back(*product);
            else
                answer.failed.push_back(definition);
        }
        if (!answer.failed.empty())
            answer.reason = std::string(PurchaseFailureReasonName(PurchaseFailureReason::ProductUnavailable)) +
                            ": the store has no such product right now";
    }
    // Copied out because the next line moves the answer into the queue. The delayed work then
    // finds its entry by number, as earlier entries may have left by that time.
    const uint64_t sequence = answer.sequence;
    fetchAnswers_.push_back(std::move(answer));
    Later(options_.latency, [this, sequence] {
        for (FetchAnswer& waiting : fetchAnswers_)
            if (waiting.sequence == sequence) waiting.ready = true;
        FlushFetchAnswers();
    });
}

void EmbeddedStoreService::FlushFetchAnswers() {
    // Answers leave in request order: one that is due waits for those asked before it.
    std::weak_ptr<int> alive = alive_;
    // If request 1 becomes ready before request 0, the loop stops at 0; once 0 is ready, both
    // leave in one pass.
    while (!fetchAnswers_.empty() && fetchAnswers_.front().ready) {
        // Taken off the queue before the event is raised, so a handler that fetches again does not
        // meet this answer a second time.
        FetchAnswer answer = std::move(fetchAnswers_.front());
        fetchAnswers_.pop_front();
        // One missing product turns the whole answer into a failure, which still carries the
        // products that were found.
        if (answer.failed.empty())
            RaiseProductsFetched(answer.found);
        else
            RaiseProductsFetchFailed(ProductFetchFailure{answer.failed, answer.reason, answer.found});
        if (!alive.lock()) return;
    }
}

// Covers the time the sheet is open and the time from a decision to its first event. A purchase
// left unanswered sets neither, so it does not block the next one.
bool EmbeddedStoreService::PurchaseBeingDecided() const { return purchaseAwaitingAnswer_ || static_cast<bool>(sheet_); }

// The first check that fails names the reason: an owned product is reported as AlreadyOwned even
// if the settings call it unavailable. Cancel and Declined are left to Decide, because with a
// sheet the player's choice comes first.
void EmbeddedStoreService::Purchase(const std::string& productId) {
    if (PurchaseBeingDecided()) {
        // Refused without touching the purchase that runs: its answer still comes.
        Engine::Log::Info("Store: a purchase of " + Quoted(productId) + " was refused while another one runs");
        // Goes through Later directly: FailPurchase would set and then clear the awaiting flag,
        // which belongs to the purchase still running.
        Later(LatencyFor(productId), [this, productId] {
            RaisePurchaseFailed(FailedOrder{Cart{productId},
                                            {},
                                            PurchaseFailureReason::ExistingPurchasePending,
                                            "Another purchase is being decided"});
        });
        return;
    }
    const Product* product = connected_ ? Catalogue().Find(productId) : nullptr;
    const PurchaseOutcome outcome = options_.OutcomeFor(productId);
    if (!connected_) return FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable, kNotConnected);
    if (!product || !product->availableToPurchase)
        return FailPurchase(productId, PurchaseFailureReason::ProductUnavailable,
                            "The store does not sell this product");
    if (Ledger().Owns(productId))
        return FailPurchase(productId, PurchaseFailureReason::AlreadyOwned, "The player owns this product already");
    // An order counts until FinishPurchase removes it, even when confirmed, so a consumable can be
    // bought again only after that.
    if (Ledger().HasPendingFor(productId))
        return FailPurchase(productId, PurchaseFailureReason::ExistingPurchasePending,
                            "An earlier purchase of this product is not finished yet");
    if (outcome == PurchaseOutcome::Unavailable)
        return FailPurchase(productId, PurchaseFailureReason::ProductUnavailable,
                            "The product cannot be bought right now");
    if (outcome == PurchaseOutcome::NeverAnswer) {
        Engine::Log::Info("Store: the purchase of " + Quoted(productId) + " is left unanswered");
        return;
    }
    if (options_.windowed && options_.confirmationSheet) {
        std::weak_ptr<int> alive = alive_;
        sheet_ = StoreConfirmationSheet::Show(
            *product, [this, alive, productId, outcome](StoreConfirmationSheet::Choice choice) {
                if (!alive.lock()) return;
                // Released before the choice is handled. FailPurchase and Decide raise the
                // awaiting flag within this same call, so no other purchase slips in between.
                sheet_ = {};
                if (choice == StoreConfirmationSheet::Choice::Cancel) {
                    Engine::Log::Info("Store: the player cancelled the purchase of " + Quoted(productId));
                    return FailPurchase(productId, PurchaseFailureReason::UserCancelled,
                                        "The player cancelled the purchase");
                }
                // On the sheet the player decides whether to cancel; the rest is the store's side.
                Decide(productId, outcome == PurchaseOutcome::Cancel ? PurchaseOutcome::Success : outcome);
            });
        return;
    }
    Decide(productId, outcome);
}

// Success, PendingOnly and ConfirmationFails all book an order here; they part ways in
// ConfirmPurchase. Purchase has already dealt with Unavailable and NeverAnswer.
void EmbeddedStoreService::Decide(const std::string& productId, PurchaseOutcome outcome) {
    if (outcome == PurchaseOutcome::Cancel)
        return FailPurchase(productId, PurchaseFailureReason::UserCancelled, "The player cancelled the purchase");
    if (outcome == PurchaseOutcome::Declined)
        return FailPurchase(productId, PurchaseFailureReason::PaymentDeclined, "The payment was declined");
    // The sheet may have waited through a lost connection.
    if (!connected_) return FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable, kNotConnected);
    // Looked up again because the catalogue may have been replaced while the sheet was open.
    const Product* product = Catalogue().Find(productId);
    if (!product)
        return FailPurchase(productId, PurchaseFailureReason::ProductUnavailable,
                            "The store does not sell this product");

    LedgerPendingOrder order;
    order.productId = productId;
    order.type = product->definition.type;
    order.ids = PurchaseIds::Draw();
    order.purchaseTimeMilliseconds = Engine::Clocks::Device().UtcNow().ToUnixTimeMilliseconds();
    // Made from the same ids and time the order keeps, so both describe one transaction; a later
    // delivery reuses this stored receipt.
    order.receipt = StoreReceipt::Make(productId, order.ids, order.purchaseTimeMilliseconds);
    // Kept before anyone hears of it: from here on the player has paid.
    Ledger().pending.push_back(order);
    // Must precede Later, so the pending event waits for this write. A process that ends after the
    // write but before the event gets the order again from the next Connect.
    SaveLedger();
    Engine::Log::Info("Store: the purchase of " + Quoted(productId) + " is pending");
    purchaseAwaitingAnswer_ = true;
    PendingOrder pending{Cart{productId}, OrderInfo{order.receipt, order.ids.transactionId}};
    Later(LatencyFor(productId), [this, pending = std::move(pending)] {
        // Cleared before the event, so the handler can start another purchase straight away.
        purchaseAwaitingAnswer_ = false;
        RaisePurchasePending(pending);
    });
}

// Writes nothing to the ledger, and the failed order carries empty order info because no
// transaction was drawn. The awaiting flag holds off other purchases until the failure is told.
void EmbeddedStoreService::FailPurchase(const std::string& productId, PurchaseFailureReason reason,
                                        std::string details) {
    Engine::Log::Info("Store: the purchase of " + Quoted(productId) + " failed: " + PurchaseFailureReasonName(reason));
    purchaseAwaitingAnswer_ = true;
    Later(LatencyFor(productId), [this, productId, reason, details = std::move(details)] {
        purchaseAwaitingAnswer_ = false;
        RaisePurchaseFailed(FailedOrder{Cart{productId}, {}, reason, details});
    });
}

// Finds the order by transaction id alone and takes the product from the ledger, not from the
// caller's cart. A confirmed order stays on the pending list, marked, until FinishPurchase.
void EmbeddedStoreService::ConfirmPurchase(const PendingOrder& order) {
    if (!connected_) return FailConfirmation(order, PurchaseFailureReason::PurchasingUnavailable, kNotConnected);
    LedgerRecord& ledger = Ledger();
    auto it = std::find_if(ledger.pending.begin(), ledger.pending.end(), [&](const LedgerPendingOrder& held) {
        // An empty id matches no order.
        return !order.info.transactionId.empty() && held.ids.transactionId == order.info.transactionId;
    });
    if (it == ledger.pending.end())
        return FailConfirmation(order, PurchaseFailureReason::UnknownTransaction,
                                "The store holds no pending order with this transaction");
    const std::string productId = it->productId;
    // An order confirmed once is stood by again whatever the settings say now.
    const PurchaseOutcome outcome = it->confirmed ? PurchaseOutcome::Success : options_.OutcomeFor(productId);
    if (outcome == PurchaseOutcome::PendingOnly) {
        Engine::Log::Info("Store: the confirmation of " + Quoted(productId) + " is left unanswered");
        return;
    }
    if (outcome == PurchaseOutcome::ConfirmationFails)
        return FailConfirmation(order, PurchaseFailureReason::ConfirmationFailed,
                                "The store could not finish the order; it stays pending");

    // Runs once per order: a repeated confirmation gets the same answer without a second owned
    // entry or another write. A consumable only gets its mark; other types are also added to the
    // owned list, which outlasts the order.
    if (!it->confirmed) {
        if (KeptForGood(it->type))
            ledger.owned.push_back({productId, it->ids.transactionId, it->purchaseTimeMilliseconds});
        it->confirmed = true;
        SaveLedger();
    }
    ConfirmedOrder confirmed{Cart{productId}, OrderInfo{it->receipt, it->ids.transactionId}};
    Engine::Log::Info("Store: the purchase of " + Quoted(productId) + " is confirmed");
    Later(LatencyFor(productId), [this, confirmed = std::move(confirmed)] { RaisePurchaseConfirmed(confirmed); });
}

// Works without a connection. An id the ledger does not hold still reaches onFinished, so
// repeating a call whose order is already gone is answered too.
void EmbeddedStoreService::FinishPurchase(const std::string& transactionId, std::function<void()> onFinished) {
    LedgerRecord& ledger = Ledger();
    auto it = std::find_if(ledger.pending.begin(), ledger.pending.end(), [&](const LedgerPendingOrder& held) {
        return !transactionId.empty() && held.ids.transactionId == transactionId;
    });
    // An order not confirmed yet stays held, and onFinished is not called.
    if (it != ledger.pending.end() && !it->confirmed) return;
    if (it != ledger.pending.end()) {
        // Copied because the erase destroys the order while the log line still needs its product.
        const std::string productId = it->productId;
        ledger.pending.erase(it);
        SaveLedger();
        Engine::Log::Info("Store: the purchase of " + Quoted(productId) + " is finished");
    }
    // Told once the books without the order are on the disk (the last write asked for): a kill
    // before then leaves the order held, and the game's record of its grant must still be there
    // to answer its next delivery.
    if (onFinished) Later(options_.latency, std::move(onFinished));
}

void EmbeddedStoreService::HeldTransactions(
    const std::vector<std::string>& transactionIds,
    std::function<void(bool answered, const std::vector<std::string>& held)> answer) {
    std::vector<std::string> held;
    // Without a connection the answer is false with an empty list, which must not be read as
    // nothing being held. The list is settled now, in the order asked, and confirmed orders count
    // as held until finished.
    const bool answered = connected_;
    if (answered)
        for (const std::string& id : transactionIds)
            if (!id.empty() && Ledger().FindPending(id)) held.push_back(id);
    Later(options_.latency, [answered, held = std::move(held), answer = std::move(answer)] {
        if (answer) answer(answered, held);
    });
}

// The failure travels through the confirmation event as a FailedOrder, not through the purchase
// failure event, and keeps the caller's order info. The ledger is not touched.
void EmbeddedStoreService::FailConfirmation(const PendingOrder& order, PurchaseFailureReason reason,
                                            std::string details) {
    const std::string productId = order.cart.productId.value_or("");
    Engine::Log::Info("Store: the confirmation of " + Quoted(productId) +
                      " failed: " + PurchaseFailureReasonName(reason));
    Later(LatencyFor(productId), [this, failed = FailedOrder{order.cart, order.info, reason, std::move(details)}] {
        RaisePurchaseConfirmed(failed);
    });
}

// Ownership is tested first, because a confirmed non-consumable is on both lists until it is
// finished and should read as fully entitled. An owned product keeps that status even if the
// catalogue no longer lists it.
EntitlementStatus EmbeddedStoreService::StatusOf(const std::string& productId) {
    if (!connected_) return EntitlementStatus::Unknown;
    const LedgerRecord& ledger = Ledger();
    if (ledger.Owns(productId)) return EntitlementStatus::FullyEntitled;
    auto pending = std::find_if(ledger.pending.begin(), ledger.pending.end(),
                                [&](const LedgerPendingOrder& order) { return order.productId == productId; });
    if (pending != ledger.pending.end())
        return KeptForGood(pending->type) ? EntitlementStatus::EntitledButNotFinished
                                          : EntitlementStatus::EntitledUntilConsumed;
    return Catalogue().Find(productId) ? EntitlementStatus::NotEntitled : EntitlementStatus::Unknown;
}

void EmbeddedStoreService::CheckEntitlement(const std::string& productId) {
    // The status is taken at the call, so a purchase finished during the latency does not show in
    // this answer.
    Entitlement entitlement{productId, StatusOf(productId)};
    Later(options_.latency, [this, entitlement = std::move(entitlement)] { RaiseCheckEntitlement(entitlement); });
}

// Reports failure after the latency, in line with SupportsRestoreTransactions returning false.
void EmbeddedStoreService::RestoreTransactions(std::function<void(bool success, const std::string& message)> onDone) {
    Later(options_.latency, [onDone = std::move(onDone)] {
        if (onDone) onDone(false, "Restoring transactions is not supported on this platform");
    });
}

}  // namespace Platform
