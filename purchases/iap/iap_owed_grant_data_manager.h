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
    // The store held it no more at a later start without saying it confirmed it: granted as
    // confirmed, but kept (as Granted) in case the store hands it over again.
    Unanswered = 2,
    // Granted from an Unanswered record; a redelivery of it is confirmed without a grant, and
    // the record goes at the next start the store does not hand it over either.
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
// order is granted where it was bought). Every change reaches the disk before it returns,
// since a kill right after it must not lose a paid order, whether or not the game's saving is
// on: these are the store's books, not the player's progress. A grant made while saving is off
// is settled once saving is back on and the grant's records are on the disk.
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
    // Adds the order, or moves its record to the state; saved and flushed.
    void Set(const std::string& transactionId, const std::string& productId, OwedGrantState state,
             bool grantedUnsaved = false);
    // Saved and flushed; nothing for an order not kept.
    void Remove(const std::string& transactionId);
    // The order was granted: a confirmed one is done with (it goes), one the store did not answer
    // is kept as Granted. While saving is off it stays owed, marked, until the grant is saved.
    void MarkGranted(const std::string& transactionId, const std::string& productId, OwedGrantState state);
    // The record was Granted already when it was read at the start.
    bool WasGrantedBeforeThisRun(const std::string& transactionId) const;

    void Awake() override;

private:
    void SaveNow();
    // Saving is back on: the grants made while it was off are settled once they are on the disk.
    void SettleUnsavedGrants();

    IAPOwedGrantData data_;
    std::vector<std::string> grantedBeforeThisRun_;
};

}  // namespace Orvyn::CoreGame::IAP
