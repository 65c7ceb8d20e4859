#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/hot_plate/hot_plate_config_data.h"
#include "features/hot_plate/hot_plate_data_so.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Feature::HotPlate {

// Hot plate's remote configuration: a JSON list of rows; the row of the player's variant ("None"
// and the rows' variants are registered as the A/B test) is written into the data asset once at
// start-up, before the manager initialises. Without such a row the asset's authored values stay.
// A value out of range keeps the authored value with one warning naming the key: a negative
// unlock level or price, a reset hour outside 0 to 23, an empty revive price list or one with a
// negative price. A key that does not read keeps the authored value.
class HotPlateConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "HotPlateConfig";
    static constexpr const char* kFeature = "HotPlateConfig";

    HotPlateConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    Engine::Ref<HotPlateDataSO> _hotPlateDataSO;
    std::vector<HotPlateConfigData> configDataList;
    std::optional<HotPlateConfigData> configData;

    void Init(const std::string& configString) override;
    void SetEventConfigData();

    // Authoring helpers.
    void GenerateJSON();
    void LoadFromJSON();
    void LoadFromSO();

private:
    std::vector<std::string> unread_;
};

}  // namespace Orvyn::Feature::HotPlate
