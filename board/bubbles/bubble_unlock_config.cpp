/*
 * Writes the remote price steps over the step assets, pairing row i with asset i. Each limit and
 * price is checked against the value the asset holds at that moment, which serves as the fallback,
 * so the old prices have to be gathered before the list is cleared.
 */
#include "board/bubbles/bubble_unlock_config.h"

#include <string>
#include <vector>

#include "engine/json/json_engine_profile.h"
#include "foundation/remote_config/remote_value.h"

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
    // The parsed data is kept even when switched off; only the assets stay untouched.
    if (!data.isEnable) return;
    if (data.bubbleUnlockDatas.size() > bubbleDataSOs.size())
        LogWarning("more price rows than price steps; the rows past the last step are left out");
    // Stops at the shorter list: two rows for three steps leave the third step with its editor
    // values.
    for (std::size_t i = 0; i < data.bubbleUnlockDatas.size() && i < bubbleDataSOs.size(); ++i) {
        BubbleDataSO* step = bubbleDataSOs[i].get();
        if (!step) continue;
        // A limit or a price below 1 is refused on its own: the step keeps its editor value there,
        // so no bubble opens for nothing or pays the player for opening it.
        const BubbleUnlockData& row = data.bubbleUnlockDatas[i];
        const std::string prefix = "bubbleUnlockDatas[" + std::to_string(i) + "].";
        // The last step applies without a limit, so its limit is never read.
        const bool last = i + 1 == bubbleDataSOs.size();
        // Last is judged by the number of assets, not rows: with three steps and two rows, the
        // second row's limit is still checked.
        step->maxBlastedBubble = last ? row.maxBlastedBubble
                                      : Foundation::CheckedRemoteValue(remoteConfingID, prefix + "maxBlastedBubble",
                                                                       row.maxBlastedBubble, step->maxBlastedBubble);
        // By now the limit has been set, so such a row changes the limit alone.
        if (row.unlockCost.empty()) {
            LogWarning(prefix + "unlockCost is empty; the step keeps its editor prices");
            continue;
        }
        std::vector<std::int32_t> editorPrices, prices;
        for (const Foundation::RewardData& cost : step->unlockCost) editorPrices.push_back(cost.quantity);
        for (const BubbleUnlockRewardData& cost : row.unlockCost) prices.push_back(cost.quantity);
        prices =
            Foundation::CheckedRemoteValues(remoteConfingID, prefix + "unlockCost", std::move(prices), editorPrices);
        step->unlockCost.clear();
        // The row's length sets the new table's length: three costs price levels 1 to 3, even if
        // the asset had five. The currency is taken from the row unchecked by the step above,
        // which sees quantities only, and prices needs an entry for each cost.
        for (std::size_t j = 0; j < row.unlockCost.size(); ++j)
            step->unlockCost.emplace_back(row.unlockCost[j].currencyId, prices[j], 0);
    }
}

}  // namespace Orvyn::CoreGame
