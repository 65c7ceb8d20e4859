/*
 * Checks the data behind reward items by writing small JSON assets, loading them through
 * DataAssets and looking at what they yield. Packages are tested on the limits of their random
 * draw, a category on finding an item by level, and CollectableItemConfig on which remote
 * quantities it accepts. Files must be written before the load that names them. The config changes
 * the same asset objects that the tests hold, so its effect is read straight from their quantity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/category_data_so.h"
#include "board/items/data/collectable_item_config.h"
#include "board/items/data/package_item_data_so.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "support/engine_fixture.h"

using namespace Orvyn::CoreGame;

namespace {

class RewardItemDataTest : public EngineTest {
protected:
    Engine::ScopedAssetsRoot root;

    // Tests reuse addresses such as items/gem/1_gem with different contents, so loaded assets are
    // cleared on both sides of each test. The board's asset types are registered before any test
    // loads one.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::DataAssets::Clear();
        RegisterBoardItemDataAssets();
    }
    void TearDown() override {
        Engine::DataAssets::Clear();
        EngineTest::TearDown();
    }
    // An address has neither the data/ folder nor the .json ending; both are added here. A failed
    // write ends only this helper, though it still marks the test as failed.
    void Write(const std::string& address, const std::string& json) {
        ASSERT_TRUE(root.WriteFile("data/" + address + ".json", json));
    }
    // Builds a package from a drop count and its entries, given as comma-separated JSON objects
    // without the enclosing brackets. Each call takes a new address, package_1, then package_2, so
    // a test can load two packages without one standing in for the other.
    Engine::Ref<PackageItemDataSO> Package(int totalDrops, const std::string& entries) {
        const std::string address = "items/package_" + std::to_string(++packages_);
        Write(address,
              R"({"$type":"PackageItemDataSO","categoryId":"Package","itemId":"1_Package","itemType":8,"nextItemId":"None",)"
              R"("level":1,"totalDrops":)" +
                  std::to_string(totalDrops) + R"(,"itemInfos":[)" + entries + "]}");
        return Engine::DataAssets::Load<PackageItemDataSO>(address);
    }
    int packages_ = 0;
    static int CountOf(const std::vector<std::string>& list, const std::string& id) {
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
};

// A must drop 2 to 3 times and B 0 to 5 times, with equal weight. The minima add up to 2 and the
// maxima to 8, and the tests below choose drop counts around these sums.
constexpr const char* kAB = R"({"itemId":"A","dropRange":{"min":2,"max":3},"probability":1},)"
                            R"({"itemId":"B","dropRange":{"min":0,"max":5},"probability":1})";

// Of 4 drops, two are A's minimum and two are left to chance. A has room for just one more, so the
// list holds either 2 A and 2 B or 3 A and 1 B.
TEST_F(RewardItemDataTest, EveryDrawOfTheBasketHoldsTwoOrThreeA) {
    auto package = Package(4, kAB);
    ASSERT_TRUE(package);
    bool sawTwo = false;
    bool sawThree = false;
    // The draw is random, so it is repeated 400 times to make it very unlikely that one of the two
    // outcomes never turns up.
    for (int draw = 0; draw < 400; ++draw) {
        const std::vector<std::string> list = package->GetItemIdList();
        ASSERT_EQ(list.size(), 4u);
        const int a = CountOf(list, "A");
        ASSERT_TRUE(a == 2 || a == 3) << a;
        EXPECT_EQ(CountOf(list, "B"), 4 - a);
        sawTwo = sawTwo || a == 2;
        sawThree = sawThree || a == 3;
    }
    EXPECT_TRUE(sawTwo && sawThree) << "the weighted step never varied";
}

// Asking for more drops than the maxima allow would never end the draw: the asset is refused
// at load with an error and drops the sum of the maxima.
TEST_F(RewardItemDataTest, APackageAskingPastItsMaximaDropsTheirSum) {
    Engine::LogCapture log;
    auto package = Package(20, kAB);
    ASSERT_TRUE(package);
    EXPECT_TRUE(log.Contains("1_Package asks for 20 drops", Engine::LogLevel::Error));
    // 3 for A plus 5 for B gives 8, which replaces the 20 in the loaded asset.
    EXPECT_EQ(package->totalDrops, 8);
    // With 8 drops both entries must reach their maximum, so the counts are exact although the
    // draw is random.
    const std::vector<std::string> list = package->GetItemIdList();
    EXPECT_EQ(CountOf(list, "A"), 3);
    EXPECT_EQ(CountOf(list, "B"), 5);
}

// Minima beyond the drops are all kept; an entry with room that weighs nothing still fills the
// package rather than redrawing for ever.
TEST_F(RewardItemDataTest, MinimaAndWeightlessEntries) {
    // One drop is asked for but A's minimum is 2, so the list has two entries; B, with a minimum
    // of 0, adds none.
    auto generous = Package(1, kAB);
    EXPECT_EQ(generous->GetItemIdList(), (std::vector<std::string>{"A", "A"}));
    // The maxima, 1 and 3, add up to exactly the 4 drops. Once A is full, only B has room and its
    // weight is 0, so a choice by weight alone could never finish.
    auto weightless = Package(4, R"({"itemId":"A","dropRange":{"min":0,"max":1},"probability":5},)"
                                 R"({"itemId":"B","dropRange":{"min":0,"max":3},"probability":0})");
    const std::vector<std::string> list = weightless->GetItemIdList();
    EXPECT_EQ(CountOf(list, "A"), 1);
    EXPECT_EQ(CountOf(list, "B"), 3);
}

TEST_F(RewardItemDataTest, AChainFindsItsItemIdByLevel) {
    Write("items/gem/1_gem", R"({"$type":"CollectableItemDataSO","categoryId":"Gem","itemId":"1_Gem","itemType":6,"level":1})");
    Write("items/gem/2_gem", R"({"$type":"CollectableItemDataSO","categoryId":"Gem","itemId":"2_Gem","itemType":6,"level":2})");
    Write("items/gem_chain",
          R"({"$type":"CategoryDataSO","categoryId":"Gem","categoryName":"Gems","baseItemDatas":["items/gem/1_gem","items/gem/2_gem"]})");
    // The chain lists its items by address, so both gem files have to exist before it is loaded.
    auto chain = Engine::DataAssets::Load<CategoryDataSO>("items/gem_chain");
    ASSERT_TRUE(chain);
    // Starts with a wrong value to show that the call writes the id in both cases: the match on
    // success, and an empty string when no item has the level.
    std::string id = "stale";
    EXPECT_TRUE(chain->TryGetItemIdByLevel(2, id));
    EXPECT_EQ(id, "2_Gem");
    EXPECT_FALSE(chain->TryGetItemIdByLevel(3, id));
    EXPECT_EQ(id, "");
}

// A currency's remote array replaces its assets' quantities only when it holds one entry per
// asset; unreadable text changes nothing.
TEST_F(RewardItemDataTest, TheRemoteQuantitiesReplaceOnlyMatchingArrays) {
    Write("items/gem/1_gem", R"({"$type":"CollectableItemDataSO","categoryId":"Gem","itemId":"1_Gem","itemType":6,"level":1,"quantity":1})");
    Write("items/gem/2_gem", R"({"$type":"CollectableItemDataSO","categoryId":"Gem","itemId":"2_Gem","itemType":6,"level":2,"quantity":3})");
    Write("items/xp/1_xp", R"({"$type":"CollectableItemDataSO","categoryId":"XP Point","itemId":"1_XP","itemType":6,"level":1,"quantity":2})");
    auto gem1 = Engine::DataAssets::Load<CollectableItemDataSO>("items/gem/1_gem");
    auto gem2 = Engine::DataAssets::Load<CollectableItemDataSO>("items/gem/2_gem");
    auto xp1 = Engine::DataAssets::Load<CollectableItemDataSO>("items/xp/1_xp");
    auto* object = Engine::GameObject::Create("CollectableItemConfig");
    auto* config = object->AddComponent<CollectableItemConfig>();
    // Two gems and one XP asset are set by hand, while the coin and energy lists stay empty; the
    // array lengths below are judged against these.
    config->gemsItemDataSOs = {gem1, gem2};
    config->xpItemDataSOs = {xp1};

    // Two gem values fit two assets and are taken in order, 4 and 9. Two XP values do not fit one
    // asset, so it keeps its 2.
    config->Init(R"({"gemsQuantity":[4,9],"xpQuantity":[7,8],"coinsQuantity":[1]})");
    EXPECT_EQ(gem1->quantity, 4);
    EXPECT_EQ(gem2->quantity, 9);
    EXPECT_EQ(xp1->quantity, 2) << "an array of the wrong length replaced the quantity";

    // Capture starts after the first Init, so the error found can only come from the unreadable
    // text.
    Engine::LogCapture log;
    config->Init("not json");
    EXPECT_TRUE(log.Contains("CollectableItemConfig", Engine::LogLevel::Error));
    EXPECT_EQ(gem1->quantity, 4);
    // AuthoredData reports what the assets hold now: the accepted gem values, the XP asset's own 2
    // rather than the refused 7 and 8, and empty arrays for the currencies without assets.
    EXPECT_EQ(Engine::EngineJson::ToJson(config->AuthoredData()),
              R"({"coinsQuantity":[],"energyQuantity":[],"gemsQuantity":[4,9],"xpQuantity":[2]})");
}

// A remote quantity below 1 would make a collectable grant nothing or take from the player: that
// level keeps its own quantity, with a warning naming it, and the other levels take theirs.
TEST_F(RewardItemDataTest, ARemoteQuantityBelowOneKeepsTheLevelsOwn) {
    Write(
        "items/gem/1_gem",
        R"({"$type":"CollectableItemDataSO","categoryId":"Gem","itemId":"1_Gem","itemType":6,"level":1,"quantity":1})");
    Write(
        "items/gem/2_gem",
        R"({"$type":"CollectableItemDataSO","categoryId":"Gem","itemId":"2_Gem","itemType":6,"level":2,"quantity":3})");
    Write(
        "items/gem/3_gem",
        R"({"$type":"CollectableItemDataSO","categoryId":"Gem","itemId":"3_Gem","itemType":6,"level":3,"quantity":6})");
    auto gem1 = Engine::DataAssets::Load<CollectableItemDataSO>("items/gem/1_gem");
    auto gem2 = Engine::DataAssets::Load<CollectableItemDataSO>("items/gem/2_gem");
    auto gem3 = Engine::DataAssets::Load<CollectableItemDataSO>("items/gem/3_gem");
    auto* config = Engine::GameObject::Create("CollectableItemConfig")->AddComponent<CollectableItemConfig>();
    config->gemsItemDataSOs = {gem1, gem2, gem3};

    Engine::LogCapture log;
    // Three values for three assets pass the length rule, so each level is then judged alone: 0
    // and -10 are refused, leaving 1 and 3, and 8 replaces 6.
    config->Init(R"({"gemsQuantity":[0,-10,8]})");
    EXPECT_EQ(gem1->quantity, 1);
    EXPECT_EQ(gem2->quantity, 3);
    EXPECT_EQ(gem3->quantity, 8);
    // One warning for each refused value; the accepted 8 adds none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    // The index counts from 0, so [1] is the second gem, and the default in the message is that
    // asset's own quantity, 3.
    EXPECT_TRUE(log.Contains("[CollectableItemConfig] gemsQuantity[1] is -10, below 1; the default 3 is used",
                             Engine::LogLevel::Warning));
}

}  // namespace
