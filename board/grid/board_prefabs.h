#pragma once

#include <cstdint>

#include "board/grid/board_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/world/sprite_renderer.h"

namespace Orvyn::CoreGame {

// The main board's scene objects as the editor laid them out: the grid object with its rows
// of cells, centred on the grid with row 0 at the top (as a player reads the board), each cell
// on a tile with its green background hidden; the frame behind them with markers at its upper
// and lower edge; and the board manager wired to all of it.
struct BoardPrefabs {
    // A sprite renderer on the object showing the sprite scaled to width × height world units.
    static Engine::SpriteRenderer* Picture(Engine::GameObject* object, const char* sprite, float width, float height,
                                          int order);
    static constexpr std::int32_t kRows = 9;
    static constexpr std::int32_t kColumns = 7;
    static constexpr float kCellSize = 1.0f;
    static constexpr const char* kCellSprite = "board/cell_tile";
    static constexpr const char* kGreenBgSprite = "board/cell_green";
    static constexpr const char* kFrameSprite = "board/frame";
    // The frame beyond the cells, in cells: in all across, and in all along the columns.
    static constexpr float kFrameMarginAcross = 0.5f;
    static constexpr float kFrameMarginAlong = 0.2f;
    // Drawing order inside the board: the frame, then the tiles, their green backgrounds,
    // and the items above all three.
    static constexpr int kFrameOrder = -3;
    static constexpr int kCellOrder = -2;
    static constexpr int kGreenBgOrder = -1;

    // Columns beyond the search's seven are not made: no free-cell search could reach them.
    static BoardManager* BuildMainBoard(Engine::Transform* parent, std::int32_t rows = kRows,
                                        std::int32_t columns = kColumns, float cellSize = kCellSize);
};

}  // namespace Orvyn::CoreGame
