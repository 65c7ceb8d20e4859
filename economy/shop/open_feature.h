#pragma once

#include <cstdint>

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::Economy {

// Gates a shop section (or any object) by the player's core level.
class OpenFeature : public KestrunFramework::CustomBehaviour {
public:
    std::int32_t _unlockLevel = 0;

    // The current core level has reached the unlock level (level 1 without a level source).
    bool CanSetToAvailable() const;
    void UnlockIfRequired();
};

}  // namespace Orvyn::CoreGame::Economy
