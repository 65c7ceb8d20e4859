#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame::StorageSystem {

struct StorageIapIAPPackConfigData {
    bool isEnable = false;
    std::int32_t slotCount = 0;
    std::int32_t gemCount = 0;
};
MZ_JSON_RECORD(StorageIapIAPPackConfigData, isEnable, slotCount, gemCount)

// The storage pack's remote settings: one JSON object with the switch, the slots and the gems.
// The storage reads them when the board is set up, so a value that arrives later waits for
// the next set-up.
class StorageIapIAPPackConfig : public Foundation::BaseConfig {
public:
    StorageIapIAPPackConfig() {
        remoteConfingID = "StorageIapPackConfig";
        defaultConfigString = R"({"isEnable":true,"slotCount":5,"gemCount":50})";
    }
    StorageIapIAPPackConfigData configData;

    // A text that is not such an object keeps the settings as they were, with an error line; a
    // slot or gem count below 1 is refused with a warning and the default text's count used.
    void Init(const std::string& value) override;

    // Authoring: the settings written into the default text, and read back from it.
    void GenerateJSON();
    void LoadFromJSON();
};

}  // namespace Orvyn::CoreGame::StorageSystem
