#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/items/capabilities/i_draggable.h"
#include "drop_rules_fixture.h"
#include "engine/loop/engine.h"

using namespace Orvyn::CoreGame;

namespace {

class RandomDropsTest : public drop_rules_test::DropRulesFixture {
protected:
    std::mt19937 random{21};

    int Draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    std::vector<Cell*> Cells(bool withDraggableItem) const {
        std::vector<Cell*> cells;
        for (const auto& row : board->allCellList) {
            for (const auto& cell : row.cellList) {
                if (!withDraggableItem || dynamic_cast<IDraggable*>(cell->BaseItem())) cells.push_back(cell.get());
            }
        }
        return cells;
    }
    // What generators and unwrapping bring to the board between drops: mostly low pizzas, now
    // and then a wrapped pizza or a box.
    void AddRandomItem() {
        std::vector<Cell*> empty;
        for (Cell* cell : Cells(false))
            if (cell->IsEmpty()) empty.push_back(cell);
        if (empty.empty()) return;
        Cell* cell = empty[static_cast<size_t>(Draw(static_cast<int>(empty.size())))];
        const std::string id = std::to_string(1 + Draw(4)) + "_Pizza";
        const int kind = Draw(20);
        if (kind == 0) {
            board->GenerateItemByType(id, ItemType::Wrapped, cell);
        } else if (kind == 1) {
            board->GenerateItemByType(id, ItemType::Box, cell);
        } else {
            board->SpawnItemWithNoOrderSync(id, cell);
        }
    }
    void AddRandomItems(int count) {
        for (int i = 0; i < count; ++i) AddRandomItem();
        saved->SaveBoardData();
    }
};

TEST_F(RandomDropsTest, TenThousandRandomDropsKeepTheBoardConsistent) {
    constexpr int kDrops = 10000;
    Scene();
    AddRandomItems(40);
    int moved = 0;
    for (int drop = 0; drop < kDrops && !HasFailure(); ++drop) {
        SCOPED_TRACE("drop " + std::to_string(drop));
        // Every tenth drop new items arrive and the experience and the chains' last items leave,
        // as generators, collecting and serving do, so the board neither empties nor clogs.
        if (drop % 10 == 9) {
            if (drop % 40 == 39) {
                registry->RemoveItemByItemId("1_XP");
                registry->RemoveItemByItemId("7_Pizza");
            }
            AddRandomItems(3);
        }
        const std::vector<Cell*> sources = Cells(true);
        const std::vector<Cell*> targets = Cells(false);
        if (sources.empty()) {
            AddRandomItems(3);
            continue;
        }
        BaseItem* item = sources[static_cast<size_t>(Draw(static_cast<int>(sources.size())))]->BaseItem();
        // A third of the drops aim at an equal item, as a player mostly does.
        std::vector<Cell*> equal;
        for (Cell* cell : targets)
            if (cell->BaseItem() && cell->BaseItem() != item && cell->BaseItem()->ItemId() == item->ItemId())
                equal.push_back(cell);
        const std::vector<Cell*>& pool = !equal.empty() && Draw(3) == 0 ? equal : targets;
        Cell* target = pool[static_cast<size_t>(Draw(static_cast<int>(pool.size())))];
        const Engine::Ref<BaseItem> dropped = item;
        rules->CheckOnDropRule(target, dynamic_cast<IDraggable*>(item));
        moved += dropped && dropped->MyCell() == target ? 1 : 0;
        // Time passes between drops, so boxes beside merges open.
        Engine::Step(0.25);
        // The records are JSON texts, slow to compare in the sanitised build; every 50th drop
        // and the last are enough to catch a record that drifted from what is shown.
        ExpectItemsInPlace();
        if (drop % 50 == 0) ExpectRecordsShown();
    }
    ExpectConsistent();
    // The drops went through every road: merges, moves into free cells, pushes and swaps.
    EXPECT_GT(merges.size(), 1000u) << merges.size();
    EXPECT_GT(moved, 3000) << moved;
}

}  // namespace
