#pragma once

namespace Orvyn::CoreGame {

class FanOut;

// What holds the game's fan-out (the game manager), found through the component library.
class IFanOutHost {
public:
    virtual ~IFanOutHost() = default;
    virtual FanOut& Steps() = 0;
};

}  // namespace Orvyn::CoreGame
