#pragma once

namespace Orvyn::Foundation {

// What the game asks of the developer-settings component, which is not built yet. The
// component implements it and is found through the component library (the game clock takes
// it through CustomeTimer::SetDevelopmentManager). Every answer defaults to the shipped
// game's: no time forwarding, a production build, the authored starting board.
class IDevelopmentManager {
public:
    virtual ~IDevelopmentManager() = default;
    // Developers move game time by moving the device clock.
    virtual bool IsTimeForwardingEnabled() const { return false; }
    // The run-time build type is Production.
    virtual bool IsProductionBuild() const { return true; }
    // The merge board starts from the blank editor board.
    virtual bool IsBlankGridEnabled() const { return false; }
};

}  // namespace Orvyn::Foundation
