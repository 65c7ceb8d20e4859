/*
 * Checks the registry of live board items: how items join and leave it, the queries over it, the
 * bulk removals, and the figures it takes from other services. Items made through Make, Init or
 * LoadItem register themselves, so the tests rarely add to the list by hand. Queries that also
 * cover the storage bar are tested by taking an item out of the registry and putting it in the
 * fake storage. Timer and coroutine tests control the clock, through a fixed start time or
 * explicit engine steps.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "board/generators/simple_source_item.h"
#include "board/grid/i_bubble_spawn_config.h"
#include "board/grid/item_handler.h"
#include "board/items/data/special_item_data_so.h"
#include "board/items/kinds/simple_item.h"
#include "board/items/kinds/special_item.h"
#include "board/items/kinds/wraped_item.h"
#include "contracts/neighbours/analytics_services.h"
#include "engine/loop/engine.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "foundation/time/utility.h"
#include "registry_scene.h"

using namespace Orvyn::CoreGame;
using board_test::RecordingCell;

namespace {

// Only the purchase count matters here; a test sets it directly to turn the player into a paying
// one.
class FakeAnalytics : public Orvyn::KestrunFramework::CustomBehaviour, public IAnalyticsDataHandler {
public:
    std::int32_t purchases = 0;
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
    std::int32_t GetTotalIAPCount() const override { return purchases; }
    void UpdateEmptyCellTracking() override {}
};

class FakeBubbleConfig : public Orvyn::KestrunFramework::CustomBehaviour, public IBubbleSpawnConfig {
public:
    // Integer division, so level 12 allows 6 bubbles and level 1 allows none.
    std::int32_t GetMaxBubbleSpawn(std::int32_t level) const override { return level / 2; }
};

class ItemHandlerTest : public board_test::RegistrySceneTest {
protected:
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        // A handle whose item has been destroyed shows as "<dead>", so a stale entry fails a
        // comparison instead of crashing it.
        for (const auto& item : items->GetBoardItems()) ids.push_back(item ? item->ItemId() : "<dead>");
        return ids;
    }
};

// Covers both ways in, a fresh item through Init and a saved one through LoadItem, in registration
// order. Each round must leave the list empty, or the size check for the next kind would fail.
TEST_F(ItemHandlerTest, EveryKindJoinsOnInitAndLoadItemAndLeavesOnDestroyItem) {
    auto& asset = Asset("Pizza", "1_Pizza", 1);
    for (const board_test::ItemKind& kind : board_test::AllItemKinds()) {
        SCOPED_TRACE(kind.name);
        BaseItem* fresh = kind.make();
        fresh->Init(Engine::Ref<BaseItemDataSO>(&asset));
        BaseItem* loaded = kind.make();
        loaded->LoadItem(R"({"itemId":"1_Pizza"})", Engine::Ref<BaseItemDataSO>(&asset));
        ASSERT_EQ(items->GetBoardItems().size(), 2u);
        EXPECT_EQ(items->GetBoardItems()[0].get(), fresh);
        EXPECT_EQ(items->GetBoardItems()[1].get(), loaded);

        fresh->DestroyItem();
        loaded->DestroyItem();
        EXPECT_TRUE(items->GetBoardItems().empty());
    }
}

TEST_F(ItemHandlerTest, AnItemMadeWhereNoRegistryExistsIsNotRegistered) {
    // Clears the framework's state so that the item finds no registry during Init. The handler
    // object itself still exists and can be asked directly below.
    Orvyn::KestrunFramework::FrameworkState::Reset();
    auto& asset = Asset("Pizza", "1_Pizza", 1);
    auto* item = Engine::GameObject::Create("1_Pizza")->AddComponent<SimpleItem>();
    item->Init(Engine::Ref<BaseItemDataSO>(&asset));
    Engine::Ref<SimpleItem> handle(item);
    item->DestroyItem();
    // Destroying must work without a registry too: the handle turns false once the item is gone.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(items->GetBoardItems().empty());
}

TEST_F(ItemHandlerTest, DestroyItemClearsTheSelectionOnlyWhenItIsOnTheItem) {
    auto* selected = Make<SimpleItem>(Asset("Pizza", "1_Pizza", 1));
    auto* other = Make<SimpleItem>(Asset("Pizza", "2_Pizza", 2));
    frame->selected = selected;
    // The selection is on another item, so the frame must not be reset.
    other->DestroyItem();
    EXPECT_EQ(frame->resets, 0);
    selected->DestroyItem();
    EXPECT_EQ(frame->resets, 1);
}

TEST_F(ItemHandlerTest, QueriesByTypeCategoryAndId) {
    // Made first on purpose: registration order decides which match a single-item query returns,
    // so the category query must step over this one to reach the simple item.
    auto* wrapped = Make<WrapedItem>(Asset("Pizza", "2_Pizza", 2, ItemType::Wrapped));
    auto* pizza = Make<SimpleItem>(Asset("Pizza", "2_Pizza", 2));
    Make<SimpleItem>(Asset("Pizza", "2_Pizza", 2));
    auto* truck = Make<SimpleSourceItem>(Asset("Food Truck", "1_FoodTruck", 1, ItemType::Source));

    EXPECT_EQ(items->GetBoardItemByType(ItemType::Simple), pizza);
    EXPECT_EQ(items->GetBoardItemByType(ItemType::Bubble), nullptr);
    EXPECT_EQ(items->GetBoardItemListByType(ItemType::Simple).size(), 2u);
    // The wrapped item comes first but is skipped.
    EXPECT_EQ(items->GetItemByCategoryId("Pizza"), pizza);
    EXPECT_EQ(items->GetItemByCategoryId("Gem"), nullptr);
    EXPECT_TRUE(items->IsAnySourceItemAvailableForCategory("Food Truck"));
    EXPECT_FALSE(items->IsAnySourceItemAvailableForCategory("Pizza"));
    // Counts one wrapped and two simple items; without a list of excluded types, wrapped ones are
    // included.
    EXPECT_EQ(items->GetItemCountByItemId("2_Pizza"), 3);
    // The second argument lists the types to leave out, so 3 becomes 2.
    EXPECT_EQ(items->GetItemCountByItemId("2_Pizza", {ItemType::Wrapped}), 2);
    EXPECT_EQ(items->GetItemCountByItemId("9_Pizza"), 0);
    EXPECT_FALSE(ItemHandler::IsValidItemType(ItemType::Wrapped));
    EXPECT_FALSE(ItemHandler::IsValidItemType(ItemType::Box));
    EXPECT_TRUE(ItemHandler::IsValidItemType(ItemType::Simple));
    (void)wrapped;
    (void)truck;
}

TEST_F(ItemHandlerTest, RemoveItemByItemIdEmptiesEveryMatchingCellAndRecord) {
    auto& pizza = Asset("Pizza", "1_Pizza", 1);
    std::vector<RecordingCell*> matched;
    Make<SimpleItem>(Asset("Pizza", "2_Pizza", 2));
    // The cells are kept apart from the items, since the items are destroyed by the removal and
    // only the cells can still be inspected.
    for (int i = 0; i < 3; ++i) matched.push_back(&CellOf(Make<SimpleItem>(pizza)));
    Make<SimpleItem>(Asset("Pizza", "3_Pizza", 3));
    // Back to back, so a walk that does not step back would skip the second and third.
    ASSERT_EQ(Ids(), (std::vector<std::string>{"2_Pizza", "1_Pizza", "1_Pizza", "1_Pizza", "3_Pizza"}));

    items->RemoveItemByItemId("1_Pizza");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"2_Pizza", "3_Pizza"}));
    for (RecordingCell* cell : matched) {
        EXPECT_FALSE(cell->holdsItem);
        EXPECT_FALSE(cell->hasRecord);
        EXPECT_FALSE(cell->greenBg);
    }
    // The count of servable items has to follow the removal, or orders would still see pizzas that
    // are gone.
    EXPECT_EQ(servable->GetItemQuantityById("1_Pizza"), 0);
}

// Unlike the single-item category query, which skips wrapped items, this removal takes them as
// well. The Gem between the pizzas shows that other chains are left alone.
TEST_F(ItemHandlerTest, RemoveItemByCategoryIdTakesTheWholeChainIncludingWrappedItems) {
    Make<SimpleItem>(Asset("Pizza", "1_Pizza", 1));
    Make<WrapedItem>(Asset("Pizza", "2_Pizza", 2, ItemType::Wrapped));
    Make<SimpleItem>(Asset("Gem", "1_Gem", 1));
    Make<SimpleItem>(Asset("Pizza", "3_Pizza", 3));
    items->RemoveItemByCategoryId("Pizza");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"1_Gem"}));
}

// One board set-up for the question whether an item is outranked within its own chain. The item
// asked about is always a source item of the given level.
struct HigherCase {
    const char* name;
    std::vector<std::pair<std::int32_t, ItemType>> others;  // level and kind of the chain's other items
    bool stored = false;                                    // the others are in the storage bar
    std::int32_t level;
    bool expected;
};

class HigherItemTest : public ItemHandlerTest, public ::testing::WithParamInterface<HigherCase> {};

// A generator chain of six levels.
TEST_P(HigherItemTest, CheckIsHigherItemOfChainOnGrid) {
    const HigherCase& c = GetParam();
    auto levelAsset = [&](std::int32_t level, ItemType type) -> BaseItemDataSO& {
        // Only level 6 has "None" as its next item, which marks the end of the chain; for lower
        // levels any other text will do, as no such item is looked up.
        return Asset("Food Truck", std::to_string(level) + "_FoodTruck", level, type, level == 6 ? "None" : "next");
    };
    auto* item = Make<SimpleSourceItem>(levelAsset(c.level, ItemType::Source));
    // A top-level generator of a different chain, present in all cases. If chains were mixed up,
    // the cases that expect false would answer true wherever this one outranks the item.
    Make<SimpleSourceItem>(Asset("Rice Cooker", "6_RiceCooker", 6, ItemType::Source));
    for (auto [level, type] : c.others) {
        BaseItem* other = type == ItemType::Wrapped ? static_cast<BaseItem*>(Make<WrapedItem>(levelAsset(level, type)))
                                                    : Make<SimpleSourceItem>(levelAsset(level, type));
        if (c.stored) {
            // RemoveItem takes the item off the board list without destroying it, so the same
            // object can be placed in storage on the next line.
            items->RemoveItem(other);
            storage->stored.emplace_back(other);
        }
    }
    EXPECT_EQ(items->CheckIsHigherItemOfChainOnGrid(item), c.expected);
}

// Below the last level, the answer is true when a higher level of the chain exists: 3 beside 5 is
// true, 5 beside 3 is false. Nothing can outrank level 6, so there a second level 6 counts
// instead, while a lone 6 or a 6 beside a 5 gives false. Wrapped items do not count, stored ones
// do.
INSTANTIATE_TEST_SUITE_P(
    Cases, HigherItemTest,
    ::testing::Values(HigherCase{"LowerOfThreeAndFive", {{5, ItemType::Source}}, false, 3, true},
                      HigherCase{"HigherOfThreeAndFive", {{3, ItemType::Source}}, false, 5, false},
                      HigherCase{"AloneAtTheTop", {}, false, 6, false},
                      HigherCase{"TwoOfTheLastLevel", {{6, ItemType::Source}}, false, 6, true},
                      HigherCase{"LastLevelBesideALowerOne", {{5, ItemType::Source}}, false, 6, false},
                      HigherCase{"AWrappedLevelSixDoesNotCount", {{6, ItemType::Wrapped}}, false, 3, false},
                      HigherCase{"AStoredHigherItemCounts", {{5, ItemType::Source}}, true, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives chests a countdown of 600 seconds against a clock set by the test. All chests of a test
// share one data asset, so a change to it applies to each chest made afterwards.
class TimerChestTest : public ItemHandlerTest {
protected:
    SpecialItemDataSO chest;
    double now = 0;

    void SetUp() override {
        ItemHandlerTest::SetUp();
        // The start time must be set before SetTickTime and before now is read, because the click
        // times in the tests are offsets from now.
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        now = Utility::GetTotalSeconds(Orvyn::Foundation::CustomeTimer::GetCurrentUtcTime());
        chest.itemId = Orvyn::KestrunFramework::ComponentId("1_Chest");
        chest.itemType = ItemType::Special;
        chest.isTimerItem = true;
        chest.CoolDownTime = 600;
    }
    // Makes a chest as if restored from a save, clicked at the given second; 0 means the countdown
    // was not started.
    SpecialItem* Chest(double clickedTime) {
        auto* item = Engine::GameObject::Create("1_Chest")->AddComponent<SpecialItem>();
        item->LoadItem(R"({"itemId":"1_Chest","clickedTime":)" + std::to_string(clickedTime) + "}",
                       Engine::Ref<BaseItemDataSO>(&chest));
        return item;
    }
};

TEST_F(TimerChestTest, IsTimerOpeningOnlyWhileAStartedCountdownRuns) {
    EXPECT_FALSE(Chest(0)->IsTimerOpening());
    // Clicked 599 seconds ago, one second of the 600 remains. At exactly 600 the countdown is
    // over, so the end is exclusive.
    EXPECT_TRUE(Chest(now - 599)->IsTimerOpening());
    EXPECT_FALSE(Chest(now - 600)->IsTimerOpening());
    // The click is recent enough, but an item that is not a timer item does not count as opening.
    chest.isTimerItem = false;
    EXPECT_FALSE(Chest(now - 10)->IsTimerOpening());
}

TEST_F(TimerChestTest, AnotherOpeningChestOnTheBoardOrInStorageCounts) {
    SpecialItem* self = Chest(now - 10);
    // The chest asking is left out of the search, so its own running countdown does not block it.
    EXPECT_FALSE(items->IsAnyTimerSpecialItemOpening(self));
    SpecialItem* closed = Chest(0);
    EXPECT_FALSE(items->IsAnyTimerSpecialItemOpening(self));
    // Seen from the closed chest, self is another chest with 590 seconds left.
    EXPECT_TRUE(items->IsAnyTimerSpecialItemOpening(closed));

    SpecialItem* stored = Chest(now - 20);
    items->RemoveItem(stored);
    items->RemoveItem(self);
    // Both running chests are off the board and not yet in storage, so neither is found.
    EXPECT_FALSE(items->IsAnyTimerSpecialItemOpening(closed));
    storage->stored.emplace_back(stored);
    EXPECT_TRUE(items->IsAnyTimerSpecialItemOpening(closed));

    // The check is static and takes the handler as an argument; with none it answers false.
    EXPECT_FALSE(ItemHandler::IsAnyTimerSpecialItemOpening(nullptr, closed));
}

TEST_F(ItemHandlerTest, DestroyAllGridItemsClearsOneItemEachSeventyMilliseconds) {
    std::vector<RecordingCell*> cells;
    for (int level = 1; level <= 3; ++level)
        cells.push_back(&CellOf(Make<SimpleItem>(Asset("Pizza", std::to_string(level) + "_Pizza", level))));

    // The coroutine runs up to its first wait inside StartCoroutine, so the first cell is already
    // empty before any engine step.
    items->StartCoroutine(items->DestroyAllGridItems());
    EXPECT_FALSE(cells[0]->holdsItem);
    EXPECT_TRUE(cells[1]->holdsItem);
    // 0.05 s is short of the 0.07 s wait; the next step brings the total to 0.08 s, which frees
    // the second cell but not the third.
    Engine::Step(0.05);
    EXPECT_TRUE(cells[1]->holdsItem);
    Engine::Step(0.03);
    EXPECT_FALSE(cells[1]->holdsItem);
    EXPECT_TRUE(cells[2]->holdsItem);
    // Another 0.25 s, more than the last item and the end of the coroutine need.
    for (int i = 0; i < 5; ++i) Engine::Step(0.05);
    for (RecordingCell* cell : cells) {
        EXPECT_FALSE(cell->holdsItem);
        EXPECT_FALSE(cell->hasRecord);
    }
    EXPECT_TRUE(items->GetBoardItems().empty());
    EXPECT_EQ(servable->GetItemQuantityById("1_Pizza"), 0);
}

// Each wanted item gives its category followed by a companion: Sea Food brings Kitchen Equipments,
// Beverages brings Crockeries. 3_Shrimp repeats Sea Food and adds nothing, and 1_Unknown is not in
// the catalogue, so it is skipped.
TEST_F(ItemHandlerTest, BubbleCategoriesFollowTheOpenOrdersWithTheirCompanions) {
    catalogue->items = {{"2_Shrimp", {"Sea Food", ItemType::Simple, 2}},
                        {"1_Juice", {"Beverages", ItemType::Simple, 1}},
                        {"3_Shrimp", {"Sea Food", ItemType::Simple, 3}}};
    orders->wantedIds = {"2_Shrimp", "1_Juice", "3_Shrimp", "1_Unknown"};
    EXPECT_EQ(items->GetBubbleItemSpawnCategoryList(),
              (std::vector<std::string>{"Sea Food", "Kitchen Equipments", "Beverages", "Crockeries"}));
    // A companion category qualifies even though no order asks for an item of it.
    EXPECT_TRUE(items->CanBubbleSpawnForThisItem("Crockeries"));
    EXPECT_FALSE(items->CanBubbleSpawnForThisItem("Pizza"));

    orders->wantedIds.clear();
    // The list follows the current orders, so without any it is empty rather than the previous
    // answer.
    EXPECT_TRUE(items->GetBubbleItemSpawnCategoryList().empty());
}

TEST_F(ItemHandlerTest, PlayerFiguresComeFromTheirSourcesAndFallBackWithoutThem) {
    // No time, analytics or bubble service has been handed over yet, so the answers are the
    // fallbacks: day 0 and not paying.
    EXPECT_EQ(items->GetDaysSinceInstall(), 0);
    EXPECT_FALSE(items->IsPayingUser());
    items->maxBubbleSpawn = 4;
    items->OnLevelChange(12);
    // Without a bubble configuration a level change resets the limit to 0; the earlier 4 does not
    // survive.
    EXPECT_EQ(items->maxBubbleSpawn, 0);
    EXPECT_EQ(items->_bubbleBlastCountPrefs.Value(), 0);
    items->_bubbleBlastCountPrefs.SetValue(3);
    // The value is written through to the player preferences under this key, not just held in
    // memory.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("BubbleBlastCount", 0), 3);

    Engine::GameObject* services = Engine::GameObject::Create("Services");
    auto* time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
    auto* analytics = services->AddComponent<FakeAnalytics>();
    auto* config = services->AddComponent<FakeBubbleConfig>();
    // The services are created after the registry's scene is set up, so each is handed to the
    // handler directly.
    for (Orvyn::KestrunFramework::CustomBehaviour* service :
         std::initializer_list<Orvyn::KestrunFramework::CustomBehaviour*>{time, analytics, config})
        items->CacheReference(service, false);
    // The day count starts at 1 on the day of install, so days since install is one less: 1 gives
    // 0 and 5 gives 4.
    time->CalendarDayCount = 1;
    EXPECT_EQ(items->GetDaysSinceInstall(), 0);
    time->CalendarDayCount = 5;
    EXPECT_EQ(items->GetDaysSinceInstall(), 4);
    EXPECT_FALSE(items->IsPayingUser());
    analytics->purchases = 1;
    EXPECT_TRUE(items->IsPayingUser());
    items->OnLevelChange(12);
    // With the configuration present, the same level change now yields 12 / 2 = 6.
    EXPECT_EQ(items->maxBubbleSpawn, 6);
}

}  // namespace
