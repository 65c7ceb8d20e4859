// The timed generator on a board: taps, stage re-rolls, the cooldown and its catch-up, the
// skip price, the advert, and a process killed and reopened while it counts.

#include <gtest/gtest.h>

#include "board/generators/simple_source_item.h"
#include "board/items/item_clock.h"
#include "generator_fixture.h"

using namespace generator_test;
using Orvyn::CoreGame::ItemType;
using Orvyn::CoreGame::SimpleSourceItem;

namespace {

class SimpleSourceItemTest : public GeneratorFixture {
protected:
    // A saved truck: its stage sizes, its charges, whether it may tap and when its interval began.
    static std::string TruckRecord(std::vector<int> stacks, int charges, bool canSpawn, double lastSpawn) {
        Orvyn::Persistence::SimpleSourcePlayerData record;
        record.itemId = "1_Truck";
        record.stacksLimit = std::move(stacks);
        record.remainingSpawnItemCount = charges;
        record.canSpawn = canSpawn;
        record.lastItemSpawnTime = lastSpawn;
        return Orvyn::Persistence::SerializeItemData(record);
    }
    // Cell 43 is row 4, column 3.
    void OpenWithTruck(std::vector<int> stacks, int charges, bool canSpawn, double lastSpawn) {
        OpenBoard("{" + Cell(43, ItemType::Source, TruckRecord(std::move(stacks), charges, canSpawn, lastSpawn)) + "}");
    }
    SimpleSourceItem* Truck() const { return KindAt<SimpleSourceItem>(); }
    // Taps n times, each drawing the first pool item.
    void Tap(SimpleSourceItem* truck, int n) {
        for (int i = 0; i < n; ++i) {
            random.PushFloat(0.0f);
            truck->OnPointerSecondClick();
        }
    }
};

// A new truck is full at every stage's most (15). The tap that leaves 10 draws the second
// stage's size again and starts no cooldown; the tap that leaves 0 draws the first stage's size
// again, which sets the cooldown that starts: L0 × 60 s.
TEST_F(SimpleSourceItemTest, StagesAreDrawnAgainWhenTheCountReachesTheirBottom) {
    OpenBoard();
    SimpleSourceItem* truck = Place<SimpleSourceItem>("1_Truck");
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->PlayerData().remainingSpawnItemCount, 15);
    EXPECT_EQ(truck->PlayerData().stacksLimit, (std::vector<int>{10, 5}));

    Tap(truck, 4);
    random.PushInt(4);  // the second stage's new size
    Tap(truck, 1);
    EXPECT_EQ(truck->PlayerData().remainingSpawnItemCount, 10);
    EXPECT_EQ(truck->PlayerData().stacksLimit, (std::vector<int>{10, 4}));
    EXPECT_TRUE(truck->GetCanSpawn());

    Tap(truck, 9);
    random.PushInt(9);  // the first stage's new size
    Tap(truck, 1);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(truck->PlayerData().remainingSpawnItemCount, 0);
    EXPECT_EQ(truck->PlayerData().stacksLimit, (std::vector<int>{9, 4}));
    EXPECT_FALSE(truck->GetCanSpawn());
    EXPECT_EQ(truck->TotalSeconds_UI(), 9 * 60);
    EXPECT_EQ(events->Count("Start 1_Truck"), 1);
    EXPECT_EQ(CountOf("1_Pizza"), 15);
    EXPECT_EQ(energy->energy, 85);

    // Cooling down: a tap only answers Recharging.
    truck->OnPointerSecondClick();
    EXPECT_EQ(CountOf("1_Pizza"), 15);
    EXPECT_EQ(energy->energy, 85);
}

// While the first-time tutorial runs every tap gives the first pool entry, whatever the draw.
TEST_F(SimpleSourceItemTest, TheFirstTimeTutorialAlwaysGetsTheFirstPoolItem) {
    OpenBoard();
    tutorialRunning->ftue = true;
    SimpleSourceItem* truck = Place<SimpleSourceItem>("1_Truck");
    for (int i = 0; i < 3; ++i) {
        random.PushFloat(0.99f);
        truck->OnPointerSecondClick();
    }
    EXPECT_EQ(CountOf("1_Pizza"), 3);
    EXPECT_EQ(CountOf("2_Pizza"), 0);
}

