#include "economy/storage/storage_iap_pack_config.h"

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn::CoreGame::StorageSystem {

void StorageIapIAPPackConfig::Init(const std::string& value) {
    if (auto parsed = Engine::EngineJson::FromJson<StorageIapIAPPackConfigData>(value)) {
        // A pack of no slots or of no gems (or one that takes gems) is refused value by value:
        // the default text's own slots or gems take its place.
        const StorageIapIAPPackConfigData defaults =
            Engine::EngineJson::FromJson<StorageIapIAPPackConfigData>(defaultConfigString).value_or(configData);
        configData.isEnable = parsed->isEnable;
        configData.slotCount =
            Foundation::CheckedRemoteValue(remoteConfingID, "slotCount", parsed->slotCount, defaults.slotCount);
        configData.gemCount =
            Foundation::CheckedRemoteValue(remoteConfingID, "gemCount", parsed->gemCount, defaults.gemCount);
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
