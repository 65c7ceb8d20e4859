#pragma once

namespace Orvyn::CoreGame {

// Whether the game manager has initialised every manager of the scene (its start-up fan-out ran
// to the end). The SDK-driven features hold the SDK's messages until then; the main scene
// answers it, where the game manager is known, and a scene without an answer counts as not
// initialised.
class IAllManagersInitialized {
public:
    virtual ~IAllManagersInitialized() = default;
    virtual bool IsAllManagersInitialized() const = 0;
};

}  // namespace Orvyn::CoreGame
