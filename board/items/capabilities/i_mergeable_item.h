#pragma once

namespace Orvyn::CoreGame {

// A marker: the drop rules may merge two equal items of this kind.
class IMergeableItem {
public:
    virtual ~IMergeableItem() = default;
};

}  // namespace Orvyn::CoreGame
