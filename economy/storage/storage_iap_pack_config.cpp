#include "economy/storage/storage_iap_pack_config.h"

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"

namespace Orvyn::CoreGame::StorageSystem {

void StorageIapIAPPackConfig::Init(const std::string& value) {
    if (auto parsed = Engine::EngineJson::FromJson<StorageIapIAPPackConfigData>(value)) {
        configData = *parsed;
        return;
    }
    Engine::Log::Error("[StorageIapIAPPackConfig] The value \"" + value +
                       "\" is not a storage pack object; the pack keeps its settings.");
}

void StorageIapIAPPackConfig::GenerateJSON() {
    defaultConfigString = Engine::EngineJson::ToJson(configData);
    Engine::Log::Info(defaultConfigString);
    configData = {};
}

void StorageIapIAPPackConfig::LoadFromJSON() { Init(defaultConfigString); }

}  // namespace Orvyn::CoreGame::StorageSystem
