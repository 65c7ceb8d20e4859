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

    // A text that cannot be read, or no rows, leaves the editor settings (logged). In the chosen
    // row a refill interval, cap, price or amount below 1, or an empty pack table, is refused
    // with a warning and the settings keep their own for that value alone.
    void Init(const std::string& value) override;
    std::optional<EnergyConfigData> GetConfigData() const { return _chosen; }

private:
    void FillRemoteData(const EnergyConfigData& row);
    std::optional<EnergyConfigData> _chosen;
};

}  // namespace Orvyn::CoreGame::Economy
