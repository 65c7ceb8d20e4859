#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/remote_config/base_config.h"
#include "economy/energy/energy_data_so.h"

namespace Orvyn::CoreGame::Economy {

// One A/B variant of the energy settings.
struct EnergyConfigData {
    std::string ABTestType = "None";
    std::int32_t refillTime = 0;
    std::int32_t maxEnergyCount = 0;
    std::vector<AdsEnergyData> adsEnergyDatas;
    std::vector<GemEnergyData> gemEnergyDatas;
};
MZ_JSON_RECORD(EnergyConfigData, ABTestType, refillTime, maxEnergyCount, adsEnergyDatas, gemEnergyDatas)

// The energy settings from remote configuration, copied into the energy component's settings
// before it initialises.
class EnergyConfig : public Foundation::BaseConfig {
public:
    EnergyConfig();

    std::vector<EnergyConfigData> _configDataList;

    // A text that cannot be read, no rows, or a row that would break the refill (an interval
    // below 1 s, an empty pack table) leaves the editor settings (logged).
    void Init(const std::string& value) override;
    std::optional<EnergyConfigData> GetConfigData() const { return _chosen; }

private:
    void FillRemoteData(const EnergyConfigData& row);
    std::optional<EnergyConfigData> _chosen;
};

}  // namespace Orvyn::CoreGame::Economy
