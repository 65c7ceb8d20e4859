/*
 * Checks the item records that a board cell carries as JSON text: how they are written and read
 * back, and the rules that work on their lists, namely the stacks of a breakable generator and the
 * draw of a special item. Base fields come first in the text, and a blocked item carries a second
 * record as text within its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/random/random.h"
#include "persistence/gameplay/item_player_data.h"
#include "support/engine_fixture.h"

using namespace Orvyn::Persistence;

namespace {
using ItemPlayerDataTest = EngineTest;
}

TEST_F(ItemPlayerDataTest, RecordsWriteBaseFieldsFirstInTheEngineForm) {
    SimpleSourcePlayerData generator;
    generator.itemId = "Toolbox_1";
    generator.stacksLimit = {12, 6};
    generator.lastItemSpawnTime = 1234.5;
    EXPECT_EQ(SerializeItemData(generator),
              R"({"itemId":"Toolbox_1","stacksLimit":[12,6],"lastItemSpawnTime":1234.5,"remainingSpawnItemCount":0,)"
              R"("canSpawn":true,"aIPlayerData":"","timerData":"","coolDownStartTime":0.0})");

    BlockedItemPlayerData blocked;
    blocked.itemId = "Block_1";
    blocked.blockedImageIndex = 2;
    blocked.spawnItemType = ItemType::Wrapped;
    // The inner item is serialized first and stored as a string, so its quotes are escaped in the
    // cell's text. Reading goes back in two steps, the blocked item and then its ItemData.
    blocked.ItemData = SerializeItemData(BoxItemPlayerData{{"Box_1"}, ItemType::Simple});
    const CellPlayerData cell = MakeCellPlayerData(ItemType::BlockedItem, blocked);
    EXPECT_EQ(cell.itemType, ItemType::BlockedItem);
    EXPECT_EQ(cell.data, R"({"itemId":"Block_1","blockedImageIndex":2,"spawnItemType":3,)"
                         R"("ItemData":"{\"itemId\":\"Box_1\",\"spawnItemType\":1}"})");

    const auto read = DeserializeItemData<BlockedItemPlayerData>(cell.data);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->spawnItemType, ItemType::Wrapped);
    EXPECT_EQ(DeserializeItemData<BoxItemPlayerData>(read->ItemData)->itemId, "Box_1");
}

TEST_F(ItemPlayerDataTest, BreakableGeneratorWalksItsStacks) {
    BreakableSourcePlayerData source;
    source.stacksRemainCount = {1, 2};
    EXPECT_TRUE(source.IsItemInCurrentStack());
    source.ReduceCurrentStackRemain();
    EXPECT_FALSE(source.IsItemInCurrentStack());
    EXPECT_FALSE(source.IsLastStackEmpty());  // not the last stack
    source.IncreaseCurrentStackIndex();
    EXPECT_EQ(source.RemainItemOfCurrentStack(), 2);
    source.ReduceCurrentStackRemain();
    source.ReduceCurrentStackRemain();
    EXPECT_TRUE(source.IsLastStackEmpty());

    // Past the last stack nothing is taken and nothing is left.
    Engine::LogCapture log;
    source.IncreaseCurrentStackIndex();
    EXPECT_EQ(source.RemainItemOfCurrentStack(), 0);
    source.ReduceCurrentStackRemain();
    EXPECT_EQ(source.stacksRemainCount, (std::vector<std::int32_t>{0, 0}));
    // Both stacks hold 0, yet the answer is false once the index has passed the last stack.
    EXPECT_FALSE(source.IsLastStackEmpty());
    EXPECT_TRUE(log.Contains("does not exist", Engine::LogLevel::Error));
}

TEST_F(ItemPlayerDataTest, SpecialItemGivesTheDrawnIdAndDropsItsFirstEntry) {
    SpecialItemPlayerData chest;
    chest.remainingItemSpawn = {"Gem_1", "Wood_1", "Gem_1"};
    Engine::ScriptedRandom random{2};
    EXPECT_EQ(chest.GetRandomItem(random), "Gem_1");
    // The draw at index 2 gives the last Gem_1, but the entry taken out is the first one equal to
    // it, at index 0. Removing index 2 would leave Gem_1, Wood_1.
    EXPECT_EQ(chest.remainingItemSpawn, (std::vector<std::string>{"Wood_1", "Gem_1"}));
    EXPECT_EQ(chest.GetRemainingItemSpawnCount(), 2);

    Engine::LogCapture log;
    SpecialItemPlayerData empty;
    EXPECT_EQ(empty.GetRandomItem(random), "");
    EXPECT_TRUE(log.Contains("no item left", Engine::LogLevel::Error));
}
