/*
 * Keeps the unlock level and the bubble caps in its own data member instead of an asset. The
 * constructor fills it from the default text, and Init either replaces it whole or returns to that
 * text.
 */
#include "board/bubbles/bubble_spawn_config.h"

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"

namespace Orvyn::CoreGame {

BubbleSpawnConfig::BubbleSpawnConfig() {
    remoteConfingID = "BubbleSpawnConfig";
    ABTestId = "BubbleSpawnConfig";
    defaultConfigString =
        R"({"unlockAtLevel":3,"bubbleSpawnData":[{"levelRange":{"min":1,"max":10},"maxBubbleSpawn":1},)"
        R"({"levelRange":{"min":11,"max":9999},"maxBubbleSpawn":2}]})";
    // Parsed at once so that questions asked before Init already get the default rows.
    LoadFromJSON();
}

void BubbleSpawnConfig::Init(const std::string& value) {
    std::optional<BubbleSpawnConfigData> read = Engine::EngineJson::FromJson<BubbleSpawnConfigData>(value);
    // A text with an unlock level but no rows is dropped whole, its unlock level included.
    if (!read || read->bubbleSpawnData.empty()) {
        LogWarning("configuration has no level rows; the default applies");
        LoadFromJSON();
        return;
    }
    data = std::move(*read);
}

const BubbleSpawnData* BubbleSpawnConfig::GetBubbleSpawnData(std::int32_t level) const {
    for (const BubbleSpawnData& row : data.bubbleSpawnData)
        if (row.levelRange.IsInRange(level)) return &row;
    // With the default rows, level 5 gets a cap of 1, while level 0 lies in neither range and
    // takes the last row's 2.
    return data.bubbleSpawnData.empty() ? nullptr : &data.bubbleSpawnData.back();
}

std::int32_t BubbleSpawnConfig::GetMaxBubbleSpawn(std::int32_t level) const {
    const BubbleSpawnData* row = GetBubbleSpawnData(level);
    return row ? row->maxBubbleSpawn : 0;
}

void BubbleSpawnConfig::GenerateJSON() {
    // Replaces the text that Init falls back to as well.
    defaultConfigString = Engine::EngineJson::ToJson(data);
    Engine::Log::Info(defaultConfigString);
}

void BubbleSpawnConfig::LoadFromJSON() {
    if (auto read = Engine::EngineJson::FromJson<BubbleSpawnConfigData>(defaultConfigString)) data = std::move(*read);
}

}  // namespace Orvyn::CoreGame
