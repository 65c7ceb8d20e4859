/*
 * Turns the cloud sync's configuration text into a record and hands it to the CloudSyncManager.
 * Init falls back step by step, from the received text to the default text to a
 * default-constructed record, so the manager gets a record in each case.
 */
#include "persistence/cloud/cloud_data_save_config.h"

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "persistence/cloud/cloud_sync_manager.h"

namespace Orvyn::Persistence {

std::optional<CloudDataSaveConfigData> CloudDataSaveConfig::Parse(std::string_view text) {
    return Engine::EngineJson::FromJson<CloudDataSaveConfigData>(text);
}

void CloudDataSaveConfig::Init(const std::string& configString) {
    std::optional<CloudDataSaveConfigData> data = Parse(configString);
    if (!data) {
        Engine::Log::Error("CloudDataSaveConfig: the configuration text cannot be read (\"" + configString +
                           "\"); using the default configuration");
        data = Parse(defaultConfigString);
        if (!data) {
            Engine::Log::Error("CloudDataSaveConfig: the default configuration cannot be read either; cloud sync is off");
            // The bare record has isEnable false, while the default text has it true, so this last
            // resort switches the sync off.
            data = CloudDataSaveConfigData{};
        }
    }
    configData = *data;
    if (CloudSyncManager* sync = FindOne<CloudSyncManager>())
        sync->SetConfigData(configData);
    else
        Engine::Log::Warning("CloudDataSaveConfig: no CloudSyncManager in the library");
}

void CloudDataSaveConfig::GenerateJSON() {
    // Serialised before the reset below, or the text would hold only default values.
    defaultConfigString = Engine::EngineJson::ToJson(configData);
    configData = CloudDataSaveConfigData{};
    Engine::Log::Info(defaultConfigString);
}

void CloudDataSaveConfig::LoadFromJSON() {
    // On failure configData keeps its former values.
    if (auto data = Parse(defaultConfigString))
        configData = *data;
    else
        Engine::Log::Error("CloudDataSaveConfig: the default configuration cannot be read");
}

}  // namespace Orvyn::Persistence