// Without energy a ready truck runs the out-of-energy flow; a full board spends nothing.
TEST_F(SimpleSourceItemTest, NoEnergyOrNoRoomProducesNothing) {
    OpenBoard();
    SimpleSourceItem* truck = Place<SimpleSourceItem>("1_Truck");
    energy->energy = 0;
    truck->OnPointerSecondClick();
    EXPECT_EQ(energy->outOfEnergy, 1);

    energy->energy = 5;
    FillBut({});
    truck->OnPointerSecondClick();
    EXPECT_EQ(energy->energy, 5);
    EXPECT_EQ(truck->PlayerData().remainingSpawnItemCount, 15);
}

// A cooldown of 10 × 60 s with nothing left, loaded after some time away. 601 s give back all
// 10 charges (the last step compares 60 < 61), 1 s already spent toward the next, which takes
// the second stage's 120 s, and the truck ready without an end report. A time exactly equal
// to the interval adds its charge through the refill's first step.
TEST_F(SimpleSourceItemTest, LoadingCatchesUpTheTimeAway) {
    struct Case {
        int away;
        int charges;
        int spentInInterval;
        bool ready;
    };
    for (const Case c : {Case{601, 10, 1, true}, Case{60, 1, 0, false}, Case{59, 0, 59, false},
                         Case{121, 2, 1, false}, Case{5000, 15, 0, true}}) {
        SCOPED_TRACE(c.away);
        TearDown();
        SetUp();
        OpenWithTruck({10, 5}, 0, false, Now() - c.away);
        SimpleSourceItem* truck = Truck();
        ASSERT_NE(truck, nullptr);
        EXPECT_EQ(truck->PlayerData().remainingSpawnItemCount, c.charges);
        EXPECT_EQ(truck->GetCanSpawn(), c.ready);
        EXPECT_EQ(events->Count("End 1_Truck"), 0);
        if (c.charges < 15) {
            EXPECT_EQ(truck->CountDownTime(), c.spentInInterval);
        }
        EXPECT_EQ(truck->IsRefilling(), c.charges < 15);
    }
}

// A truck that is ready but not full refills nothing until its next tap.
TEST_F(SimpleSourceItemTest, AReadyTruckStartsNoRefillOnLoading) {
    OpenWithTruck({10, 5}, 12, true, Now() - 30);
    SimpleSourceItem* truck = Truck();
    EXPECT_FALSE(truck->IsRefilling());
    Tap(truck, 1);
    EXPECT_TRUE(truck->IsRefilling());
    EXPECT_EQ(truck->CountDownTime(), 0);
}

// One unit per started minute of the cooldown left.
TEST_F(SimpleSourceItemTest, SkipPricesCountStartedMinutes) {
    for (const auto& [seconds, price] : std::vector<std::pair<int, int>>{
             {0, 0}, {1, 1}, {59, 1}, {60, 1}, {61, 2}, {120, 2}, {121, 3}})
        EXPECT_EQ(Orvyn::CoreGame::ItemClock::SkipMinutes(seconds), price) << seconds;

    OpenWithTruck({10, 5}, 0, false, Now() - 1);
    SimpleSourceItem* truck = Truck();
    // 600 s less the second already spent and the clock's first step.
    EXPECT_EQ(truck->TotalRemainSeconds_UI(), 598);
    EXPECT_EQ(truck->GetSkipCost().quantity, 10);
    EXPECT_EQ(truck->GetSkipCost().rewardId.stringId, "Gem");
    PassSeconds(540);
    EXPECT_EQ(truck->GetSkipCost().quantity, 1);
}

