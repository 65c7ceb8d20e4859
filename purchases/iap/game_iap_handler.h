#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "contracts/shop/i_store_purchases.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/iap/i_iap_order_keeper.h"

namespace Orvyn::Plugins_InAppPurchase {
class IAPManager;
}

namespace Orvyn::CoreGame::IAP {

class IAPOwedGrantDataManager;
struct OwedGrant;

// The one road every seller buys a store product through (IStorePurchases::Buy): the buffering
// overlay while it runs, a connectivity check before the store is asked, the attempt's
// analytics with the view's location, then onPurchased with the outcome (the purchase
// analytics and the lifetime count listen), the seller's continuation, where it grants, and a
// cloud push right after a grant. One purchase at a time: a request while one is with the
// store is refused with a line saying so, and changes nothing of the one that runs.
//
// Each product's grant is registered by product id (RegisterGrant) at start, and a seller's
// view may stand its own over it while it lives, so that an order the store confirms with no
// request waiting for it (one redelivered at start, or one whose grant a kill cut off, kept in
// the owed record) is granted all the same, once; onPurchased tells of it then, as an owed
// purchase. A grant and its owed record's move are one save batch, and only after it is on the
// disk is the store told the order is done (FinishPurchase), so a kill anywhere grants at most
// once and loses no paid order. An owed order the store does not hold is never granted.
class GameIAPHandler : public KestrunFramework::CustomBehaviour,
                       public IGameIAPHandler,
                       public IStorePurchases,
                       public Plugins_InAppPurchase::IIAPOrderKeeper {
public:
    using Action = std::function<void()>;

    static constexpr const char* k_Environment = "production";
    static constexpr const char* kDefaultLocation = "default";

    // Connects the store; the action runs when the attempt ends, connected or not.
    void Init(NeighbourAction onConnectionAttemptEnded) override;
    void SetViewLocation(const std::string& location) { _location = location; }
    // The seller grants in its continuation, which may be none and does not run while the
    // player is offline (the network popup's retry carries the request on). With a seller, a
    // confirmation that comes once the seller is gone runs nothing of it and leaves the order
    // owed, for the product's registered grant.
    void Buy(const StoreOrder& order, Continuation then) override;
    void InitializeGamingService(Action onSuccess, std::function<void(const std::string&)> onError);

    // The grant of a product, for orders no request waits for; stands over the product's
    // earlier grants while the owner lives (the owner's own earlier one goes). Owed orders of
    // the product the store confirmed are granted at once.
    void RegisterGrant(const std::string& productId, const Engine::Object* owner, Action grant) override;
    bool HasGrant(const std::string& productId) const;

    // A purchase is with the store.
    bool IsPurchaseRunning() const { return purchaseRunning_; }
    const std::string& PackageId() const { return _packageId; }
    const std::string& Location() const { return _location; }

    void OnOrderPending(const std::string& transactionId, const std::string& productId) override;
    void OnOrderConfirmed(const std::string& transactionId, const std::string& productId, bool granted) override;
    bool IsGranted(const std::string& transactionId) const override;

    void Awake() override;

private:
    struct Grant {
        Engine::Ref<Engine::Object> owner;
        Action grant;
    };

    Plugins_InAppPurchase::IAPManager* IAPManager() const;
    IAPOwedGrantDataManager* OwedGrants() const;
    void OnSuccess();
    void OnFail(const std::string& reason);
    // What a purchase came to, at the analytics' view location of now.
    StorePurchase Told(const std::string& productId, const std::string& place, StorePurchaseOutcome outcome,
                       const std::string& reason = {}, bool owed = false) const;
    // Tells the continuation, then the listeners, of a purchase refused before the store was asked.
    void Refuse(const StoreOrder& order, const Continuation& then);
    void PushToCloud();
    void HideBufferingScreen();
    // Grants every owed order the store confirmed in this run whose product has a grant.
    void GrantOwed();
    // The order's grant ran just now: the owed record's move goes to the disk with the grant's
    // records in one batch, then the store is told (while saving is off, both wait).
    void CommitGrant(const std::string& transactionId, const std::string& productId);
    // Tells the store a granted order is done with, and lets its record go.
    void Acknowledge(const std::string& transactionId);
    void SettleUnsavedGrants();
    // At a start: the owed orders the store does not hold are dropped (a granted one quietly).
    void CheckOwedWithTheStore();
    bool IsGrantDue(const OwedGrant& record) const;
    // The product's newest grant whose owner lives.
    const Action* GrantOf(const std::string& productId) const;

    // The running purchase's continuation and place.
    Continuation then_;
    std::string place_;
    // The running purchase's seller, when it named one, and whether its confirmation came once
    // the seller was gone (the order then stays owed).
    Engine::Ref<Engine::Object> seller_;
    bool sellerNamed_ = false;
    bool sellerGone_ = false;
    std::string _packageId;
    std::string _location = kDefaultLocation;
    bool purchaseRunning_ = false;
    bool granting_ = false;
    // Per product, oldest first: a view's grant stands over the one registered at start while
    // the view lives.
    std::map<std::string, std::vector<Grant>, std::less<>> grants_;
    // The orders the store confirmed in this run: only those are granted.
    std::set<std::string, std::less<>> confirmedThisRun_;
    // Granted orders whose batch is on its way to the disk: the store hears of them only from
    // that batch's continuation, even when it delivers the order again meanwhile.
    std::set<std::string, std::less<>> committing_;
};

}  // namespace Orvyn::CoreGame::IAP
