// What every generator kind does alike through their shared base: the recharge panel in the
// bar's place while it cools down, the clock giving way to a drag, the return from a pause, and
// the one write of a tap, whose spawn reaches the item tracking after it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/generators/breakable_source_item.h"
#include "board/generators/new_simple_source_item.h"
#include "board/generators/simple_source_item.h"
#include "board/guidance/info_bar_fixture.h"
#include "board/guidance/timer.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "board/items/kinds/static_simple_source_item.h"
#include "engine/time/clock.h"
#include "foundation/time/custome_timer.h"
#include "support/file_writes.h"

namespace {

using Orvyn::CoreGame::BaseItem;
using Orvyn::CoreGame::GeneratorItem;

struct Kind {
    const char* itemId;
    // Whether the generator's cooldown runs, as the kind keeps it.
    std::function<bool(BaseItem*)> cooling;
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"1_Truck",
         [](BaseItem* item) {
             return dynamic_cast<Orvyn::CoreGame::SimpleSourceItem*>(item)->TotalRemainSeconds_UI() > 0;
         }},
        {"1_Hive",
         [](BaseItem* item) {
             return dynamic_cast<Orvyn::CoreGame::NewSimpleSourceItem*>(item)->TotalRemainSeconds() > 0;
         }},
        {"1_Crate",
         [](BaseItem* item) {
             return dynamic_cast<Orvyn::CoreGame::BreakableSourceItem*>(item)->TotalRemainSeconds() > 0;
         }},
        {"1_Bag",
         [](BaseItem* item) { return dynamic_cast<Orvyn::CoreGame::StaticSimpleSourceItem*>(item)->IsInCoolDown(); }},
    };
    return kinds;
}

// The item tracking's spawns as the board hands them on, each with the board writes of the tap
// that had landed when it was heard.
struct ItemTrackingSpy : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::CoreGame::IItemAnalyticsHandler {
    std::function<int()> landedWrites;
    std::vector<std::pair<std::string, int>> heard;
    void WrappedItem_Gem_Spent(const std::string&) override {}
    void OnItemSpawn(const std::string& itemId) override { heard.emplace_back(itemId, landedWrites()); }
};

// The info bar's board with one generator of each kind in its catalogue, each cooling down for
// at most twenty minutes once its first charges are spent, on a fake clock.
class GeneratorItemTest : public info_bar_test::InfoBarFixture {
protected:
    std::optional<Engine::ScopedClock> clock;

    void SetUp() override {
        InfoBarFixture::SetUp();
        currencyIds = RewardTestSupport::Ids({"Coin", "Gem", "Energy"}, {0, 0, 0});
        clock.emplace(Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc));
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        const std::string common = R"("nextItemId":"None","level":1,"sellingCost":{"rewardId":"Coin","quantity":5},)";
        Write(
            "board/truck/1_Truck",
            R"({"$type":"SimpleSourceItemDataSO","categoryId":"Truck","itemId":"1_Truck","itemType":2,)" + common +
                R"("rechargeCost":{"rewardId":"Gem","quantity":0},"rechargePercentageForAd":25,)"
                R"("sourceItemDataList":[{"itemId":"1_Pizza","probability":100}],)"
                R"("sourceDropsDataList":[{"itemSpawnTime":60,"DropCountRange":{"min":3,"max":3},"staticItemIds":[]}]})");
        Write("board/hive/1_Hive",
              R"({"$type":"NewSimpleSourceItemDataSO","categoryId":"Hive","itemId":"1_Hive","itemType":2,)" + common +
                  R"("rechargePercentageForAd":30,"energyCount":1,"timerDataVersion":1,"resetTimeGap":3600,)"
                  R"("itemTimerDatas":[{"spawnCount":3,"seconds":60,"rechargeCost":{"rewardId":"Gem","quantity":1}}],)"
                  R"("itemDataVersion":1,"itemProbabilityDatas":[{"levelRange":{"min":1,"max":5},"threshold":5,)"
                  R"("itemInfos":[{"itemId":"1_Pizza","probability":100}]}]})");
        Write(
            "board/crate/1_Crate",
            R"({"$type":"BreakableSourceItemDataSO","categoryId":"Crate","itemId":"1_Crate","itemType":10,)" + common +
                R"("rechargeCost":{"rewardId":"Gem","quantity":0},"sourceItemDataList":[{"itemId":"1_Pizza","probability":100}],)"
                R"("sourceDropsDataList":[{"itemSpawnTime":0,"DropCountRange":{"min":3,"max":3},"staticItemIds":[]},)"
                R"({"itemSpawnTime":600,"DropCountRange":{"min":2,"max":2},"staticItemIds":[]}],)"
                R"("breakableSourceRewardDatas":[{"itemId":"7_Pizza","probability":1}]})");
        Write("board/bag/1_Bag",
              R"({"$type":"StaticSourceItemDataSO","categoryId":"Bag","itemId":"1_Bag","itemType":11,)" + common +
                  R"("rechargePercentageForAd":25,"totalStack":3,"rewardItemsAtBreakSource":["3_Pizza"],)"
                  R"("_staticSourceItemData":{"cooldownTime":600,"rechargeCost":{"rewardId":"Gem","quantity":9},)"
                  R"("itemDatas":[{"itemId":"1_Pizza","quantity":3}]}})");
        std::string chains;
        for (const char* chain : {"Truck", "Hive", "Crate", "Bag"}) {
            std::string folder = chain;
            folder[0] = static_cast<char>(folder[0] - 'A' + 'a');
            Write("board/" + folder + "_chain", std::string(R"({"$type":"CategoryDataSO","categoryId":")") + chain +
                                                    R"(","categoryName":")" + chain + R"(","baseItemDatas":["board/)" +
                                                    folder + "/1_" + chain + "\"]}");
            chains += ",\"board/" + folder + "_chain\"";
        }
        Write(
            "board/catalogue",
            R"({"$type":"BoardItemsDataSO","categoryDataSOs":["board/pizza_chain","board/xp_chain","board/gem_chain")" +
                chains +
                R"(],"sourceChainCatagoryList":["Truck","Hive","Crate","Bag"],"servableChainCatagoryList":["Pizza"]})");
    }
    void TearDown() override {
        InfoBarFixture::TearDown();
        Orvyn::Foundation::CustomeTimer::Reset();
        clock.reset();
    }
    void Write(const std::string& address, const std::string& json) {
        ASSERT_TRUE(content->WriteFile("data/" + address + ".json", json));
    }

