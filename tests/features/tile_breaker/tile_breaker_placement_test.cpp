// Where the hidden items go: the randomised backtracking search over many seeds, the size order,
// a layout that cannot fit, and the tiles over an item.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/random/random.h"
#include "features/tile_breaker/tile_breaker_item_data_so.h"
#include "features/tile_breaker/tile_breaker_placement.h"
#include "features/tile_breaker/views/tile_breaker_game_play_view.h"

namespace {

using namespace Orvyn::Feature::TileBreaker;
using Item = TileBreakerPlacement::Item;
using Id = TileBreakerItemId;

// One static catalogue is refilled on each call, so the returned reference stays valid but is
// shared by the tests. The areas are what the layouts below are built on: cake 6, gelato 4, soda,
// cone and juice 2, the two candies 1.
const TileBreakerItemDataSO& Catalogue() {
    static TileBreakerItemDataSO catalogue;
    catalogue.tileBreakerItemSpaceDataList = {
        {Id::SodaBottle, "", 2, 1},   {Id::IceCreamCone, "", 1, 2}, {Id::IceCreamCandy, "", 1, 1},
        {Id::GelatoTub, "", 2, 2},    {Id::JuiceGlass, "", 2, 1},   {Id::SwirlCandy, "", 1, 1},
        {Id::Cake, "", 2, 3},
    };
    return catalogue;
}

// Every placed item lies inside the grid and no tile is covered twice; all items are placed.
void ExpectSound(const TileBreakerPlacement::Result& result, const std::vector<Item>& items, int rows, int columns,
                 int seed) {
    // A fatal check leaves just this helper, not the test that called it, so the caller wraps the
    // call to stop at the first bad seed.
    ASSERT_TRUE(result.placed) << "seed " << seed;
    ASSERT_EQ(result.positions.size(), items.size()) << "seed " << seed;
    std::set<int> covered;
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(result.positions[k].tileBreakerItemId, items[k].id) << "placed in size order, seed " << seed;
        // A tile id counts along the rows: tile 5 on 4 columns is row 1, column 1, and a 2 x 2
        // item there ends at row 3, column 3.
        const int r0 = result.positions[k].firstTileId / columns;
        const int c0 = result.positions[k].firstTileId % columns;
        ASSERT_LE(r0 + items[k].rows, rows) << "seed " << seed;
        // The overlap check alone would miss an item that runs over the right edge. On 4 columns
        // an item two wide at tile 3 would claim tile 4, which is a free tile in the next row.
        ASSERT_LE(c0 + items[k].columns, columns) << "seed " << seed;
        for (int tile : TileBreakerPlacement::UnbrokenTiles(result.positions[k].firstTileId, columns, items[k].rows,
                                                            items[k].columns, {}))
            EXPECT_TRUE(covered.insert(tile).second) << "tile " << tile << " covered twice, seed " << seed;
    }
}

TEST(TileBreakerPlacementTest, ItemsGoLargestFirstAndEqualAreasKeepTheirLayoutOrder) {
    const std::vector<Item> items = TileBreakerPlacement::ItemsBySize(
        {Id::IceCreamCandy, Id::SodaBottle, Id::GelatoTub, Id::IceCreamCone, Id::None}, Catalogue());
    std::vector<Id> order;
    for (const Item& item : items) order.push_back(item.id);
    // Areas 4, 2, 2 and 1; the two of area 2 in their layout order; the unknown id left out.
    EXPECT_EQ(order, (std::vector<Id>{Id::GelatoTub, Id::SodaBottle, Id::IceCreamCone, Id::IceCreamCandy}));
}

// The 3 x 4 layout also fills its grid, 4 + 2 + 2 + 2 + 1 + 1 = 12, while the 5 x 5 one uses 16 of
// 25 tiles. A full grid leaves no slack, so an early bad draw has to be undone by backtracking.
TEST(TileBreakerPlacementTest, OverManySeedsEveryItemIsPlacedInBoundsWithoutOverlapAlsoWhenTheGridFillsExactly) {
    struct Layout {
        int rows, columns;
        std::vector<Id> ids;
    };
    const std::vector<Layout> layouts = {
        // 16 tiles filled exactly: 6 + 4 + 2 + 2 + 1 + 1.
        {4, 4, {Id::Cake, Id::SodaBottle, Id::JuiceGlass, Id::IceCreamCandy, Id::GelatoTub, Id::SwirlCandy}},
        // Spare tiles.
        {5, 5, {Id::Cake, Id::GelatoTub, Id::SodaBottle, Id::IceCreamCone, Id::IceCreamCandy, Id::SwirlCandy}},
        {3, 4, {Id::GelatoTub, Id::SodaBottle, Id::JuiceGlass, Id::IceCreamCone, Id::IceCreamCandy, Id::SwirlCandy}},
    };
    const TileBreakerItemDataSO& catalogue = Catalogue();
    for (const Layout& layout : layouts) {
        const std::vector<Item> items = TileBreakerPlacement::ItemsBySize(layout.ids, catalogue);
        // Equal arrangements collapse into one entry, so the size of the set is the number of
        // different results over the 300 seeds. A search that ignored its random source would
        // leave it at 1.
        std::set<std::vector<int>> drawn;
        for (int seed = 1; seed <= 300; ++seed) {
            Engine::EngineRandom random(seed);
            const TileBreakerPlacement::Result result =
                TileBreakerPlacement::PlaceAllItemsRandomly(layout.rows, layout.columns, items, random);
            ASSERT_NO_FATAL_FAILURE(ExpectSound(result, items, layout.rows, layout.columns, seed));
            std::vector<int> tiles;
            for (const CurrentItemPositionData& p : result.positions) tiles.push_back(p.firstTileId);
            drawn.insert(tiles);
        }
        EXPECT_GT(drawn.size(), 10u) << layout.rows << "x" << layout.columns << ": positions are drawn afresh";
    }
}

