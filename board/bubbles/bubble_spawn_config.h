#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/bubbles/bubble_remote_config.h"
#include "board/grid/i_bubble_spawn_config.h"
#include "foundation/values/ranges.h"

namespace Orvyn::CoreGame {

struct BubbleSpawnData {
    IntRange levelRange;
    std::int32_t maxBubbleSpawn = 0;
};
MZ_JSON_RECORD(BubbleSpawnData, levelRange, maxBubbleSpawn)

struct BubbleSpawnConfigData {
    std::int32_t unlockAtLevel = 0;
    std::vector<BubbleSpawnData> bubbleSpawnData;
};
MZ_JSON_RECORD(BubbleSpawnConfigData, unlockAtLevel, bubbleSpawnData)

// The core level from which bubbles spawn and the bubble cap by level range.
class BubbleSpawnConfig : public BubbleRemoteConfig, public IBubbleSpawnConfig {
public:
    BubbleSpawnConfigData data;

    BubbleSpawnConfig();
    // Text that cannot be read, or without any level row, gives the default configuration.
    void Init(const std::string& value) override;
    std::int32_t GetUnlockAtLevel() const { return data.unlockAtLevel; }
    // The first row holding the level; the last row when none does; none without rows.
    const BubbleSpawnData* GetBubbleSpawnData(std::int32_t level) const;
    // IBubbleSpawnConfig: 0 without rows.
    std::int32_t GetMaxBubbleSpawn(std::int32_t level) const override;

    // Editor helpers: the data into the default text (logged), and back.
    void GenerateJSON();
    void LoadFromJSON();
};

}  // namespace Orvyn::CoreGame
