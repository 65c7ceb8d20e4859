#pragma once

namespace Orvyn::Foundation {

// What the game clock needs of the developer settings: whether developers move game time by
// moving the device clock. The developer-settings component implements it; until one is
// installed the switch reads as off.
struct IDevelopmentManager {
    virtual ~IDevelopmentManager() = default;
    virtual bool IsTimeForwardingEnabled() const = 0;
};

}  // namespace Orvyn::Foundation
