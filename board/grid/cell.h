#pragma once

#include <cstdint>
#include <string>

#include "board/items/base_item.h"
#include "board/items/i_cell.h"
#include "contracts/tutorial/i_board_cell.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Persistence {
class BoardDataHandler;
}

namespace Orvyn::CoreGame {

// One place of the main board and the place where its item's record is written: the record
// lives in the saved board in memory under CellId (the board file is written by whoever moved
// the items). Side boards subclass it to save into their own boards. Tutorials point at it and
// watch its item.
class Cell : public KestrunFramework::CustomBehaviour, public ICell, public IBoardCell {
public:
    // Set by the builder; both from 0. Columns stay below 10, so CellId is unique.
    std::int32_t rowIndex = 0;
    std::int32_t columnIndex = 0;
    // Shown behind an item an order waits for.
    Engine::Ref<Engine::GameObject> greenBgGO;

    // The item in the cell, or none (spelt as the game names the getter, so the type is
    // qualified).
    CoreGame::BaseItem* BaseItem() const { return _baseItem.get(); }
    bool IsEmpty() const { return !_baseItem; }

    std::int32_t CellId() const override;
    void SaveCellPlayerData(const std::string& itemData, ItemType itemType) override;
    void DeleteCellPlayerData() override;

    // Holds the item and tells it so; nothing is saved.
    void SetItem(CoreGame::BaseItem* item);
    // Holds the item and writes its record.
    void AddItem(CoreGame::BaseItem* item);
    // A saved item coming back: held, nothing written.
    CoreGame::BaseItem* LoadItem(CoreGame::BaseItem* item);
    // Forgets the item; the record is the item's to clear (BaseItem::ResetCell does both).
    void ResetCellData() override;
    void SetGreenBG(bool active) override;
    Engine::Vector3 WorldPosition() const override;

    Engine::Transform* GetCellTransform() override { return transform(); }
    std::optional<std::int32_t> GetItemLevel() const override;
    void SetItemColliderEnabled(bool enabled) override;

    // Layout helpers of the editor: column j of `columns` and row i of `rows` around the
    // centre, in cell units.
    static float GetX(std::int32_t j, std::int32_t columns);
    static float GetY(std::int32_t i, std::int32_t rows);

private:
    Persistence::BoardDataHandler* SavedBoard() const;
    void UpdateEmptyCellTracking() const;

    Engine::Ref<CoreGame::BaseItem> _baseItem;
};

}  // namespace Orvyn::CoreGame
