#pragma once

#include <cstdint>
#include <string>

#include "board/items/item_ids.h"
#include "engine/math/vector3.h"

namespace Orvyn::CoreGame {

// What an item needs of the cell it stands in. The board's cells implement it; the side
// boards' cells save into their own boards.
class ICell {
public:
    virtual ~ICell() = default;

    // rowIndex × 10 + columnIndex: the key of the cell's record in the saved board.
    virtual std::int32_t CellId() const = 0;
    // Stores {itemType, itemData} as the cell's record in the board in memory; the board file
    // is written by whoever moved the items.
    virtual void SaveCellPlayerData(const std::string& itemData, ItemType itemType) = 0;
    // The cell keeps no record afterwards.
    virtual void DeleteCellPlayerData() = 0;
    // Forgets the item the cell holds.
    virtual void ResetCellData() = 0;
    // The green background behind an item an order waits for; an empty cell ignores it.
    virtual void SetGreenBG(bool active) = 0;
    virtual Engine::Vector3 WorldPosition() const = 0;
};

}  // namespace Orvyn::CoreGame
