#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"
#include "foundation/remote_config/base_config.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn {

struct AdGrantConditionData {
    std::int32_t grantConditions = 0;
    std::int32_t adShownTime = 0;
};
MZ_JSON_RECORD(AdGrantConditionData, grantConditions, adShownTime)

// The advert grant conditions from remote configuration. The game reads the value and keeps
// it; nothing acts on it yet. Read over the shipped default: a field that does not read or is
// out of its range keeps the default's value, with one warning; a value that is no JSON
// object applies the default whole, with one error.
class AdGrantConditionConfig : public Foundation::BaseConfig {
public:
    // A handful of conditions at most, and an advert shown for at most a minute.
    static constexpr Foundation::RemoteValueRange kGrantConditionsRange{0, 10};
    static constexpr Foundation::RemoteValueRange kAdShownTimeRange{0, 60};

    AdGrantConditionData adGrantConditionData;

    AdGrantConditionConfig();
    void Init(const std::string& configString) override;

    // Editor tools, as the quota tables have them.
    void GenerateJSON();
    void LoadFromJSON();
};

}  // namespace Orvyn
