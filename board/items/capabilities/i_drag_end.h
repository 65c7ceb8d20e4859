#pragma once

namespace Orvyn::CoreGame {

// Told when a drag of the item ends, before the drop is handled.
class IDragEnd {
public:
    virtual ~IDragEnd() = default;
    virtual void OnEndDrag() = 0;
};

}  // namespace Orvyn::CoreGame
