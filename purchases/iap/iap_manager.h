#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "contracts/shop/store_purchase.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "platform/store/store_service.h"
#include "purchases/iap/purchase_receipt.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"

namespace Orvyn::Plugins_InAppPurchase {

// The game's only layer over the platform's store: it connects, builds the catalogue from the
// store product assets, fetches products (retrying failed ids 20 s apart, at most 10 times),
// answers prices with their fallback (the store's, the asset's default, "$ 0.00"), places one
// purchase at a time, confirms pending orders at once and turns a confirmed order into the
// purchase reports. What must outlive one manager is IAPStoreState's. Features buy through the
// game purchase handler, never here.
//
// A purchase's callbacks belong to its product and, once the store names it, its transaction:
// a confirmation of another order never runs them, and every final event of the purchase clears
// all three. A confirmed order no request waits for is handed to the order keeper (the game
// purchase handler), which grants it through the registered grants. The purchase reports hear
// the store purchases' onPurchased: each order is reported once, when it is granted, never
// when the store only hands over again an order granted before.
class IAPManager : public KestrunFramework::CustomBehaviour, public CoreGame::IIAPManager {
public:
    using Action = std::function<void()>;
    using FailAction = std::function<void(const std::string& reason)>;
    using StatusAction = std::function<void(bool owned)>;

    static constexpr float RETRY_INTERVAL = 20.0f;
    static constexpr int MAX_RETRY_COUNT = 10;
    static constexpr const char* kNotInitialized = "Not initialized";
    static constexpr const char* kProductNotFound = "Product not found";
    static constexpr const char* kPurchaseInProgress = "Purchase in progress";
    static constexpr const char* kNoPrice = "$ 0.00";

    // ---- Set by the scene builder: the catalogue, in list order ----
    std::vector<Engine::Ref<CommonPurchaseSystem::IAPPurchaseDataSO>> products;

    static bool IsInitialized();

    void Initialize(Action onComplete);
    void FetchAllProducts(Action onComplete) override;
    void FetchProductsByIds(const std::vector<std::string>& productIds, Action onComplete);
    // Runs the action when the product is fetched, at once when it is already. The key (the
    // listener and which of its actions) keeps a list free of repeats and removes it again.
    void RegisterProductFetchedAction(const std::string& productId, const Engine::Object* owner, Action action,
                                      Engine::SignalKey key);
    void DeRegisterProductFetchedAction(const std::string& productId, Engine::SignalKey key);
    bool IsProductFetched(const std::string& productId) const;

    // One purchase; the fail action gets "Not initialized", "Product not found", "Purchase in
    // progress" (another purchase runs; nothing of it changes) or the store's failure reason.
    void PurchaseProduct(const std::string& productId, Action onSuccess, FailAction onFail, Action analytics);
    bool IsPurchaseRunning() const { return purchase_.has_value(); }
    // The acknowledgement of a confirmed order whose grant is on the disk: the store uses it up
    // and delivers it no more; `onFinished` runs once the store has recorded that (not at all
    // without a store).
    void FinishPurchase(const std::string& transactionId, Action onFinished);
    // Which of the transactions the store holds, not finished; `answered` is false when there is
    // no connected store to ask (then nothing is known of them).
    void HeldTransactions(const std::vector<std::string>& transactionIds,
                          std::function<void(bool answered, const std::vector<std::string>& held)> answer);
    // Whether the store holds the product as the player's (bought and not used up, or owned).
    void CheckPurchaseStatus(const std::string& productId, StatusAction answer);
    void RestorePurchases();

    bool TryGetProduct(const std::string& productId, Platform::Product& product) const;
    bool TryGetProductMetadata(const std::string& productId, Platform::ProductMetadata& metadata) const;
    bool TryGetLocalizedPriceString(const std::string& productId, std::string& price) const;
    std::string GetLocalizedPriceString(const std::string& productId) const;
    std::string GetIAPPrice(const std::string& productId) const { return GetLocalizedPriceString(productId); }
    std::string GetDefaultPrice(const std::string& productId) const;
    double GetIAPPriceInDouble(const std::string& productId) const;
    std::int32_t GetIAPPriceInInt(const std::string& productId) const;
    std::string GetISOCurrencyCode(const std::string& productId) const;
    const CommonPurchaseSystem::IAPPurchaseDataSO* GetProductData(const std::string& productId) const;
    std::string GetPurchaseView(const std::string& productId) const;
    std::string GetNSecEventLocation(const std::string& productId) const { return GetPurchaseView(productId); }

    // The receipt record of a confirmed order (its payload's token and order id read out).
    static PurchaseReceipt BuildReceipt(const std::string& productId, const Platform::OrderInfo& info,
                                        const Platform::ProductMetadata* metadata);

    bool IsRetryRunning() const { return static_cast<bool>(retryRoutine); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The purchase in progress, bound to its product and, from the pending order on, its
    // transaction.
    struct RunningPurchase {
        std::string productId;
        std::string transactionId;
        Action onSuccess;
        Action analytics;
        FailAction onFail;
    };

    Engine::Routine ConnectRoutine();
    void RunCompleteInit();
    void TakeStoreEvents();
    void ReleaseStoreEvents();
    std::vector<Platform::ProductDefinition> FullCatalogue() const;
    void FetchProducts(std::vector<Platform::ProductDefinition> definitions, Action onComplete);
    void RunOldestFetchCompletion();
    void StoreFetched(const std::vector<Platform::Product>& fetched);
    Engine::Routine RetryFailedProductsRoutine();
    std::optional<Platform::ProductDefinition> DefinitionFor(const std::string& productId) const;

    void OnPurchasePending(const Platform::PendingOrder& order);
    void OnPurchaseConfirmed(const Platform::ConfirmationResult& result);
    void OnConfirmedOrder(const Platform::ConfirmedOrder& order);
    void OnPurchaseFailed(const Platform::FailedOrder& order);
    void OnFailedOrder(const Platform::FailedOrder& order, bool confirmation);
    void OnStoreDisconnected(const std::string& message);
    void OnProductsFetched(const std::vector<Platform::Product>& fetched);
    void OnProductsFetchFailed(const Platform::ProductFetchFailure& failure);
    void OnCheckEntitlement(const Platform::Entitlement& entitlement);
    void SendPurchaseReports(const std::string& productId, const Platform::OrderInfo& info);
    void OnPurchased(const CoreGame::StorePurchase& purchase);
    void HideBufferingScreen();
    // Whether the store's event belongs to the purchase in progress.
    bool IsRunningPurchase(const Platform::Cart& cart, const std::string& transactionId) const;
    std::optional<RunningPurchase> TakeRunningPurchase();

    Action _onCompleteInit;
    bool _isConnectingToStore = false;
    bool _isStoreEventsRegistered = false;
    bool _isFullProductFetchStarted = false;
    std::map<std::string, Engine::Signal<>, std::less<>> _productFetchedActions;
    std::deque<Action> _pendingFetchCompleteActions;
    Engine::Coroutine retryRoutine;
    std::optional<RunningPurchase> purchase_;
    // Entitlement questions waiting for their product's answer, oldest first.
    std::multimap<std::string, StatusAction, std::less<>> entitlementAnswers_;
    std::vector<Engine::Signal<>::Token> storeTokens_;
    // Confirmed orders not granted yet, oldest first: what their reports need of the store's answer.
    struct DueReport {
        std::string productId;
        Platform::OrderInfo info;
    };
    std::deque<DueReport> dueReports_;
    Engine::Coroutine connectRoutine_;
};

}  // namespace Orvyn::Plugins_InAppPurchase