    // The kind's generator on a fresh board, tapped until its cooldown runs, and selected.
    GeneratorItem* CoolingGenerator(const Kind& kind) {
        Scene(Orvyn::CoreGame::BoardPrefabs::kRows, "{}");
        AddBar(0, 0, true);
        rewards->AddRewardValue("Energy", 100, false);
        Put(kind.itemId, 2, 2);
        auto* generator = dynamic_cast<GeneratorItem*>(At(2, 2)->BaseItem());
        if (!generator) return nullptr;
        for (int tap = 0; tap < 10 && !kind.cooling(generator); ++tap) generator->OnPointerSecondClick();
        Select(generator);
        return generator;
    }
    // The records of the item id in the board file.
    int SavedCount(const std::string& itemId) const {
        int count = 0;
        for (const auto& [cell, saved] : BoardFileCells())
            if (saved) count += nlohmann::json::parse(saved->second).value("itemId", "") == itemId ? 1 : 0;
        return count;
    }
    std::optional<nlohmann::json> SavedRecordAt(std::int32_t row, std::int32_t column) const {
        const auto cells = BoardFileCells();
        const auto found = cells.find(At(row, column)->CellId());
        if (found == cells.end() || !found->second) return std::nullopt;
        return nlohmann::json::parse(found->second->second);
    }

    // The check run on each kind's cooling, selected generator, each on a board of its own.
    void ForEachCoolingKind(const std::function<void(const Kind&, GeneratorItem&)>& check) {
        for (const Kind& kind : Kinds()) {
            SCOPED_TRACE(kind.itemId);
            TearDown();
            SetUp();
            GeneratorItem* generator = CoolingGenerator(kind);
            if (!generator || !kind.cooling(generator)) {
                ADD_FAILURE() << "no cooling generator";
                continue;
            }
            check(kind, *generator);
        }
    }
};

// While the cooldown runs the recharge panel stands in the bar's place; a drag hides the clock
// and its end brings it back.
TEST_F(GeneratorItemTest, TheCooldownShowsThePanelAndTheClockGivesWayToADrag) {
    ForEachCoolingKind([this](const Kind&, GeneratorItem& generator) {
        EXPECT_TRUE(panel->IsShown());
        EXPECT_FALSE(bar->IsShown());
        ASSERT_TRUE(generator._timer);
        EXPECT_TRUE(generator._timer->gameObject()->activeSelf());
        generator.OnStartDrag();
        EXPECT_FALSE(generator._timer->gameObject()->activeSelf());
        generator.OnEndDrag();
        EXPECT_TRUE(generator._timer->gameObject()->activeSelf());
    });
}

