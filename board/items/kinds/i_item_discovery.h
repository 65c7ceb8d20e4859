#pragma once

#include <string>

namespace Orvyn::CoreGame {

// The discovery book's count of the items made on the board, which arrives with the item
// discovery. Found in the scene library; without one nothing is counted.
class IItemDiscovery {
public:
    virtual ~IItemDiscovery() = default;
    virtual void OnItemInstantiate(const std::string& itemId) = 0;
};

}  // namespace Orvyn::CoreGame
