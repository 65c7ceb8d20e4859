/*
 * Switches its object on or off by the player's level, as of the moment UnlockIfRequired is
 * called.
 */
#include "economy/shop/open_feature.h"

#include "foundation/conditions/i_core_game_level_source.h"

namespace Orvyn::CoreGame::Economy {

bool OpenFeature::CanSetToAvailable() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    // Reaching the level is enough: 5 opens at 5.
    return (levels ? levels->CurrentCoreGameLevel() : 1) >= _unlockLevel;
}

void OpenFeature::UnlockIfRequired() { gameObject()->SetActive(CanSetToAvailable()); }

}  // namespace Orvyn::CoreGame::Economy
