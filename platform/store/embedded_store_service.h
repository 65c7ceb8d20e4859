#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "platform/store/embedded_store_options.h"
#include "platform/store/store_catalogue.h"
#include "platform/store/store_confirmation_sheet.h"
#include "platform/store/store_ledger.h"
#include "platform/store/store_service.h"

namespace Platform {

// The store on this machine: the catalogue from a file, purchases answered as the settings
// say per product (in a window the player decides on the store's sheet), and the store's
// books (orders not confirmed yet, non-consumables owned) in its own folder apart from the
// game's saves. Calls check and record at once and answer after the latency; a stand-in
// destroyed before it answered answers nothing. Nothing it logs names a receipt, token,
// order or transaction: only product ids.
class EmbeddedStoreService final : public StoreService {
public:
    explicit EmbeddedStoreService(EmbeddedStoreOptions options = {});
    ~EmbeddedStoreService() override;
    EmbeddedStoreService(const EmbeddedStoreService&) = delete;
    EmbeddedStoreService& operator=(const EmbeddedStoreService&) = delete;

    const EmbeddedStoreOptions& Options() const { return options_; }
    // Fetch failures already counted stay counted.
    void SetOptions(EmbeddedStoreOptions options);
    // In place of the catalogue file.
    void SetCatalogue(StoreCatalogue catalogue);
    const StoreCatalogue& Catalogue();
    std::filesystem::path Folder() const;

    // The store drops the connection, as a phone losing its network does: onStoreDisconnected
    // follows with the message, and nothing is bought until the next Connect.
    void Disconnect(const std::string& message);
    // The sheet asking the player right now, if any.
    StoreConfirmationSheet* Sheet() const { return sheet_.get(); }

    void InitializeGamingServices(const std::string& environment, std::function<void()> onSuccess,
                                  std::function<void(const std::string& message)> onError) override;
    GamingServicesState GamingServices() const override { return gamingServices_; }
    void Connect(std::function<void()> onConnected, std::function<void(const std::string& message)> onFailed) override;
    bool IsConnected() const override { return connected_; }
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const PendingOrder& order) override;
    void FinishPurchase(const std::string& transactionId, std::function<void()> onFinished) override;
    void HeldTransactions(const std::vector<std::string>& transactionIds,
                          std::function<void(bool answered, const std::vector<std::string>& held)> answer) override;
    void CheckEntitlement(const std::string& productId) override;
    bool SupportsRestoreTransactions() const override { return false; }
    void RestoreTransactions(std::function<void(bool success, const std::string& message)> onDone) override;

private:
    struct FetchAnswer {
        uint64_t sequence = 0;
        bool ready = false;
        std::vector<Product> found;
        std::vector<ProductDefinition> failed;
        std::string reason;
    };

    // Runs the work after the latency, once the books written before it are on the disk,
    // unless the stand-in is gone by then.
    void Later(Latency latency, std::function<void()> work);
    Latency LatencyFor(const std::string& productId) const;
    LedgerRecord& Ledger();
    void SaveLedger();
    bool PurchaseBeingDecided() const;
    // The store's answer once the purchase is decided (by the settings or on the sheet).
    void Decide(const std::string& productId, PurchaseOutcome outcome);
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason, std::string details);
    void FailConfirmation(const PendingOrder& order, PurchaseFailureReason reason, std::string details);
    void FlushFetchAnswers();
    EntitlementStatus StatusOf(const std::string& productId);

    EmbeddedStoreOptions options_;
    std::optional<StoreCatalogue> catalogue_;
    std::optional<LedgerRecord> ledger_;
    std::filesystem::path ledgerFolder_;
    // The last write of the books asked for.
    Engine::BackgroundWrites::Ticket ledgerTicket_ = 0;
    GamingServicesState gamingServices_ = GamingServicesState::Uninitialized;
    bool connected_ = false;
    // An accepted purchase whose first event has not been raised yet.
    bool purchaseAwaitingAnswer_ = false;
    Engine::Ref<StoreConfirmationSheet> sheet_;
    std::map<std::string, int, std::less<>> fetchesSeen_;
    std::deque<FetchAnswer> fetchAnswers_;
    uint64_t nextFetch_ = 0;
    AnswersAfterWrites answers_;
    // Answers hold it weakly: once it is gone they do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Platform
