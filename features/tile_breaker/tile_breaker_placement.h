#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random/random.h"
#include "features/tile_breaker/tile_breaker_data_records.h"
#include "features/tile_breaker/tile_breaker_player_data.h"

namespace Orvyn::Feature::TileBreaker {

class TileBreakerItemDataSO;

// Where the hidden items of a board go, as pure functions over the grid: tile ids are row-major
// (row r, column c is r x columnCount + c) and an item lies at the id of its top-left tile.
class TileBreakerPlacement {
public:
    TileBreakerPlacement() = delete;

    // Enough for every layout a board of the game holds, and small enough that an impossible
    // one is reported within a frame.
    static constexpr std::int64_t kDefaultNodeBudget = 200'000;

    struct Item {
        TileBreakerItemId id = TileBreakerItemId::None;
        std::int32_t rows = 0;
        std::int32_t columns = 0;
        std::int32_t Area() const { return rows * columns; }
    };
    struct Result {
        // Every item got a place; else positions is empty.
        bool placed = false;
        // In the order the items were placed (largest area first).
        std::vector<CurrentItemPositionData> positions;
        // Candidates tried; the search gives up once the budget is spent.
        std::int64_t nodes = 0;
        bool budgetSpent = false;
    };

    // The layout's items with their sizes from the catalogue, largest area first; items of equal
    // area keep their order in the layout (a stable sort). An id the catalogue lacks is left out.
    static std::vector<Item> ItemsBySize(const std::vector<TileBreakerItemId>& itemIds,
                                         const TileBreakerItemDataSO& catalogue);

    // Why the layout can never be filled (an item the catalogue lacks, one larger than the grid,
    // more item area than tiles); empty when it might.
    static std::string LayoutFault(const TileBreakerBoardData& layout, const TileBreakerItemDataSO& catalogue);

    // The randomised backtracking search: for each item in size order, every free in-bounds
    // position is a candidate, shuffled by a uniform key from `random` (sorted stably), tried in
    // turn and undone when the items after it find no place. Finds an arrangement whenever one
    // exists and the budget allows.
    static Result PlaceAllItemsRandomly(std::int32_t rowCount, std::int32_t columnCount, const std::vector<Item>& items,
                                        Engine::RandomSource& random,
                                        std::int64_t nodeBudget = kDefaultNodeBudget);

    // The ids of the tiles over an item at firstTileId that are not broken yet, rows outer and
    // columns inner.
    static std::vector<std::int32_t> UnbrokenTiles(std::int32_t firstTileId, std::int32_t columnCount,
                                                   std::int32_t rows, std::int32_t columns,
                                                   const std::vector<std::int32_t>& brokenTiles);
};

}  // namespace Orvyn::Feature::TileBreaker
