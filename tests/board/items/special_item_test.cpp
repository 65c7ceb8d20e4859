#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/guidance/info_bar_fixture.h"
#include "board/items/kinds/i_special_item_analytics.h"
#include "board/guidance/timer.h"
#include "board/items/kinds/special_item.h"
#include "engine/random/random.h"
#include "engine/time/clock.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"

namespace {

using Orvyn::CoreGame::ItemType;
using Orvyn::CoreGame::SpecialItem;
using Orvyn::KestrunFramework::CustomBehaviour;

// Scripted whole-number draws (the bags and the positions drawn from them); the flights' float
// draws get the middle of their range.
struct BagDraws final : Engine::RandomSource {
    std::deque<int> ints;
    void PushInt(int value) { ints.push_back(value); }
    int Range(int minInclusive, int maxExclusive) override {
        if (ints.empty() || maxExclusive <= minInclusive) return minInclusive;
        const int value = ints.front();
        ints.pop_front();
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    float Range(float min, float max) override { return (min + max) / 2; }
    float Value() override { return 0.5f; }
};

struct ChestAnalyticsSpy : CustomBehaviour, Orvyn::CoreGame::ISpecialItemAnalytics {
    std::vector<std::string> events;
    void SpecialItem_Open(std::int32_t, const std::string& id) override { events.push_back("Open " + id); }
    void SpecialItem_Gem_Spent(std::int32_t, const std::string& id) override { events.push_back("Gem_Spent " + id); }
    void SpecialItem_Timeout(std::int32_t, const std::string& id) override { events.push_back("Timeout " + id); }
    void SpecialItem_Empty(const std::string& id, std::int32_t) override { events.push_back("Empty " + id); }
};

// The info bar's board with two chests in their own chain: "1_Chest" counts down an hour and
// holds one of two bags (two "1_Pizza" and a "2_Pizza", or three "3_Pizza"), skipped for up to
// 20 gems; "1_Bag" opens at once and takes one energy an item. The game clock is a fake one,
// and the bag and draw choices are scripted.
class SpecialItemTest : public info_bar_test::InfoBarFixture {
protected:
    static constexpr std::int32_t kCountdown = 3600;
    static constexpr std::int32_t kFullSkip = 20;

    std::optional<Engine::ScopedClock> clock;
    BagDraws random;
    ChestAnalyticsSpy* chestEvents = nullptr;

    void SetUp() override {
        InfoBarFixture::SetUp();
        currencyIds = RewardTestSupport::Ids({"Coin", "Gem", "Energy"}, {0, 0, 0});
        clock.emplace(Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc));
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        Engine::Random::SetSource(&random);
        Write("board/chest/1_Chest",
              R"({"$type":"SpecialItemDataSO","categoryId":"Chest","itemId":"1_Chest","itemType":5,"nextItemId":"None",)"
              R"("level":1,"itemName":"Chest","isTimerItem":true,"CoolDownTime":3600,)"
              R"("unlockCost":{"rewardId":"Gem","quantity":20},"specialItemData":[)"
              R"({"items":[{"itemId":"1_Pizza","quantity":2},{"itemId":"2_Pizza","quantity":1}]},)"
              R"({"items":[{"itemId":"3_Pizza","quantity":3}]}]})");
        Write("board/chest/1_Bag",
              R"({"$type":"SpecialItemDataSO","categoryId":"Bag","itemId":"1_Bag","itemType":5,"nextItemId":"None",)"
              R"("level":1,"itemName":"Bag","isEnergyConsumable":true,)"
              R"("specialItemData":[{"items":[{"itemId":"1_Pizza","quantity":2}]}]})");
        Write("board/chest_chain",
              R"({"$type":"CategoryDataSO","categoryId":"Chest","categoryName":"Chest","baseItemDatas":["board/chest/1_Chest"]})");
        Write("board/bag_chain",
              R"({"$type":"CategoryDataSO","categoryId":"Bag","categoryName":"Bag","baseItemDatas":["board/chest/1_Bag"]})");
        Write("board/catalogue",
              R"({"$type":"BoardItemsDataSO","categoryDataSOs":["board/pizza_chain","board/xp_chain","board/gem_chain",)"
              R"("board/chest_chain","board/bag_chain"],"servableChainCatagoryList":["Pizza"]})");
    }
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        InfoBarFixture::TearDown();
        Orvyn::Foundation::CustomeTimer::Reset();
        clock.reset();
    }

