#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/background_writes.h"
#include "platform/store/store_receipt.h"
#include "platform/store/store_types.h"

namespace Platform {

// A purchase the store took the money for and the game has not finished yet: not confirmed,
// or confirmed and waiting for the game's acknowledgement (its grant is on the game's disk).
struct LedgerPendingOrder {
    std::string productId;
    ProductType type = ProductType::Consumable;
    PurchaseIds ids;
    std::string receipt;
    int64_t purchaseTimeMilliseconds = 0;
    bool confirmed = false;
};

// A non-consumable or subscription the player owns for good.
struct LedgerOwnedProduct {
    std::string productId;
    std::string transactionId;
    int64_t purchaseTimeMilliseconds = 0;
};

struct LedgerRecord {
    std::vector<LedgerPendingOrder> pending;
    std::vector<LedgerOwnedProduct> owned;

    const LedgerPendingOrder* FindPending(std::string_view transactionId) const;
    bool HasPendingFor(std::string_view productId) const;
    bool Owns(std::string_view productId) const;
};

// The store's own books, "ledger.json" in the store's folder, written whole and atomically
// after every change. The folder stands for the store's side, so it lives apart from the
// game's saves: clearing them (or reinstalling) keeps what the player paid for. Nothing it
// logs names a transaction, order or token.
class StoreLedger {
public:
    static constexpr const char* kFileName = "ledger.json";

    explicit StoreLedger(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path File() const { return folder_ / kFileName; }

    // Missing: empty. A file that does not read, or an entry of it that does not, is copied
    // aside once (logged) and what could be read is kept: a paid purchase is never dropped
    // quietly. Books still on their way (SaveInBackground) are written, then the temporaries of
    // interrupted writes in the folder are removed, first.
    LedgerRecord Load() const;
    bool Save(const LedgerRecord& record) const;
    // The same write off the calling thread (Engine::BackgroundWrites); what the store may tell
    // only once its books are down waits for the ticket. Nothing when the folder cannot be made.
    std::optional<Engine::BackgroundWrites::Ticket> SaveInBackground(const LedgerRecord& record) const;

private:
    static std::string Text(const LedgerRecord& record);

    std::filesystem::path folder_;
};

}  // namespace Platform