// The advert removes 25 % of 10 × 60 s: 150 s, 10 s having been spent, so the next tick counts
// 161 s: two charges and 41 s toward the third. One advert of the allowance is used, and the
// cut survives the process being killed.
TEST_F(SimpleSourceItemTest, TheAdvertCutsTheCooldownAndSurvivesAReload) {
    OpenWithTruck({10, 5}, 3, false, Now() - 10);
    SimpleSourceItem* truck = Truck();
    ASSERT_EQ(truck->CountDownTime(), 10);
    adverts->allowance = 1;
    const float before = truck->TotalRemainSeconds_UI();
    truck->OnAdButtonClick();
    EXPECT_EQ(adverts->watched, 1);
    EXPECT_EQ(truck->TotalRemainSeconds_UI(), before - 150);
    PassSeconds(1);
    EXPECT_EQ(truck->PlayerData().remainingSpawnItemCount, 5);
    EXPECT_EQ(truck->CountDownTime(), 41);

    KillAndReload();
    EXPECT_EQ(Truck()->PlayerData().remainingSpawnItemCount, 5);
    EXPECT_EQ(Truck()->CountDownTime(), 41);
}

// Killed at any moment of a cooldown and reopened, the truck has the charges it would have had
// had it kept running, and keeps counting the same way afterwards.
TEST_F(SimpleSourceItemTest, AKilledProcessResumesTheCooldownWhereTheClockSays) {
    for (const int away : {0, 1, 59, 60, 61, 300, 599, 600, 601, 1500}) {
        SCOPED_TRACE(away);
        TearDown();
        SetUp();
        OpenBoard();
        SimpleSourceItem* running = Place<SimpleSourceItem>("1_Truck", 0, 0);
        SimpleSourceItem* killed = Place<SimpleSourceItem>("1_Truck", 8, 6);
        for (int i = 0; i < 15; ++i) {
            // Both draw their first stage back to 10 when they empty, and the second to 5.
            for (SimpleSourceItem* truck : {running, killed}) {
                const int left = truck->PlayerData().remainingSpawnItemCount - 1;
                if (left == 10 || left == 0) random.PushInt(left == 10 ? 5 : 10);
                random.PushFloat(0.0f);
                truck->OnPointerSecondClick();
            }
        }
        ASSERT_FALSE(killed->GetCanSpawn());
        PassSeconds(away);
        LetTheClockClose();
        const int expected = running->PlayerData().remainingSpawnItemCount;
        const bool expectedReady = running->GetCanSpawn();

        KillAndReload();
        SimpleSourceItem* reloaded = KindAt<SimpleSourceItem>(8, 6);
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(reloaded->PlayerData().remainingSpawnItemCount, expected);
        EXPECT_EQ(reloaded->GetCanSpawn(), expectedReady);
        SimpleSourceItem* other = KindAt<SimpleSourceItem>(0, 0);
        EXPECT_EQ(other->PlayerData().remainingSpawnItemCount, expected);
        PassSeconds(130);
        EXPECT_EQ(reloaded->PlayerData().remainingSpawnItemCount, other->PlayerData().remainingSpawnItemCount);
    }
}

// A paid skip ends the cooldown at once; a refused one changes nothing but records the shop.
TEST_F(SimpleSourceItemTest, ASkipWithoutTheCurrencyKeepsTheCooldown) {
    OpenWithTruck({10, 5}, 0, false, Now() - 100);
    SimpleSourceItem* truck = Truck();
    const float left = truck->TotalRemainSeconds_UI();
    truck->OnSkipButtonClick();  // no reward store: nothing can be paid
    EXPECT_FALSE(truck->GetCanSpawn());
    EXPECT_EQ(truck->TotalRemainSeconds_UI(), left);
    truck->OnItemRecharge();
    LetTheClockClose();
    EXPECT_TRUE(truck->GetCanSpawn());
    EXPECT_EQ(truck->PlayerData().remainingSpawnItemCount, 10);
}

// A record with another number of stages than the definition makes the truck full.
TEST_F(SimpleSourceItemTest, ARecordOfOtherStagesMakesTheTruckFull) {
    OpenWithTruck({4, 4, 4}, 2, false, Now());
    SimpleSourceItem* truck = Truck();
    EXPECT_EQ(truck->PlayerData().stacksLimit, (std::vector<int>{10, 5}));
    EXPECT_EQ(truck->PlayerData().remainingSpawnItemCount, 15);
    EXPECT_TRUE(truck->GetCanSpawn());
}

}  // namespace
