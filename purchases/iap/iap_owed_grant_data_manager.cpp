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
    return true;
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

void IAPOwedGrantDataManager::Set(const std::string& transactionId, const std::string& productId,
                                  OwedGrantState state) {
    auto it = std::find_if(data_.owedGrants.begin(), data_.owedGrants.end(),
                           [&](const OwedGrant& owed) { return owed.transactionId == transactionId; });
    if (it == data_.owedGrants.end())
        data_.owedGrants.push_back({transactionId, productId, state});
    else if (it->state == state)
        return;
    else
        it->state = state;
    SaveNow();
}

void IAPOwedGrantDataManager::Remove(const std::string& transactionId) {
    const auto removed =
        std::erase_if(data_.owedGrants, [&](const OwedGrant& owed) { return owed.transactionId == transactionId; });
    if (removed > 0) SaveNow();
}

}  // namespace Orvyn::CoreGame::IAP
