#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/treasure_hunt/treasure_hunt_all_set_so.h"
#include "features/treasure_hunt/treasure_hunt_reward_config_data.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame::RemoteConfig {

// The treasure hunt's remote configuration: its switch, unlock level and refresh hour, written
// into the data asset at start-up before the handler starts. A value that is no JSON object
// keeps the asset's values (one warning); a key that does not read, an unlock level below 0 and
// a refresh interval outside 1 to 168 hours keep the asset's value of that key alone, each told.
class TreasureHuntRewardConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "TreasureHuntConfig";
    static constexpr const char* kFeature = "TreasureHuntRewardConfig";
    static constexpr std::int32_t kMaxRefreshHours = 168;

    TreasureHuntRewardConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    Engine::Ref<Feature::TreasureHunt::TreasureHuntAllSetSO> _treasureHuntAllSetSO;
    TreasureHuntRewardConfigData configData;

    void Init(const std::string& configString) override;

private:
    void SetConfigData(const std::vector<std::string>& unread);
};

}  // namespace Orvyn::CoreGame::RemoteConfig
