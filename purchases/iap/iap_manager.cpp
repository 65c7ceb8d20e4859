/*
 * Connects the game to the platform store, fetches the products, runs one purchase at a time and
 * turns the store's events into callbacks, owed-order records and purchase reports. Connection and
 * fetched products live in a state shared by all managers, and one manager at a time holds the
 * store's events. Initialize must succeed before a fetch or purchase reaches the store, and a
 * product must be fetched before it can be bought. An order goes from pending to confirmed, then
 * to the waiting request and the order keeper; reports leave once a grant is announced through
 * onPurchased.
 */
#include "purchases/iap/iap_manager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "contracts/shop/i_store_purchases.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "platform/services.h"
#include "purchases/iap/i_iap_analytics_handler.h"
#include "purchases/iap/i_iap_order_keeper.h"
#include "purchases/iap/i_iap_purchase_view_analytics.h"
#include "purchases/iap/iap_service.h"
#include "purchases/iap/iap_store_state.h"
#include "services/sdk_bridge/adapter/ads_controller.h"
#include "ui/guards/buffering_screen.h"
#include "ui/guards/purchase_fail_popup.h"

namespace Orvyn::Plugins_InAppPurchase {

using CommonPurchaseSystem::IAPPurchaseDataSO;
using Platform::Product;
using Platform::ProductDefinition;

namespace {

IAPStoreState& State() { return IAPStoreState::Instance(); }

// The reader's message without the text it read: a parse error quotes what it last read,
// which in a receipt is the purchase token or the order id.
std::string SafeParseMessage(const nlohmann::json::exception& error) {
    // The byte position locates the break without quoting anything: a text whose first character
    // is already wrong gives byte 1.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error))
        return "syntax error at byte " + std::to_string(parse->byte);
    return error.what();
}

// A text field of a JSON object; empty when absent.
std::string TextField(const nlohmann::json& object, const char* key) {
    // A field that is present but not a string makes get throw a JSON type error; BuildReceipt
    // catches it together with the parse errors.
    const auto it = object.find(key);
    return it == object.end() ? std::string() : it->get<std::string>();
}

std::string PlainDecimal(double value) {
    char buffer[64];
    // Without a precision to_chars writes the shortest text that reads back as the same number and
    // ignores the locale, so 4.99 gives "4.99" with a point on every device, and 0.0 gives "0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool IsEntitled(Platform::EntitlementStatus status) {
    using Platform::EntitlementStatus;
    // A purchase the store has not finished yet counts as owned; a status outside these three
    // gives false.
    return status == EntitlementStatus::EntitledUntilConsumed || status == EntitlementStatus::EntitledButNotFinished ||
           status == EntitlementStatus::FullyEntitled;
}

}  // namespace

bool IAPManager::IsInitialized() { return State().IsInitialized; }

// ---- Life cycle ----

void IAPManager::Awake() {
    IAPService::Initialize([] { Engine::Log::Info("IAPManager: the gaming services are initialized"); },
                           [](const std::string& message) {
                               Engine::Log::Info("IAPManager: the gaming services failed to initialize: " + message);
                           });
}

// Purchase reports hang on this subscription: without it the orders queued in dueReports_ would
// stay there and nothing would be sent for them.
void IAPManager::Start() {
    IAPService::Validate();
    if (auto* purchases = FindOne<CoreGame::IStorePurchases>())
        purchases->onPurchased.Add(this, [this](const CoreGame::StorePurchase& purchase) { OnPurchased(purchase); });
}

// Fetch completions and product actions still waiting are dropped without being run. Releasing the
// store events first keeps a late store answer from reaching a manager that is being torn down.
void IAPManager::OnDestroy() {
    ReleaseStoreEvents();
    _productFetchedActions.clear();
    _pendingFetchCompleteActions.clear();
    if (retryRoutine) StopCoroutine(retryRoutine);
    retryRoutine = {};
}

// ---- Connection ----

void IAPManager::Initialize(Action onComplete) {
    // The connection is shared, so a manager that starts after another has connected just takes
    // over the events and completes at once, keeping the products already fetched.
    if (State().IsInitialized) {
        TakeStoreEvents();
        if (onComplete) onComplete();
        return;
    }
    _onCompleteInit = std::move(onComplete);
    // An attempt is already under way, and its outcome runs the completion stored just above.
    if (_isConnectingToStore) return;
    if (State().IsInitialized) {
        Engine::Log::Error("InitializeIAP IsInitialized");
        RunCompleteInit();
        return;
    }
    _isConnectingToStore = true;
    IAPStoreState& state = State();
    if (!state.m_StoreController) state.m_StoreController = Platform::Services::Store();
    // The listeners are in place before Connect, so an order the store delivers while connecting
    // already has a handler.
    TakeStoreEvents();
    Engine::Log::Info("Connecting to store.");
    auto connected = Engine::BindTo(this, [this] {
        IAPStoreState& connectedState = State();
        // A new connection starts with an empty product table, and the cleared fetch flag lets
        // FetchAllProducts send its request again.
        connectedState.fetchedProducts.clear();
        connectedState.failedProductIds.clear();
        _isFullProductFetchStarted = false;
        // Both flags are settled before the completion runs, because the completion may ask
        // IsInitialized, as the game purchase handler does before it checks its owed orders.
        connectedState.IsInitialized = true;
        _isConnectingToStore = false;
        RunCompleteInit();
    });
    auto failed = Engine::BindTo(this, [this](const std::string& message) {
        Engine::Log::Error("InitializeIAP failed: " + message);
        // IsInitialized stays false, yet the completion still runs so the game's start is not held
        // up. The connecting flag goes down first, so that a completion which calls Initialize
        // again opens a new attempt.
        _isConnectingToStore = false;
        RunCompleteInit();
    });
    try {
        // An exception thrown by Connect takes the same road as a reported failure, so the
        // caller's completion runs then too.
        state.m_StoreController->Connect(connected, failed);
    } catch (const std::exception& error) {
        failed(std::string(error.what()));
    }
}

void IAPManager::RunCompleteInit() {
    // The action is moved out and the member cleared before the call: the completion runs once,
    // and one that calls Initialize again can store a new action without it being wiped here.
    Action complete = std::move(_onCompleteInit);
    _onCompleteInit = nullptr;
    if (complete) complete();
}

// Makes this manager the one listener of the store. It is cheap to repeat, so the methods that
// send a fetch, a purchase or an entitlement question call it first, and the answer arrives here
// even when another manager held the events before.
void IAPManager::TakeStoreEvents() {
    IAPStoreState& state = State();
    Platform::StoreService* store = state.m_StoreController.get();
    if (!store) return;
    if (state._storeCallbackOwner.get() == this && _isStoreEventsRegistered) return;
    // The former owner lets go before this one subscribes; with both attached, one paid order
    // would be handled twice.
    if (IAPManager* other = state._storeCallbackOwner.get(); other && other != this) other->ReleaseStoreEvents();
    // ReleaseStoreEvents removes these tokens by position, so the order here and the indices there
    // must change together, as must the count of 7 it tests for.
    storeTokens_ = {
        store->onPurchasePending.Add(this, [this](const Platform::PendingOrder& o) { OnPurchasePending(o); }),
        store->onPurchaseConfirmed.Add(this, [this](const Platform::ConfirmationResult& r) { OnPurchaseConfirmed(r); }),
        store->onPurchaseFailed.Add(this, [this](const Platform::FailedOrder& o) { OnPurchaseFailed(o); }),
        store->onStoreDisconnected.Add(this, [this](const std::string& m) { OnStoreDisconnected(m); }),
        store->onProductsFetched.Add(this, [this](const std::vector<Product>& p) { OnProductsFetched(p); }),
        store->onProductsFetchFailed.Add(this,
                                         [this](const Platform::ProductFetchFailure& f) { OnProductsFetchFailed(f); }),
        store->onCheckEntitlement.Add(this, [this](const Platform::Entitlement& e) { OnCheckEntitlement(e); }),
    };
    state._storeCallbackOwner = Engine::Ref<IAPManager>(this);
    _isStoreEventsRegistered = true;
}

void IAPManager::ReleaseStoreEvents() {
    IAPStoreState& state = State();
    Platform::StoreService* store = state.m_StoreController.get();
    if (!store || !_isStoreEventsRegistered) return;
    if (storeTokens_.size() == 7) {
        store->onPurchasePending.Remove(storeTokens_[0]);
        store->onPurchaseConfirmed.Remove(storeTokens_[1]);
        store->onPurchaseFailed.Remove(storeTokens_[2]);
        store->onStoreDisconnected.Remove(storeTokens_[3]);
        store->onProductsFetched.Remove(storeTokens_[4]);
        store->onProductsFetchFailed.Remove(storeTokens_[5]);
        store->onCheckEntitlement.Remove(storeTokens_[6]);
    }
    storeTokens_.clear();
    _isStoreEventsRegistered = false;
    // Ownership is given up only if it is still this manager's, so a late release cannot strip a
    // successor of its claim.
    if (state._storeCallbackOwner.get() == this) state._storeCallbackOwner = {};
}

// ---- Catalogue and fetch ----

std::vector<ProductDefinition> IAPManager::FullCatalogue() const {
    std::vector<ProductDefinition> definitions;
    std::set<std::string, std::less<>> seen;
    // Empty ids are skipped and a repeated id keeps the product type of its first asset. An asset
    // with the ids "a", "b", "" and "b" adds just "a" and "b".
    const auto add = [&](const std::string& id, Platform::ProductType type) {
        if (!id.empty() && seen.insert(id).second) definitions.push_back({id, type});
    };
    for (const auto& asset : products) {
        const IAPPurchaseDataSO* data = asset.get();
        if (!data) continue;
        // The platform is settled at compile time, so a build's catalogue holds ids of one store
        // and not of the other.
        if constexpr (IAPPurchaseDataSO::kIsIPhonePlayer) {
            add(data->iosPackId, data->productType);
        } else {
            // Every variant's id: the id in effect is one of them, and a variant may change
            // with the next configuration.
            add(data->PackIdAndroid(), data->productType);
            add(data->PackIdAndroidAB1(), data->productType);
            add(data->PackIdAndroidAB2(), data->productType);
            add(data->PackIdAndroidAB3(), data->productType);
        }
    }
    return definitions;
}

void IAPManager::FetchAllProducts(Action onComplete) {
    // After the first request has gone out, later calls complete at once, even while its answer is
    // still open. Code that needs a certain product's price waits through
    // RegisterProductFetchedAction instead.
    if (_isFullProductFetchStarted) {
        if (onComplete) onComplete();
        return;
    }
    if (!State().IsInitialized || !State().m_StoreController) {
        Engine::Log::Error("FetchAllProducts FAIL. IAP Not initialized.");
        if (onComplete) onComplete();
        return;
    }
    std::vector<ProductDefinition> catalogue = FullCatalogue();
    if (catalogue.empty()) {
        Engine::Log::Error("FetchAllProducts FAIL. No valid products to fetch.");
        if (onComplete) onComplete();
        return;
    }
    // The flag is set only once there is something to ask for, so a call that came before the
    // connection or found an empty catalogue can be repeated later.
    _isFullProductFetchStarted = true;
    FetchProducts(std::move(catalogue), std::move(onComplete));
}

// The product type comes from the asset that owns the id. An id that no listed asset owns has no
// definition and therefore cannot be requested by id.
std::optional<ProductDefinition> IAPManager::DefinitionFor(const std::string& productId) const {
    const IAPPurchaseDataSO* data = GetProductData(productId);
    if (!data) return std::nullopt;
    return ProductDefinition{productId, data->productType};
}

void IAPManager::FetchProductsByIds(const std::vector<std::string>& productIds, Action onComplete) {
    std::vector<ProductDefinition> definitions;
    // Unknown ids drop out without a line of their own; if none is left, FetchProducts logs the
    // error and still runs the completion.
    for (const std::string& id : productIds)
        if (auto definition = DefinitionFor(id)) definitions.push_back(*definition);
    FetchProducts(std::move(definitions), std::move(onComplete));
}

// Asks the store for the products not fetched yet; each early return runs the completion, so a
// caller is not left waiting. With "a" already fetched, a request for "a", "", "a" and "b" is
// first reduced to "a" and "b", and then only "b" goes to the store.
void IAPManager::FetchProducts(std::vector<ProductDefinition> definitions, Action onComplete) {
    IAPStoreState& state = State();
    if (!state.IsInitialized || !state.m_StoreController) {
        Engine::Log::Error("FetchProducts FAIL. IAP Not initialized.");
        if (onComplete) onComplete();
        return;
    }
    std::vector<ProductDefinition> valid;
    std::set<std::string, std::less<>> seen;
    for (ProductDefinition& definition : definitions)
        if (!definition.id.empty() && seen.insert(definition.id).second) valid.push_back(std::move(definition));
    if (valid.empty()) {
        Engine::Log::Error("FetchProducts FAIL. No valid products to fetch.");
        if (onComplete) onComplete();
        return;
    }
    // Nothing left after this step means that all the products are at hand, which is a success;
    // nothing left before it was an error of the request.
    std::erase_if(valid, [&](const ProductDefinition& d) { return state.fetchedProducts.contains(d.id); });
    if (valid.empty()) {
        if (onComplete) onComplete();
        return;
    }
    TakeStoreEvents();
    // One entry for every request, with or without a completion, so each result releases the
    // completion of its own request.
    _pendingFetchCompleteActions.push_back(std::move(onComplete));
    // The completion is queued before this call, so an answer given from within the call already
    // finds its entry.
    state.m_StoreController->FetchProducts(valid);
}

// Answers carry no request id, so they are matched by order: one answer releases the entry at the
// front. This holds as long as each request queues exactly one entry and the store answers in the
// order it was asked.
void IAPManager::RunOldestFetchCompletion() {
    if (_pendingFetchCompleteActions.empty()) return;
    // The entry leaves the queue before it runs, so a completion that starts another fetch finds
    // the queue in its proper state.
    Action complete = std::move(_pendingFetchCompleteActions.front());
    _pendingFetchCompleteActions.pop_front();
    if (complete) complete();
}

void IAPManager::StoreFetched(const std::vector<Product>& fetched) {
    IAPStoreState& state = State();
    for (const Product& product : fetched) {
        const std::string& id = product.definition.id;
        if (id.empty()) continue;
        // The product is stored before its waiting actions run, because they will typically look
        // up its price right away.
        state.fetchedProducts.insert_or_assign(id, product);
        state.failedProductIds.erase(id);
        auto waiting = _productFetchedActions.find(id);
        if (waiting == _productFetchedActions.end()) continue;
        // The signal is taken out of the map before it is invoked. An action may register or
        // deregister product actions, and that would otherwise change the entry while it is being
        // walked.
        Engine::Signal<> actions = std::move(waiting->second);
        _productFetchedActions.erase(waiting);
        actions.Invoke();
    }
}

void IAPManager::OnProductsFetched(const std::vector<Product>& fetched) {
    Engine::Log::Info("OnProductsFetched");
    Engine::Log::Info("Products fetched successfully for " + std::to_string(fetched.size()) + " products.");
    StoreFetched(fetched);
    // With no failed product left the retry has nothing to do. Clearing the handle as well lets a
    // later failure start a fresh routine.
    if (State().failedProductIds.empty() && retryRoutine) {
        StopCoroutine(retryRoutine);
        retryRoutine = {};
    }
    RunOldestFetchCompletion();
}

void IAPManager::OnProductsFetchFailed(const Platform::ProductFetchFailure& failure) {
    Engine::Log::Error("Products fetch failed for " + std::to_string(failure.failedProducts.size()) +
                       " products: " + failure.reason);
    // The products of the same request that were found are kept like any fetched product.
    StoreFetched(failure.fetchedProducts);
    IAPStoreState& state = State();
    for (const ProductDefinition& definition : failure.failedProducts)
        if (!definition.id.empty()) state.failedProductIds.insert(definition.id);
    // One routine serves all failed products. A failure of its own request lands here too and only
    // updates the set, because the handle is still held.
    if (!state.failedProductIds.empty() && !retryRoutine) retryRoutine = StartCoroutine(RetryFailedProductsRoutine());
    RunOldestFetchCompletion();
}

// Asks again for the failed products, first after RETRY_INTERVAL and then at that interval, until
// none is left, the connection is gone or MAX_RETRY_COUNT rounds have passed. The set is read anew
// each round, so products that fail meanwhile join in and those found drop out.
Engine::Routine IAPManager::RetryFailedProductsRoutine() {
    Engine::Ref<IAPManager> alive(this);
    const Engine::WaitForSeconds wait(RETRY_INTERVAL);
    co_await wait;
    // The manager may have been destroyed during the wait, so the reference is tested after each
    // resume before any member is touched.
    if (!alive) co_return;
    const auto count = [] { return std::to_string(State().failedProductIds.size()); };
    Engine::Log::Info("Start RetryFailedProductsRoutine: Failed product ids count: " + count());
    int retryCount = 0;
    while (State().IsInitialized && !State().failedProductIds.empty() && retryCount < MAX_RETRY_COUNT) {
        Engine::Log::Info("Loop RetryFailedProductsRoutine: Failed product ids count: " + count());
        // The ids are copied into a list before the store is asked, since its answer changes the
        // set being walked.
        std::vector<ProductDefinition> definitions;
        for (const std::string& id : State().failedProductIds)
            if (auto definition = DefinitionFor(id)) definitions.push_back(*definition);
        if (!definitions.empty() && State().m_StoreController) {
            TakeStoreEvents();
            // An empty entry stands for the retry in the queue. With a completion A still waiting,
            // the queue is A, then empty: the first answer runs A and the second runs nothing.
            // Without it, the retry's answer could release the completion of a later request.
            _pendingFetchCompleteActions.push_back(nullptr);
            State().m_StoreController->FetchProducts(definitions);
        }
        co_await wait;
        if (!alive) co_return;
        // A round counts even when no id had a definition and nothing was sent, so such ids cannot
        // keep the loop going for good.
        ++retryCount;
    }
    Engine::Log::Info("End RetryFailedProductsRoutine: Failed product ids count: " + count());
    // Once the rounds are used up the products stay in the failed set; the cleared handle lets the
    // next failed fetch start another run.
    retryRoutine = {};
}

// Runs the action once the product is fetched: at once, inside this call, when it already is,
// otherwise from StoreFetched. The caller must therefore be ready for the action before it
// registers.
void IAPManager::RegisterProductFetchedAction(const std::string& productId, const Engine::Object* owner, Action action,
                                              Engine::SignalKey key) {
    if (!action) return;
    if (IsProductFetched(productId)) {
        action();
        return;
    }
    Engine::Signal<>& waiting = _productFetchedActions[productId];
    // A key makes registering repeatable: the same key waits once per product. Without a key each
    // call adds another action.
    if (key && waiting.Contains(key)) return;
    waiting.Add(owner, std::move(action), key);
}

void IAPManager::DeRegisterProductFetchedAction(const std::string& productId, Engine::SignalKey key) {
    auto waiting = _productFetchedActions.find(productId);
    if (waiting == _productFetchedActions.end()) return;
    waiting->second.RemoveFirst(key);
    // An emptied signal is erased, so the map keeps entries just for products somebody still waits
    // for.
    if (waiting->second.Empty()) _productFetchedActions.erase(waiting);
}

// TryGetProduct and TryGetProductMetadata use the result of find without testing it, and rely on
// this check having passed.
bool IAPManager::IsProductFetched(const std::string& productId) const {
    return State().IsInitialized && State().fetchedProducts.contains(productId);
}

// ---- Look-ups and prices ----

bool IAPManager::TryGetProduct(const std::string& productId, Product& product) const {
    if (IsProductFetched(productId)) {
        product = State().fetchedProducts.find(productId)->second;
        Engine::Log::Info("TryGetProduct: Product found: " + productId);
        return true;
    }
    // A miss leaves the caller's product untouched and is logged as an error;
    // TryGetProductMetadata stays silent, since price look-ups meet products not fetched yet and
    // have a fallback.
    Engine::Log::Error("IAPManager: TryGetProduct: Product not found: " + productId);
    return false;
}

bool IAPManager::TryGetProductMetadata(const std::string& productId, Platform::ProductMetadata& metadata) const {
    if (!IsProductFetched(productId)) return false;
    metadata = State().fetchedProducts.find(productId)->second.metadata;
    return true;
}

bool IAPManager::TryGetLocalizedPriceString(const std::string& productId, std::string& price) const {
    Platform::ProductMetadata metadata;
    if (!TryGetProductMetadata(productId, metadata)) {
        // A miss clears the text, so a price left over from an earlier product cannot be shown for
        // this one.
        price.clear();
        return false;
    }
    price = metadata.localizedPriceString;
    return true;
}

// Prefers the store's price in the player's currency and falls back on the price authored in the
// product's asset, so a view has a text to show before the fetch is answered or while offline.
std::string IAPManager::GetLocalizedPriceString(const std::string& productId) const {
    std::string price;
    if (TryGetLocalizedPriceString(productId, price)) return price;
    return GetDefaultPrice(productId);
}

// Takes the first listed asset that has a default price for the id; kNoPrice comes back when none
// has, which means the asset is absent from this manager's list or has no price for it.
std::string IAPManager::GetDefaultPrice(const std::string& productId) const {
    std::string price;
    for (const auto& asset : products)
        if (const IAPPurchaseDataSO* data = asset.get(); data && data->TryToGetDefaultPrice(productId, price))
            return price;
    for (int i = 0; i < 30; ++i) Engine::Log::Error("Add IAP So IAPManager " + productId);
    return kNoPrice;
}

// Zero stands for a product that is not fetched; unlike the price text, the number does not fall
// back on the authored price.
double IAPManager::GetIAPPriceInDouble(const std::string& productId) const {
    Platform::ProductMetadata metadata;
    return TryGetProductMetadata(productId, metadata) ? metadata.localizedPrice : 0.0;
}

std::int32_t IAPManager::GetIAPPriceInInt(const std::string& productId) const {
    // The fraction is cut off, not rounded: 4.99 gives 4, and 0.99 gives 0, the same as an unknown
    // product.
    return static_cast<std::int32_t>(GetIAPPriceInDouble(productId));
}

std::string IAPManager::GetISOCurrencyCode(const std::string& productId) const {
    Platform::ProductMetadata metadata;
    return TryGetProductMetadata(productId, metadata) ? metadata.isoCurrencyCode : std::string();
}

// The first asset that owns the id wins. The pointer belongs to the asset in this manager's list,
// and it is null for an unknown id, which callers must test.
const IAPPurchaseDataSO* IAPManager::GetProductData(const std::string& productId) const {
    for (const auto& asset : products)
        if (const IAPPurchaseDataSO* data = asset.get(); data && data->OwnsProductId(productId)) return data;
    return nullptr;
}

std::string IAPManager::GetPurchaseView(const std::string& productId) const {
    const IAPPurchaseDataSO* data = GetProductData(productId);
    return data ? data->nsecEventLocationName : std::string();
}

// ---- Purchase ----

void IAPManager::PurchaseProduct(const std::string& productId, Action onSuccess, FailAction onFail, Action analytics) {
    // The one slot purchase_ holds the running request, so a second request is answered through
    // its own onFail and the first keeps waiting undisturbed.
    if (purchase_) {
        // The purchase that runs keeps its callbacks: its answer is still to come.
        Engine::Log::Warning("BuyProductID FAIL. A purchase of " + purchase_->productId + " runs; " + productId +
                             " is refused.");
        if (onFail) onFail(kPurchaseInProgress);
        return;
    }
    // The transaction id starts empty, because the store names the order only when it reports it
    // as pending.
    purchase_ = RunningPurchase{productId, {}, std::move(onSuccess), std::move(analytics), std::move(onFail)};
    // The click is counted before any check of the store, so it also counts for a purchase that
    // fails just below.
    if (const IAPPurchaseDataSO* data = GetProductData(productId))
        if (auto* views = FindOne<IIAPPurchaseViewAnalytics>())
            views->OnIapPurchaseButtonClick(data->nsecEventLocationName, GetDefaultPrice(productId));
    if (!State().IsInitialized) {
        // The request is taken out of the slot before its callback runs, so that an onFail which
        // starts another purchase is not refused as already in progress.
        if (auto running = TakeRunningPurchase(); running && running->onFail) running->onFail(kNotInitialized);
        Engine::Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    auto product = State().fetchedProducts.find(productId);
    if (product != State().fetchedProducts.end() && product->second.availableToPurchase && State().m_StoreController) {
        TakeStoreEvents();
        // The slot stays filled from here until the store's confirmation or failure event for this
        // purchase empties it.
        State().m_StoreController->Purchase(productId);
        return;
    }
    if (auto running = TakeRunningPurchase(); running && running->onFail) running->onFail(kProductNotFound);
    Engine::Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
}

std::optional<IAPManager::RunningPurchase> IAPManager::TakeRunningPurchase() {
    std::optional<RunningPurchase> running = std::move(purchase_);
    // Moving from an optional leaves it engaged with a hollow value, so without this reset the
    // slot would still look busy and refuse later purchases.
    purchase_.reset();
    return running;
}

// Tells whether an order belongs to the running request, by product and transaction id. While a
// request for "pack" has no id, a failure with an empty id matches and one with "t1" does not;
// after the pending event has named "t1", only "t1" matches. This keeps a redelivered order of the
// same product from answering the player's new request.
bool IAPManager::IsRunningPurchase(const Platform::Cart& cart, const std::string& transactionId) const {
    if (!purchase_ || !cart.productId || *cart.productId != purchase_->productId) return false;
    // Before the store names the order only a failure of the request itself can be its.
    if (purchase_->transactionId.empty()) return transactionId.empty();
    return transactionId == purchase_->transactionId;
}

void IAPManager::OnPurchasePending(const Platform::PendingOrder& order) {
    Engine::Log::Info("OnPurchasePending");
    if (!order.cart.productId) {
        Engine::Log::Info("Could not find product in order.");
        return;
    }
    const std::string& productId = *order.cart.productId;
    // The first pending order of the product names the request's transaction. The test for an
    // empty id keeps a second one from taking it over.
    if (purchase_ && purchase_->productId == productId && purchase_->transactionId.empty())
        purchase_->transactionId = order.info.transactionId;
    // Owed from here on: the player has paid, and the grant is still to come.
    if (auto* keeper = FindOne<IIAPOrderKeeper>()) keeper->OnOrderPending(order.info.transactionId, productId);
    Engine::Log::Info("Purchase complete - Product: " + productId);
    // Confirming comes after the keeper has its record, since the confirmation may be answered at
    // any time and the keeper must know the order by then.
    if (State().m_StoreController) State().m_StoreController->ConfirmPurchase(order);
}

void IAPManager::OnPurchaseConfirmed(const Platform::ConfirmationResult& result) {
    Engine::Log::Info("OnPurchaseConfirmed");
    // The store answers a confirmation with either a confirmed or a failed order; a failed one
    // goes the common failure road, marked as a confirmation so that it has to carry a transaction
    // id to match.
    if (const auto* confirmed = std::get_if<Platform::ConfirmedOrder>(&result))
        OnConfirmedOrder(*confirmed);
    else if (const auto* failed = std::get_if<Platform::FailedOrder>(&result))
        OnFailedOrder(*failed, true);
    else
        Engine::Log::Info("Unknown OnPurchaseConfirmed result.");
}

void IAPManager::OnConfirmedOrder(const Platform::ConfirmedOrder& order) {
    if (!order.cart.productId)
        Engine::Log::Error("Could not find product in purchase confirmation.");
    else
        Engine::Log::Info("Purchase confirmed- Product: " + *order.cart.productId);
    Engine::Log::Info("OnPurchaseConfirmed");
    auto* keeper = FindOne<IIAPOrderKeeper>();
    const std::string& transactionId = order.info.transactionId;
    // The order's details are queued before the success callback, because that callback announces
    // the purchase and OnPurchased then looks for them. An order granted earlier is left out, and
    // one confirmed twice before its grant is queued once, so a redelivery does not report the
    // same sale again.
    if (order.cart.productId && !(keeper && keeper->IsGranted(transactionId)) &&
        std::none_of(dueReports_.begin(), dueReports_.end(),
                     [&](const DueReport& due) { return due.info.transactionId == transactionId; }))
        dueReports_.push_back({*order.cart.productId, order.info});
    // This is worked out before the slot is emptied, and the keeper is told the result afterwards;
    // asking again later would give false.
    const bool matched = !order.info.transactionId.empty() && IsRunningPurchase(order.cart, order.info.transactionId);
    if (matched) {
        std::optional<RunningPurchase> running = TakeRunningPurchase();
        if (running->onSuccess) running->onSuccess();
        if (running->analytics) running->analytics();
    }
    // The request's grant has run (its record moves with it), or no request waits for this order
    // and the keeper grants it through the registered grants.
    if (order.cart.productId && keeper) keeper->OnOrderConfirmed(transactionId, *order.cart.productId, matched);
    // The overlay of a purchase still waiting for its own answer stays.
    if (matched || !purchase_) HideBufferingScreen();
}

// Sends the reports of a granted purchase, whether a request or the keeper granted it. Refused,
// failed, cancelled and merely attempted ones are ignored, so a paid order whose grant is delayed
// is reported when the grant comes.
void IAPManager::OnPurchased(const CoreGame::StorePurchase& purchase) {
    if (!purchase.Granted()) return;
    // The announcement names just the product, so the oldest queued order of that product is
    // taken. With none queued the reports still go out, with empty receipt and transaction
    // details.
    auto due = std::find_if(dueReports_.begin(), dueReports_.end(),
                            [&](const DueReport& report) { return report.productId == purchase.productId; });
    Platform::OrderInfo info;
    if (due != dueReports_.end()) {
        info = due->info;
        dueReports_.erase(due);
    }
    SendPurchaseReports(purchase.productId, info);
}

// Two prices travel side by side: the authored dollar text, sent with "USD", and the store's local
// price with its own currency. If the product's metadata is not at hand, the local price goes out
// as "0" with an empty currency code.
void IAPManager::SendPurchaseReports(const std::string& productId, const Platform::OrderInfo& info) {
    Platform::ProductMetadata metadata;
    const bool known = TryGetProductMetadata(productId, metadata);
    const PurchaseReceipt receipt = BuildReceipt(productId, info, known ? &metadata : nullptr);
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>()) analytics->TrackIapTotalEvent();
    const std::string dollars = GetDefaultPrice(productId);
    TessaraSdk::IapController::GetInstance().SendPurchaseInfo(
        dollars, "USD", productId, receipt.storeIdentifier, receipt.orderIdValue, PlainDecimal(receipt.localizedPrice),
        receipt.isoCurrencyCode);
    if (auto* views = FindOne<IIAPPurchaseViewAnalytics>())
        views->OnIapPurchaseSuccess(GetPurchaseView(productId), dollars);
    if (auto* iap = FindOne<IIAPAnalyticsHandler>())
        iap->IAPBusinessEvent({productId, receipt.localizedPrice, receipt.isoCurrencyCode});
}

// Unpacks a receipt nested three deep: the outer object's Payload is itself JSON text, whose json
// field is again JSON text that holds purchaseToken and orderId. A layer that is absent or empty
// leaves both ids empty without a warning, and a malformed one is logged; the record is built in
// either case from the transaction id and the price.
PurchaseReceipt IAPManager::BuildReceipt(const std::string& productId, const Platform::OrderInfo& info,
                                         const Platform::ProductMetadata* metadata) {
    std::string storeIdentifier;
    std::string orderId;
    if (!info.receipt.empty()) {
        try {
            const nlohmann::json outer = nlohmann::json::parse(info.receipt);
            const std::string payload = TextField(outer, "Payload");
            if (!payload.empty()) {
                const std::string json = TextField(nlohmann::json::parse(payload), "json");
                if (!json.empty()) {
                    const nlohmann::json record = nlohmann::json::parse(json);
                    storeIdentifier = TextField(record, "purchaseToken");
                    orderId = TextField(record, "orderId");
                }
            }
        } catch (const nlohmann::json::exception& error) {
            Engine::Log::Warning("IAP Manager: Failed to parse Google Play receipt - " + SafeParseMessage(error));
        }
    }
    return PurchaseReceipt(productId, std::move(storeIdentifier), std::move(orderId), info.transactionId,
                           metadata ? metadata->localizedPrice : 0.0, metadata ? metadata->isoCurrencyCode : "",
                           info.receipt);
}

void IAPManager::OnPurchaseFailed(const Platform::FailedOrder& order) {
    // A cancel comes here too: the reason follows in the order's own line.
    Engine::Log::Info("OnPurchaseFailed");
    OnFailedOrder(order, false);
}

void IAPManager::OnFailedOrder(const Platform::FailedOrder& order, bool confirmation) {
    const std::string reason = Platform::PurchaseFailureReasonName(order.reason);
    // A failure of an order no request waits for (a redelivered one) tells nobody.
    const bool matched =
        confirmation ? !order.info.transactionId.empty() && IsRunningPurchase(order.cart, order.info.transactionId)
                     : IsRunningPurchase(order.cart, order.info.transactionId);
    if (matched) {
        // Emptying the slot before onFail lets the callback start a new purchase, and keeps a
        // repeated failure event from answering the same request twice.
        std::optional<RunningPurchase> running = TakeRunningPurchase();
        if (running->onFail) running->onFail(reason);
        HideBufferingScreen();
        if (auto* popup = FindOne<UI::PurchaseFailPopUp>()) popup->ShowPopUp();
    }
    if (!order.cart.productId)
        Engine::Log::Error(confirmation ? "Could not find product in failed confirmation."
                                        : "Could not find product in failed order.");
    // An order without a product is still logged, with an empty name, so its reason and details
    // are not lost.
    const std::string productId = order.cart.productId.value_or("");
    if (confirmation)
        Engine::Log::Info("Confirmation failed - Product: '" + productId + "',PurchaseFailureReason: " + reason +
                          ",Confirmation Failure Details: " + order.details);
    else
        Engine::Log::Info("Purchase failed - Product: '" + productId + "',PurchaseFailureReason: " + reason +
                          ",Purchase Failure Details: " + order.details);
}

void IAPManager::OnStoreDisconnected(const std::string& message) {
    Engine::Log::Error("Store disconnected details: " + message);
}

void IAPManager::HideBufferingScreen() {
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
}

void IAPManager::FinishPurchase(const std::string& transactionId, Action onFinished) {
    // Without a store controller nothing happens and onFinished does not run, so the caller's
    // record of the order stays for a later attempt.
    if (State().m_StoreController) State().m_StoreController->FinishPurchase(transactionId, std::move(onFinished));
}

void IAPManager::HeldTransactions(const std::vector<std::string>& transactionIds,
                                  std::function<void(bool answered, const std::vector<std::string>& held)> answer) {
    if (!State().IsInitialized || !State().m_StoreController) {
        // False means the store could not be asked, which differs from an answer with an empty
        // list: on the latter the game purchase handler drops owed orders, on the former it keeps
        // them.
        if (answer) answer(false, {});
        return;
    }
    State().m_StoreController->HeldTransactions(transactionIds, std::move(answer));
}

// ---- Entitlement and restore ----

void IAPManager::CheckPurchaseStatus(const std::string& productId, StatusAction answer) {
    // A product that is not fetched is answered with false at once, so false can also mean that
    // the store was not asked.
    if (!IsProductFetched(productId) || !State().m_StoreController) {
        Engine::Log::Error("CheckPurchaseStatus: Product not found: " + productId);
        if (answer) answer(false);
        return;
    }
    // The question is stored before the store is asked, so an answer given within the call finds
    // it.
    entitlementAnswers_.emplace(productId, std::move(answer));
    TakeStoreEvents();
    State().m_StoreController->CheckEntitlement(productId);
}

void IAPManager::OnCheckEntitlement(const Platform::Entitlement& entitlement) {
    // Each answer goes to the oldest question about its own product.
    auto waiting = entitlementAnswers_.find(entitlement.productId);
    // An entitlement event that nobody asked for is ignored.
    if (waiting == entitlementAnswers_.end()) return;
    StatusAction answer = std::move(waiting->second);
    // The entry is erased before the answer runs, so a callback that asks about the same product
    // again adds a fresh question instead of meeting its old one.
    entitlementAnswers_.erase(waiting);
    Engine::Log::Info("OnCheckEntitlement: " + entitlement.productId + " : " +
                      Platform::EntitlementStatusName(entitlement.status));
    if (answer) answer(IsEntitled(entitlement.status));
}

// Asks the store to bring back earlier purchases where the platform supports it. The caller gets
// no answer: a refusal and the store's result both go to the log.
void IAPManager::RestorePurchases() {
    if (!State().IsInitialized || !State().m_StoreController) {
        Engine::Log::Error("RestorePurchases FAIL. IAP Not initialized.");
        return;
    }
    Platform::StoreService& store = *State().m_StoreController;
    if (!store.SupportsRestoreTransactions()) {
        Engine::Log::Error("RestorePurchases FAIL. Not supported on this platform. Current = Desktop");
        return;
    }
    auto* buffering = FindOne<UI::BufferingScreen>();
    if (buffering) buffering->ShowView();
    // The callback captures nothing, so it can still run after this manager is gone.
    store.RestoreTransactions([](bool success, const std::string& message) {
        Engine::Log::Info(std::string("RestorePurchases continuing: ") + (success ? "True" : "False") +
                          ". If no further messages, no purchases available to restore." + message);
    });
    if (buffering) buffering->HideView();
}

}  // namespace Orvyn::Plugins_InAppPurchase
