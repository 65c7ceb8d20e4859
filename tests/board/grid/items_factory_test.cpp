/*
 * Builds a small board scene from content written as text and checks which item an ItemsFactory
 * hands back for a saved cell, a bare id, an id with a wanted type, and a storage record. Build
 * must run first in a test, because the factory pointer is null until then. Results are mostly
 * compared as serialized text, so a lost or added field shows up as a difference. Ids that the
 * catalogue lacks lead to the default item 1_Gem, or to null when the gem itself was left out.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/grid/item_templates.h"
#include "board/grid/items_factory.h"
#include "board/grid/sprite_handler.h"
#include "board/items/kinds/collectable_item.h"
#include "board/generators/simple_source_item.h"
#include "board/items/kinds/wraped_item.h"
#include "catalogue_fixture.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "persistence/gameplay/item_player_data.h"

using namespace Orvyn::CoreGame;
using Orvyn::Persistence::BaseItemPlayerData;
using Orvyn::Persistence::CellPlayerData;
using Orvyn::Persistence::SerializeItemData;

namespace {

// The record of an item with no state beyond its id. Comparing GetData with it proves that an item
// is fresh, since leftover generator fields would change the text.
std::string Record(const std::string& itemId) { return SerializeItemData(BaseItemPlayerData{itemId}); }

// A generator that has been used: none of its fields at their defaults.
std::string UsedGeneratorRecord(const std::string& itemId) {
    Orvyn::Persistence::SimpleSourcePlayerData record;
    record.itemId = itemId;
    record.stacksLimit = {3, 1};
    record.lastItemSpawnTime = 123456.5;
    record.remainingSpawnItemCount = 4;
    record.canSpawn = false;
    // This value holds quotes and braces of its own, so the text comparisons also cover how nested
    // text is written and read back.
    record.aIPlayerData = R"({"seed":7})";
    record.coolDownStartTime = 99.25;
    return SerializeItemData(record);
}

class ItemsFactoryTest : public board_test::CatalogueTest {
protected:
    // Both pointers are set by Build; sprites stays null when the scene is built without a sprite
    // catalogue.
    ItemsFactory* factory = nullptr;
    SpriteHandler* sprites = nullptr;

    // The content is written before BuildScene because the scene callback loads it by path.
    // Without the gem, the default item is missing from the content. Without sprites, the sprite
    // files are still written but no SpriteHandler is added to the scene.
    void Build(bool withGem = true, bool withSprites = true) {
        WriteContent(withGem);
        Write("sprites/pizza", R"({"$type":"SpriteDataSO","categoryId":"Pizza","spriteDatas":[)"
                               R"({"itemId":"2_Pizza","itemSprite":"items/2_Pizza"}]})");
        Write("sprites/all", R"({"$type":"AllSpriteDataSO","spriteDatasSO":["sprites/pizza"]})");
        BuildScene([&] {
            AddCatalogue();
            factory = Add<ItemsFactory>("ItemsFactory");
            ItemTemplates::Fill(*factory);
            factory->_itemIdReplaceDataSO = Load<Orvyn::Persistence::ItemIdReplaceDataSO>("catalogue/replace");
            if (withSprites) {
                sprites = Add<SpriteHandler>("SpriteHandler");
                sprites->_allItemSpriteDataSO.push_back(Load<AllSpriteDataSO>("sprites/all"));
            }
        });
        // Init comes after the scene callback, by which time the handler has its catalogue
        // reference to read.
        if (sprites) sprites->Init();
    }

    // Wraps text in text: data is an already serialized item record, stored as a string inside the
    // cell's own record.
    static std::string CellJson(ItemType type, const std::string& data) {
        return SerializeItemData(CellPlayerData{type, data});
    }
};

TEST_F(ItemsFactoryTest, ASavedCellGivesItsItemAndSavesTheSameTextBack) {
    Build();
    const struct {
        ItemType type;
        std::string data;
    } cells[] = {
        {ItemType::Simple, Record("1_Pizza")},
        {ItemType::Source, UsedGeneratorRecord("2_FoodTruck")},
        {ItemType::Package,
         SerializeItemData(Orvyn::Persistence::PackageItemPlayerData{{"1_Box"}, {"1_Pizza", "2_Pizza"}})},
        {ItemType::Collectable, Record("1_Gem")},
    };
    for (const auto& cell : cells) {
        const std::string saved = CellJson(cell.type, cell.data);
        BaseItem* item = factory->LoadItem(saved);
        // An ASSERT, because the lines below dereference the item.
        ASSERT_NE(item, nullptr) << saved;
        EXPECT_EQ(item->ItemType(), cell.type);
        EXPECT_EQ(item->transform()->parent(), factory->transform());
        // Rebuilds the cell from the live item and expects the saved text character for character.
        // For the generator row this means that stacks, timers and the canSpawn flag all survive
        // loading.
        EXPECT_EQ(CellJson(item->ItemType(), item->GetData()), saved);
    }
    // No saved type is given here, so the kind has to come from the item's own data.
    EXPECT_NE(dynamic_cast<SimpleSourceItem*>(factory->GetItem("1_FoodTruck")), nullptr);
}

TEST_F(ItemsFactoryTest, ARetiredIdBecomesAFreshReplacementAndAnUnknownIdAFreshGemWithAWarning) {
    Build();
    // The saved type disagrees with the expected one in each row. 1_OldPizza is saved as a Source
    // but must come back as the Simple item 2_Pizza, so the type follows the item that is finally
    // made, not the cell.
    const struct {
        std::string savedId;
        ItemType savedType;
        std::string itemId;
        ItemType itemType;
        bool warned;
    } cases[] = {
        {"1_OldPizza", ItemType::Source, "2_Pizza", ItemType::Simple, false},
        {"9_Nowhere", ItemType::Source, "1_Gem", ItemType::Collectable, true},
        {"", ItemType::Simple, "1_Gem", ItemType::Collectable, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a warning from one case from counting in the next.
        Engine::LogCapture log;
        // The record is that of a used generator, so there is real state that could leak into the
        // replacement.
        BaseItem* item = factory->LoadItem(CellPlayerData{c.savedType, UsedGeneratorRecord(c.savedId)});
        ASSERT_NE(item, nullptr) << c.savedId;
        EXPECT_EQ(item->ItemId(), c.itemId);
        EXPECT_EQ(item->ItemType(), c.itemType);
        EXPECT_EQ(item->GetData(), Record(c.itemId)) << "the retired or unknown item's state is dropped";
        // Compared with the expected flag instead of simply required, so a retired id that does
        // warn fails the test as well.
        EXPECT_EQ(log.Contains("Item data not found for itemId [" + c.savedId + "]. Using default item [1_Gem].",
                               Engine::LogLevel::Warning),
                  c.warned)
            << c.savedId;
    }
}

TEST_F(ItemsFactoryTest, AnUnknownIdAskedForAsAGeneratorGivesTheDefaultItemOfItsOwnKind) {
    Build();
    // The requested type is Source, yet the gem comes back as a CollectableItem: once the default
    // steps in, its own kind wins over the request.
    BaseItem* unknown = factory->GetItemByType("9_Nowhere", ItemType::Source);
    ASSERT_NE(unknown, nullptr);
    EXPECT_NE(dynamic_cast<CollectableItem*>(unknown), nullptr);
    EXPECT_EQ(unknown->ItemId(), "1_Gem");

    // For a known id the request does count. 1_Pizza loads as Simple elsewhere in these tests but
    // is built here as a wrapped item, keeping its id.
    BaseItem* wrapped = factory->GetItemByType("1_Pizza", ItemType::Wrapped);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_NE(dynamic_cast<WrapedItem*>(wrapped), nullptr);
    EXPECT_EQ(wrapped->ItemId(), "1_Pizza");
}

TEST_F(ItemsFactoryTest, AStorageSlotOfARetiredIdIsFreshAndOfAKnownIdRestored) {
    Build();
    // The retired id is replaced by 2_Pizza and the passed record is ignored, although it names
    // the same retired id.
    BaseItem* retired = factory->GenerateItemForStorage("1_OldPizza", UsedGeneratorRecord("1_OldPizza"));
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(retired->GetData(), Record("2_Pizza"));

    const std::string used = UsedGeneratorRecord("3_FoodTruck");
    BaseItem* known = factory->GenerateItemForStorage("3_FoodTruck", used);
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->ItemType(), ItemType::Source);
    EXPECT_EQ(known->GetData(), used);

    // The record passed here belongs to 3_FoodTruck, a known id. The result is still a fresh gem,
    // so the id argument decides, not the id inside the record.
    BaseItem* unknown = factory->GenerateItemForStorage("9_Nowhere", used);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetData(), Record("1_Gem"));
}

TEST_F(ItemsFactoryTest, WithoutTheDefaultItemAnUnknownIdMakesNothing) {
    Build(/*withGem=*/false);
    Engine::LogCapture log;
    EXPECT_EQ(factory->GetItem("9_Nowhere"), nullptr);
    // Loading a cell ends the same way as asking by id: null, with no exception.
    EXPECT_EQ(factory->LoadItem(CellPlayerData{ItemType::Simple, Record("9_Nowhere")}), nullptr);
    EXPECT_FALSE(factory->GetItemInfoOrDefault("9_Nowhere"));
    EXPECT_TRUE(log.Contains("Default missing item data not found: 1_Gem", Engine::LogLevel::Error));
    // Checks that the failed attempts left no half-made object under the factory, where loaded
    // items are parented.
    EXPECT_EQ(factory->transform()->childCount(), 0);
}

