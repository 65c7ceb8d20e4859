#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"

namespace Orvyn::Persistence {

// The reward ids one value handler claims, with the starting value of each: defaultValue[i]
// is where rewardIds[i] starts for a new player.
class RewardIdsSO : public Engine::DataAsset {
public:
    std::vector<KestrunFramework::ComponentId> rewardIds;
    std::vector<std::int32_t> defaultValue;

    // The starting value at the position; 0 (with an error naming the asset) where the
    // defaults are shorter than the ids.
    std::int32_t DefaultAt(std::size_t index) const;

    void OnLoaded() override;

    MZ_JSON_RECORD_INTRUSIVE(RewardIdsSO, rewardIds, defaultValue)
};

}  // namespace Orvyn::Persistence
