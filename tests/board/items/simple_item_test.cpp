#include <gtest/gtest.h>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_prefabs.h"
#include "board/guidance/info_bar_fixture.h"
#include "board/items/kinds/i_game_storage_slots.h"
#include "board/items/kinds/simple_item.h"

namespace {

using Orvyn::CoreGame::BaseItem;
using Orvyn::CoreGame::SimpleItem;
using Orvyn::KestrunFramework::CustomBehaviour;

struct StorageSlotsSpy : CustomBehaviour, Orvyn::CoreGame::IGameStorageSlots {
    int returns = 0;
    std::vector<BaseItem*> removed;
    void RemoveItem(BaseItem* item) override { removed.push_back(item); }
    void ResetToStorage() override { ++returns; }
};

class SimpleItemTest : public info_bar_test::InfoBarFixture {
protected:
    StorageSlotsSpy* slots = nullptr;

    void SimpleScene() {
        BarScene(0, 0);
        Engine::GameObject* services = Engine::GameObject::Create("Item services");
        slots = Add<StorageSlotsSpy>(services);
    }
    SimpleItem* PutSimple(const std::string& id, std::int32_t row, std::int32_t column) {
        auto* item = dynamic_cast<SimpleItem*>(Put(id, row, column));
        EXPECT_NE(item, nullptr);
        return item;
    }
    bool Green(std::int32_t row, std::int32_t column) const {
        auto* cell = At(row, column);
        return cell->greenBgGO && cell->greenBgGO->activeSelf();
    }
};

// An order's want lights the cell up; the drag's start puts it out and the drop back onto the
// cell lights it as the want says.
TEST_F(SimpleItemTest, ReadyLightsItsCellAndTheWrongDropPutsItBack) {
    SimpleScene();
    ASSERT_TRUE(At(0, 0)->greenBgGO);
    SimpleItem* pizza = PutSimple("2_Pizza", 0, 0);
    pizza->OnItemReadyToServe(true);
    EXPECT_TRUE(Green(0, 0));

    pizza->OnStartDrag();
    EXPECT_FALSE(Green(0, 0));

    pizza->transform()->SetPosition({5, 5, 0});
    pizza->OnWrongDrop();
    EXPECT_EQ(pizza->transform()->position(), At(0, 0)->WorldPosition());
    EXPECT_TRUE(Green(0, 0));
    EXPECT_EQ(slots->returns, 0);

    // Lifted out of the storage bar, it has no cell: a refused drop sends it back to its slot.
    pizza->ResetCell();
    pizza->OnWrongDrop();
    EXPECT_EQ(slots->returns, 1);
}

// The top of a generator chain offers neither sale nor deletion until a higher item of its
// chain is on the board; wrapped items and boxes do not count.
TEST_F(SimpleItemTest, TheTopOfAGeneratorChainOffersNoSale) {
    ASSERT_TRUE(content->WriteFile(
        "data/board/catalogue.json",
        R"({"$type":"BoardItemsDataSO","categoryDataSOs":["board/pizza_chain","board/xp_chain","board/gem_chain"],)"
        R"("servableChainCatagoryList":["Pizza"],"sourceChainCatagoryList":["Pizza"]})"));
    SimpleScene();
    ASSERT_TRUE(board->FindOne<Orvyn::CoreGame::BoardItemDataHandler>()->IsSourceChainCategory("Pizza"));
    SimpleItem* low = PutSimple("2_Pizza", 0, 0);
    Put("4_Pizza", 0, 1, Orvyn::CoreGame::ItemType::Wrapped);
    Select(low);
    EXPECT_FALSE(Shown(bar->_sellButton));
    EXPECT_FALSE(Shown(bar->_deleteButton));
    EXPECT_TRUE(Shown(bar->_infoButton));

    PutSimple("3_Pizza", 1, 0);
    selection->ResetSelectedFrame();
    Select(low);
    EXPECT_TRUE(Shown(bar->_sellButton));
}

// Served, the item leaves its cell, the storage bar, the registry and the saved board; after
// the serve it is gone.
TEST_F(SimpleItemTest, ServingEmptiesTheCellAndTheSavedBoard) {
    SimpleScene();
    SimpleItem* pizza = PutSimple("2_Pizza", 0, 0);
    Select(pizza);
    pizza->OnItemServed();
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_EQ(slots->removed, std::vector<BaseItem*>{pizza});
    EXPECT_EQ(selection->CurrentFramedItem(), nullptr);
    EXPECT_TRUE(RegisteredItems().empty());
    EXPECT_TRUE(Occupied(BoardFileCells()).empty());
    const Engine::Ref<BaseItem> handle(pizza);
    pizza->OnAfterItemServed();
    EXPECT_FALSE(handle);
}

}  // namespace
