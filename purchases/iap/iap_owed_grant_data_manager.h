#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/data/i_game_data_manager.h"

namespace Orvyn::CoreGame::IAP {

// Where a paid order stands between the store and the grant.
enum class OwedGrantState : std::int32_t {
    // The store has taken the money; its confirmation has not been heard yet.
    Pending = 0,
    // The store confirmed it; the grant is owed.
    Confirmed = 1,
    // Written by earlier builds for an order the store no longer handed over; owed as a
    // confirmed one, granted only once the store confirms it again.
    Unanswered = 2,
    // Granted, its grant on the disk in the same batch as this state; kept until the store has
    // been told, so that a redelivery of it is acknowledged without a second grant.
    Granted = 3,
};

// One paid order the game still owes a grant for. The transaction id is the player's secret:
// it is saved here, never logged.
struct OwedGrant {
    std::string transactionId;
    std::string productId;
    OwedGrantState state = OwedGrantState::Pending;
    // Granted in a run whose saving was off (the first-time tutorial): the grant's records wait
    // in memory, so the order is still owed until they reach the disk, and owed again by the next
    // run when that run ended first.
    bool grantedUnsaved = false;
};
MZ_JSON_RECORD(OwedGrant, transactionId, productId, state, grantedUnsaved)

struct IAPOwedGrantData {
    std::vector<OwedGrant> owedGrants;
};
MZ_JSON_RECORD(IAPOwedGrantData, owedGrants)

// The saved record of the orders owed ("IAPOwedGrantDataManager", on this device only: an
// order is granted where it was bought). A new order, and an order the game drops, go to the save
// writer's thread at once, whether or not the game's saving is on: these are the store's books,
// not the player's progress; the store itself keeps every order until it is told the grant is
// done, so a kill before they land loses nothing. The move of a granted order is written with
// the grant's own records, in the caller's batch (MarkGranted, then one
// GameDataStorage::FlushThen whose continuation tells the store), so a kill sees both or
// neither. A grant made while saving is off is settled once saving is back on and the grant's
// records are on the disk.
class IAPOwedGrantDataManager : public KestrunFramework::CustomBehaviour, public Persistence::IGameDataManager {
public:
    static constexpr const char* kId = "IAPOwedGrantDataManager";

    IAPOwedGrantDataManager() { id = KestrunFramework::ComponentId(kId); }

    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override;
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;

    const std::vector<OwedGrant>& Owed() const { return data_.owedGrants; }
    const OwedGrant* Find(const std::string& transactionId) const;
    // Adds the order, or moves its record to the state; saved, and handed to the writer's thread.
    void Set(const std::string& transactionId, const std::string& productId, OwedGrantState state,
             bool grantedUnsaved = false);
    // Saved, and handed to the writer's thread; nothing for an order not kept.
    void Remove(const std::string& transactionId);
    // The order was granted just now: its record becomes Granted, handed to the save writer with
    // the grant's records and not flushed (the caller flushes once, for both). While saving is
    // off the grant waits in memory, so the order stays owed, marked, until it is saved.
    void MarkGranted(const std::string& transactionId, const std::string& productId);
    bool HasUnsavedGrants() const;
    // Saving is back on and the grants made while it was off are on the disk (the caller waited
    // for their batch): they become Granted, saved (not flushed). The transactions settled now.
    std::vector<std::string> SettleUnsavedGrants();

    void Awake() override;

private:
    void SaveNow();

    IAPOwedGrantData data_;
};

}  // namespace Orvyn::CoreGame::IAP
