#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/bubbles/bubble_data_so.h"
#include "board/bubbles/bubble_remote_config.h"
#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

struct BubbleUnlockRewardData {
    std::string currencyId;
    std::int32_t quantity = 0;

    BubbleUnlockRewardData() = default;
    BubbleUnlockRewardData(std::string currency, std::int32_t amount)
        : currencyId(std::move(currency)), quantity(amount) {}
    explicit BubbleUnlockRewardData(const Foundation::RewardData& reward)
        : currencyId(reward.rewardId.stringId), quantity(reward.quantity) {}
};
MZ_JSON_RECORD(BubbleUnlockRewardData, currencyId, quantity)

struct BubbleUnlockData {
    std::int32_t maxBlastedBubble = 0;
    std::vector<BubbleUnlockRewardData> unlockCost;
};
MZ_JSON_RECORD(BubbleUnlockData, maxBlastedBubble, unlockCost)

struct BubbleUnlockConfigData {
    bool isEnable = false;
    std::vector<BubbleUnlockData> bubbleUnlockDatas;
};
MZ_JSON_RECORD(BubbleUnlockConfigData, isEnable, bubbleUnlockDatas)

// The bubble price steps: row i sets the limit and the prices of the i-th step asset (the
// assets the item registry reads). Switched off, the assets keep their editor values; a limit
// or a price below 1 is refused with a warning and the step keeps its editor value for it.
class BubbleUnlockConfig : public BubbleRemoteConfig {
public:
    std::vector<Engine::Ref<BubbleDataSO>> bubbleDataSOs;
    BubbleUnlockConfigData data;

    BubbleUnlockConfig();
    void Init(const std::string& value) override;
};

}  // namespace Orvyn::CoreGame
