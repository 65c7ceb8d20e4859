#pragma once

namespace Orvyn::CoreGame {

// Whether the tutorial's own hand is showing; the idle nudge stays away while it is, so the
// player never sees two hands. The tutorial presentation implements it and is found in the
// scene library; without one no tutorial hand shows.
class ITutorialHandState {
public:
    virtual ~ITutorialHandState() = default;
    virtual bool IsTutorialHandActive() const = 0;
};

}  // namespace Orvyn::CoreGame
