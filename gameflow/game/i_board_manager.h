#pragma once

namespace Orvyn::CoreGame {

// The open board's contract with the game manager: the merge board root and the side boards
// of the events end their visit through it.
class IBoardManager {
public:
    virtual ~IBoardManager() = default;
    virtual void SelfDestroy() = 0;
};

}  // namespace Orvyn::CoreGame
