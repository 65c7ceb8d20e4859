/*
 * Keeps the orders still owed in one in-memory list and writes it through the game data storage in
 * two ways. A change made by Set or Remove is saved and flushed at once. While saving is on,
 * MarkGranted only saves, as SettleUnsavedGrants does, so that the caller's single flush carries
 * the new state together with the grant's records. While saving is off, MarkGranted goes through
 * Set and leaves a mark, which stays until SettleUnsavedGrants turns the order into Granted or the
 * next load clears it.
 */
#include "purchases/iap/iap_owed_grant_data_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::CoreGame::IAP {

std::string IAPOwedGrantDataManager::GetSaveData() { return Engine::FullJson::ToJson(data_); }

bool IAPOwedGrantDataManager::SetSaveData(const std::string& data) {
    // Cleared before anything is read, so empty or unreadable text leaves no orders from an
    // earlier load.
    data_ = {};
    if (data.empty()) return true;
    std::optional<IAPOwedGrantData> parsed = Engine::FullJson::FromJson<IAPOwedGrantData>(data);
    if (!parsed) {
        Engine::Log::Error("IAPOwedGrantDataManager: the record of owed purchases cannot be read; it starts empty");
        return false;
    }
    data_ = std::move(*parsed);
    std::erase_if(data_.owedGrants, [](const OwedGrant& owed) { return owed.productId.empty(); });
    // The run that granted it ended before its saving came back on: the grant was lost with it.
    for (OwedGrant& owed : data_.owedGrants) owed.grantedUnsaved = false;
    return true;
}

// Set and Remove must reach the disk while the game's saving is off too, and MarkGranted's unsaved
// branch relies on it.
void IAPOwedGrantDataManager::Awake() { Persistence::GameDataStorage::ExemptFromSaveSwitch(GetId()); }

bool IAPOwedGrantDataManager::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

void IAPOwedGrantDataManager::SaveNow() {
    SaveData();
    // To the writer's thread at once, not after the gap; the frame does not wait for the disk.
    Persistence::GameDataStorage::FlushThen([](bool) {});
}

const OwedGrant* IAPOwedGrantDataManager::Find(const std::string& transactionId) const {
    auto it = std::find_if(data_.owedGrants.begin(), data_.owedGrants.end(),
                           [&](const OwedGrant& owed) { return owed.transactionId == transactionId; });
    // The pointer leads into the vector: a later Set, MarkGranted, Remove or load can move or
    // erase the record, so use it before calling them.
    return it == data_.owedGrants.end() ? nullptr : &*it;
}

void IAPOwedGrantDataManager::Set(const std::string& transactionId, const std::string& productId, OwedGrantState state,
                                  bool grantedUnsaved) {
    auto it = std::find_if(data_.owedGrants.begin(), data_.owedGrants.end(),
                           [&](const OwedGrant& owed) { return owed.transactionId == transactionId; });
    if (it == data_.owedGrants.end()) {
        data_.owedGrants.push_back({transactionId, productId, state, grantedUnsaved});
    } else if (it->state == state && it->grantedUnsaved == grantedUnsaved) {
        // Nothing changed, so there is no write. The product id is not compared: a known order
        // keeps the one it was first stored with.
        return;
    } else {
        it->state = state;
        it->grantedUnsaved = grantedUnsaved;
    }
    SaveNow();
}

void IAPOwedGrantDataManager::MarkGranted(const std::string& transactionId, const std::string& productId) {
    auto it = std::find_if(data_.owedGrants.begin(), data_.owedGrants.end(),
                           [&](const OwedGrant& owed) { return owed.transactionId == transactionId; });
    if (!Persistence::GameDataStorage::CanDataSave()) {
        // The order keeps its state and gains only the mark: a Confirmed order stays Confirmed
        // with grantedUnsaved true, and an unknown one is added as Confirmed. If the run ends
        // here, the load clears the mark and the order is owed as before.
        Set(transactionId, productId, it == data_.owedGrants.end() ? OwedGrantState::Confirmed : it->state, true);
        return;
    }
    if (it == data_.owedGrants.end()) {
        data_.owedGrants.push_back({transactionId, productId, OwedGrantState::Granted, false});
    } else {
        it->state = OwedGrantState::Granted;
        it->grantedUnsaved = false;
    }
    SaveData();
}

bool IAPOwedGrantDataManager::HasUnsavedGrants() const {
    return std::any_of(data_.owedGrants.begin(), data_.owedGrants.end(),
                       [](const OwedGrant& owed) { return owed.grantedUnsaved; });
}

// Settling clears the marks, so a second call with no new grants returns an empty list and saves
// nothing.
std::vector<std::string> IAPOwedGrantDataManager::SettleUnsavedGrants() {
    std::vector<std::string> settled;
    for (OwedGrant& owed : data_.owedGrants)
        if (owed.grantedUnsaved) {
            owed.state = OwedGrantState::Granted;
            owed.grantedUnsaved = false;
            settled.push_back(owed.transactionId);
        }
    if (!settled.empty()) SaveData();
    return settled;
}

void IAPOwedGrantDataManager::Remove(const std::string& transactionId) {
    const auto removed =
        std::erase_if(data_.owedGrants, [&](const OwedGrant& owed) { return owed.transactionId == transactionId; });
    if (removed > 0) SaveNow();
}

}  // namespace Orvyn::CoreGame::IAP
