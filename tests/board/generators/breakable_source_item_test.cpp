// The breakable generator: stacks, the cooldown between them, the break and its reward, and a
// generator saved broken or mid-cooldown.

#include <gtest/gtest.h>

#include "board/generators/breakable_source_item.h"
#include "generator_fixture.h"

using namespace generator_test;
using Orvyn::CoreGame::BreakableSourceItem;
using Orvyn::CoreGame::BreakableSourceItemDataSO;
using Orvyn::CoreGame::ItemType;

namespace {

class BreakableSourceItemTest : public GeneratorFixture {
protected:
    static std::string CrateRecord(int stackIndex, std::vector<int> left, double lastSpawn) {
        Orvyn::Persistence::BreakableSourcePlayerData record;
        record.itemId = "1_Crate";
        record.currentStackIndex = stackIndex;
        record.stacksRemainCount = std::move(left);
        record.lastItemSpawnTime = lastSpawn;
        return Orvyn::Persistence::SerializeItemData(record);
    }
    void OpenWithCrate(int stackIndex, std::vector<int> left, double lastSpawn) {
        OpenBoard("{" + Cell(43, ItemType::Breakable, CrateRecord(stackIndex, std::move(left), lastSpawn)) + "}");
    }
    BreakableSourceItem* Crate() const { return KindAt<BreakableSourceItem>(); }
    // The clock's closing effect plays out (well under a second) before the next stack opens.
    static void CloseTheClock() {
        for (int frame = 0; frame < 60; ++frame) Engine::Step(1.0 / 60);
    }
};

// Stacks {3}, {2 after 600 s}: the third tap produces its item and starts the cooldown; the
// fifth produces its item and breaks the crate, which leaves its reward in its own cell, or
// nothing when the definition has none.
TEST_F(BreakableSourceItemTest, StacksCoolDownAndTheLastTapBreaksTheCrate) {
    for (const bool reward : {true, false}) {
        SCOPED_TRACE(reward);
        TearDown();
        crateHasReward = reward;
        SetUp();
        OpenBoard();
        BreakableSourceItem* crate = Place<BreakableSourceItem>("1_Crate");
        ASSERT_NE(crate, nullptr);
        for (int i = 0; i < 3; ++i) crate->OnPointerSecondClick();
        EXPECT_FALSE(crate->CanSpawn());
        EXPECT_EQ(crate->TotalRemainSeconds(), 600);
        EXPECT_EQ(events->Count("Start 1_Crate"), 1);
        crate->OnPointerSecondClick();
        EXPECT_EQ(CountOf("1_Pizza"), 3);

        PassSeconds(600);
        EXPECT_EQ(events->Count("End 1_Crate"), 1);
        EXPECT_FALSE(crate->CanSpawn()) << "ready before its clock has closed";
        CloseTheClock();
        EXPECT_TRUE(crate->CanSpawn());
        crate->OnPointerSecondClick();
        crate->OnPointerSecondClick();
        Engine::Step(0.1);
        EXPECT_EQ(CountOf("1_Pizza"), 5);
        EXPECT_EQ(Crate(), nullptr);
        EXPECT_EQ(IdAt(4, 3), reward ? "7_Gem" : "");
        EXPECT_EQ(energy->energy, 95);
        EXPECT_EQ(PersistedBoard().find("1_Crate"), std::string::npos);
    }
}

// Loaded 600 or 599 s after a 600 s cooldown began, the next stack is open at once; 598 s
// leave 2 s to run.
TEST_F(BreakableSourceItemTest, LoadingOpensTheNextStackWhenItsTimeHasCome) {
    for (const auto& [away, open] : std::vector<std::pair<int, bool>>{{600, true}, {599, true}, {598, false}}) {
        SCOPED_TRACE(away);
        TearDown();
        SetUp();
        OpenWithCrate(0, {0, 2}, Now() - away);
        BreakableSourceItem* crate = Crate();
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(crate->CanSpawn(), open);
        EXPECT_EQ(events->Count("End 1_Crate"), open ? 1 : 0);
        if (!open) {
            EXPECT_EQ(crate->TotalRemainSeconds(), 2);
            PassSeconds(2);
            CloseTheClock();
            EXPECT_TRUE(crate->CanSpawn());
        }
    }
}

// A crate saved with its last stack empty breaks once it stands in its cell: the reward takes
// that cell and the saved board forgets the crate. The cells after it load as saved.
TEST_F(BreakableSourceItemTest, ACrateSavedBrokenBreaksOnceItIsInItsCell) {
    OpenBoard("{" + Cell(43, ItemType::Breakable, CrateRecord(1, {0, 0}, Now() - 10)) + "," +
              Cell(86, ItemType::Simple, R"({"itemId":"2_Pizza"})") + "}");
    EXPECT_EQ(IdAt(8, 6), "2_Pizza");
    Engine::Step(0.1);
    EXPECT_EQ(Crate(), nullptr);
    EXPECT_EQ(IdAt(4, 3), "7_Gem");
    EXPECT_EQ(PersistedBoard().find("1_Crate"), std::string::npos);
    EXPECT_NE(PersistedBoard().find("7_Gem"), std::string::npos);
}

// During a cooldown a tap without energy opens the out-of-energy flow.
TEST_F(BreakableSourceItemTest, NoEnergyIsToldEvenWhileCooling) {
    OpenWithCrate(0, {0, 2}, Now() - 10);
    energy->energy = 0;
    Crate()->OnPointerSecondClick();
    EXPECT_EQ(energy->outOfEnergy, 1);
}

// Killed mid-cooldown and reopened, the crate keeps its stacks and its clock.
TEST_F(BreakableSourceItemTest, AKilledProcessResumesTheStacks) {
    OpenBoard();
    BreakableSourceItem* crate = Place<BreakableSourceItem>("1_Crate");
    for (int i = 0; i < 3; ++i) crate->OnPointerSecondClick();
    PassSeconds(100);
    KillAndReload();
    ASSERT_NE(Crate(), nullptr);
    EXPECT_EQ(Crate()->TotalRemainSeconds(), 500);
    AwaySeconds(500);
    KillAndReload();
    EXPECT_TRUE(Crate()->CanSpawn());
    Crate()->OnPointerSecondClick();
    EXPECT_EQ(Crate()->PlayerData().stacksRemainCount, (std::vector<int>{0, 1}));
}

// The dig board's rewards {X × 2, Y × 1} become one stack of fixed items X, X, Y.
TEST(BreakableSourceItemDataTest, RewardsBecomeOneFixedStack) {
    BreakableSourceItemDataSO asset;
    asset.sourceItemDataList = {{Orvyn::KestrunFramework::ComponentId("P"), 1}};
    asset.SetMineBoardRewardData({Orvyn::Foundation::RewardData("X", 2), Orvyn::Foundation::RewardData("Y", 1)});
    ASSERT_EQ(asset.sourceDropsDataList.size(), 1u);
    EXPECT_EQ(asset.sourceDropsDataList[0].DropCountRange.min, 3);
    EXPECT_EQ(asset.sourceDropsDataList[0].DropCountRange.max, 3);
    Engine::ScriptedRandom random{0.0f, 0.0f};
    EXPECT_EQ(asset.GetItemIdByIndex(0, 2, random), "Y");
    EXPECT_EQ(asset.GetItemIdByIndex(0, 1, random), "X");
    EXPECT_EQ(asset.GetItemIdByIndex(0, 0, random), "X");
    EXPECT_EQ(asset.GetItemIdByIndex(0, 3, random), "P");
    EXPECT_EQ(asset.GetItemIdByIndex(1, 0, random), "P");
}

}  // namespace
