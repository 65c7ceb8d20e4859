/*
 * Follows one item through being given a cell, saving, moving, leaving the cell and being
 * destroyed. The item writes its record through the cell it holds, and RecordingCell notes those
 * calls so the tests can read them back. Without a cell the same operations must do nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board/items/data/simple_item_data_so.h"
#include "board/items/kinds/simple_item.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "item_kinds.h"
#include "support/engine_fixture.h"

using namespace Orvyn::CoreGame;
using board_test::RecordingCell;

namespace {

// A cell that is a scene component, as the board's cells are.
class ComponentCell : public Engine::Behaviour, public RecordingCell {};

class BaseItemTest : public EngineTest {
protected:
    // The item is initialised with a Ref to this asset, so the fixture owns it for the whole test.
    SimpleItemDataSO asset;
    SimpleItem* item = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        asset.itemId = Orvyn::KestrunFramework::ComponentId("2_Pizza");
        item = Engine::GameObject::Create("2_Pizza")->AddComponent<SimpleItem>();
        item->Init(Engine::Ref<BaseItemDataSO>(&asset));
    }
};

TEST_F(BaseItemTest, WithoutACellTheCellOperationsChangeNothing) {
    EXPECT_EQ(item->MyCell(), nullptr);
    item->SaveData();
    item->DeleteData();
    item->ResetCell();
    item->ItemMoveAnimationEnd();
    EXPECT_EQ(item->MyCell(), nullptr);
}

TEST_F(BaseItemTest, ResetCellLeavesTheFormerCellEmptyWithoutARecord) {
    RecordingCell cell;
    item->AssignCell(&cell);
    item->SaveData();
    ASSERT_TRUE(cell.hasRecord);
    EXPECT_EQ(cell.savedType, ItemType::Simple);

    item->ResetCell();
    EXPECT_FALSE(cell.hasRecord);
    EXPECT_FALSE(cell.holdsItem);
    EXPECT_EQ(item->MyCell(), nullptr);
    // With no cell left there is nowhere to write, so a late save must not bring the record back.
    item->SaveData();
    EXPECT_FALSE(cell.hasRecord);
}

TEST_F(BaseItemTest, AMoveEndsOnTheCellWithItsGreenBackgroundHidden) {
    RecordingCell cell;
    item->AssignCell(&cell);
    item->ItemMoveAnimationEnd();
    EXPECT_FALSE(cell.greenBg);
    EXPECT_EQ(item->transform()->position(), cell.position);
}

TEST_F(BaseItemTest, DestroyItemHidesTheGreenBackgroundAndLeavesTheCellsRecord) {
    RecordingCell cell;
    item->AssignCell(&cell);
    item->SaveData();
    // The raw pointer dangles after the destroy; the Ref turns false and can still be asked.
    Engine::Ref<SimpleItem> handle(item);
    item->DestroyItem();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(cell.greenBg);
    EXPECT_TRUE(cell.hasRecord);
    EXPECT_TRUE(cell.holdsItem);
}

TEST_F(BaseItemTest, ACellDestroyedUnderTheItemReadsAsNone) {
    auto* cell = Engine::GameObject::Create("Cell 34")->AddComponent<ComponentCell>();
    item->AssignCell(cell);
    EXPECT_EQ(item->MyCell(), cell);
    Engine::Destroy(cell->gameObject());
    // The item must notice that its cell is gone, or the save and reset below would reach a
    // destroyed component.
    EXPECT_EQ(item->MyCell(), nullptr);
    item->SaveData();
    item->ResetCell();
}

}  // namespace