    void Write(const std::string& address, const std::string& json) {
        ASSERT_TRUE(content->WriteFile("data/" + address + ".json", json));
    }
    void ChestScene(std::int32_t gems, const std::string& savedBoard = "{}") {
        Scene(Orvyn::CoreGame::BoardPrefabs::kRows, savedBoard);
        AddBar(0, gems, true);
        chestEvents = Add<ChestAnalyticsSpy>(Engine::GameObject::Create("Chest analytics"));
    }
    // A new chest in the cell; its bag is the scripted draw.
    SpecialItem* NewChest(const std::string& id, std::int32_t row, std::int32_t column, int bag = 0) {
        random.PushInt(bag);
        auto* chest = dynamic_cast<SpecialItem*>(Put(id, row, column));
        EXPECT_NE(chest, nullptr);
        return chest;
    }
    // Time passes on the game clock and on the frame loop alike.
    // The clock's closing effect plays out (well under a second): only then is the chest open.
    static void CloseTheClock() {
        for (int frame = 0; frame < 60; ++frame) Engine::Step(1.0 / 60);
    }
    void Pass(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.25) {
            clock->Fake().Advance(Engine::TimeSpan::FromSeconds(0.25));
            Engine::Step(0.25);
        }
    }
    static double Now() {
        return Orvyn::CoreGame::Utility::GetTotalSeconds(Orvyn::Foundation::CustomeTimer::GetCurrentUtcTime());
    }
    Orvyn::Persistence::SpecialItemPlayerData SavedChest(std::int32_t row, std::int32_t column) const {
        const auto cells = BoardFileCells();
        const auto found = cells.find(At(row, column)->CellId());
        Orvyn::Persistence::SpecialItemPlayerData record;
        if (found == cells.end() || !found->second) return record;
        EXPECT_EQ(found->second->first, static_cast<int>(ItemType::Special));
        const auto json = nlohmann::json::parse(found->second->second);
        record.itemId = json["itemId"];
        record.clickedTime = json["clickedTime"];
        record.remainingItemSpawn = json["remainingItemSpawn"].get<std::vector<std::string>>();
        return record;
    }
    // The process dies with the board as last saved; the game starts again from the file.
    void KillAndReload() {
        const auto text = Engine::Files::ReadAllText(BoardFile());
        ASSERT_TRUE(text);
        const std::string cells = nlohmann::json::parse(*text)["boardData"].dump();
        const std::int32_t gems = Gems();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        ChestScene(gems, cells);
    }
    SpecialItem* ChestAt(std::int32_t row, std::int32_t column) const {
        return dynamic_cast<SpecialItem*>(At(row, column)->BaseItem());
    }
    std::vector<std::string> IdsAround() const {
        std::vector<std::string> ids;
        for (const auto& row : board->allCellList)
            for (const auto& cell : row.cellList)
                if (auto* item = cell->BaseItem(); item && item->ItemType() == ItemType::Simple) ids.push_back(item->ItemId());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

// A closed chest opens on the first tap and releases nothing then; while it counts down a
// second chest stays closed; once the first is open the second may open, and the first
// releases its bag, one item a tap, breaking on the last: its cell free at once, the chest gone
// 0.6 s later.
TEST_F(SpecialItemTest, CountdownOneAtATimeThenTheBagAndTheBreak) {
    ChestScene(0);
    SpecialItem* first = NewChest("1_Chest", 3, 3, 0);
    SpecialItem* second = NewChest("1_Chest", 0, 0, 1);
    ASSERT_EQ(first->RemainingSpawnItemCount(), 3);

    Select(first);
    EXPECT_TRUE(Shown(bar->_openButton));
    first->OnPointerSecondClick();
    EXPECT_TRUE(first->IsTimerOpening());
    EXPECT_EQ(first->RemainingSpawnItemCount(), 3);
    EXPECT_EQ(SavedChest(3, 3).clickedTime, Now());
    EXPECT_FALSE(Shown(bar->_openButton));
    EXPECT_TRUE(Shown(bar->_unlockButton));
    EXPECT_EQ(TextOf(bar->_unlockCostText), std::to_string(kFullSkip));

    second->StartUnlockTimer();
    EXPECT_FALSE(second->IsTimerOpening());
    EXPECT_EQ(SavedChest(0, 0).clickedTime, 0);

    // Still counting: taps are ignored.
    Pass(kCountdown - 10);
    first->OnPointerSecondClick();
    EXPECT_TRUE(IdsAround().empty());
    Pass(11);
    EXPECT_TRUE(first->IsTimerOver());
    EXPECT_FALSE(Shown(bar->_unlockButton));
    EXPECT_EQ(chestEvents->events, (std::vector<std::string>{"Open 1_Chest", "Timeout 1_Chest"}));

    second->StartUnlockTimer();
    EXPECT_TRUE(second->IsTimerOpening());

    // Draw positions 2, 0, 0 of the bag ["1_Pizza", "1_Pizza", "2_Pizza"].
    for (int draw : {2, 0, 0}) random.PushInt(draw);
    first->OnPointerSecondClick();
    EXPECT_EQ(IdsAround(), (std::vector<std::string>{"2_Pizza"}));
    first->OnPointerSecondClick();
    EXPECT_EQ(SavedChest(3, 3).remainingItemSpawn, (std::vector<std::string>{"1_Pizza"}));
    Engine::Ref<SpecialItem> chest(first);
    first->OnPointerSecondClick();
    EXPECT_EQ(IdsAround(), (std::vector<std::string>{"1_Pizza", "1_Pizza", "2_Pizza"}));
    EXPECT_TRUE(At(3, 3)->IsEmpty());
    EXPECT_FALSE(BoardFileCells()[At(3, 3)->CellId()].has_value());
    EXPECT_EQ(chestEvents->events.back(), "Empty 1_Chest");
    EXPECT_TRUE(chest);
    Seconds(0.7);
    EXPECT_FALSE(chest);
    ExpectItemsInPlace();
}

// The skip price: one unit up to a minute, else the share of the whole price that the time
// left, rounded up to whole minutes, is of the whole countdown, truncated (so possibly 0).
TEST_F(SpecialItemTest, SkipPriceStepsByTheMinute) {
    struct Case {
        std::int32_t cost, total, remaining, expected;
    };
    for (const Case& c : {Case{20, 3600, 3599, 20}, Case{20, 3600, 1790, 10}, Case{20, 3600, 60, 1},
                          Case{20, 3600, 1, 1}, Case{20, 3600, 61, 20 * 120 / 3600}, Case{20, 3600, 119, 0},
                          Case{90, 3600, 119, 3}, Case{20, 600, 600, 20}, Case{20, 0, 120, 0}})
        EXPECT_EQ(SpecialItem::GetCurrentSkipCost(c.cost, c.total, c.remaining), c.expected)
            << c.cost << " for " << c.remaining << " of " << c.total;
    EXPECT_EQ(SpecialItem::RoundUp(61, 60), 120);
    EXPECT_EQ(SpecialItem::RoundUp(120, 60), 120);
    EXPECT_EQ(SpecialItem::RoundUp(7, 0), 7);
}

// The bar's price follows the countdown once a minute; a paid skip takes it and opens the chest
// for good, also after a reload; a refused one records the shop's location and changes nothing.
TEST_F(SpecialItemTest, PaidSkipOpensForGoodAndARefusedOneChangesNothing) {
    ChestScene(12);
    SpecialItem* chest = NewChest("1_Chest", 2, 2);
    Select(chest);
    chest->StartUnlockTimer();
    Pass(1800);
    EXPECT_EQ(TextOf(bar->_unlockCostText), "10");

    bar->OnUnlockButtonClick();
    EXPECT_EQ(Gems(), 2);
    CloseTheClock();
    EXPECT_TRUE(chest->IsTimerOver());
    EXPECT_FALSE(chest->IsTimerOpening());
    EXPECT_EQ(SavedChest(2, 2).clickedTime, Now() - 1800 - kCountdown);
    EXPECT_EQ(chestEvents->events.back(), "Gem_Spent 1_Chest");

    SpecialItem* poor = NewChest("1_Chest", 0, 0);
    Select(poor);
    poor->StartUnlockTimer();
    bar->OnUnlockButtonClick();
    EXPECT_EQ(shop->locations, (std::vector<std::string>{"CooldownSkipSpecialItem"}));
    EXPECT_EQ(Gems(), 2);
    EXPECT_TRUE(poor->IsTimerOpening());

    KillAndReload();
    EXPECT_TRUE(ChestAt(2, 2)->IsTimerOver());
    EXPECT_TRUE(ChestAt(0, 0)->IsTimerOpening());
}

// Killed at any moment, the chest comes back as its saved moment says: closed stays closed,
// half-way counts the rest, and one whose time ran out while away is open with no timeout event.
TEST_F(SpecialItemTest, ReloadResumesTheCountdownFromTheSavedMoment) {
    ChestScene(0);
    NewChest("1_Chest", 1, 1);
    NewChest("1_Chest", 4, 4)->StartUnlockTimer();
    Pass(1000);

    KillAndReload();
    SpecialItem* closed = ChestAt(1, 1);
    SpecialItem* counting = ChestAt(4, 4);
    ASSERT_TRUE(closed && counting);
    EXPECT_EQ(closed->PlayerData().clickedTime, 0);
    EXPECT_FALSE(closed->IsTimerOver());
    EXPECT_TRUE(counting->IsCountingDown());
    EXPECT_EQ(counting->RemainingTimeToUnlock(), kCountdown - 1000);
    EXPECT_EQ(counting->RemainingSpawnItemCount(), 3);

    clock->Fake().Advance(Engine::TimeSpan::FromSeconds(kCountdown));
    KillAndReload();
    EXPECT_TRUE(ChestAt(4, 4)->IsTimerOver());
    EXPECT_FALSE(ChestAt(4, 4)->IsCountingDown());
    Seconds(1);
    EXPECT_TRUE(chestEvents->events.empty());
}

// Away in the background, the countdown is worked out again when the game comes back.
TEST_F(SpecialItemTest, RegainedFocusCatchesUpTheCountdown) {
    ChestScene(0);
    SpecialItem* chest = NewChest("1_Chest", 1, 1);
    chest->StartUnlockTimer();
    chest->OnApplicationPause(true);
    clock->Fake().Advance(Engine::TimeSpan::FromSeconds(kCountdown - 5));
    chest->OnApplicationFocus(true);
    EXPECT_EQ(chest->RemainingTimeToUnlock(), 5);
    Pass(6);
    EXPECT_TRUE(chest->IsTimerOver());
}

// A bag without a countdown releases at once, one energy an item; too little energy or a full
// board refuses the tap with nothing spent and the bag unchanged.
TEST_F(SpecialItemTest, EnergyBagSpendsOneAnItemAndNoneOnARefusal) {
    ChestScene(0);
    rewards->AddRewardValue("Energy", 1, false);
    SpecialItem* bag = NewChest("1_Bag", 0, 0);
    EXPECT_TRUE(bag->IsTimerOver());
    random.PushInt(0);
    bag->OnPointerSecondClick();
    EXPECT_EQ(rewards->GetRewardValue("Energy"), 0);
    EXPECT_EQ(bag->RemainingSpawnItemCount(), 1);

    bag->OnPointerSecondClick();
    EXPECT_EQ(bag->RemainingSpawnItemCount(), 1);
    EXPECT_EQ(rewards->GetRewardValue("Energy"), 0);

    rewards->AddRewardValue("Energy", 5, false);
    FillBut({});
    bag->OnPointerSecondClick();
    EXPECT_EQ(rewards->GetRewardValue("Energy"), 5);
    EXPECT_EQ(bag->RemainingSpawnItemCount(), 1);
}

// The clock over the chest hides while it is dragged and comes back after the drop only while
// the countdown runs; the tutorial's free open ends it as soon as the clock has closed.
TEST_F(SpecialItemTest, TheClockHidesWhileDraggedAndReturnsOnlyWhileCounting) {
    ChestScene(0);
    SpecialItem* chest = NewChest("1_Chest", 1, 1);
    ASSERT_TRUE(chest->_timer);
    EXPECT_FALSE(chest->_timer->IsTimerOn());
    chest->StartUnlockTimer();
    Pass(1);
    EXPECT_TRUE(chest->_timer->IsTimerOn());
    chest->OnStartDrag();
    EXPECT_FALSE(chest->_timer->IsTimerOn());
    chest->OnEndDrag();
    EXPECT_TRUE(chest->_timer->IsTimerOn());

    chest->OnPurchaseItem();
    CloseTheClock();
    EXPECT_TRUE(chest->IsTimerOver());
    EXPECT_FALSE(chest->IsTimerOpening());
    chest->OnStartDrag();
    chest->OnEndDrag();
    EXPECT_FALSE(chest->_timer->IsTimerOn());
}

// A saved record that does not read gives a fresh closed chest with a bag of its own.
TEST_F(SpecialItemTest, UnreadableRecordGivesAFreshClosedChest) {
    ChestScene(0, R"({"11":{"itemType":5,"data":"{\"itemId\":\"1_Chest\",\"clickedTime\":\"soon\"}"}})");
    SpecialItem* chest = ChestAt(1, 1);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->PlayerData().clickedTime, 0);
    EXPECT_EQ(chest->RemainingSpawnItemCount(), 3);
    EXPECT_FALSE(chest->IsTimerOver());
}

}  // namespace
