/*
 * Loads the game's real data assets and checks that they agree with one another: chains, items,
 * generators, bags, packages, sprites, the starting board, rewards and gift ids. SetUp points the
 * asset root at the source tree, registers the asset classes, loads the catalogue and indexes its
 * items by id. The tests then resolve the ids they find in other assets through Item, where null
 * means the catalogue does not know the id. Several tests pick items by their class with
 * dynamic_cast and finish with a count or a set of kinds, so a loop that matched nothing cannot
 * pass. Changing the shipped content can therefore require changing the expected tables and counts
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/generators/breakable_source_item_data_so.h"
#include "board/generators/new_simple_source_item_data_so.h"
#include "board/guidance/gift_view_prefabs.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/board_items_data_so.h"
#include "board/items/data/collectable_item_data_so.h"
#include "board/items/data/package_category_data_so.h"
#include "board/items/data/package_item_data_so.h"
#include "board/items/data/reward_selection_item_data_so.h"
#include "board/items/data/simple_item_data_so.h"
#include "board/items/data/simple_source_item_data_so.h"
#include "board/items/data/special_item_data_so.h"
#include "board/items/data/static_source_item_data_so.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "persistence/gameplay/item_player_data.h"
#include "persistence/gameplay/starting_board_data_so.h"
#include "persistence/gifts/item_id_replace_data_so.h"
#include "persistence/levels/xp_level_so.h"
#include "persistence/rewards/reward_ids_so.h"
#include "support/engine_fixture.h"
#include "support/source_folders.h"

using namespace Orvyn::CoreGame;
using Orvyn::Persistence::BoardCells;

namespace {

// The content as it ships, read from the source tree's assets.
class ShippedContentTest : public EngineTest {
protected:
    Engine::Ref<BoardItemsDataSO> catalogue;
    // Holds a reference to each item by its string id, which keeps the assets alive while the
    // tests use the raw pointers that Item returns.
    std::map<std::string, Engine::Ref<BaseItemDataSO>> items;

    void SetUp() override {
        EngineTest::SetUp();
        // The root and the cleared caches come before the first Load, so that assets are read from
        // the source tree and not left over from an earlier test.
        Engine::Assets::SetRoot(TestSourceFolders::Assets());
        Engine::DataAssets::Clear();
        Engine::Sprites::Clear();
        // The classes are registered before anything is loaded, since a load has to know which
        // class to make.
        RegisterBoardItemDataAssets();
        Engine::DataAssets::Register<Orvyn::Persistence::StartingBoardDataSO>();
        Engine::DataAssets::Register<Orvyn::Persistence::ItemIdReplaceDataSO>();
        Engine::DataAssets::Register<Orvyn::Persistence::RewardIdsSO>();
        Engine::DataAssets::Register<Orvyn::Persistence::XpLevelSO>();
        catalogue = Engine::DataAssets::Load<BoardItemsDataSO>(kCoreBoardItemsDataAddress);
        // A fatal failure here keeps the test body from running, so the tests can use the
        // catalogue without checking it again.
        ASSERT_TRUE(catalogue);
        for (const auto& chain : catalogue->Categories()) {
            // emplace keeps the first entry when an id occurs twice, so a duplicate makes the map
            // smaller than the number of items listed. The chain test relies on that to find
            // duplicates.
            for (const auto& item : chain->ItemDatas()) items.emplace(item->itemId.stringId, item);
        }
    }
    void TearDown() override {
        // The caches and the asset root are static, so they are put back for whatever test runs
        // next in the same process.
        Engine::DataAssets::Clear();
        Engine::Sprites::Clear();
        Engine::Assets::SetRoot({});
        EngineTest::TearDown();
    }
    // Returns null for an unknown id instead of failing, so callers can assert that an id exists
    // and equally that it does not.
    const BaseItemDataSO* Item(const std::string& id) const {
        auto it = items.find(id);
        return it == items.end() ? nullptr : it->second.get();
    }
    // An address that does not load gives an empty list, which then shows up as ids missing in the
    // checks that search it.
    std::vector<std::string> RewardIds(const std::string& address) const {
        std::vector<std::string> ids;
        if (auto asset = Engine::DataAssets::Load<Orvyn::Persistence::RewardIdsSO>(address)) {
            for (const auto& id : asset->rewardIds) ids.push_back(id.stringId);
        }
        return ids;
    }
};

// Whether the asset's class is the one its kind is made from.
bool IsOfItsKind(const BaseItemDataSO& item) {
    // A cast also accepts classes derived from the one named, so this asks for at least the class
    // the kind needs. An automatic source, for example, passes as a static source as well.
    switch (item.itemType) {
        case ItemType::Simple: return dynamic_cast<const SimpleItemDataSO*>(&item) != nullptr;
        // Two separate classes serve this kind: one draws from stages, the other from weighted
        // bands by level. The generator tests below each take one of them.
        case ItemType::Source:
            return dynamic_cast<const SimpleSourceItemDataSO*>(&item) != nullptr ||
                   dynamic_cast<const Orvyn::CoreGame::NewSimpleSourceItemDataSO*>(&item) != nullptr;
        case ItemType::Collectable:
        case ItemType::DogRescueCollectable:
        case ItemType::Balloon: return dynamic_cast<const CollectableItemDataSO*>(&item) != nullptr;
        case ItemType::Special: return dynamic_cast<const Orvyn::CoreGame::SpecialItemDataSO*>(&item) != nullptr;
        case ItemType::StaticSimpleSource:
        case ItemType::StaticWrappedSource:
            return dynamic_cast<const Orvyn::CoreGame::StaticSourceItemDataSO*>(&item) != nullptr;
        case ItemType::AutomaticStaticSimpleSource:
            return dynamic_cast<const Orvyn::CoreGame::AutomaticSourceItemDataSO*>(&item) != nullptr;
        case ItemType::Breakable:
            return dynamic_cast<const Orvyn::CoreGame::BreakableSourceItemDataSO*>(&item) != nullptr;
        case ItemType::Package: return dynamic_cast<const Orvyn::CoreGame::PackageItemDataSO*>(&item) != nullptr;
        case ItemType::RewardSelection:
            return dynamic_cast<const Orvyn::CoreGame::RewardSelectionItemDataSO*>(&item) != nullptr;
        // A kind without a case counts as wrong, so a new item kind fails the chain test until it
        // is added here.
        default: return false;
    }
}

TEST_F(ShippedContentTest, EveryChainLoadsWholeWithItsLevelsInOrderAndItsKind) {
    // What one chain must look like. leastLength is a minimum, so a chain may grow without a
    // change here, while the kind and the two flags must match exactly.
    struct Chain {
        std::string categoryId;
        ItemType kind;
        std::size_t leastLength;
        bool source;
        bool servable;
    };
    const std::vector<Chain> expected{
        {"Food Truck", ItemType::Source, 3, true, false},
        {"Pizza", ItemType::Simple, 5, false, true},
        {"Apiary", ItemType::Source, 3, true, false},
        {"Honey", ItemType::Simple, 7, false, true},
        {"Gem", ItemType::Collectable, 3, false, false},
        {"XP Point", ItemType::Collectable, 1, false, false},
        {"Spiffy Chest", ItemType::Special, 1, false, false},
        {"Fruit Supply Box", ItemType::StaticSimpleSource, 1, true, false},
        {"Honey Pack", ItemType::Package, 1, false, false},
        {"Mystery Box", ItemType::RewardSelection, 1, false, false},
        // The long order's chain and its generator, granted by the order and taken back by its serve.
        {"Dessert", ItemType::Simple, 3, false, true},
        {"Cabinet", ItemType::Source, 1, true, false},
        // The generators that break, that hand out wrapped items and that drop by themselves.
        {"Fridge", ItemType::Breakable, 1, true, false},
        {"Cold Storage", ItemType::StaticWrappedSource, 1, true, false},
        {"Bee", ItemType::AutomaticStaticSimpleSource, 1, true, false},
        // Dog rescue's tokens, paid into the reward stack by the orders while the event runs.
        {"DogToken", ItemType::DogRescueCollectable, 4, false, false},
        // Balloon rise's balloons, spawned by the energy spent on the board while the event runs.
        {"Balloon", ItemType::Balloon, 4, false, false},
    };
    // Opened after SetUp, so it covers the lookups made in this test and not the first load of the
    // catalogue.
    Engine::LogCapture log;
    std::size_t itemCount = 0;
    // The number of chains is exact: a new chain in the catalogue needs a row in the table above.
    ASSERT_EQ(catalogue->Categories().size(), expected.size());
    for (const Chain& want : expected) {
        SCOPED_TRACE(want.categoryId);
        auto chain = catalogue->GetCategorySOByCategoryId(want.categoryId);
        ASSERT_TRUE(chain);
        EXPECT_FALSE(chain->categoryName.empty());
        EXPECT_EQ(catalogue->IsSourceChainCategory(want.categoryId), want.source);
        const auto servable = catalogue->GetServableChainCategoryList();
        // Counting instead of searching also catches a category that is listed twice.
        EXPECT_EQ(std::count(servable.begin(), servable.end(), want.categoryId), want.servable ? 1 : 0);

        const auto& chainItems = chain->ItemDatas();
        // One side is the loaded items and the other the references the chain lists, so an asset
        // that failed to load makes the two sizes differ.
        ASSERT_EQ(chainItems.size(), chain->baseItemDatas.size()) << "every listed asset loads";
        EXPECT_GE(chainItems.size(), want.leastLength);
        for (std::size_t i = 0; i < chainItems.size(); ++i) {
            const BaseItemDataSO& item = *chainItems[i];
            SCOPED_TRACE(item.itemId.stringId);
            ++itemCount;
            EXPECT_EQ(item.categoryId.stringId, want.categoryId);
            EXPECT_EQ(item.itemType, want.kind);
            EXPECT_TRUE(IsOfItsKind(item));
            // Levels start at 1 and follow the order in the chain, without gaps.
            EXPECT_EQ(item.level, static_cast<std::int32_t>(i + 1));
            // Only the prefix is really compared, because the rest is copied from the id itself:
            // the third pizza must begin with "3_". The prefix is taken as two characters, which
            // holds for levels 1 to 9.
            EXPECT_EQ(item.itemId.stringId, std::to_string(i + 1) + "_" + item.itemId.stringId.substr(2));
            EXPECT_FALSE(item.itemName.empty());
            // Each item points to the one it merges into, and the last of a chain carries the word
            // "None" instead of an id.
            const std::string next = i + 1 < chainItems.size() ? chainItems[i + 1]->itemId.stringId : "None";
            EXPECT_EQ(item.nextItemId.stringId, next);
            if (auto* simple = dynamic_cast<const SimpleItemDataSO*>(&item)) {
                EXPECT_EQ(simple->sellingCost.rewardId.stringId, "Coin");
                EXPECT_GT(simple->sellingCost.quantity, 0);
            }
            if (auto* collectable = dynamic_cast<const CollectableItemDataSO*>(&item)) {
                EXPECT_GT(collectable->quantity, 0);
                // A collectable names the reward it pays by its chain's category id.
                EXPECT_EQ(collectable->collectibleItemId.stringId, want.categoryId);
            }
        }
        // The obtain list holds the ids of generators, not of chains, so each is looked up as an
        // item first and its category is then checked to be a source chain.
        for (const std::string& from : chain->GetObtainItemList()) {
            const BaseItemDataSO* source = Item(from);
            ASSERT_NE(source, nullptr) << from;
            EXPECT_TRUE(catalogue->IsSourceChainCategory(source->categoryId.stringId)) << from;
        }
    }
    // itemCount counts each listed item, and the map counts distinct ids.
    EXPECT_EQ(items.size(), itemCount) << "item ids are unique across the catalogue";
    // What the basket and the mystery box hand out is on the catalogue; the box offers no more
    // than its popup shows.
    for (const auto& [id, asset] : items) {
        // Asked of each item before the filter below, so a warning from any kind's list is counted
        // by the log check further down.
        const auto given = asset->SpawnItemList();
        if (asset->itemType != ItemType::Package && asset->itemType != ItemType::RewardSelection) continue;
        // The list is optional; a package or a mystery box has to provide one.
        ASSERT_TRUE(given.has_value()) << id;
        for (const std::string& content : *given) EXPECT_NE(Item(content), nullptr) << id << " holds " << content;
        if (asset->itemType == ItemType::RewardSelection) {
            EXPECT_LE(given->size(), static_cast<std::size_t>(Orvyn::CoreGame::GiftViewPrefabs::kRewardSelectionEntries));
        }
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);

    // A collectable pays the currency its chain is named after.
    const auto experience = RewardIds("rewards/experience_ids");
    const auto currencies = RewardIds("rewards/currency_ids");
    EXPECT_NE(std::find(currencies.begin(), currencies.end(), "Gem"), currencies.end());
    EXPECT_NE(std::find(experience.begin(), experience.end(), "XP Point"), experience.end());
}

// Level strings and rewards name items as tier + "_" + the token's string id, and chains by the
// token's category id; the shipped chains must answer to both.
TEST_F(ShippedContentTest, RewardTokenNamesFindTheirItemsAndChains) {
    // stringId builds the item ids and categoryId names the chain, and the two can differ:
    // "FoodTruck" gives "2_FoodTruck", while its chain is "Food Truck". rewardId only labels a
    // failure.
    struct Token {
        std::string rewardId;
        std::string stringId;
        std::string categoryId;
        std::int32_t tiers;
    };
    const std::vector<Token> tokens{
        {"9.1", "Pizza", "Pizza", 5},  {"5.1", "FoodTruck", "Food Truck", 3},
        {"9.11", "Honey", "Honey", 7}, {"5.6", "Apiary", "Apiary", 3},
        {"13.2", "Gem", "Gem", 3},     {"13.4", "XP", "XP Point", 1},
    };
    for (const Token& token : tokens) {
        // Tiers count from 1 and equal the item's level. A chain longer than tiers still passes,
        // since only the tiers named here are looked up.
        for (std::int32_t tier = 1; tier <= token.tiers; ++tier) {
            const std::string id = std::to_string(tier) + "_" + token.stringId;
            SCOPED_TRACE(token.rewardId + " tier " + std::to_string(tier) + ": " + id);
            const BaseItemDataSO* item = Item(id);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->level, tier);
            EXPECT_EQ(catalogue->GetCategoryByItemId(id), token.categoryId);
        }
    }
}

// Covers the generators that draw from stages. Drops and chains are checked in both directions:
// the dropped item must exist, and its chain must name this very generator, level included, in its
// obtain list.
TEST_F(ShippedContentTest, GeneratorsDropKnownItemsOfTheChainsThatNameThemInSoundStages) {
    std::size_t generators = 0;
    for (const auto& [id, asset] : items) {
        // The weighted generators are of another class and are skipped here, as are all the items
        // that are no generators.
        const auto* source = dynamic_cast<const SimpleSourceItemDataSO*>(asset.get());
        if (!source) continue;
        SCOPED_TRACE(id);
        ++generators;
        EXPECT_EQ(source->sellingCost.rewardId.stringId, "Coin");
        EXPECT_GT(source->sellingCost.quantity, 0);
        EXPECT_EQ(source->rechargeCost.rewardId.stringId, "Gem");
        // A share in percent, where zero would recharge nothing and more than 100 would exceed a
        // full charge.
        EXPECT_TRUE(source->rechargePercentageForAd > 0 && source->rechargePercentageForAd <= 100);

        ASSERT_FALSE(source->sourceItemDataList.empty());
        for (const SourceItemData& entry : source->sourceItemDataList) {
            const BaseItemDataSO* dropped = Item(entry.itemId.stringId);
            // Asserted rather than expected, because the next statement dereferences the category
            // found by the same id.
            ASSERT_NE(dropped, nullptr) << entry.itemId.stringId;
            EXPECT_GT(entry.probability, 0);
            const auto obtain = catalogue->GetCategorySOByItemId(entry.itemId.stringId)->GetObtainItemList();
            EXPECT_NE(std::find(obtain.begin(), obtain.end(), id), obtain.end())
                << entry.itemId.stringId << "'s chain does not say it comes from " << id;
        }
        // The chain's first item comes out most often.
        const SourceItemData& first = source->sourceItemDataList.front();
        EXPECT_EQ(Item(first.itemId.stringId)->level, 1);
        // Ties are allowed: another entry may be as likely as the first, but not likelier.
        for (const SourceItemData& entry : source->sourceItemDataList) EXPECT_GE(first.probability, entry.probability);

        ASSERT_FALSE(source->sourceDropsDataList.empty());
        for (const SourceDropsData& stage : source->sourceDropsDataList) {
            // Here each stage needs a spawn time, the first included, unlike the stacks of the
            // breakable generator, whose first may be open from the start.
            EXPECT_GT(stage.itemSpawnTime, 0);
            // A stage hands out at least one item, and its range must not be reversed; min equal
            // to max is a fixed size.
            EXPECT_GE(stage.DropCountRange.min, 1);
            EXPECT_LE(stage.DropCountRange.min, stage.DropCountRange.max);
            // A fixed item beyond the stage's least size would be skipped whenever it is drawn small.
            EXPECT_LE(static_cast<std::int32_t>(stage.staticItemIds.size()), stage.DropCountRange.min);
            for (const auto& fixed : stage.staticItemIds) EXPECT_NE(Item(fixed.stringId), nullptr) << fixed.stringId;
        }
        // What a generator may give, the information popup lists.
        EXPECT_EQ(source->SpawnItemList(), source->GetAllDropItemList());
    }
    // The three levels of the food truck. The exact number also proves that the casts matched
    // something.
    EXPECT_EQ(generators, 3u);
}

// The apiaries and the cabinet are weighted generators: every level falls in one band, whose items are known,
// come from that generator and weigh 100 percent together; the cool-down table is sound.
TEST_F(ShippedContentTest, WeightedGeneratorsHaveBandsForEveryLevelAndASoundTable) {
    std::size_t generators = 0;
    for (const auto& [id, asset] : items) {
        const auto* source = dynamic_cast<const Orvyn::CoreGame::NewSimpleSourceItemDataSO*>(asset.get());
        if (!source) continue;
        SCOPED_TRACE(id);
        ++generators;
        EXPECT_EQ(source->sellingCost.rewardId.stringId, "Coin");
        EXPECT_GE(source->energyCount, 1);
        EXPECT_TRUE(source->rechargePercentageForAd > 0 && source->rechargePercentageForAd <= 100);
        // A sample of levels from the first to a very high one, with 5 and 6 next to each other,
        // so that a gap between bands at that point would return null.
        for (const std::int32_t level : {1, 5, 6, 50, 9999}) EXPECT_NE(source->GetProbabilityDataByLevel(level), nullptr);
        for (const auto& band : source->itemProbabilityDatas) {
            // Summed over one band at a time: weights of 70 and 30 pass, while 70 and 20 would
            // leave 10 percent without an item.
            std::int32_t total = 0;
            for (const auto& info : band.itemInfos) {
                ASSERT_NE(Item(info.itemId.stringId), nullptr) << info.itemId.stringId;
                const auto obtain = catalogue->GetCategorySOByItemId(info.itemId.stringId)->GetObtainItemList();
                EXPECT_NE(std::find(obtain.begin(), obtain.end(), id), obtain.end()) << info.itemId.stringId;
                total += info.probability;
            }
            EXPECT_EQ(total, 100);
            ASSERT_FALSE(band.itemInfos.empty());
            EXPECT_EQ(Item(band.itemInfos.front().itemId.stringId)->level, 1);
        }
        // The table pairs a number of spawns with a wait and a gem price, and every entry must
        // have all three above zero.
        ASSERT_FALSE(source->itemTimerDatas.empty());
        for (const auto& entry : source->itemTimerDatas) {
            EXPECT_GT(entry.spawnCount, 0);
            EXPECT_GT(entry.seconds, 0);
            EXPECT_EQ(entry.rechargeCost.rewardId.stringId, "Gem");
            EXPECT_GT(entry.rechargeCost.quantity, 0);
        }
        EXPECT_EQ(source->SpawnItemList(), source->GetAllDropItemList());
    }
    // Three apiaries and one cabinet. Together with the three stage generators they make up the
    // items of kind Source.
    EXPECT_EQ(generators, 4u);
}

// The chest and the basket give known items, from bags that are not empty, and say what a skip
// costs in gems.
TEST_F(ShippedContentTest, ChestAndBasketHoldKnownItems) {
    // An unknown id gives null, and casting null gives null again, so the assertion below covers a
    // missing item and a wrong class alike. The chest's id contains spaces, unlike the basket's.
    const auto* chest = dynamic_cast<const Orvyn::CoreGame::SpecialItemDataSO*>(Item("1_Timer Spiffy Chest"));
    const auto* basket = dynamic_cast<const Orvyn::CoreGame::StaticSourceItemDataSO*>(Item("1_FruitSupplyBox"));
    ASSERT_TRUE(chest && basket);
    EXPECT_TRUE(chest->isTimerItem);
    EXPECT_GT(chest->CoolDownTime, 0);
    EXPECT_EQ(chest->unlockCost.rewardId.stringId, "Gem");
    ASSERT_FALSE(chest->specialItemData.empty());
    // An empty bag would give the player nothing when it is drawn, so each one has to yield at
    // least one item.
    for (const auto& bag : chest->specialItemData) EXPECT_FALSE(bag.GetSpawnItem().empty());
    const std::vector<std::string> held = chest->GetAllDropItemList();
    for (const std::string& id : held) EXPECT_NE(Item(id), nullptr) << id;

    EXPECT_FALSE(basket->GetSpawnItems().empty());
    EXPECT_GT(basket->CoolDownTime(), 0);
    EXPECT_EQ(basket->RechargeCost().rewardId.stringId, "Gem");
    const std::vector<std::string> dropped = basket->GetAllDropItemList();
    for (const std::string& id : dropped) EXPECT_NE(Item(id), nullptr) << id;
    // What the basket leaves behind when it breaks is a separate list from what it drops, so it is
    // looked up on its own.
    for (const auto& id : basket->rewardItemsAtBreakSource) EXPECT_NE(Item(id.stringId), nullptr) << id.stringId;
}

// The bag generators (the basket, the wrapped-item store, the automatic meadow) and the
// generator that breaks give known items from sound bags and stacks, and say what a skip costs.
TEST_F(ShippedContentTest, BagAndBreakableGeneratorsHoldKnownItemsInSoundBagsAndStacks) {
    // Collects the kinds that were really met. The comparison at the end requires exactly the four
    // expected ones, so a kind missing from the catalogue fails even though its checks never ran.
    std::set<ItemType> kinds;
    for (const auto& [id, asset] : items) {
        SCOPED_TRACE(id);
        // Matches the automatic generator too, which is why its spawn time is checked inside this
        // branch.
        if (const auto* bag = dynamic_cast<const Orvyn::CoreGame::StaticSourceItemDataSO*>(asset.get())) {
            kinds.insert(bag->itemType);
            EXPECT_FALSE(bag->GetSpawnItems().empty());
            EXPECT_GT(bag->CoolDownTime(), 0);
            EXPECT_EQ(bag->RechargeCost().rewardId.stringId, "Gem");
            // Zero is allowed here, unlike the cool-down above, which must be positive.
            EXPECT_GE(bag->totalStack, 0);
            for (const std::string& dropped : bag->GetAllDropItemList()) EXPECT_NE(Item(dropped), nullptr) << dropped;
            for (const auto& reward : bag->rewardItemsAtBreakSource)
                EXPECT_NE(Item(reward.stringId), nullptr) << reward.stringId;
            if (const auto* automatic = dynamic_cast<const Orvyn::CoreGame::AutomaticSourceItemDataSO*>(bag)) {
                EXPECT_GT(automatic->itemSpwanTime, 0);
            }
        }
        if (const auto* breakable = dynamic_cast<const Orvyn::CoreGame::BreakableSourceItemDataSO*>(asset.get())) {
            kinds.insert(breakable->itemType);
            EXPECT_EQ(breakable->sellingCost.rewardId.stringId, "Coin");
            EXPECT_EQ(breakable->rechargeCost.rewardId.stringId, "Gem");
            ASSERT_FALSE(breakable->sourceItemDataList.empty());
            for (const SourceItemData& entry : breakable->sourceItemDataList) {
                EXPECT_NE(Item(entry.itemId.stringId), nullptr) << entry.itemId.stringId;
                EXPECT_GT(entry.probability, 0);
            }
            ASSERT_FALSE(breakable->sourceDropsDataList.empty());
            for (std::size_t i = 0; i < breakable->sourceDropsDataList.size(); ++i) {
                const SourceDropsData& stack = breakable->sourceDropsDataList[i];
                EXPECT_GE(stack.DropCountRange.min, 1);
                EXPECT_LE(stack.DropCountRange.min, stack.DropCountRange.max);
                // Every stack after the first opens after a cool-down.
                if (i > 0) {
                    // The first stack is exempt because it is open from the start, so no wait
                    // comes before it.
                    EXPECT_GT(stack.itemSpawnTime, 0);
                }
            }
            // These rewards may be absent altogether, but each one listed needs a known item and a
            // chance above zero.
            for (const auto& reward : breakable->breakableSourceRewardDatas) {
                EXPECT_NE(Item(reward.itemId.stringId), nullptr) << reward.itemId.stringId;
                EXPECT_GT(reward.probability, 0);
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<ItemType>{ItemType::StaticSimpleSource, ItemType::StaticWrappedSource,
                                         ItemType::AutomaticStaticSimpleSource, ItemType::Breakable}));
}

// The package list names the shipped packages, each with the level it is offered from.
TEST_F(ShippedContentTest, ThePackageListNamesTheShippedPackages) {
    Engine::LogCapture log;
    auto list = Engine::DataAssets::Load<Orvyn::CoreGame::PackageCategoryDataSO>("board/chains/packages");
    ASSERT_TRUE(list);
    // The list is a category asset that holds packages instead of items, and it has to say so.
    EXPECT_FALSE(list->HoldsItems());
    EXPECT_FALSE(list->categoryName.empty());
    ASSERT_FALSE(list->packageItemDatas.empty());
    // Equal sizes let the loop use one index for both lists. Had a package failed to load, the
    // entries after it could be paired with the wrong unlock level.
    ASSERT_EQ(list->packageItemDatas.size(), list->PackageItemDatas().size()) << "every listed package loads";
    for (std::size_t i = 0; i < list->packageItemDatas.size(); ++i) {
        const auto& package = list->PackageItemDatas()[i];
        // Compares addresses, not only ids: the list and the catalogue must lead to the same
        // loaded object.
        EXPECT_EQ(Item(package->itemId.stringId), package.get()) << "a package the catalogue does not hold";
        EXPECT_GE(list->packageItemDatas[i].unlockAtLevel, 1);
    }
    EXPECT_EQ(list->PackageItemDatas().front()->itemId.stringId, "1_HoneyPack");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ShippedContentTest, EveryItemHasAGlyphWithItsLevelInTheSpriteAtlas) {
    for (const auto& [id, asset] : items) {
        // Sprites are found by "items/" plus the item's id, so a new item needs an entry of that
        // name in the atlas.
        Engine::Ref<Engine::Sprite> sprite = Engine::Sprites::Get("items/" + id);
        ASSERT_TRUE(sprite) << id;
        EXPECT_FALSE(sprite->glyph().empty()) << id;
        // The glyph is drawn with the sprite's own level, which has to agree with the item's.
        EXPECT_EQ(sprite->level(), asset->level) << id;
    }
    // The top bar's currencies keep theirs.
    for (const char* currency : {"Coin", "Gem", "Energy", "XP Point", "Leaf"}) {
        EXPECT_FALSE(Engine::Sprites::Get(std::string("items/") + currency)->glyph().empty()) << currency;
    }
}

// Both boards go through the same cell checks; the layout checks after the loop concern
// liveBuildData alone. A key is the row times 10 plus the column, so 34 is row 3, column 4.
TEST_F(ShippedContentTest, StartingBoardCellsHoldKnownItemsOfTheirKindWithRecordsTheirDefinitionsAccept) {
    auto boards = Engine::DataAssets::Load<Orvyn::Persistence::StartingBoardDataSO>("gameplay/starting_board");
    ASSERT_TRUE(boards);
    for (const BoardCells* cells : {&boards->liveBuildData, &boards->defaultData}) {
        for (const auto& [key, cell] : *cells) {
            SCOPED_TRACE("cell " + std::to_string(key));
            // Testing both digits matters: 17 is below the largest key but has column 7, which the
            // board lacks.
            EXPECT_TRUE(key >= 0 && key / 10 < 9 && key % 10 < 7) << "a cell of the 9 × 7 board";
            ASSERT_TRUE(cell);
            // The record is read through its base type first, because the item id is needed to
            // tell which kind of record it really is.
            const auto record =
                Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::BaseItemPlayerData>(cell->data);
            ASSERT_TRUE(record);
            const BaseItemDataSO* item = Item(record->itemId);
            ASSERT_NE(item, nullptr) << record->itemId;
            // A box and a wrapped item hold a chain's item, whatever kind its asset makes; the
            // box opens into the wrapped item.
            if (cell->itemType == ItemType::Box) {
                const auto box =
                    Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::BoxItemPlayerData>(cell->data);
                ASSERT_TRUE(box);
                EXPECT_EQ(box->spawnItemType, ItemType::Wrapped);
                continue;
            }
            // The cell's kind is Wrapped while the asset keeps the kind of the item inside, so the
            // comparison below would not hold for it.
            if (cell->itemType == ItemType::Wrapped) continue;
            EXPECT_EQ(cell->itemType, item->itemType);
            if (const auto* breakable = dynamic_cast<const Orvyn::CoreGame::BreakableSourceItemDataSO*>(item)) {
                // Stacks that match the definition, full: else loading draws them again.
                const auto fresh =
                    Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::BreakableSourcePlayerData>(cell->data);
                ASSERT_TRUE(fresh);
                EXPECT_EQ(fresh->currentStackIndex, 0);
                // One remaining count per stack, asserted because the loop below indexes both
                // lists together.
                ASSERT_EQ(fresh->stacksRemainCount.size(), breakable->sourceDropsDataList.size());
                for (std::size_t i = 0; i < fresh->stacksRemainCount.size(); ++i)
                    EXPECT_TRUE(
                        breakable->sourceDropsDataList[i].DropCountRange.IsInRange(fresh->stacksRemainCount[i]));
                continue;
            }
            if (cell->itemType != ItemType::Source) continue;

            // A weighted generator's record holds no statistics yet, so it starts afresh.
            if (dynamic_cast<const Orvyn::CoreGame::NewSimpleSourceItemDataSO*>(item)) {
                const auto fresh =
                    Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::SimpleSourcePlayerData>(cell->data);
                ASSERT_TRUE(fresh);
                EXPECT_TRUE(fresh->aIPlayerData.empty());
                EXPECT_TRUE(fresh->canSpawn);
                continue;
            }
            // A generator's record matches its stages (else loading resets it) and saves back as shipped.
            const auto* source = dynamic_cast<const SimpleSourceItemDataSO*>(item);
            // A cell of kind Source that is not weighted has to be a stage generator.
            ASSERT_NE(source, nullptr);
            const auto generator =
                Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::SimpleSourcePlayerData>(cell->data);
            ASSERT_TRUE(generator);
            ASSERT_EQ(generator->stacksLimit.size(), source->sourceDropsDataList.size());
            std::int32_t total = 0;
            for (std::size_t i = 0; i < generator->stacksLimit.size(); ++i) {
                // Each limit is a size already drawn for its stage, so it must lie within that
                // stage's range.
                EXPECT_TRUE(source->sourceDropsDataList[i].DropCountRange.IsInRange(generator->stacksLimit[i]));
                // The remaining count covers all stages: limits of 4, 6 and 5 would require 15.
                total += generator->stacksLimit[i];
            }
            EXPECT_EQ(generator->remainingSpawnItemCount, total) << "a new player's generator is full";
            EXPECT_TRUE(generator->canSpawn);
            // Writing the record again must give exactly the shipped text, so a field left out or
            // set differently in the asset shows up here.
            EXPECT_EQ(Orvyn::Persistence::SerializeItemData(*generator), cell->data);
        }
    }

    // A new player sees both generators, a gem and a merge waiting: two equal items side by side.
    std::map<std::int32_t, std::string> ids;
    for (const auto& [key, cell] : boards->liveBuildData) {
        // The result can be dereferenced directly, because the loop above ends the test at the
        // first record that cannot be read.
        ids[key] = Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::BaseItemPlayerData>(cell->data)->itemId;
    }
    std::set<std::string> present;
    for (const auto& [key, id] : ids) present.insert(id);
    for (const char* id : {"1_FoodTruck", "1_Apiary", "1_Gem"}) EXPECT_TRUE(present.count(id)) << id;
    std::set<std::string> pairs;
    for (const auto& [key, id] : ids) {
        // Looking only right and down finds each pair once: the cell to the left or above has
        // already looked this way.
        for (const std::int32_t neighbour : {key + 1, key + 10}) {
            auto it = ids.find(neighbour);
            // Column 6 is the last of a row, so it has no right neighbour. Items at their highest
            // level are left out, since two of them cannot merge.
            if (it != ids.end() && it->second == id && (neighbour != key + 1 || key % 10 < 6) &&
                Item(id)->itemType == ItemType::Simple && !Item(id)->IsMaxLevel())
                pairs.insert(catalogue->GetCategoryByItemId(id).value_or(""));
        }
    }
    // Exact in both directions: these two chains must have a merge ready, and no other simple
    // chain may.
    EXPECT_EQ(pairs, (std::set<std::string>{"Pizza", "Honey"}));

    // It also meets a box beside a wrapped item (a merge or an unwrap opens it), a generator
    // that breaks and one that hands out wrapped items.
    std::map<std::int32_t, ItemType> kinds;
    for (const auto& [key, cell] : boards->liveBuildData) kinds[key] = cell->itemType;
    bool boxBesideWrapped = false;
    for (const auto& [key, kind] : kinds) {
        if (kind != ItemType::Box) continue;
        // -1 stands for a neighbour beyond the left or right edge. Rows need no such care, because
        // a key above the first row is negative and one below the last is not on the board, so the
        // lookup finds nothing.
        for (const std::int32_t neighbour :
             {key - 10, key + 10, key % 10 > 0 ? key - 1 : -1, key % 10 < 6 ? key + 1 : -1}) {
            auto it = kinds.find(neighbour);
            // One box with a wrapped neighbour is enough; the flag stays set once it has been
            // found.
            boxBesideWrapped = boxBesideWrapped || (it != kinds.end() && it->second == ItemType::Wrapped);
        }
    }
    EXPECT_TRUE(boxBesideWrapped);
    std::set<ItemType> presentKinds;
    for (const auto& [key, kind] : kinds) presentKinds.insert(kind);
    EXPECT_TRUE(presentKinds.count(ItemType::Breakable));
    EXPECT_TRUE(presentKinds.count(ItemType::StaticWrappedSource));
}

// Each reward store's ids come with a start value each, so no start logs a missing one.
TEST_F(ShippedContentTest, EveryRewardIdListHasAStartValuePerId) {
    for (const char* address : {"rewards/currency_ids", "rewards/energy_ids", "rewards/experience_ids",
                                "rewards/event_ticket_ids", "rewards/time_booster_ids", "gifts/character_gift_ids"}) {
        SCOPED_TRACE(address);
        // A fresh capture for each list, opened before the load, so errors logged while loading
        // are counted against the right address.
        Engine::LogCapture log;
        auto asset = Engine::DataAssets::Load<Orvyn::Persistence::RewardIdsSO>(address);
        ASSERT_TRUE(asset);
        // The two lists are matched by position, so a reward id added without a start value makes
        // the sizes differ.
        EXPECT_EQ(asset->defaultValue.size(), asset->rewardIds.size());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    }
}

TEST_F(ShippedContentTest, GiftRewardAndReplacementIdsNameShippedItems) {
    for (const std::string& id : RewardIds("gifts/character_gift_ids")) EXPECT_NE(Item(id), nullptr) << id;
    // Every item a reward can give reaches the gift queue.
    const auto gifts = RewardIds("gifts/character_gift_ids");
    // The reverse of the check above. Together they make the gift list and the catalogue hold the
    // same ids, so a new item must also be added to the gift list.
    for (const auto& [id, asset] : items) EXPECT_NE(std::find(gifts.begin(), gifts.end(), id), gifts.end()) << id;

    auto replacements = Engine::DataAssets::Load<Orvyn::Persistence::ItemIdReplaceDataSO>("gifts/item_id_replacements");
    ASSERT_TRUE(replacements);
    ASSERT_FALSE(replacements->itemIdReplaceDatas.empty());
    for (const auto& entry : replacements->itemIdReplaceDatas) {
        // A replaced id must be gone from the catalogue, and its replacement must be there, so
        // that one replacement step always ends on a usable item.
        EXPECT_EQ(Item(entry.itemId), nullptr) << entry.itemId << " is retired";
        EXPECT_NE(Item(entry.replaceItemId), nullptr) << entry.replaceItemId;
    }
    // The retired form puts the level last, the current one puts it first.
    EXPECT_EQ(replacements->GetReplaceItemId("Pizza_1"), "1_Pizza");

    // Level-up rewards are currencies or items of the catalogue.
    std::vector<std::string> values = RewardIds("rewards/currency_ids");
    // Energy and experience are lists of their own, so they are joined to the currencies before
    // the rewards are looked up.
    for (const char* address : {"rewards/energy_ids", "rewards/experience_ids"}) {
        for (const std::string& id : RewardIds(address)) values.push_back(id);
    }
    auto levels = Engine::DataAssets::Load<Orvyn::Persistence::XpLevelSO>("levels/xp_levels");
    ASSERT_TRUE(levels);
    for (const auto& level : levels->xpLevelDataSOs) {
        for (const auto& reward : level.rewardDatas) {
            const std::string& id = reward.rewardId.stringId;
            // Either source will do: a reward is a value kept in one of the three lists or an item
            // of the catalogue.
            EXPECT_TRUE(std::find(values.begin(), values.end(), id) != values.end() || Item(id)) << id;
        }
    }
}

}  // namespace
