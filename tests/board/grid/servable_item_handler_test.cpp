/*
 * Checks how ServableItemHandler follows the simple items on the board: it groups them by id,
 * offers their quantity to the orders and marks them ready while an order wants them. Items enter
 * through Make and leave through DestroyItem, OnItemServe or destruction of their object. The
 * scripted orders supply the answers and record the offers. As the state is settled while an item
 * is being set up, tests that need a wanted id set wantedIds before making the item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid/servable_item_handler.h"
#include "board/items/kinds/simple_item.h"
#include "board/items/kinds/wraped_item.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "registry_scene.h"

using namespace Orvyn::CoreGame;
using State = ServableItemHandler::ItemOrderState;

namespace {

class ServableItemHandlerTest : public board_test::RegistrySceneTest {
protected:
    // Both point into assets owned by the base fixture, so several items can share one asset.
    SimpleItemDataSO* pizza = nullptr;
    SimpleItemDataSO* cake = nullptr;

    void SetUp() override {
        RegistrySceneTest::SetUp();
        pizza = &Asset("Pizza", "2_Pizza", 2);
        cake = &Asset("Cake", "1_Cake", 1);
    }
    // Uses at(), which throws for an id that was never listed. It also works after the last item
    // has gone, because the id keeps its entry.
    State StateOf(const std::string& itemId) { return servable->_servableItems.at(itemId).orderState; }
};

TEST_F(ServableItemHandlerTest, AnItemAnOpenOrderWantsIsReadyUntilItLeaves) {
    orders->wantedIds = {"2_Pizza"};
    auto* item = Make<SimpleItem>(*pizza);
    EXPECT_EQ(servable->GetItemQuantityById("2_Pizza"), 1);
    EXPECT_EQ(StateOf("2_Pizza"), State::InOrder);
    EXPECT_TRUE(item->IsReady());
    // Guards the back() call below, which is undefined on an empty vector.
    ASSERT_FALSE(orders->offers.empty());
    EXPECT_EQ(orders->offers.back(), std::make_pair(std::string("2_Pizza"), 1));

    // Sold: the item leaves the board, the orders hear of 0 and the id is no longer wanted.
    item->DestroyItem();
    EXPECT_EQ(orders->offers.back(), std::make_pair(std::string("2_Pizza"), 0));
    // The script still lists 2_Pizza as wanted; the state changes because an offer of 0 is
    // refused.
    EXPECT_EQ(StateOf("2_Pizza"), State::NotInOrder);
    EXPECT_EQ(servable->GetItemQuantityById("2_Pizza"), 0);
}

TEST_F(ServableItemHandlerTest, ItemsNoOrderAsksForAreNotReady) {
    orders->wantedIds = {"2_Pizza"};
    auto* item = Make<SimpleItem>(*cake);
    EXPECT_EQ(StateOf("1_Cake"), State::NotInOrder);
    EXPECT_FALSE(item->IsReady());

    // An order arriving later marks the items already there.
    servable->SetItemsInOrder("1_Cake");
    EXPECT_TRUE(item->IsReady());
    // Asking again follows what the orders say now.
    servable->CheckAndSyncItemState("1_Cake");
    EXPECT_FALSE(item->IsReady());
}

TEST_F(ServableItemHandlerTest, OnlySimpleItemsAreListed) {
    // The id is the same as that of the pizza asset, so it is the kind that keeps the item out of
    // the list.
    Make<WrapedItem>(Asset("Pizza", "2_Pizza", 2, ItemType::Wrapped));
    EXPECT_TRUE(servable->_servableItems.empty());
    EXPECT_EQ(servable->GetItemQuantityById("2_Pizza"), 0);
}

TEST_F(ServableItemHandlerTest, OnItemServeHandsOutTheOldestItemAndClearsItsSelection) {
    orders->wantedIds = {"2_Pizza"};
    auto* first = Make<SimpleItem>(*pizza);
    auto* second = Make<SimpleItem>(*pizza);
    frame->selected = first;

    EXPECT_EQ(servable->OnItemServe("2_Pizza"), first);
    // The served item was the selected one, so its frame is cleared. The second serve below hands
    // out an unselected item and the count stays at 1.
    EXPECT_EQ(frame->resets, 1);
    // Serving takes the item off the count at once, without DestroyItem.
    EXPECT_EQ(servable->GetItemQuantityById("2_Pizza"), 1);
    EXPECT_EQ(servable->OnItemServe("2_Pizza"), second);
    EXPECT_EQ(frame->resets, 1);

    Engine::LogCapture log;
    EXPECT_EQ(servable->OnItemServe("2_Pizza"), nullptr);
    // An id that was never listed gives null, just like a listed id whose items have run out.
    EXPECT_EQ(servable->OnItemServe("9_Unknown"), nullptr);
    EXPECT_TRUE(log.Contains("no 2_Pizza to serve", Engine::LogLevel::Warning));
}

TEST_F(ServableItemHandlerTest, TheQuantityCountsEachLiveItemOnce) {
    orders->wantedIds = {"2_Pizza"};
    auto* kept = Make<SimpleItem>(*pizza);
    auto* gone = Make<SimpleItem>(*pizza);
    // Set up a second time, an item is still one item, as the item registry counts it.
    kept->Init(Engine::Ref<BaseItemDataSO>(pizza));
    EXPECT_EQ(servable->GetItemQuantityById("2_Pizza"), 2);
    // Both registries must agree on 2, though Init ran three times in all.
    EXPECT_EQ(items->GetItemCountByItemId("2_Pizza"), 2);

    // An item destroyed with its scene rather than through DestroyItem is no longer counted.
    Engine::Destroy(gone->gameObject());
    EXPECT_EQ(servable->GetItemQuantityById("2_Pizza"), 1);
    EXPECT_EQ(servable->GetAllServableItems(), std::vector<std::string>{"2_Pizza"});
}

TEST_F(ServableItemHandlerTest, ListsAndBatchChecks) {
    Make<SimpleItem>(*pizza);
    Make<SimpleItem>(*cake);
    Make<SimpleItem>(*pizza);
    // Items are grouped by id, with the groups in order of first appearance. The third item made
    // joins the first, and 2_Pizza precedes 1_Cake, so the result is neither creation order nor
    // alphabetical.
    EXPECT_EQ(servable->GetAllServableItems(), (std::vector<std::string>{"2_Pizza", "2_Pizza", "1_Cake"}));

    // Set after the items exist, so nothing is in order until the check below asks again.
    orders->wantedIds = {"1_Cake"};
    servable->CheckAndSyncItemState(std::vector<Orvyn::KestrunFramework::ComponentId>{
        Orvyn::KestrunFramework::ComponentId("1_Cake"), Orvyn::KestrunFramework::ComponentId("9_Unknown")});
    EXPECT_EQ(StateOf("1_Cake"), State::InOrder);
    EXPECT_EQ(StateOf("2_Pizza"), State::NotInOrder);
    // One refresh for a batch of two ids, and none from making the three items. The unknown id is
    // passed over without stopping the batch.
    EXPECT_EQ(storage->refreshes, 1);
}

}  // namespace
