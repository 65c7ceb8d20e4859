#pragma once

#include <string>

namespace Orvyn::CoreGame {

// What the automatic popup queue's open conditions need of the game manager: where the
// player is. A component of the scene library implements it (the game manager); the
// current core level comes through Foundation::ICoreGameLevelSource.
class IPopupGameManager {
public:
    virtual ~IPopupGameManager() = default;

    // The merge board ("CORE_GAMEPLAY") is the play mode.
    virtual bool IsInCoreGame() const = 0;
    // The map screen ("META") is the play mode.
    virtual bool IsInMeta() const = 0;
    // The play mode's text.
    virtual std::string CurrentGamePlay() const = 0;
};

}  // namespace Orvyn::CoreGame