TEST_F(ItemsFactoryTest, BrokenSavedCellsAreLoggedAndNeverStopTheBoard) {
    Build();
    Engine::LogCapture log;
    // The explicit std::string picks the overload that parses saved text; the other one takes a
    // ready CellPlayerData.
    EXPECT_EQ(factory->LoadItem(std::string("not a cell")), nullptr);
    // A saved kind without a template keeps the item as its asset's own kind.
    BaseItem* item = factory->LoadItem(CellPlayerData{ItemType::None, Record("1_Pizza")});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemType(), ItemType::Simple);
    // ItemType::None appears in the message as its number, 0.
    EXPECT_TRUE(log.Contains("1_Pizza names item type 0", Engine::LogLevel::Warning));
}

TEST_F(ItemsFactoryTest, TheGiftQueueReadsItemDataWithTheDefault) {
    Build();
    const auto known = factory->GetItemInfoOrDefault("2_FoodTruck");
    ASSERT_TRUE(known);
    // The category has a space that the id 2_FoodTruck lacks, so it must be read from the item
    // data and not cut out of the id.
    EXPECT_EQ(known->categoryId, "Food Truck");
    EXPECT_EQ(known->level, 2);
    EXPECT_EQ(known->itemType, ItemType::Source);
    EXPECT_EQ(factory->GetItemInfoOrDefault("9_Nowhere")->categoryId, "Gem");
}

