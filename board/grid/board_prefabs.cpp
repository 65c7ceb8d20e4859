/*
 * Builds the main board's scene objects in code: a root carrying the BoardManager, a grid object
 * under it, and the frame, edge markers and cells under the grid. BuildMainBoard settles the
 * dimensions first, since the frame, the markers and the cell positions are all computed from
 * them. Picture draws the frame and both layers of a cell at a wanted world size. The cells come
 * back without items; BoardManager::Init fills them from the saved records.
 */
#include "board/grid/board_prefabs.h"

#include <algorithm>
#include <string>

#include "board/input/board_layers.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/world/collider2d.h"
#include "engine/world/sprite_renderer.h"

namespace Orvyn::CoreGame {

// Scales the object, not the sprite, so children added to it would be stretched too. A sprite 2 ×
// 4 units large, wanted at 1 × 1, gets the scale 0.5 × 0.25.
Engine::SpriteRenderer* BoardPrefabs::Picture(Engine::GameObject* object, const char* sprite, float width, float height,
                                              int order) {
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::Sprites::Get(sprite).get());
    renderer->SetSortingOrder(order);
    // Without a sprite, or with one of zero size, the scale stays as it was, which also avoids
    // dividing by zero.
    if (const Engine::Sprite* picture = renderer->sprite()) {
        const Engine::Vector2 size = picture->worldSize();
        if (size.x > 0.0f && size.y > 0.0f) object->transform()->SetLocalScale({width / size.x, height / size.y, 1.0f});
    }
    return renderer;
}

BoardManager* BoardPrefabs::BuildMainBoard(Engine::Transform* parent, std::int32_t rows, std::int32_t columns,
                                           float cellSize) {
    // One bad value replaces both counts: 0 rows × 5 columns becomes kRows × kColumns, not kRows ×
    // 5. A positive cell size survives the fallback.
    if (rows < 1 || columns < 1 || columns > Spiral::Coloumn || cellSize <= 0.0f) {
        Engine::Log::Warning("[BoardPrefabs] A board of " + std::to_string(rows) + " × " + std::to_string(columns) +
                             " cells of " + std::to_string(cellSize) + " does not fit the search; the board is built " +
                             std::to_string(kRows) + " × " + std::to_string(kColumns) + ".");
        rows = kRows;
        columns = kColumns;
        cellSize = cellSize > 0.0f ? cellSize : kCellSize;
    }

    auto* root = Engine::GameObject::Create("MainBoard", parent);
    auto* manager = root->AddComponent<BoardManager>();
    auto* grid = Engine::GameObject::Create("GridBoard", root->transform());
    manager->gridBoard = grid->transform();

    const float width = static_cast<float>(columns) * cellSize;
    const float height = static_cast<float>(rows) * cellSize;
    // The camera fit budgets half a cell of frame across and a fifth of a cell up and down,
    // so a larger frame would be cut at the screen's sides or reach under the order strip.
    const float frameWidth = width + kFrameMarginAcross * cellSize;
    const float frameHeight = height + kFrameMarginAlong * cellSize;
    auto* frame = Engine::GameObject::Create("BoardBase", grid->transform());
    auto* base = frame->AddComponent<MergeGame::BoardBase>();
    base->boardBase = Picture(frame, kFrameSprite, frameWidth, frameHeight, kFrameOrder);
    // The edge markers hang from the grid rather than the frame, because the frame's scale would
    // multiply their offsets.
    auto* top = Engine::GameObject::Create("Top", grid->transform());
    top->transform()->SetLocalPosition({0.0f, frameHeight / 2.0f, 0.0f});
    auto* bottom = Engine::GameObject::Create("Bottom", grid->transform());
    bottom->transform()->SetLocalPosition({0.0f, -frameHeight / 2.0f, 0.0f});
    base->top = top->transform();
    base->bottom = bottom->transform();
    manager->boardBase = base;

    for (std::int32_t r = 0; r < rows; ++r) {
        Row row;
        for (std::int32_t c = 0; c < columns; ++c) {
            auto* object =
                Engine::GameObject::Create("Cell_" + std::to_string(r) + "_" + std::to_string(c), grid->transform());
            // Centres the cells on the grid's origin, with row 0 at the top. For 4 columns of size
            // 1, x runs from -1.5 to 1.5.
            object->transform()->SetLocalPosition(
                {(static_cast<float>(c) - static_cast<float>(columns - 1) / 2.0f) * cellSize,
                 (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(r)) * cellSize, 0.0f});
            // A drop finds its cell by this collider on the cells' layer.
            object->SetLayer(BoardLayers::kCell);
            object->AddComponent<Engine::BoxCollider2D>()->SetSize({cellSize, cellSize});
            auto* cell = object->AddComponent<Cell>();
            // The indices must match the cell's place in allCellList, as lookups by row and column
            // rely on both.
            cell->rowIndex = r;
            cell->columnIndex = c;
            // The tile and the green background are children, so the cell's own scale stays 1
            // and items snapped onto it keep theirs.
            Picture(Engine::GameObject::Create("Tile", object->transform()), kCellSprite, cellSize, cellSize,
                    kCellOrder);
            auto* green = Engine::GameObject::Create("GreenBG", object->transform());
            Picture(green, kGreenBgSprite, cellSize, cellSize, kGreenBgOrder);
            green->SetActive(false);
            cell->greenBgGO = green;
            row.cellList.emplace_back(cell);
        }
        manager->allCellList.push_back(std::move(row));
    }
    return manager;
}

}  // namespace Orvyn::CoreGame
