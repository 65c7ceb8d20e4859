#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn {

struct AdGrantConditionData {
    std::int32_t grantConditions = 0;
    std::int32_t adShownTime = 0;
};
MZ_JSON_RECORD(AdGrantConditionData, grantConditions, adShownTime)

// The advert grant conditions from remote configuration. The game reads the value and keeps
// it; nothing acts on it yet. A value that does not read is logged and the default applies.
class AdGrantConditionConfig : public Foundation::BaseConfig {
public:
    AdGrantConditionData adGrantConditionData;

    AdGrantConditionConfig();
    void Init(const std::string& configString) override;

    // Editor tools, as the quota tables have them.
    void GenerateJSON();
    void LoadFromJSON();
};

}  // namespace Orvyn
