#pragma once

#include <cstdint>

#include "foundation/conditions/system_condition_base.h"

namespace Orvyn::Foundation {

// Met once the player's core level reaches the required level, lowered by the pre-buffer
// (never below 1). The level comes from the ICoreGameLevelSource in the component library;
// without one the level reads as 0, so the condition is not met (logged).
class LevelCondition : public SystemConditionBase {
public:
    static constexpr int DEFAULT_PRE_BUFFER_LEVELS = 2;

    LevelCondition() = default;
    explicit LevelCondition(std::int32_t requiredLevel, std::int32_t preBufferLevels = DEFAULT_PRE_BUFFER_LEVELS);

    bool IsMet() const override;
    std::string GetDescription() const override;

    // Already lowered by the pre-buffer.
    std::int32_t RequiredLevel() const { return _requiredLevel; }

private:
    static std::int32_t CurrentLevel();

    std::int32_t _requiredLevel = 1;
    std::int32_t _preBufferLevels = DEFAULT_PRE_BUFFER_LEVELS;
};

}  // namespace Orvyn::Foundation
