#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/dice_roll/dice_roll_remote_date.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Feature::DiceRollEvent {

// One A/B variant's row of the remote value. Keys are read without regard to case; a missing
// isEnable, unlockLevel or dateConfigs leaves false, 0 or no runs.
struct DiceRollRemoteDataConfig {
    std::string ABTestType;
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::vector<DiceRollRemoteDate> dateConfigs;
};
MZ_JSON_RECORD(DiceRollRemoteDataConfig, ABTestType, isEnable, unlockLevel, dateConfigs)

// The event's remote configuration: a JSON list of rows, one per variant. The row of the
// player's variant is chosen, else the first row; none for an empty or unreadable list (the
// event then stays off until the next start). The chosen row's dates are read at once: a run
// whose dates do not read is switched off with one warning, a negative unlockLevel reads 0.
class DiceRollRemoteConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "DiceRollRemoteConfig";
    static constexpr const char* kFeature = "DiceRollRemoteConfig";

    DiceRollRemoteConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    std::vector<DiceRollRemoteDataConfig> configDataList;
    std::optional<DiceRollRemoteDataConfig> configData;

    void Init(const std::string& configString) override;

    // "None", then every row's variant in row order.
    std::vector<KestrunFramework::ComponentId> GetABTestType() const;
};

}  // namespace Orvyn::Feature::DiceRollEvent