// A cooldown that ended while the game was paused ends on the return: the selected generator's
// bar takes the panel's place at once instead of the panel counting time already gone.
TEST_F(GeneratorItemTest, TheReturnFromAPauseEndsACooldownThatRanOutMeanwhile) {
    ForEachCoolingKind([this](const Kind& kind, GeneratorItem& generator) {
        ASSERT_TRUE(panel->IsShown());
        generator.OnApplicationPause(true);
        clock->Fake().Advance(Engine::TimeSpan::FromSeconds(3600));
        generator.OnApplicationFocus(true);
        EXPECT_FALSE(kind.cooling(&generator));
        EXPECT_FALSE(panel->IsShown());
        EXPECT_TRUE(bar->IsShown());
    });
}

// Each tap ends with one write of the board file, the tap that starts a cooldown as well. The
// drop reaches the item tracking only after that write, as the board's spawn signal tells it;
// the weighted generator's drops are not tracked.
TEST_F(GeneratorItemTest, ATapWritesTheBoardOnceAndItsTrackedDropIsHeardAfterTheWrite) {
    const std::vector<std::pair<std::string, bool>> kinds = {
        {"1_Truck", true}, {"1_Hive", false}, {"1_Crate", true}, {"1_Bag", true}};
    for (const auto& [itemId, tracked] : kinds) {
        SCOPED_TRACE(itemId);
        TearDown();
        SetUp();
        Scene(Orvyn::CoreGame::BoardPrefabs::kRows, "{}");
        AddBar(0, 0, true);
        rewards->AddRewardValue("Energy", 100, false);
        auto* tracking = Add<ItemTrackingSpy>(Engine::GameObject::Create("Tracking"));
        Put(itemId, 2, 2);
        auto* generator = dynamic_cast<GeneratorItem*>(At(2, 2)->BaseItem());
        ASSERT_NE(generator, nullptr);
        board->SaveBoard();
        FileSaves saves(BoardFile().parent_path(), BoardFile().filename().string());
        ASSERT_TRUE(saves.Watching());
        int landed = 0;
        tracking->landedWrites = [&saves, &landed] { return landed += saves.Take(); };

        for (int tap = 1; tap <= 3; ++tap) {
            landed = 0;
            generator->OnPointerSecondClick();
            landed += saves.Take();
            EXPECT_EQ(landed, 1) << "tap " << tap;
        }
        tracking->landedWrites = [] { return -1; };
        EXPECT_EQ(SavedCount("1_Pizza"), 3);
        const std::vector<std::pair<std::string, int>> expected =
            tracked ? std::vector<std::pair<std::string, int>>{{"1_Pizza", 1}, {"1_Pizza", 1}, {"1_Pizza", 1}}
                    : std::vector<std::pair<std::string, int>>{};
        EXPECT_EQ(tracking->heard, expected);
    }
}

// The skip that recharges a bag generator writes the board once, and the write holds the bag
// ready again.
TEST_F(GeneratorItemTest, TheBagsPaidRechargeWritesTheBoardOnce) {
    const Kind& bag = Kinds()[3];
    GeneratorItem* generator = CoolingGenerator(bag);
    ASSERT_TRUE(generator && bag.cooling(generator));
    rewards->AddRewardValue("Gem", 100, false);
    FileSaves saves(BoardFile().parent_path(), BoardFile().filename().string());
    ASSERT_TRUE(saves.Watching());

    generator->OnSkipButtonClick();

    EXPECT_FALSE(bag.cooling(generator));
    EXPECT_EQ(saves.Take(), 1);
    const auto record = SavedRecordAt(2, 2);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->value("canSpawn", false));
}

// The timed generators' skip, shared by their base: refused for want of gems it keeps the
// cooldown and the gems; paid, it takes the price asked and ends the cooldown. Both kinds, as
// each used to have a copy of its own.
class TimedGeneratorSkipTest : public GeneratorItemTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimedGeneratorSkipTest, EndsTheCooldownOnlyOncePaid) {
    const Kind& kind = Kinds()[static_cast<std::size_t>(GetParam())];
    GeneratorItem* generator = CoolingGenerator(kind);
    ASSERT_TRUE(generator && kind.cooling(generator));
    const int price = generator->GetSkipCost().quantity;
    ASSERT_GT(price, 0);
    generator->OnSkipButtonClick();
    EXPECT_TRUE(kind.cooling(generator)) << "refused, the cooldown stays";
    EXPECT_EQ(rewards->GetRewardValue("Gem"), 0);

    rewards->AddRewardValue("Gem", price + 5, false);
    generator->OnSkipButtonClick();
    EXPECT_FALSE(kind.cooling(generator));
    EXPECT_EQ(rewards->GetRewardValue("Gem"), 5);
}

INSTANTIATE_TEST_SUITE_P(TruckAndHive, TimedGeneratorSkipTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Kinds()[static_cast<std::size_t>(info.param)].itemId).substr(2);
                         });

}  // namespace
