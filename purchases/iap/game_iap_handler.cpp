#include "purchases/iap/game_iap_handler.h"

#include <exception>
#include <vector>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "persistence/cloud/cloud_sync_manager.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/services.h"
#include "platform/store/store_service.h"
#include "purchases/iap/i_iap_analytics_handler.h"
#include "purchases/iap/iap_manager.h"
#include "purchases/iap/iap_owed_grant_data_manager.h"
#include "ui/guards/buffering_screen.h"

namespace Orvyn::CoreGame::IAP {

using Plugins_InAppPurchase::IIAPAnalyticsHandler;

void GameIAPHandler::Awake() {
    InitializeGamingService(
        [] { Engine::Log::Info("GameIAPHandler: the gaming services are initialized"); },
        [](const std::string& message) {
            Engine::Log::Info("GameIAPHandler: the gaming services failed to initialize: " + message);
        });
}

void GameIAPHandler::InitializeGamingService(Action onSuccess, std::function<void(const std::string&)> onError) {
    try {
        // Whatever the outcome, the start goes on: the success action runs after either answer.
        Platform::Services::Store()->InitializeGamingServices(k_Environment, onSuccess,
                                                              [onSuccess](const std::string&) {
                                                                  if (onSuccess) onSuccess();
                                                              });
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
    }
}

Plugins_InAppPurchase::IAPManager* GameIAPHandler::IAPManager() const {
    return Require<Plugins_InAppPurchase::IAPManager>();
}

IAPOwedGrantDataManager* GameIAPHandler::OwedGrants() const { return Require<IAPOwedGrantDataManager>(); }

void GameIAPHandler::Init(NeighbourAction onConnectionAttemptEnded) {
    auto ended = [own = Engine::BindTo(this,
                                       [this] {
                                           _location = kDefaultLocation;
                                           // Owed orders of an earlier run wait for the store's word.
                                           if (Plugins_InAppPurchase::IAPManager::IsInitialized())
                                               StartCoroutine(SettleRedeliveries());
                                       }),
                  onConnectionAttemptEnded]() mutable {
        // The start goes on even when the handler is gone meanwhile.
        own();
        if (onConnectionAttemptEnded) onConnectionAttemptEnded();
    };
    if (auto* iap = IAPManager()) {
        iap->Initialize(ended);
        return;
    }
    ended();
}

Engine::Routine GameIAPHandler::SettleRedeliveries() {
    Engine::Ref<GameIAPHandler> alive(this);
    co_await Engine::WaitForSecondsRealtime(kRedeliverySeconds);
    if (!alive) co_return;
    IAPOwedGrantDataManager* owed = OwedGrants();
    if (!owed) co_return;
    const std::vector<OwedGrant> records = owed->Owed();
    for (const OwedGrant& record : records) {
        if (seenPending_.contains(record.transactionId)) continue;
        // A pending order the store did not hand over again is one it finished: its confirmation
        // was lost with the run that asked for it.
        if (record.state == OwedGrantState::Pending)
            owed->Set(record.transactionId, record.productId, OwedGrantState::Unanswered);
        // Granted in an earlier run and not handed over in this one's either: the store is done with it.
        else if (record.state == OwedGrantState::Granted && owed->WasGrantedBeforeThisRun(record.transactionId))
            owed->Remove(record.transactionId);
    }
    GrantOwed();
    for (const OwedGrant& record : owed->Owed())
        if ((record.state == OwedGrantState::Confirmed || record.state == OwedGrantState::Unanswered) &&
            !record.grantedUnsaved && !HasGrant(record.productId))
            Engine::Log::Warning("[GameIAPHandler] A paid order of " + record.productId +
                                 " waits for its seller's grant to be registered");
}

// ---- The purchase road ----

void GameIAPHandler::Buy(const StoreOrder& order, Continuation then) {
    const std::string& productId = order.productId;
    if (purchaseRunning_) {
        Engine::Log::Warning("[GameIAPHandler] A purchase of " + _packageId + " is with the store; " + productId +
                             " is refused");
        return Refuse(order, then);
    }
    _packageId = productId;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    Engine::Ref<Engine::Object> sellerRef(const_cast<Engine::Object*>(order.seller));
    auto request = Engine::BindTo(this, [this, order, then = std::move(then), sellerRef,
                                         named = order.seller != nullptr]() mutable {
        if (purchaseRunning_) {
            Engine::Log::Warning("[GameIAPHandler] A purchase is with the store; " + order.productId + " is refused");
            return Refuse(order, then);
        }
        purchaseRunning_ = true;
        seller_ = sellerRef;
        sellerNamed_ = named;
        sellerGone_ = false;
        then_ = std::move(then);
        place_ = order.place;
        if (auto* analytics = FindOne<IIAPAnalyticsHandler>()) analytics->IAP_Attempt(order.productId, _location);
        auto* iap = IAPManager();
        if (!iap) return OnFail(Plugins_InAppPurchase::IAPManager::kNotInitialized);
        iap->PurchaseProduct(order.productId, Engine::BindTo(this, &GameIAPHandler::OnSuccess),
                             Engine::BindTo(this, &GameIAPHandler::OnFail), nullptr);
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(std::move(request));
    else
        request();
}

void GameIAPHandler::Refuse(const StoreOrder& order, const Continuation& then) {
    const StorePurchase refused = Told(order.productId, order.place, StorePurchaseOutcome::Refused,
                                       Plugins_InAppPurchase::IAPManager::kPurchaseInProgress);
    if (then) then(refused);
    RaisePurchased(refused);
}

StorePurchase GameIAPHandler::Told(const std::string& productId, const std::string& place, StorePurchaseOutcome outcome,
                                   const std::string& reason, bool owed) const {
    return StorePurchase{productId, place, _location, outcome, reason, owed};
}

void GameIAPHandler::OnSuccess() {
    purchaseRunning_ = false;
    Continuation then = std::move(then_);
    then_ = nullptr;
    if (sellerNamed_ && !seller_) {
        // Its grant would do nothing; the order stays owed for the product's registered grant,
        // which is told of and counted when it runs.
        sellerGone_ = true;
        Engine::Log::Warning("[GameIAPHandler] The seller of " + _packageId +
                             " is gone; its paid order waits for the product's grant");
        return;
    }
    const StorePurchase granted = Told(_packageId, place_, StorePurchaseOutcome::Granted);
    // The purchase analytics and the lifetime count come before the grant's own events.
    RaisePurchased(granted);
    if (then) then(granted);
    PushToCloud();
}

void GameIAPHandler::OnFail(const std::string& reason) {
    purchaseRunning_ = false;
    Continuation then = std::move(then_);
    then_ = nullptr;
    const bool cancelled =
        reason == Platform::PurchaseFailureReasonName(Platform::PurchaseFailureReason::UserCancelled);
    const StorePurchase failed =
        Told(_packageId, place_, cancelled ? StorePurchaseOutcome::Cancelled : StorePurchaseOutcome::Failed, reason);
    if (then) then(failed);
    HideBufferingScreen();
    RaisePurchased(failed);
}

void GameIAPHandler::HideBufferingScreen() {
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
}

void GameIAPHandler::PushToCloud() {
    auto* cloud = FindOne<Persistence::CloudSyncManager>();
    if (!cloud || !cloud->IsSyncEnable()) return;
    if (cloud->IsLogin()) {
        cloud->SyncData();
        return;
    }
    cloud->LoginWithDeviceId(Persistence::CloudSyncManager::CustomLoginType,
                             [](bool success) {
                                 if (success)
                                     Engine::Log::Info("Login Success");
                                 else
                                     Engine::Log::Error("Login Failed");
                             });
}

// ---- Owed orders ----

void GameIAPHandler::OnOrderPending(const std::string& transactionId, const std::string& productId) {
    seenPending_.insert(transactionId);
    IAPOwedGrantDataManager* owed = OwedGrants();
    if (!owed || owed->Find(transactionId)) return;
    owed->Set(transactionId, productId, OwedGrantState::Pending);
}

void GameIAPHandler::OnOrderConfirmed(const std::string& transactionId, const std::string& productId, bool granted) {
    IAPOwedGrantDataManager* owed = OwedGrants();
    if (!owed) return;
    if (granted && sellerGone_) {
        sellerGone_ = false;
        granted = false;
    }
    if (granted) {
        // The grant's own records reach the disk before the order stops being owed.
        Persistence::GameDataStorage::Flush();
        owed->MarkGranted(transactionId, productId, OwedGrantState::Confirmed);
        return;
    }
    const OwedGrant* record = owed->Find(transactionId);
    if (record && record->state == OwedGrantState::Granted) {
        // Granted at a start that no longer heard of it from the store; now the store is done too.
        owed->Remove(transactionId);
        return;
    }
    if (record && record->grantedUnsaved) {
        // Granted in this run already; it goes once that grant is saved.
        owed->Set(transactionId, productId, OwedGrantState::Confirmed, true);
        return;
    }
    owed->Set(transactionId, productId, OwedGrantState::Confirmed);
    GrantOwed();
}

void GameIAPHandler::RegisterGrant(const std::string& productId, const Engine::Object* owner, Action grant) {
    if (productId.empty() || !grant || !owner) return;
    grants_.insert_or_assign(productId,
                             Grant{Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(owner)), std::move(grant)});
    GrantOwed();
}

bool GameIAPHandler::HasGrant(const std::string& productId) const {
    auto it = grants_.find(productId);
    return it != grants_.end() && it->second.owner && it->second.grant;
}

void GameIAPHandler::GrantOwed() {
    // A grant that registers another grant comes back here; the outer walk goes on.
    if (granting_) return;
    IAPOwedGrantDataManager* owed = OwedGrants();
    if (!owed) return;
    granting_ = true;
    bool grantedAny = true;
    while (grantedAny) {
        grantedAny = false;
        const std::vector<OwedGrant> records = owed->Owed();
        for (const OwedGrant& record : records) {
            if (record.state != OwedGrantState::Confirmed && record.state != OwedGrantState::Unanswered) continue;
            if (record.grantedUnsaved || !HasGrant(record.productId)) continue;
            Engine::Log::Info("[GameIAPHandler] A paid order of " + record.productId + " is granted now");
            Action grant = grants_.find(record.productId)->second.grant;
            RaisePurchased(Told(record.productId, "", StorePurchaseOutcome::Granted, "", true));
            grant();
            Persistence::GameDataStorage::Flush();
            owed->MarkGranted(record.transactionId, record.productId, record.state);
            PushToCloud();
            grantedAny = true;
            break;
        }
    }
    granting_ = false;
}

}  // namespace Orvyn::CoreGame::IAP
