#pragma once

namespace Orvyn::CoreGame::Plugin::Ad {

// What the offers and the passes need of the popup that says no rewarded advert is loaded
// (NoAdAvailablePopup): opening it, which may compensate the player. Found in the scene
// library; without one the caller only logs that no advert is ready.
class INoAdAvailablePopup {
public:
    virtual ~INoAdAvailablePopup() = default;
    virtual void ShowNoAdAvailable() = 0;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
