#pragma once

#include <string>
#include <vector>

#include "board/bubbles/bubble_probability_data_so.h"
#include "board/bubbles/bubble_remote_config.h"
#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

// One A/B variant of the bubble percentages.
struct BubbleProbabilityConfigData {
    std::string aBTestType = KestrunFramework::ComponentId::None;
    std::vector<BubbleProbabilityDataByDays> nonPayerSpawnProbabilityData;
    std::vector<BubbleProbabilityDataByDays> payerSpawnProbabilityData;
    std::vector<BubbleProbabilityDataByDays> nonPayerAdProbabilityData;
    std::vector<BubbleProbabilityDataByDays> payerAdProbabilityData;
};
MZ_JSON_RECORD(BubbleProbabilityConfigData, aBTestType, nonPayerSpawnProbabilityData, payerSpawnProbabilityData,
               nonPayerAdProbabilityData, payerAdProbabilityData)

// A JSON array of variants; the player's variant replaces the four tables of the asset.
class BubbleProbabilityConfig : public BubbleRemoteConfig {
public:
    Engine::Ref<BubbleProbabilityDataSO> bubbleProbabilityDataSO;
    std::vector<BubbleProbabilityConfigData> bubbleProbabilityConfigDatas;

    BubbleProbabilityConfig();
    // Text that cannot be read, or holds no variant, leaves the asset's tables as they are.
    void Init(const std::string& value) override;
    void SetDataToSO(const BubbleProbabilityConfigData& row);

    // Editor helpers: the variants as JSON text, and back.
    std::string GetStringData() const;
    void SetStringData(const std::string& text);
};

}  // namespace Orvyn::CoreGame
