#include "purchases/iap/iap_owed_grant_data_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::CoreGame::IAP {

std::string IAPOwedGrantDataManager::GetSaveData() { return Engine::FullJson::ToJson(data_); }

bool IAPOwedGrantDataManager::SetSaveData(const std::string& data) {
    data_ = {};
    if (data.empty()) return true;
    std::optional<IAPOwedGrantData> parsed = Engine::FullJson::FromJson<IAPOwedGrantData>(data);
    if (!parsed) {
        Engine::Log::Error("IAPOwedGrantDataManager: the record of owed purchases cannot be read; it starts empty");
        return false;
    }
    data_ = std::move(*parsed);
    std::erase_if(data_.owedGrants, [](const OwedGrant& owed) { return owed.productId.empty(); });
    grantedBeforeThisRun_.clear();
    for (OwedGrant& owed : data_.owedGrants) {
        // The run that granted it ended before its saving came back on: the grant was lost with it.
        owed.grantedUnsaved = false;
        if (owed.state == OwedGrantState::Granted) grantedBeforeThisRun_.push_back(owed.transactionId);
    }
    return true;
}

void IAPOwedGrantDataManager::Awake() {
    Persistence::GameDataStorage::ExemptFromSaveSwitch(GetId());
    Persistence::GameDataStorage::AddSavingResumedListener(this, [this] { SettleUnsavedGrants(); });
}

bool IAPOwedGrantDataManager::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

void IAPOwedGrantDataManager::SaveNow() {
    SaveData();
    Persistence::GameDataStorage::Flush();
}

const OwedGrant* IAPOwedGrantDataManager::Find(const std::string& transactionId) const {
    auto it = std::find_if(data_.owedGrants.begin(), data_.owedGrants.end(),
                           [&](const OwedGrant& owed) { return owed.transactionId == transactionId; });
    return it == data_.owedGrants.end() ? nullptr : &*it;
}

void IAPOwedGrantDataManager::Set(const std::string& transactionId, const std::string& productId, OwedGrantState state,
                                  bool grantedUnsaved) {
    auto it = std::find_if(data_.owedGrants.begin(), data_.owedGrants.end(),
                           [&](const OwedGrant& owed) { return owed.transactionId == transactionId; });
    if (it == data_.owedGrants.end()) {
        data_.owedGrants.push_back({transactionId, productId, state, grantedUnsaved});
    } else if (it->state == state && it->grantedUnsaved == grantedUnsaved) {
        return;
    } else {
        it->state = state;
        it->grantedUnsaved = grantedUnsaved;
    }
    SaveNow();
}

void IAPOwedGrantDataManager::MarkGranted(const std::string& transactionId, const std::string& productId,
                                          OwedGrantState state) {
    if (!Persistence::GameDataStorage::CanDataSave()) {
        Set(transactionId, productId, state, true);
        return;
    }
    if (state == OwedGrantState::Unanswered)
        Set(transactionId, productId, OwedGrantState::Granted);
    else
        Remove(transactionId);
}

bool IAPOwedGrantDataManager::WasGrantedBeforeThisRun(const std::string& transactionId) const {
    return std::find(grantedBeforeThisRun_.begin(), grantedBeforeThisRun_.end(), transactionId) !=
           grantedBeforeThisRun_.end();
}

void IAPOwedGrantDataManager::SettleUnsavedGrants() {
    if (std::none_of(data_.owedGrants.begin(), data_.owedGrants.end(),
                     [](const OwedGrant& owed) { return owed.grantedUnsaved; }))
        return;
    if (!Persistence::GameDataStorage::Flush() || Persistence::GameDataStorage::HasParkedWrites()) {
        Engine::Log::Error(
            "IAPOwedGrantDataManager: the grants made while saving was off are not all on the disk; their orders "
            "stay owed");
        return;
    }
    const std::vector<OwedGrant> records = data_.owedGrants;
    for (const OwedGrant& owed : records)
        if (owed.grantedUnsaved) MarkGranted(owed.transactionId, owed.productId, owed.state);
}

void IAPOwedGrantDataManager::Remove(const std::string& transactionId) {
    const auto removed =
        std::erase_if(data_.owedGrants, [&](const OwedGrant& owed) { return owed.transactionId == transactionId; });
    if (removed > 0) SaveNow();
}

}  // namespace Orvyn::CoreGame::IAP
