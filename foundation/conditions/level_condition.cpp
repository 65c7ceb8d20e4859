/*
 * Compares the player's level with a threshold fixed at construction. The level is fetched anew
 * from the component library at each check and each description, so a level gained shows at the
 * next call.
 */
#include "foundation/conditions/level_condition.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/conditions/i_core_game_level_source.h"

namespace Orvyn::Foundation {

// The subtraction is done in 64 bits so that it cannot overflow before the clamp. Level 3 with a
// pre-buffer of 5 gives -2, stored as 1, which keeps the 0 read without a source below every
// threshold.
LevelCondition::LevelCondition(std::int32_t requiredLevel, std::int32_t preBufferLevels)
    : _requiredLevel(static_cast<std::int32_t>(
          std::clamp<std::int64_t>(static_cast<std::int64_t>(requiredLevel) - preBufferLevels, 1, INT32_MAX))),
      _preBufferLevels(preBufferLevels) {}

std::int32_t LevelCondition::CurrentLevel() {
    // Without a level source the level reads as 0.
    const auto* source = KestrunFramework::CustomBehaviour::RequireInLibrary<ICoreGameLevelSource>("LevelCondition");
    return source ? source->CurrentCoreGameLevel() : 0;
}

bool LevelCondition::IsMet() const { return CurrentLevel() >= _requiredLevel; }

std::string LevelCondition::GetDescription() const {
    return Engine::Culture::Format("Current Level: {0} >= Required Level: {1} (With including pre buffer: {2}) Levels",
                                   CurrentLevel(), _requiredLevel, _preBufferLevels);
}

}  // namespace Orvyn::Foundation
