/*
 * Keeps a single welcome-back record in static state and mirrors it to a file. GetData and SetData
 * both pass through EnsureDataLoaded, which turns to the older preferences key only when the file
 * gave no record. GetData hands out a copy, so a caller's changes count only once they go through
 * SetData.
 */
#include "gameflow/shell/welcome_back_reward_data_manager.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/prefs/preferences.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/rewards/serialize_utility.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::CoreGame {

WelcomeBackRewardsPlayerData WelcomeBackRewardDataManager::GetData() {
    EnsureDataLoaded();
    return state_.data ? *state_.data : WelcomeBackRewardsPlayerData{};
}

bool WelcomeBackRewardDataManager::SetData(const WelcomeBackRewardsPlayerData& data) {
    // Loading comes first even though the record is about to be replaced: a later first load would
    // otherwise overwrite the new record, and a damaged file would be written over before it was
    // set aside.
    EnsureDataLoaded();
    state_.data = data;
    return SaveData();
}

bool WelcomeBackRewardDataManager::SaveData() {
    if (!state_.data) return false;
    return Persistence::GameDataStorage::SaveData(DataId, SerializeData(*state_.data));
}

std::string WelcomeBackRewardDataManager::SerializeData(const WelcomeBackRewardsPlayerData& data) {
    return Persistence::SerializeUtility::SerializeObject(data, Foundation::JsonSerializationService::Service());
}

std::optional<WelcomeBackRewardsPlayerData> WelcomeBackRewardDataManager::DeserializeData(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (auto data = Persistence::SerializeUtility::DeserializeObject<WelcomeBackRewardsPlayerData>(
            text, Foundation::JsonSerializationService::Service()))
        return data;
    // The size, not the text: a damaged file can be of any length.
    Engine::Log::Error(Engine::Culture::Format(DeserializeErrorFormat, std::to_string(text.size()) + " bytes"));
    return std::nullopt;
}

void WelcomeBackRewardDataManager::EnsureDataLoaded() {
    if (state_.loaded) return;
    // Set before the work, so a load that fails is not tried again until ResetState.
    state_.loaded = true;
    if (std::optional<std::string> file = Persistence::GameDataStorage::LoadData(DataId)) {
        state_.data = DeserializeData(*file);
        // Kept as evidence before the next save writes a new record over it.
        if (!state_.data && !file->empty()) Persistence::GameDataStorage::SetAsideDamagedFile(DataId);
    }
    if (state_.data) return;
    if (!Engine::PlayerPrefs::HasKey(LegacyKey)) return;
    state_.data = DeserializeData(Engine::PlayerPrefs::GetString(LegacyKey));
    // If the save fails, the record still serves this run from memory and the key remains for the
    // next start to import.
    if (state_.data && SaveData()) {
        Engine::PlayerPrefs::DeleteKey(LegacyKey);
        Engine::PlayerPrefs::Save();
    }
}

}  // namespace Orvyn::CoreGame
