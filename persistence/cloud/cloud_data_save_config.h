#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_record.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Persistence {

// The cloud sync's remote value.
struct CloudDataSaveConfigData {
    bool isEnable = false;
    // Period of the push loop.
    std::int32_t repeatSaveTimeInSeconds = 60;
    // The tolerance: a difference of data versions up to and including it needs no choice.
    std::int32_t ignoreDataVariation = 2;
    // Carried in the record; nothing depends on it.
    bool saveAllAtStart = false;

    friend bool operator==(const CloudDataSaveConfigData&, const CloudDataSaveConfigData&) = default;
};
MZ_JSON_RECORD(CloudDataSaveConfigData, isEnable, repeatSaveTimeInSeconds, ignoreDataVariation, saveAllAtStart)

// The cloud sync's remote-configuration component: reads its text and hands the record to
// the cloud sync of the library.
class CloudDataSaveConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kDefaultRemoteKey = "CloudDataSaveConfig";
    static constexpr const char* kDefaultConfigText =
        R"({"isEnable":true,"repeatSaveTimeInSeconds":60,"ignoreDataVariation":2,"saveAllAtStart":false})";

    CloudDataSaveConfig() {
        defaultConfigString = kDefaultConfigText;
        remoteConfingID = kDefaultRemoteKey;
    }

    CloudDataSaveConfigData configData;

    // A text that cannot be read is logged and the default text is used.
    void Init(const std::string& configString) override;

    void GenerateJSON();
    void LoadFromJSON();

    static std::optional<CloudDataSaveConfigData> Parse(std::string_view text);
};

}  // namespace Orvyn::Persistence
