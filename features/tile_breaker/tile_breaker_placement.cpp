/*
 * Turns a board layout into random positions for its items, and tells which tiles over an item are
 * still whole. ItemsBySize prepares the list, LayoutFault rules layouts out by simple checks, and
 * PlaceAllItemsRandomly runs a PlacementSearch over the list. The search is a recursion with one
 * level per item, and its levels share one occupancy grid, one list of positions and one node
 * count. Nothing is kept between calls except the state of the random source.
 */
#include "features/tile_breaker/tile_breaker_placement.h"

#include <algorithm>
#include <utility>

#include "features/tile_breaker/tile_breaker_item_data_so.h"

namespace Orvyn::Feature::TileBreaker {

namespace {

// Good for a single Run(0), since nodes_ and budgetSpent_ are not reset. The items and the random
// source are held by reference and must outlive it.
class PlacementSearch {
public:
    PlacementSearch(std::int32_t rows, std::int32_t columns, const std::vector<TileBreakerPlacement::Item>& items,
           Engine::RandomSource& random, std::int64_t budget)
        : rows_(rows), columns_(columns), items_(items), random_(random), budget_(budget),
          occupied_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), false) {}

    // Places item k and, through the recursion, those after it; an empty list succeeds at once. On
    // false the grid and positions_ are as they were on entry, which lets the caller go on with
    // its next candidate.
    bool Run(std::size_t k) {
        if (k == items_.size()) return true;
        const TileBreakerPlacement::Item& item = items_[k];
        std::vector<std::pair<float, std::int32_t>> candidates;
        // The bounds keep the whole item on the grid: a 2x2 item on a 3x3 grid can start at tiles
        // 0, 1, 3 and 4. A key is drawn only for a free place, so the number of draws depends on
        // the items already placed.
        for (std::int32_t row = 0; row + item.rows <= rows_; ++row)
            for (std::int32_t column = 0; column + item.columns <= columns_; ++column)
                if (CanPlace(row, column, item)) candidates.emplace_back(random_.Value(), row * columns_ + column);
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [key, tile] : candidates) {
            // Tested before the count goes up, so a search never tries more candidates than its
            // budget. The flag tells a search that gave up from one that tried everything.
            if (nodes_ >= budget_) {
                budgetSpent_ = true;
                return false;
            }
            ++nodes_;
            const std::int32_t row = tile / columns_;
            const std::int32_t column = tile % columns_;
            Mark(row, column, item, true);
            positions_.push_back({item.id, tile});
            if (Run(k + 1)) return true;
            Mark(row, column, item, false);
            positions_.pop_back();
            // Comes after the undo, so a search that gives up also unwinds to an empty positions_.
            if (budgetSpent_) return false;
        }
        return false;
    }

    std::vector<CurrentItemPositionData> positions_;
    std::int64_t nodes_ = 0;
    bool budgetSpent_ = false;

private:
    bool CanPlace(std::int32_t row, std::int32_t column, const TileBreakerPlacement::Item& item) const {
        for (std::int32_t i = 0; i < item.rows; ++i)
            for (std::int32_t j = 0; j < item.columns; ++j)
                if (occupied_[static_cast<std::size_t>((row + i) * columns_ + column + j)]) return false;
        return true;
    }
    void Mark(std::int32_t row, std::int32_t column, const TileBreakerPlacement::Item& item, bool value) {
        for (std::int32_t i = 0; i < item.rows; ++i)
            for (std::int32_t j = 0; j < item.columns; ++j)
                occupied_[static_cast<std::size_t>((row + i) * columns_ + column + j)] = value;
    }

    std::int32_t rows_;
    std::int32_t columns_;
    const std::vector<TileBreakerPlacement::Item>& items_;
    Engine::RandomSource& random_;
    std::int64_t budget_;
    std::vector<bool> occupied_;
};

}  // namespace

std::vector<TileBreakerPlacement::Item> TileBreakerPlacement::ItemsBySize(const std::vector<TileBreakerItemId>& itemIds,
                                                                          const TileBreakerItemDataSO& catalogue) {
    std::vector<Item> items;
    for (TileBreakerItemId id : itemIds)
        if (const TileBreakerItemSpaceData* space = catalogue.GetTileBreakerItemSpaceDataById(id))
            items.push_back({id, std::max(0, space->rowOccupancyCount), std::max(0, space->columnOccupancyCount)});
    // Large items have the fewest places, so trying them first meets dead ends early, before small
    // items break up the free space.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Area() > b.Area(); });
    return items;
}

std::string TileBreakerPlacement::LayoutFault(const TileBreakerBoardData& layout, const TileBreakerItemDataSO& catalogue) {
    if (layout.rowCount <= 0 || layout.columnCount <= 0) return "the grid has no tiles";
    if (layout.itemIdList.empty()) return "it hides no item";
    std::int64_t area = 0;
    for (TileBreakerItemId id : layout.itemIdList) {
        const TileBreakerItemSpaceData* space = catalogue.GetTileBreakerItemSpaceDataById(id);
        if (!space) return "the item catalogue has no " + ItemName(id);
        if (space->rowOccupancyCount <= 0 || space->columnOccupancyCount <= 0)
            return ItemName(id) + " covers no tile";
        if (space->rowOccupancyCount > layout.rowCount || space->columnOccupancyCount > layout.columnCount)
            return ItemName(id) + " is larger than the grid";
        area += space->Area();
    }
    // Enough area does not prove a fit: two 2x2 items on a 3x3 grid need 8 of 9 tiles and pass
    // here, yet both would have to cover the middle tile. Only the search can settle such a
    // layout.
    if (area > static_cast<std::int64_t>(layout.rowCount) * layout.columnCount)
        return "its items cover more tiles than the grid holds";
    return {};
}

TileBreakerPlacement::Result TileBreakerPlacement::PlaceAllItemsRandomly(std::int32_t rowCount, std::int32_t columnCount,
                                                                         const std::vector<Item>& items,
                                                                         Engine::RandomSource& random,
                                                                         std::int64_t nodeBudget) {
    Result result;
    // Has to come before the search is built, whose constructor casts both sides to an unsigned
    // size; a negative one would become huge.
    if (rowCount <= 0 || columnCount <= 0) return result;
    PlacementSearch search(rowCount, columnCount, items, random, nodeBudget);
    result.placed = search.Run(0);
    result.nodes = search.nodes_;
    result.budgetSpent = search.budgetSpent_;
    if (result.placed) result.positions = std::move(search.positions_);
    return result;
}

// With 5 columns, a 2x2 item at tile 7 starts at row 1, column 2 and covers 7, 8, 12 and 13; if 8
// is broken the result is 7, 12, 13. For an item that covers tiles on a valid grid, an empty
// result means it is uncovered.
std::vector<std::int32_t> TileBreakerPlacement::UnbrokenTiles(std::int32_t firstTileId, std::int32_t columnCount,
                                                              std::int32_t rows, std::int32_t columns,
                                                              const std::vector<std::int32_t>& brokenTiles) {
    std::vector<std::int32_t> tiles;
    if (columnCount <= 0) return tiles;
    const std::int32_t r0 = firstTileId / columnCount;
    const std::int32_t c0 = firstTileId % columnCount;
    for (std::int32_t i = 0; i < rows; ++i)
        for (std::int32_t j = 0; j < columns; ++j) {
            const std::int32_t id = (r0 + i) * columnCount + c0 + j;
            if (std::find(brokenTiles.begin(), brokenTiles.end(), id) == brokenTiles.end()) tiles.push_back(id);
        }
    return tiles;
}

}  // namespace Orvyn::Feature::TileBreaker
