/*
 * Reads, checks and writes one small saved record and keeps a copy of it in static members for the
 * rest of the run. Both GetData and SetData go through EnsureDataLoaded first, so reading, moving
 * over the older key and repairing a bad multiplier happen before the copy is handed out or
 * replaced.
 */
#include "economy/energy/source_energy_multiplier_data.h"

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "engine/prefs/preferences.h"
#include "persistence/storage/game_data_storage.h"
#include "persistence/storage/repaired_values.h"

namespace Orvyn::CoreGame::Economy {

// Empty text gives nullopt quietly, as for a new player; unreadable text gives it with a logged
// error. The caller treats both as no record.
std::optional<SourceEnergyMultiplierPlayerData> SourceEnergyMultiplierDataManager::DeserializeData(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::optional<SourceEnergyMultiplierPlayerData> data = Engine::EngineJson::FromJson<SourceEnergyMultiplierPlayerData>(text);
    if (!data) Engine::Log::Error("Failed to deserialize SourceEnergyMultiplier data: " + text);
    return data;
}

void SourceEnergyMultiplierDataManager::EnsureDataLoaded() {
    if (_isLoaded) return;
    _data = DeserializeData(Persistence::GameDataStorage::LoadData(DataId).value_or(""));
    if (!_data && Engine::PlayerPrefs::HasKey(LegacyPrefsKey)) {
        std::optional<SourceEnergyMultiplierPlayerData> legacy = DeserializeData(Engine::PlayerPrefs::GetString(LegacyPrefsKey));
        if (legacy) {
            _data = legacy;
            // If the write fails, the record still serves this run and the key remains for the
            // next one to try again.
            if (Persistence::GameDataStorage::SaveData(DataId, Engine::EngineJson::ToJson(*legacy))) {
                Engine::PlayerPrefs::DeleteKey(LegacyPrefsKey);
                Engine::PlayerPrefs::Save();
            }
        }
    }
    if (_data) {
        // Only the multipliers the game offers, from the file or an older save's key alike:
        // another value would multiply the energy a tap costs and the items it gives by a
        // number no button shows.
        const auto type = _data->selectedMultiplierType;
        if (type != SourceEnergyMultiplierType::OneX && type != SourceEnergyMultiplierType::TwoX &&
            type != SourceEnergyMultiplierType::FourX && type != SourceEnergyMultiplierType::EightX) {
            Persistence::ReportRepairedValue(DataId, "selectedMultiplierType",
                                             "is " + std::to_string(static_cast<std::int32_t>(type)) +
                                                 ", no multiplier of the game; it is set to 1");
            _data->selectedMultiplierType = SourceEnergyMultiplierType::OneX;
            // Written back so the next run finds a valid 1 and does not report the same repair
            // again.
            Persistence::GameDataStorage::SaveData(DataId, Engine::EngineJson::ToJson(*_data));
        }
    }
    // Set even when nothing was found, so an absent record is not looked up on each call.
    _isLoaded = true;
}

std::optional<SourceEnergyMultiplierPlayerData> SourceEnergyMultiplierDataManager::GetData() {
    EnsureDataLoaded();
    return _data;
}

// Loading first matters: with _isLoaded still false, the next GetData would replace the new record
// with the stored one. The copy changes even when the save returns false.
bool SourceEnergyMultiplierDataManager::SetData(const SourceEnergyMultiplierPlayerData& data) {
    EnsureDataLoaded();
    _data = data;
    return Persistence::GameDataStorage::SaveData(DataId, Engine::EngineJson::ToJson(data));
}

void SourceEnergyMultiplierDataManager::ResetState() {
    _isLoaded = false;
    _data.reset();
}

}  // namespace Orvyn::CoreGame::Economy
