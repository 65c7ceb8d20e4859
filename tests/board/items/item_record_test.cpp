/*
 * Checks the text that items save and load, running most checks over the whole table of kinds. A
 * record goes through LoadItem and comes back from GetData, then travels through SaveData into a
 * RecordingCell, is serialized as a cell record, read back and loaded into a second item. Other
 * tests start an item with no record, with unreadable text and with one field of the wrong type.
 * The fixture owns the data assets that the items are given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/items/data/simple_item_data_so.h"
#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "item_kinds.h"
#include "persistence/gameplay/item_player_data.h"
#include "support/engine_fixture.h"

using namespace Orvyn::CoreGame;
using board_test::AllItemKinds;
using board_test::RecordingCell;

namespace {

// One kind's round trip: the name to look up in AllItemKinds, the type and id the loaded item must
// report, and its text. The assetId equals the itemId inside the record.
struct RecordCase {
    std::string kind;
    ItemType type;
    std::string assetId;
    // The record as the game writes it; a loaded item that has not acted writes it back unchanged.
    std::string record;
};

const std::vector<RecordCase>& RecordCases() {
    static const std::vector<RecordCase> cases = {
        {"SimpleItem", ItemType::Simple, "3_Pizza", R"({"itemId":"3_Pizza"})"},
        {"WrapedItem", ItemType::Wrapped, "2_Pizza", R"({"itemId":"2_Pizza"})"},
        {"BoxItem", ItemType::Box, "4_Pizza", R"({"itemId":"4_Pizza","spawnItemType":3})"},
        {"BubbleItem", ItemType::Bubble, "5_Pizza", R"({"itemId":"5_Pizza","startTime":21600123.0,"canShowAd":true})"},
        {"CollectableItem", ItemType::Collectable, "1_Gem", R"({"itemId":"1_Gem"})"},
        {"PackageItem", ItemType::Package, "1_Lunch Box",
         R"({"itemId":"1_Lunch Box","itemList":["1_Pizza","1_Pizza","2_Soda"]})"},
        {"RewardSelectionItem", ItemType::RewardSelection, "1_Pick", R"({"itemId":"1_Pick"})"},
        {"SimpleSourceItem", ItemType::Source, "2_FoodTruck",
         R"({"itemId":"2_FoodTruck","stacksLimit":[6,4],"lastItemSpawnTime":21600000.0,"remainingSpawnItemCount":7,"canSpawn":false,"aIPlayerData":"","timerData":"","coolDownStartTime":0.0})"},
        {"NewSimpleSourceItem", ItemType::Source, "3_FoodTruck",
         R"({"itemId":"3_FoodTruck","stacksLimit":[],"lastItemSpawnTime":21600010.0,"remainingSpawnItemCount":0,"canSpawn":true,"aIPlayerData":"{\"dataVersion\":2,\"totalSpawnCount\":9}","timerData":"{\"dataVersion\":1,\"itemCount\":3}","coolDownStartTime":21600020.0})"},
        {"BreakableSourceItem", ItemType::Breakable, "1_Crate",
         R"({"itemId":"1_Crate","currentStackIndex":1,"stacksRemainCount":[0,3,5],"lastItemSpawnTime":21599999.0})"},
        {"SpecialItem", ItemType::Special, "1_Chest",
         R"({"itemId":"1_Chest","clickedTime":21600500.0,"remainingItemSpawn":["1_Pizza","1_Gem","1_Pizza"]})"},
        {"StaticSimpleSourceItem", ItemType::StaticSimpleSource, "1_Oven",
         R"({"itemId":"1_Oven","remainingItemSpawn":["1_Pizza","2_Pizza"],"coolDownStartTime":21600600.0,"coolDownCount":2,"canSpawn":true})"},
        {"StaticWrapedSourceItem", ItemType::StaticWrappedSource, "1_Wrapped Oven",
         R"({"itemId":"1_Wrapped Oven","remainingItemSpawn":["2_Pizza"],"coolDownStartTime":0.0,"coolDownCount":1,"canSpawn":true})"},
        {"AutomaticStaticSourceItem", ItemType::AutomaticStaticSimpleSource, "1_Grill",
         R"({"itemId":"1_Grill","remainingItemSpawn":["1_Pizza"],"coolDownStartTime":21600700.0,"coolDownCount":3,"canSpawn":true})"},
        {"DogRescueItem", ItemType::DogRescueCollectable, "1_Bone", R"({"itemId":"1_Bone"})"},
        {"BalloonItem", ItemType::Balloon, "1_Balloon", R"({"itemId":"1_Balloon"})"},
    };
    return cases;
}

class ItemRecordTest : public EngineTest {
protected:
    // Keeps the assets alive while items refer to them. Holding them by unique_ptr means that
    // growth of the vector moves only the pointers, so the addresses already handed out stay
    // valid.
    std::vector<std::unique_ptr<SimpleItemDataSO>> assets;

    Engine::Ref<BaseItemDataSO> Asset(const std::string& itemId) {
        auto asset = std::make_unique<SimpleItemDataSO>();
        asset->itemId = Orvyn::KestrunFramework::ComponentId(itemId);
        assets.push_back(std::move(asset));
        return Engine::Ref<BaseItemDataSO>(assets.back().get());
    }

    // Finds the factory by name and runs it, so each call gives a new item. An unknown name marks
    // the test as failed and returns null; ADD_FAILURE is used because the fatal assertions cannot
    // return a value.
    BaseItem* Make(const std::string& kind) {
        for (const auto& entry : AllItemKinds())
            if (entry.name == kind) return entry.make();
        ADD_FAILURE() << "no kind " << kind;
        return nullptr;
    }
};

TEST_F(ItemRecordTest, EveryKindSavesTheRecordItWasLoadedFromByteForByteInsideItsCellRecord) {
    // A kind added to AllItemKinds without a record case stops the test here, instead of going
    // untested.
    ASSERT_EQ(RecordCases().size(), AllItemKinds().size());
    for (const RecordCase& c : RecordCases()) {
        SCOPED_TRACE(c.kind);
        // Made anew for each case, so the count at the end covers both loads of this kind and
        // nothing from the kinds before it.
        Engine::LogCapture log;
        BaseItem* item = Make(c.kind);
        ASSERT_NE(item, nullptr);
        item->LoadItem(c.record, Asset(c.assetId));
        EXPECT_EQ(item->GetData(), c.record);
        EXPECT_EQ(item->ItemType(), c.type);
        EXPECT_EQ(item->ItemId(), c.assetId);

        RecordingCell cell;
        item->AssignCell(&cell);
        item->SaveData();
        ASSERT_TRUE(cell.hasRecord);
        // The item's record is stored in the cell record as a string, not as a nested object, so
        // its quotes are escaped once more. The expected text is built with the JSON library
        // directly, which checks the serializer against something other than itself.
        const std::string cellText =
            Orvyn::Persistence::SerializeItemData(Orvyn::Persistence::CellPlayerData{cell.savedType, cell.savedData});
        const std::string expected =
            Engine::JsonDetail::Json{{"itemType", static_cast<int>(c.type)}, {"data", c.record}}.dump();
        EXPECT_EQ(cellText, expected);

        // The cell's record read back and loaded again gives the same text once more.
        auto reread = Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::CellPlayerData>(cellText);
        ASSERT_TRUE(reread.has_value());
        // A second item is used so that nothing left in the first can hide a field lost on the way
        // through the cell.
        BaseItem* again = Make(c.kind);
        again->LoadItem(reread->data, Asset(c.assetId));
        EXPECT_EQ(again->GetData(), c.record);
        // A record the game wrote itself must load without complaint; a warning here would mean
        // that a good record is being treated as a damaged one.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
    }
}

// Init is the path for an item with no saved record. The text is read as BaseItemPlayerData
// because only the id is checked here, whatever other fields a kind writes.
TEST_F(ItemRecordTest, ANewItemWritesAFreshRecordOfItsAssetsId) {
    for (const auto& kind : AllItemKinds()) {
        SCOPED_TRACE(kind.name);
        BaseItem* item = kind.make();
        item->Init(Asset("2_Pizza"));
        auto base = Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::BaseItemPlayerData>(item->GetData());
        ASSERT_TRUE(base.has_value());
        EXPECT_EQ(base->itemId, "2_Pizza");
    }
}

struct MalformedCase {
    const char* what;
    std::string text;
    const char* logged;
};

TEST_F(ItemRecordTest, ARecordThatDoesNotReadIsLoggedAndTheItemStartsAfresh) {
    // The first four texts must be refused as a whole, among them 300 nested brackets that are
    // balanced but too deep. The last two are readable objects without a usable id: one lacks the
    // field and one holds the number 17 in place of a string.
    const std::vector<MalformedCase> cases = {
        {"empty", "", "does not read"},
        {"not JSON", "{\"itemId\":\"3_Pizza\"", "does not read"},
        {"a list", "[\"3_Pizza\"]", "does not read"},
        {"nested past the limit", std::string(300, '[') + std::string(300, ']'), "does not read"},
        {"no id", "{\"itemList\":[\"1_Pizza\"]}", "without an item id"},
        {"an id of another kind", "{\"itemId\":17}", "without an item id"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Six texts against sixteen kinds make 96 loads, and the two traces name the pair that
        // failed.
        for (const auto& kind : AllItemKinds()) {
            SCOPED_TRACE(kind.name);
            Engine::LogCapture log;
            BaseItem* item = kind.make();
            ASSERT_NO_THROW(item->LoadItem(c.text, Asset("1_Pizza")));
            EXPECT_TRUE(log.Contains(c.logged, Engine::LogLevel::Warning));
            // The warning has to name the kind, so that a damaged record can be traced from the
            // log.
            EXPECT_TRUE(log.Contains(kind.name));
            auto base =
                Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::BaseItemPlayerData>(item->GetData());
            ASSERT_TRUE(base.has_value());
            // The id comes from the asset, not from the damaged text: the cut-off record mentions
            // 3_Pizza, yet the item starts as 1_Pizza.
            EXPECT_EQ(base->itemId, "1_Pizza");
        }
    }
}

TEST_F(ItemRecordTest, AValueOfTheWrongKindKeepsTheRestOfTheRecord) {
    Engine::LogCapture log;
    BaseItem* item = Make("SpecialItem");
    item->LoadItem(R"({"itemId":"1_Chest","clickedTime":"soon","remainingItemSpawn":["1_Gem"]})", Asset("1_Chest"));
    // Only the bad field falls back: "soon" is no number, so clickedTime becomes 0.0, while the id
    // before it and the list after it survive.
    EXPECT_EQ(item->GetData(), R"({"itemId":"1_Chest","clickedTime":0.0,"remainingItemSpawn":["1_Gem"]})");
    EXPECT_TRUE(log.Contains("clickedTime"));
}

}  // namespace
