#pragma once

#include <string>

namespace Orvyn::CoreGame {

// The discovery book's record of the items made on the board (board/guidance/discovery_handler).
// Found in the scene library; without one nothing is recorded.
class IItemDiscovery {
public:
    virtual ~IItemDiscovery() = default;
    virtual void OnItemInstantiate(const std::string& itemId) = 0;
    // A generator newly made (not one loaded from the save) calls this before OnItemInstantiate,
    // so the new-source popup greets each generator id once.
    virtual void ShowNewSourceDiscoverPopUp(const std::string& itemId) { (void)itemId; }
};

}  // namespace Orvyn::CoreGame
