#pragma once

namespace Orvyn::UI {

// The game views of the mini-grid and tile-breaker events (not built yet): while one is open
// the gift stack of the merge board is not on screen. Components of the scene library that
// implement this.
class IEventGamePlayView {
public:
    virtual ~IEventGamePlayView() = default;
    // The view's scene object is active.
    virtual bool IsGamePlayViewActive() const = 0;
};

}  // namespace Orvyn::UI