TEST_F(ItemsFactoryTest, ANewItemShowsTheSpriteOfItsIdFromTheSceneCatalogue) {
    Build();
    BaseItem* item = factory->GetItem("2_Pizza");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->spriteRenderer);
    // Compares addresses, so the renderer must show the very sprite that the asset lookup returns,
    // not an equal copy.
    EXPECT_EQ(item->spriteRenderer->sprite(), Engine::Sprites::Get("items/2_Pizza").get());

    // Loading a saved cell is a second way to make an item and has to set the sprite too.
    BaseItem* loaded = factory->LoadItem(CellPlayerData{ItemType::Simple, Record("2_Pizza")});
    EXPECT_EQ(loaded->spriteRenderer->sprite(), Engine::Sprites::Get("items/2_Pizza").get());
}

// Adds nothing to its base; it gives the scene without sprites a suite name of its own in the test
// report.
class ItemsFactoryWithoutSpritesTest : public ItemsFactoryTest {};

TEST_F(ItemsFactoryWithoutSpritesTest, WithoutASpriteCatalogueTheItemKeepsWhatItShows) {
    Build(/*withGem=*/true, /*withSprites=*/false);
    BaseItem* item = factory->GetItem("2_Pizza");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->spriteRenderer->sprite(), nullptr);
}

}  // namespace
