#pragma once

namespace Orvyn::CoreGame {

// Told when a drag of the item begins.
class IDragStart {
public:
    virtual ~IDragStart() = default;
    virtual void OnStartDrag() = 0;
};

}  // namespace Orvyn::CoreGame
