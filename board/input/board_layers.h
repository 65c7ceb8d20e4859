#pragma once

#include "engine/world/layer_mask.h"

namespace Orvyn::CoreGame {

// The object layers of the main board's touch handling. The movers' own ray tests look for
// items at a press and cells at a drop; the camera's event raycaster must see only the movers'
// touch areas, or a press on an item would go to the item instead of the mover.
struct BoardLayers {
    static constexpr int kItem = 8;
    static constexpr int kCell = 9;
    static constexpr int kBoardInput = 10;
    static constexpr const char* kItemName = "BoardItem";
    static constexpr const char* kCellName = "BoardCell";
    static constexpr const char* kBoardInputName = "BoardInput";

    static constexpr Engine::LayerMask ItemMask() { return Engine::LayerMask(1 << kItem); }
    static constexpr Engine::LayerMask CellMask() { return Engine::LayerMask(1 << kCell); }
    static constexpr Engine::LayerMask BoardInputMask() { return Engine::LayerMask(1 << kBoardInput); }

    // Names the layers; names are project settings, so naming them again changes nothing.
    static void Register();
};

}  // namespace Orvyn::CoreGame
