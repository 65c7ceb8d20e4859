#pragma once

#include "board/items/base_item.h"

namespace Orvyn::CoreGame {

// The selection frame around the item the player picked; the board selects the items it
// places for the player. Found in the scene library; without one nothing is selected.
class IItemFrameHandler {
public:
    virtual ~IItemFrameHandler() = default;
    virtual void SetSelectedFrame(BaseItem* item) = 0;
};

class PlaceholderItemFrameHandler final : public IItemFrameHandler {
public:
    void SetSelectedFrame(BaseItem*) override {}
};

}  // namespace Orvyn::CoreGame
