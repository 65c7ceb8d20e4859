#pragma once

#include "board/grid/board_manager.h"
#include "board/grid/board_prefabs.h"
#include "board/input/board_item_mover.h"
#include "board/input/drag_highlighter.h"
#include "board/input/item_frame_handler.h"
#include "board/input/item_mover_handler.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

// The main board's touch handling as the editor laid it out: the mover on a touch area over
// the whole board frame (a child of the grid, so the camera fit moves it with the board), the
// drag layer above everything on the board, the selection frame, the movers' registry and the
// booster highlighter. The camera's 2D event raycaster must see the touch area's layer and
// not the items' or cells'.
struct BoardInputPrefabs {
    static constexpr const char* kFrameSprite = "board/selection_frame";
    static constexpr const char* kOverlaySprite = "board/drag_overlay";
    // The frame between the tiles and the items; held items above all items.
    static constexpr int kFrameOrder = 0;
    static constexpr int kOverlayOrder = 20;
    static constexpr float kDragLayerZ = -1.0f;

    struct Parts {
        ItemMoverHandler* handler = nullptr;
        BoardItemMover* mover = nullptr;
        ItemFrameHandler* frame = nullptr;
        DragHighlighter* highlighter = nullptr;
    };

    // `itemsFactory` is where items normally live (the highlighter puts them back there).
    static Parts Build(BoardManager& board, Engine::Transform* parent, Engine::Transform* itemsFactory,
                       float cellSize = BoardPrefabs::kCellSize);
};

}  // namespace Orvyn::CoreGame
