#pragma once

namespace Orvyn::Persistence {

// What the board's cell store needs of the developer-settings component, which is not built
// yet: whether the board starts from the blank editor board. A component of the scene
// library that implements this; without one the switch reads off, as in the shipped game.
class IDevelopmentManager {
public:
    virtual ~IDevelopmentManager() = default;

    virtual bool IsBlankGridEnabled() const = 0;
};

}  // namespace Orvyn::Persistence
