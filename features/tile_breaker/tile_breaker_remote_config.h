#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/tile_breaker/tile_breaker_config_data.h"
#include "features/tile_breaker/tile_breaker_event_data_so.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Feature::TileBreaker {

// The tile breaker's remote configuration: the row of the player's variant (else the first row)
// is written into the event asset's window. No row (an empty list, or a value that does not
// parse) switches the event off; so does a date that does not read, with one warning. A negative
// unlock level or announcement hour is 0, with one warning naming the field.
class TileBreakerRemoteConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "TileBreakerRemoteConfig";
    static constexpr const char* kFeature = "TileBreakerRemoteConfig";

    TileBreakerRemoteConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    std::vector<TileBreakerConfigData> configDataList;
    std::optional<TileBreakerConfigData> configData;
    Engine::Ref<TileBreakerEventDataSO> _tileBreakerEventDataSO;

    void Init(const std::string& configString) override;
};

}  // namespace Orvyn::Feature::TileBreaker
