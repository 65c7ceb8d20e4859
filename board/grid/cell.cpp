/*
 * Links one board cell with the item it holds and passes the item's record on to the saved board
 * under the cell's id. Placing an item sets both sides of the link first, and only then is the
 * item asked to save. Paths that change the board in play also tell the analytics service to count
 * the empty cells again.
 */
#include "board/grid/cell.h"

#include <cstdlib>

#include "board/grid/cell_position.h"
#include "contracts/neighbours/analytics_services.h"
#include "engine/core/log.h"
#include "engine/world/collider2d.h"
#include "persistence/gameplay/board_data_handler.h"

namespace Orvyn::CoreGame {

Persistence::BoardDataHandler* Cell::SavedBoard() const { return Require<Persistence::BoardDataHandler>(); }

std::int32_t Cell::CellId() const { return CellIdOf(rowIndex, columnIndex); }

std::optional<std::int32_t> Cell::GetItemLevel() const {
    const CoreGame::BaseItem* item = BaseItem();
    const CoreGame::BaseItemDataSO* data = item ? item->BaseItemDataSO() : nullptr;
    if (!data) return std::nullopt;
    return data->level;
}

// Reaches the colliders on the item's own object; an empty cell ignores the call.
void Cell::SetItemColliderEnabled(bool enabled) {
    CoreGame::BaseItem* item = BaseItem();
    if (!item) return;
    for (Engine::Collider2D* collider : item->gameObject()->GetComponents<Engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Cell::SaveCellPlayerData(const std::string& itemData, ItemType itemType) {
    if (Persistence::BoardDataHandler* board = SavedBoard())
        board->SaveCellData(Persistence::CellPlayerData{itemType, itemData}, CellId());
}

void Cell::DeleteCellPlayerData() {
    if (Persistence::BoardDataHandler* board = SavedBoard()) board->DeleteCellData(CellId());
}

void Cell::SetItem(CoreGame::BaseItem* item) {
    _baseItem = item;
    if (item) item->AssignCell(this);
}

// The item must know its cell before SaveData runs. A null item empties the cell and still
// refreshes the tracking.
void Cell::AddItem(CoreGame::BaseItem* item) {
    SetItem(item);
    if (item) item->SaveData();
    UpdateEmptyCellTracking();
}

CoreGame::BaseItem* Cell::LoadItem(CoreGame::BaseItem* item) {
    SetItem(item);
    return item;
}

void Cell::ResetCellData() {
    _baseItem = nullptr;
    UpdateEmptyCellTracking();
}

// An empty cell ignores even a call to hide the background, so hide it before the item leaves, as
// ItemHandler does.
void Cell::SetGreenBG(bool active) {
    if (IsEmpty()) return;
    if (greenBgGO) greenBgGO->SetActive(active);
}

Engine::Vector3 Cell::WorldPosition() const { return transform()->position(); }

// With 7 columns, 7 / 2 is 3, so j from 0 to 6 gives -3 to 3.
float Cell::GetX(std::int32_t j, std::int32_t columns) { return static_cast<float>(j - std::abs(columns / 2)); }

float Cell::GetY(std::int32_t i, std::int32_t rows) { return static_cast<float>(i + 1 - std::abs(rows / 2)); }

void Cell::UpdateEmptyCellTracking() const {
    if (auto* analytics = FindOne<IAnalyticsDataHandler>()) analytics->UpdateEmptyCellTracking();
}

}  // namespace Orvyn::CoreGame
