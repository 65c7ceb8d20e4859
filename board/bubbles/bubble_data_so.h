#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_assets.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// One price step of the bubbles: it applies while fewer bubbles than maxBlastedBubble were
// bought with currency (the last step applies without a limit).
class BubbleDataSO : public Engine::DataAsset {
public:
    std::int32_t maxBlastedBubble = 0;
    // The price of a bubble by the level of its item: entry level - 1.
    std::vector<Foundation::RewardData> unlockCost;
    // A second table by level; no bubble offers popping, so nothing reads it.
    std::vector<Foundation::RewardData> popCost;

    MZ_JSON_RECORD_INTRUSIVE(BubbleDataSO, maxBlastedBubble, unlockCost, popCost)
    static void RegisterType() { Engine::DataAssets::Register<BubbleDataSO>(); }
};

}  // namespace Orvyn::CoreGame