TEST(TileBreakerPlacementTest, AnImpossibleLayoutIsReportedWithinTheBudget) {
    // Two 2x2 in a 3x3 grid: 8 of 9 tiles, yet no arrangement exists; the search exhausts it.
    const std::vector<Item> squares = {{Id::GelatoTub, 2, 2}, {Id::Cake, 2, 2}};
    Engine::EngineRandom random(7);
    const TileBreakerPlacement::Result exhausted = TileBreakerPlacement::PlaceAllItemsRandomly(3, 3, squares, random);
    EXPECT_FALSE(exhausted.placed);
    EXPECT_TRUE(exhausted.positions.empty());
    // This flag tells a proof from a surrender: false means that all arrangements were tried and
    // none fits, true means that the search stopped early and the answer is not known.
    EXPECT_FALSE(exhausted.budgetSpent) << "small enough to be searched to its end";

    // Ten 2x2 on 7x7 (40 of 49 tiles; at most nine fit): a search that would run very long
    // stops at its budget.
    const std::vector<Item> many(10, Item{Id::GelatoTub, 2, 2});
    const TileBreakerPlacement::Result stopped = TileBreakerPlacement::PlaceAllItemsRandomly(7, 7, many, random, 5000);
    EXPECT_FALSE(stopped.placed);
    // Nine is the limit because each 2 x 2 item covers exactly one of the nine tiles whose row and
    // column are both odd (1, 3 or 5), so a tenth has none left. The last argument caps the nodes
    // at 5000.
    EXPECT_TRUE(stopped.budgetSpent);
    EXPECT_LE(stopped.nodes, 5000);
}

// An empty text means that no fault was found. The cake alone would fill the 2 x 3 grid exactly;
// with the candy the items need 7 of 6 tiles, so the total is at fault and not a single size. The
// last case asks for an id that its catalogue lacks, and the text must name it.
TEST(TileBreakerPlacementTest, ALayoutThatCanNeverFitNamesWhy) {
    const TileBreakerItemDataSO& catalogue = Catalogue();
    EXPECT_EQ(TileBreakerPlacement::LayoutFault({4, 4, 1, 1, {Id::Cake, Id::GelatoTub}}, catalogue), "");
    EXPECT_NE(TileBreakerPlacement::LayoutFault({2, 2, 1, 1, {Id::Cake}}, catalogue).find("larger than the grid"),
              std::string::npos);
    EXPECT_NE(TileBreakerPlacement::LayoutFault({2, 3, 1, 1, {Id::Cake, Id::SwirlCandy}}, catalogue).find("more"),
              std::string::npos);
    TileBreakerItemDataSO partial;
    partial.tileBreakerItemSpaceDataList = {{Id::Cake, "", 1, 1}};
    EXPECT_NE(TileBreakerPlacement::LayoutFault({3, 3, 1, 1, {Id::SodaBottle}}, partial).find("SodaBottle"),
              std::string::npos);
}

TEST(TileBreakerPlacementTest, TheTilesOverAnItemAreRowMajorWithoutTheBrokenOnes) {
    // A 3 x 4 board: a 2x2 item at tile 5 covers 5, 6, 9 and 10.
    EXPECT_EQ(TileBreakerPlacement::UnbrokenTiles(5, 4, 2, 2, {}), (std::vector<std::int32_t>{5, 6, 9, 10}));
    // Tile 6 lies under the item and drops out. Tile 0 is broken too but lies elsewhere, so it
    // changes nothing.
    EXPECT_EQ(TileBreakerPlacement::UnbrokenTiles(5, 4, 2, 2, {6, 0}), (std::vector<std::int32_t>{5, 9, 10}));
}

// An odd count takes the plates from the front, so 3 of 5 gives 0, 1 and 2. In the even cases the
// middle index is left out: 2 for five plates, 1 for three.
TEST(TileBreakerPlatesTest, AnEvenItemCountDropsTheMiddlePlate) {
    using Plates = std::vector<std::int32_t>;
    EXPECT_EQ(TileBreakerGamePlayView::PlatesInUse(5, 4), (Plates{0, 1, 3, 4}));
    EXPECT_EQ(TileBreakerGamePlayView::PlatesInUse(5, 3), (Plates{0, 1, 2}));
    EXPECT_EQ(TileBreakerGamePlayView::PlatesInUse(3, 2), (Plates{0, 2}));
    EXPECT_EQ(TileBreakerGamePlayView::PlatesInUse(7, 7), (Plates{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
