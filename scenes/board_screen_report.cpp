/*
 * Finds the first BoardManager under an active root of the loaded main scene and projects its
 * cells to screen points through the main camera. A missing or still loading scene, a missing
 * camera or a missing board gives an empty list.
 */
#include "scenes/board_screen_report.h"

#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/items/base_item.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/world/camera.h"
#include "gameflow/loading/scene_names.h"

namespace Orvyn::CoreGame {

namespace {

// An item with the id "cup" is reported as "cup", as "Wrapped cup" when wrapped, and as "Box" when
// boxed; null gives an empty string.
std::string ShownIn(const BaseItem* item) {
    if (!item) return {};
    switch (item->ItemType()) {
        case ItemType::Box: return BoardScreenReport::kBox;
        case ItemType::Wrapped: return BoardScreenReport::kWrapped + item->ItemId();
        default: return item->ItemId();
    }
}

}  // namespace

std::vector<BoardScreenReport::CellOnScreen> BoardScreenReport::Cells() {
    std::vector<CellOnScreen> cells;
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(SceneNames::kMainScene);
    const Engine::Camera* camera = Engine::Camera::main();
    if (!scene || !scene->isLoaded() || !camera) return cells;
    BoardManager* board = nullptr;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (!board && root->activeInHierarchy()) board = root->GetComponentInChildren<BoardManager>();
    if (!board) return cells;
    for (const Row& row : board->allCellList)
        for (const auto& cell : row.cellList) {
            // Null slots are skipped, so a position in the result need not match the grid; go by
            // the stored row and column.
            if (!cell) continue;
            const Engine::Vector3 at = camera->WorldToScreenPoint(cell->WorldPosition());
            cells.push_back({cell->rowIndex, cell->columnIndex, at.x, at.y, ShownIn(cell->BaseItem())});
        }
    return cells;
}

}  // namespace Orvyn::CoreGame
