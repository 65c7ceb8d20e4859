#pragma once

#include <string>
#include <vector>

#include "board/bubbles/bubble_ad_config_data_so.h"
#include "board/bubbles/bubble_remote_config.h"
#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

// One A/B variant of the bubble cohorts. isEnabled and bubbleSpawnChance are read and unused.
struct BubbleAdConfigData {
    std::string aBTestType = KestrunFramework::ComponentId::None;
    bool isEnabled = true;
    std::vector<BubbleCohortWiseData> cohortConfigs;
    std::vector<float> bubbleSpawnChance;
};
MZ_JSON_RECORD(BubbleAdConfigData, aBTestType, isEnabled, cohortConfigs, bubbleSpawnChance)

// A JSON array of variants; the player's variant's cohorts replace the asset's.
class BubbleAdConfig : public BubbleRemoteConfig {
public:
    Engine::Ref<BubbleAdConfigDataSO> bubbleAdConfigDataSO;
    std::vector<BubbleAdConfigData> bubbleAdConfigDatas;

    BubbleAdConfig();
    // Text that cannot be read, or holds no variant, leaves the asset's cohorts.
    void Init(const std::string& value) override;
    const BubbleCohortWiseData* GetCohortConfig(std::int32_t daysSinceInstall) const;

private:
    std::size_t chosen_ = 0;
};

}  // namespace Orvyn::CoreGame
