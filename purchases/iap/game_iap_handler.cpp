#include "purchases/iap/game_iap_handler.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "persistence/cloud/cloud_sync_manager.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/services.h"
#include "platform/store/store_service.h"
#include "purchases/iap/iap_manager.h"
#include "purchases/iap/iap_owed_grant_data_manager.h"
#include "ui/guards/buffering_screen.h"

namespace Orvyn::CoreGame::IAP {

void GameIAPHandler::Awake() {
    Persistence::GameDataStorage::AddSavingResumedListener(this, [this] { SettleUnsavedGrants(); });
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
                                               CheckOwedWithTheStore();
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

void GameIAPHandler::CheckOwedWithTheStore() {
    IAPOwedGrantDataManager* owed = OwedGrants();
    auto* iap = IAPManager();
    if (!owed || !iap || owed->Owed().empty()) return;
    std::vector<std::string> asked;
    for (const OwedGrant& record : owed->Owed()) asked.push_back(record.transactionId);
    iap->HeldTransactions(asked, Engine::BindTo(this, [this](bool answered, const std::vector<std::string>& held) {
        IAPOwedGrantDataManager* owed = OwedGrants();
        // Without the store's word nothing is granted nor dropped: the orders wait for a start
        // that reaches it.
        if (!answered || !owed) return;
        const std::vector<OwedGrant> records = owed->Owed();
        for (const OwedGrant& record : records) {
            if (std::find(held.begin(), held.end(), record.transactionId) != held.end()) continue;
            // A grant made while saving was off waits for its records to be saved, not for the store.
            if (record.grantedUnsaved) continue;
            if (record.state != OwedGrantState::Granted)
                Engine::Log::Warning("[GameIAPHandler] An owed order of " + record.productId +
                                     " is not held by the store; it is dropped without a grant");
            // A granted one the store has finished: nothing is left to do for it.
            owed->Remove(record.transactionId);
        }
    }));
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
        RaisePurchased(Told(order.productId, order.place, StorePurchaseOutcome::Attempted));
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
    IAPOwedGrantDataManager* owed = OwedGrants();
    if (!owed || owed->Find(transactionId)) return;
    owed->Set(transactionId, productId, OwedGrantState::Pending);
}

void GameIAPHandler::OnOrderConfirmed(const std::string& transactionId, const std::string& productId, bool granted) {
    IAPOwedGrantDataManager* owed = OwedGrants();
    if (!owed) return;
    confirmedThisRun_.insert(transactionId);
    if (granted && sellerGone_) {
        sellerGone_ = false;
        granted = false;
    }
    if (granted) return CommitGrant(transactionId, productId);
    const OwedGrant* record = owed->Find(transactionId);
    // Granted before (in this run or an earlier one): the store hears of it again, nothing more.
    if (record && record->state == OwedGrantState::Granted) return Acknowledge(transactionId);
    // Granted in this run while saving is off; the store hears of it once that grant is saved.
    if (record && record->grantedUnsaved) return;
    owed->Set(transactionId, productId, OwedGrantState::Confirmed);
    GrantOwed();
    if (const OwedGrant* left = owed->Find(transactionId); left && IsGrantDue(*left))
        Engine::Log::Warning("[GameIAPHandler] A paid order of " + productId +
                             " waits for its seller's grant to be registered");
}

bool GameIAPHandler::IsGranted(const std::string& transactionId) const {
    const IAPOwedGrantDataManager* owed = OwedGrants();
    const OwedGrant* record = owed ? owed->Find(transactionId) : nullptr;
    return record && (record->state == OwedGrantState::Granted || record->grantedUnsaved);
}

void GameIAPHandler::CommitGrant(const std::string& transactionId, const std::string& productId) {
    IAPOwedGrantDataManager* owed = OwedGrants();
    if (!owed) return;
    // The grant's records are with the save writer; the order's move goes in the same batch.
    owed->MarkGranted(transactionId, productId);
    if (!Persistence::GameDataStorage::CanDataSave()) return;
    // The frame goes on; the store is told in a later frame, once the batch is on the disk.
    committing_.insert(transactionId);
    Persistence::GameDataStorage::FlushThen(
        [self = Engine::Ref<GameIAPHandler>(this), transactionId, productId](bool durable) {
            // Gone (the game quit): the store keeps the order, and its next delivery finds the record.
            if (!self) return;
            self->committing_.erase(transactionId);
            if (!durable) {
                // The store keeps the order; its next delivery finds the record and grants nothing twice.
                Engine::Log::Error("[GameIAPHandler] The grant of " + productId +
                                   " did not reach the disk; the store is told at a later start");
                return;
            }
            self->Acknowledge(transactionId);
        });
}

void GameIAPHandler::Acknowledge(const std::string& transactionId) {
    if (committing_.contains(transactionId)) return;
    IAPOwedGrantDataManager* owed = OwedGrants();
    const OwedGrant* record = owed ? owed->Find(transactionId) : nullptr;
    if (!record || record->state != OwedGrantState::Granted || record->grantedUnsaved) return;
    auto* iap = IAPManager();
    if (!iap) return;
    // The record answers the order's next delivery until the store has recorded the finish: gone
    // first, a kill between the two would leave an order the store delivers again and nothing to
    // say it was granted. A start that finds the order no longer held drops the record too.
    iap->FinishPurchase(transactionId, Engine::BindTo(this, [this, transactionId] {
        IAPOwedGrantDataManager* owed = OwedGrants();
        const OwedGrant* record = owed ? owed->Find(transactionId) : nullptr;
        if (record && record->state == OwedGrantState::Granted && !record->grantedUnsaved) owed->Remove(transactionId);
    }));
}

void GameIAPHandler::SettleUnsavedGrants() {
    IAPOwedGrantDataManager* owed = OwedGrants();
    if (!owed || !owed->HasUnsavedGrants()) return;
    // First the grants' own records on the disk, then their orders' moves, then the store.
    Persistence::GameDataStorage::FlushThen([self = Engine::Ref<GameIAPHandler>(this)](bool durable) {
        IAPOwedGrantDataManager* owed = self ? self->OwedGrants() : nullptr;
        if (!owed) return;
        if (!durable || Persistence::GameDataStorage::HasParkedWrites()) {
            Engine::Log::Error(
                "IAPOwedGrantDataManager: the grants made while saving was off are not all on the disk; their "
                "orders stay owed");
            return;
        }
        const std::vector<std::string> settled = owed->SettleUnsavedGrants();
        self->committing_.insert(settled.begin(), settled.end());
        Persistence::GameDataStorage::FlushThen([self, settled](bool durable) {
            if (!self) return;
            for (const std::string& transactionId : settled) self->committing_.erase(transactionId);
            if (!durable) return;
            for (const std::string& transactionId : settled)
                if (self->confirmedThisRun_.contains(transactionId)) self->Acknowledge(transactionId);
        });
    });
}

bool GameIAPHandler::IsGrantDue(const OwedGrant& record) const {
    return (record.state == OwedGrantState::Confirmed || record.state == OwedGrantState::Unanswered) &&
           !record.grantedUnsaved && confirmedThisRun_.contains(record.transactionId);
}

void GameIAPHandler::RegisterGrant(const std::string& productId, const Engine::Object* owner, Action grant) {
    if (productId.empty() || !grant || !owner) return;
    std::vector<Grant>& grants = grants_[productId];
    std::erase_if(grants, [owner](const Grant& held) { return !held.owner || held.owner.get() == owner; });
    grants.push_back(Grant{Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(owner)), std::move(grant)});
    GrantOwed();
}

const GameIAPHandler::Action* GameIAPHandler::GrantOf(const std::string& productId) const {
    auto it = grants_.find(productId);
    if (it == grants_.end()) return nullptr;
    // A view's grant stands while the player sees it; a hidden one would pay without a word
    // when a grant of a shown or standing owner (the one registered at start) can show it.
    const Action* living = nullptr;
    for (auto grant = it->second.rbegin(); grant != it->second.rend(); ++grant) {
        if (!grant->owner || !grant->grant) continue;
        const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(grant->owner.get());
        if (!behaviour || behaviour->isActiveAndEnabled()) return &grant->grant;
        if (!living) living = &grant->grant;
    }
    return living;
}

bool GameIAPHandler::HasGrant(const std::string& productId) const { return GrantOf(productId) != nullptr; }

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
            if (!IsGrantDue(record) || !HasGrant(record.productId)) continue;
            Engine::Log::Info("[GameIAPHandler] A paid order of " + record.productId + " is granted now");
            Action grant = *GrantOf(record.productId);
            RaisePurchased(Told(record.productId, "", StorePurchaseOutcome::Granted, "", true));
            grant();
            CommitGrant(record.transactionId, record.productId);
            PushToCloud();
            grantedAny = true;
            break;
        }
    }
    granting_ = false;
}

}  // namespace Orvyn::CoreGame::IAP
