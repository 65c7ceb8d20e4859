#pragma once

#include <string>

namespace Orvyn::CoreGame {

class Cell;

// The check after a merge whether a bubble of the new item appears near the merge cell, which
// arrives with the bubbles. Found in the scene library; without one no bubble appears.
class IBubbleSpawnCheck {
public:
    virtual ~IBubbleSpawnCheck() = default;
    virtual void CheckForBubbleSpawn(const std::string& lastSpawnItem, Cell* lastItemSpawnedcell) = 0;
};

}  // namespace Orvyn::CoreGame
