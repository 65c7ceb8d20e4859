#pragma once

namespace Orvyn::UI {

// What the reward popups and the gift box need of the game manager (not built yet): which
// screen is open, to choose where a board-item reward flies. A component of the scene
// library that implements this; without one, the merge board is assumed.
class IPlayModeSource {
public:
    virtual ~IPlayModeSource() = default;
    // The map screen is open.
    virtual bool IsInMeta() const = 0;
    // The dig board is open.
    virtual bool IsInMineBoardGameplay() const = 0;
};

}  // namespace Orvyn::UI
