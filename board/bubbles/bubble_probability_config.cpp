/*
 * Parses the variants of the bubble percentages, picks one by its test name and copies its four
 * tables into the probability asset. The text helpers work on the variant list alone, so rows set
 * through SetStringData reach the asset only when SetDataToSO is called with one of them.
 */
#include "board/bubbles/bubble_probability_config.h"

#include "engine/core/log.h"
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::CoreGame {

namespace {

// No value means unreadable text, an empty vector means readable text without variants; Init
// answers the first with a warning and the second with a plain log line.
std::optional<std::vector<BubbleProbabilityConfigData>> Parse(const std::string& text) {
    return Foundation::JsonSerializationService::Service().Deserialize<std::vector<BubbleProbabilityConfigData>>(text);
}

}  // namespace

BubbleProbabilityConfig::BubbleProbabilityConfig() {
    remoteConfingID = "BubbleProbabilityConfig";
    ABTestId = "BubbleProbabilityConfig";
    defaultConfigString = "[]";
}

void BubbleProbabilityConfig::Init(const std::string& value) {
    std::optional<std::vector<BubbleProbabilityConfigData>> rows = Parse(value);
    if (!rows) {
        LogWarning("configuration text could not be read; the editor tables stay");
        return;
    }
    // Emptied tables would stop every bubble for good, so an empty value leaves them. It is what
    // the game ships as the default, so it is no fault either.
    if (rows->empty()) {
        Engine::Log::Info("[" + remoteConfingID + "] configuration holds no variant; the editor tables stay");
        return;
    }
    bubbleProbabilityConfigDatas = std::move(*rows);
    std::vector<std::string> names;
    for (const auto& row : bubbleProbabilityConfigDatas) names.push_back(row.aBTestType);
    // The list holds at least one row here, and the names were gathered in its order, so the
    // chosen index fits it.
    SetDataToSO(bubbleProbabilityConfigDatas[ChooseVariantRow(names)]);
}

void BubbleProbabilityConfig::SetDataToSO(const BubbleProbabilityConfigData& row) {
    if (!bubbleProbabilityDataSO) {
        LogWarning("no probability asset to configure");
        return;
    }
    // All four tables are replaced together. A table left empty in the row empties the asset's
    // table as well, and its lookups then give 0.
    bubbleProbabilityDataSO->nonPayerSpawnProbabilityData = row.nonPayerSpawnProbabilityData;
    bubbleProbabilityDataSO->payerSpawnProbabilityData = row.payerSpawnProbabilityData;
    bubbleProbabilityDataSO->nonPayerAdProbabilityData = row.nonPayerAdProbabilityData;
    bubbleProbabilityDataSO->payerAdProbabilityData = row.payerAdProbabilityData;
}

std::string BubbleProbabilityConfig::GetStringData() const {
    return Foundation::JsonSerializationService::Service().Serialize(bubbleProbabilityConfigDatas);
}

void BubbleProbabilityConfig::SetStringData(const std::string& text) {
    // Unreadable text leaves the list alone, but an empty array clears it, unlike in Init.
    if (auto rows = Parse(text)) bubbleProbabilityConfigDatas = std::move(*rows);
}

}  // namespace Orvyn::CoreGame
