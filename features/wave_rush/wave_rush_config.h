#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/event_kit/remote_row.h"
#include "features/wave_rush/wave_rush_config_data.h"
#include "features/wave_rush/wave_rush_event_data_so.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Feature::WaveRush {

// Wave rush's remote configuration: a JSON list of rows, the player's variant's row (else the
// first) written into the data asset once at start-up, before the handler initialises; the race
// table and the bot profiles stay the asset's own. A value that does not parse, or holds no row,
// keeps the asset's authored values (one warning).
//
// A key the row lacks keeps the asset's value. Bad values cost only themselves, each with one
// warning naming the key, and keep the asset's value: a key that does not read, a window (eventDuration) or race time of 0 hours or less, a
// negative or non-finite gap, joining time or announcement, and a race limit below 1. A
// referenceDate that is not a date is kept as text and read as no schedule (the asset warns).
class WaveRushConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "WaveRushConfig";
    static constexpr const char* kFeature = "WaveRushConfig";

    WaveRushConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    // The asset it writes into (set by the scene builder, shared with the handler).
    Engine::Ref<WaveRushEventDataSO> _waveRushEventDataSO;
    std::vector<WaveRushConfigData> configDataList;
    std::vector<WaveRushConfigData> defaultConfigDataList;
    // The chosen row; none when nothing was applied.
    std::optional<WaveRushConfigData> configData;

    void Init(const std::string& configString) override;
    // "None", then every row's variant, in row order.
    std::vector<KestrunFramework::ComponentId> GetABTestType() const;
    // The first row of the variant, else the first row; none for an empty list.
    std::optional<WaveRushConfigData> GetConfigData(const std::string& variant) const;
    // Copies the chosen row's ten tunables into the asset.
    void SetEventConfigData();

    // Authoring helpers.
    void GenerateJSON();
    void LoadFromJSON();
    void LoadFromSO();

private:
    std::vector<std::string> unreadFields_;
};

}  // namespace Orvyn::Feature::WaveRush
