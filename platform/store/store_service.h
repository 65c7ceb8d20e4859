#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "platform/store/store_types.h"

namespace Platform {

// The store purchase service, as the game's purchase layer talks to it: the gaming services
// it runs on, a connection, the catalogue fetched by product definitions, purchases with
// their confirmation, and an entitlement check per product. Call it on the main thread.
// Every answer comes later, on the main thread, from the frame loop: through the call's
// callbacks or through the events below, never inside the call.
//
// A purchase goes: Purchase -> onPurchasePending (or onPurchaseFailed) -> ConfirmPurchase
// -> onPurchaseConfirmed with the confirmed order (or a failed one) -> FinishPurchase once the
// game's grant is on its disk. An order not finished (never confirmed, confirmed and not
// acknowledged, or the process ended first) is raised again through onPurchasePending after
// the next successful Connect, in this process or a later one, until it is finished; its
// confirmation is answered again. Listeners that are no engine objects hold the ScopedConnection of
// Connect(handler), so a listener that goes away stops hearing at once.
class StoreService {
public:
    virtual ~StoreService() = default;

    // Starts the gaming services for the environment ("production"); one of the callbacks
    // runs later, the error one with the message of what went wrong.
    virtual void InitializeGamingServices(const std::string& environment, std::function<void()> onSuccess,
                                          std::function<void(const std::string& message)> onError) = 0;
    virtual GamingServicesState GamingServices() const = 0;

    // Exactly one of the callbacks runs later. Connecting while connected succeeds again.
    virtual void Connect(std::function<void()> onConnected,
                         std::function<void(const std::string& message)> onFailed) = 0;
    virtual bool IsConnected() const = 0;

    // Each call is one request, answered by exactly one onProductsFetched (every definition
    // found) or onProductsFetchFailed (the definitions not found, with those found), in the
    // order the requests were made.
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;

    // One purchase at a time: a second while the first is being decided fails with
    // ExistingPurchasePending. The outcome arrives through the purchase events.
    virtual void Purchase(const std::string& productId) = 0;
    // Confirms a pending order: the store stands by it, a non-consumable or subscription
    // becomes owned. Answered through onPurchaseConfirmed. The order stays with the store until
    // it is finished.
    virtual void ConfirmPurchase(const PendingOrder& order) = 0;
    // The game's acknowledgement of a confirmed order it has granted: a consumable is used up
    // and the order is delivered no more. `onFinished` (may be empty) runs on the main thread once
    // the store's own books say so (an order it does not hold is answered too, in the same way,
    // never from inside this call): until then a kill leaves the order
    // with the store, which delivers it again, so the game keeps its record of the grant until
    // this answer. An order held but not confirmed is left as it is, and not answered.
    virtual void FinishPurchase(const std::string& transactionId, std::function<void()> onFinished) = 0;
    // Which of the transactions the store holds, not finished (in the order asked); answered
    // later through the callback. Not connected, it answers with nothing and false.
    virtual void HeldTransactions(const std::vector<std::string>& transactionIds,
                                  std::function<void(bool answered, const std::vector<std::string>& held)> answer) = 0;

    // Answered through onCheckEntitlement, which names the product.
    virtual void CheckEntitlement(const std::string& productId) = 0;

    // Restoring earlier transactions exists on some phones only; where it does not, the
    // callback says so (false and why).
    virtual bool SupportsRestoreTransactions() const = 0;
    virtual void RestoreTransactions(std::function<void(bool success, const std::string& message)> onDone) = 0;

    Engine::OwnedSignal<StoreService, const PendingOrder&> onPurchasePending;
    // A confirmed order or, when the confirmation failed, a failed one.
    Engine::OwnedSignal<StoreService, const ConfirmationResult&> onPurchaseConfirmed;
    Engine::OwnedSignal<StoreService, const FailedOrder&> onPurchaseFailed;
    Engine::OwnedSignal<StoreService, const std::string&> onStoreDisconnected;
    Engine::OwnedSignal<StoreService, const std::vector<Product>&> onProductsFetched;
    Engine::OwnedSignal<StoreService, const ProductFetchFailure&> onProductsFetchFailed;
    Engine::OwnedSignal<StoreService, const Entitlement&> onCheckEntitlement;

protected:
    void RaisePurchasePending(const PendingOrder& order) { onPurchasePending.Invoke(order); }
    void RaisePurchaseConfirmed(const ConfirmationResult& result) { onPurchaseConfirmed.Invoke(result); }
    void RaisePurchaseFailed(const FailedOrder& order) { onPurchaseFailed.Invoke(order); }
    void RaiseStoreDisconnected(const std::string& message) { onStoreDisconnected.Invoke(message); }
    void RaiseProductsFetched(const std::vector<Product>& products) { onProductsFetched.Invoke(products); }
    void RaiseProductsFetchFailed(const ProductFetchFailure& failure) { onProductsFetchFailed.Invoke(failure); }
    void RaiseCheckEntitlement(const Entitlement& entitlement) { onCheckEntitlement.Invoke(entitlement); }
};

}  // namespace Platform
