#include "board/bubbles/bubble_unlock_config.h"

#include "engine/json/json_engine_profile.h"

namespace Orvyn::CoreGame {

BubbleUnlockConfig::BubbleUnlockConfig() {
    remoteConfingID = "BubbleUnlockConfig";
    ABTestId = "BubbleUnlockConfig";
    defaultConfigString = R"({"isEnable":false,"bubbleUnlockDatas":[]})";
}

void BubbleUnlockConfig::Init(const std::string& value) {
    std::optional<BubbleUnlockConfigData> read = Engine::EngineJson::FromJson<BubbleUnlockConfigData>(value);
    if (!read) {
        LogWarning("configuration text could not be read; the editor prices stay");
        return;
    }
    data = std::move(*read);
    if (!data.isEnable) return;
    if (data.bubbleUnlockDatas.size() > bubbleDataSOs.size())
        LogWarning("more price rows than price steps; the rows past the last step are left out");
    for (std::size_t i = 0; i < data.bubbleUnlockDatas.size() && i < bubbleDataSOs.size(); ++i) {
        BubbleDataSO* step = bubbleDataSOs[i].get();
        if (!step) continue;
        const BubbleUnlockData& row = data.bubbleUnlockDatas[i];
        step->maxBlastedBubble = row.maxBlastedBubble;
        step->unlockCost.clear();
        for (const BubbleUnlockRewardData& cost : row.unlockCost)
            step->unlockCost.emplace_back(cost.currencyId, cost.quantity, 0);
    }
}

}  // namespace Orvyn::CoreGame
