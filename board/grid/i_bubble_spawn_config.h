#pragma once

#include <cstdint>

namespace Orvyn::CoreGame {

// The bubble spawn configuration by level, which arrives with the bubbles. The registry keeps
// only the cap it gives for the current level.
class IBubbleSpawnConfig {
public:
    virtual ~IBubbleSpawnConfig() = default;
    // The most bubbles the board may hold at that level.
    virtual std::int32_t GetMaxBubbleSpawn(std::int32_t level) const = 0;
};

// Without a configuration no bubble may spawn.
class PlaceholderBubbleSpawnConfig final : public IBubbleSpawnConfig {
public:
    std::int32_t GetMaxBubbleSpawn(std::int32_t) const override { return 0; }
};

}  // namespace Orvyn::CoreGame
