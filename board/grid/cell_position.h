#pragma once

#include <cstdint>

namespace Orvyn::CoreGame {

// A place on a board: row and column from 0 (a cell's rowIndex and columnIndex).
struct CellPosition {
    std::int32_t row = 0;
    std::int32_t column = 0;

    bool operator==(const CellPosition&) const = default;
};

// The key of a cell's record in the saved board. Columns stay below 10, so the key is unique.
constexpr std::int32_t CellIdOf(std::int32_t row, std::int32_t column) { return row * 10 + column; }
constexpr std::int32_t CellIdOf(const CellPosition& position) { return CellIdOf(position.row, position.column); }
// The place a key stands for; a negative key has none the board uses, and gives (-1, -1).
constexpr CellPosition CellPositionOf(std::int32_t cellId) {
    if (cellId < 0) return {-1, -1};
    return {cellId / 10, cellId % 10};
}

}  // namespace Orvyn::CoreGame
