#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/dog_rescue/dog_rescue_config_data.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::MetaGame::DogRescue {
class DogRescueEventDataSO;
}

namespace Orvyn::CoreGame::RemoteConfig {

// Dog rescue's remote configuration: a JSON list of rows (DogRescueConfigData), one per A/B
// variant. The chosen row's window is copied into the event's data asset, where the handler
// reads it; start-up applies the remote values before the event initialises.
//
// Bad input costs only itself (the kit's rules): a value that does not parse, or holds no row
// for the player's variant, keeps the data asset's authored window, with one warning; a row
// whose startDay lies outside 0 to 6, whose startOffset is negative or 24 or more, whose
// duration is 0 or below or longer than a week, or one of whose values does not read, switches
// the event off, with one warning.
class DogRescueConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "DogRescueConfig";
    static constexpr const char* kFeature = "DogRescueConfig";

    DogRescueConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    // Editor reference: the data asset whose window the chosen row replaces.
    Engine::Ref<MetaGame::DogRescue::DogRescueEventDataSO> dogRescueEventDataSO;

    std::vector<DogRescueConfigData> configDataList;
    // The chosen row; none when no row applies.
    std::optional<DogRescueConfigData> configData;

    void Init(const std::string& configString) override;

    // "None", then every row's variant in list order (duplicates kept).
    std::vector<KestrunFramework::ComponentId> GetABTestType() const;
    // The first row of that variant (exact comparison); none when no row has it.
    std::optional<DogRescueConfigData> GetConfigData(const std::string& variant) const;

    // Editor helpers.
    // configDataList as JSON into the default configuration string, logged.
    void GenerateJSON();
    // The default configuration string into configDataList (nothing when it does not parse).
    void LoadFromJSON();
    // A new configData from the data asset's current window.
    void LoadFromSO();
};

}  // namespace Orvyn::CoreGame::RemoteConfig
