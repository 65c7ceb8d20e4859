#pragma once

#include <string>

namespace Orvyn::CoreGame {

// What the cloud choice popup needs of the area manager: the player's current area.
// Missing from the library: the popup shows the first area.
class IAreaManagerCurrentArea {
public:
    virtual ~IAreaManagerCurrentArea() = default;
    virtual std::string CurrentAreaId() const = 0;
};

}  // namespace Orvyn::CoreGame
