/*
 * Builds the board's touch input as a tree of game objects and returns its four main components.
 * The touch area, drag layer, frame and highlight objects go under the grid, while the
 * coordinating components sit under a separate root. The wiring happens here too: the mover gets
 * the drag layer, the frame handler its frame, and the highlighter its overlay and both item
 * parents.
 */
#include "board/input/board_input_prefabs.h"

#include "board/grid/board_prefabs.h"
#include "board/input/board_layers.h"
#include "engine/assets/sprites.h"
#include "engine/scene/game_object.h"
#include "engine/world/collider2d.h"
#include "engine/world/sprite_renderer.h"

namespace Orvyn::CoreGame {

BoardInputPrefabs::Parts BoardInputPrefabs::Build(BoardManager& board, Engine::Transform* parent,
                                                  Engine::Transform* itemsFactory, float cellSize) {
    BoardLayers::Register();
    Parts parts;
    auto* root = Engine::GameObject::Create("BoardInput", parent);
    parts.handler = Engine::GameObject::Create("ItemMoverHandler", root->transform())->AddComponent<ItemMoverHandler>();

    // Without a grid transform the visual objects fall back to the root.
    Engine::Transform* grid = board.gridBoard ? board.gridBoard.get() : root->transform();
    // One extra cell per axis leaves a margin around the cells: 7 columns of size 2 give a width
    // of 16, not 14.
    const float width = static_cast<float>(board.ColumnCount() + 1) * cellSize;
    const float height = static_cast<float>(board.RowCount() + 1) * cellSize;

    auto* dragLayer = Engine::GameObject::Create("DragLayer", grid);
    dragLayer->transform()->SetLocalPosition({0.0f, 0.0f, kDragLayerZ});

    auto* area = Engine::GameObject::Create("BoardItemMover", grid);
    area->SetLayer(BoardLayers::kBoardInput);
    area->AddComponent<Engine::BoxCollider2D>()->SetSize({width, height});
    parts.mover = area->AddComponent<BoardItemMover>();
    parts.mover->parentTransform = dragLayer->transform();
    // Must be set before the mover's Init, which copies these masks as the defaults.
    parts.mover->SetDragLayer(BoardLayers::ItemMask(), BoardLayers::CellMask());

    // The frame rests at three quarters of its size; its picture is drawn one cell wide there.
    auto* frame = Engine::GameObject::Create("SelectionFrame", grid);
    const float rest = ItemFrameHandler::kRestScale;
    frame->transform()->SetLocalScale({rest, rest, rest});
    // Dividing by the rest scale cancels the parent's scale: for a cell of 3, 3 / 0.75 = 4, shown
    // at 0.75 as 3.
    BoardPrefabs::Picture(Engine::GameObject::Create("FramePicture", frame->transform()), kFrameSprite, cellSize / rest,
            cellSize / rest, kFrameOrder);
    frame->SetActive(false);
    parts.frame = Engine::GameObject::Create("ItemFrameHandler", root->transform())->AddComponent<ItemFrameHandler>();
    parts.frame->_currentFrameTransform = frame->transform();

    auto* highlighter = Engine::GameObject::Create("DragHighlighter", root->transform());
    parts.highlighter = highlighter->AddComponent<DragHighlighter>();
    auto* overlay = Engine::GameObject::Create("DragOverlay", grid);
    parts.highlighter->spriteRenderer = BoardPrefabs::Picture(overlay, kOverlaySprite, width, height, kOverlayOrder);
    overlay->SetActive(false);
    auto* lifted = Engine::GameObject::Create("HighlightedItems", grid);
    // Half the drag depth, -0.5, puts lifted items between the board and the held item at -1.
    lifted->transform()->SetLocalPosition({0.0f, 0.0f, kDragLayerZ / 2.0f});
    parts.highlighter->parent = lifted;
    parts.highlighter->_itemsFactoryTransform = itemsFactory;
    return parts;
}

}  // namespace Orvyn::CoreGame
