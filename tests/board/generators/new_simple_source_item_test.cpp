// The weighted generator: its balanced draws, its cool-down table, its bands and versions, the
// advert, and a process killed during a cooldown.

#include <gtest/gtest.h>

#include "board/generators/new_simple_source_item.h"
#include "board/generators/simple_source_item.h"
#include "board/generators/simple_source_spawn_ai.h"
#include "board/generators/simple_source_timer.h"
#include "engine/core/log.h"
#include "generator_fixture.h"

using namespace generator_test;
using Orvyn::CoreGame::AllItemPlayerData;
using Orvyn::CoreGame::ItemData;
using Orvyn::CoreGame::ItemType;
using Orvyn::CoreGame::NewSimpleSourceItem;
using Orvyn::CoreGame::NewSimpleSourceItemDataSO;
using Orvyn::CoreGame::SimpleSourceSpawnAI;
using Orvyn::CoreGame::SimpleSourceTimer;

namespace {

// The band {A 50, B 30, C 20} with threshold 5, in a definition of its own (assets do not copy).
void FillBand(NewSimpleSourceItemDataSO& asset) {
    asset.itemId.stringId = "1_Hive";
    asset.itemDataVersion = 1;
    Orvyn::CoreGame::ItemProbabilityData band;
    band.levelRange = {1, 5};
    band.threshold = 5;
    for (const auto& [id, weight] : std::vector<std::pair<std::string, int>>{{"A", 50}, {"B", 30}, {"C", 20}}) {
        Orvyn::CoreGame::ItemInfo info;
        info.itemId.stringId = id;
        info.probability = weight;
        band.itemInfos.push_back(info);
    }
    asset.itemProbabilityDatas = {band};
}

// Statistics after `total` draws with the given counts of A, B and C.
std::string Statistics(int total, int a, int b, int c) {
    AllItemPlayerData data;
    data.dataVersion = 1;
    data.levelRange = {1, 5};
    data.totalSpawnCount = total;
    const std::vector<std::tuple<std::string, int, int>> items{{"A", a, 50}, {"B", b, 30}, {"C", c, 20}};
    for (const auto& [id, count, weight] : items) {
        ItemData item;
        item.itemName = id;
        item.spawnCount = count;
        item.itemOrignalProb = weight;
        item.itemThreshold = 5;
        item.SetProbability(total);
        data.itemDatas[id] = item;
    }
    return Orvyn::Foundation::JsonSerializationService::Service().Serialize(data);
}

// Draws 1 to 10 are plain weighted draws (0.1 gives A, 0.6 B, 0.9 C); with A 7, B 2, C 1 the
// shares are 70, 20, 10 and the 11th draw chooses only between B and C, 30 : 20: 0.5 of 50 is
// 25, below B's 30. Then the shares are 63, 27 and 9.
TEST(SimpleSourceSpawnAITest, TheEleventhDrawBalancesTowardTheUnderProducedItems) {
    NewSimpleSourceItemDataSO asset;
    FillBand(asset);
    Engine::ScriptedRandom random{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.6f, 0.6f, 0.9f, 0.5f};
    SimpleSourceSpawnAI ai;
    ai.Init(&asset, 1);
    std::vector<std::string> drawn;
    for (int i = 0; i < 11; ++i) drawn.push_back(ai.GetRandomItem(false, random));
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "A", "A", "A", "A", "A", "A", "B", "B", "C", "B"}));
    const auto& items = ai.Data().itemDatas;
    EXPECT_EQ(items.at("A").itemCurrentProbability, 63);
    EXPECT_EQ(items.at("B").itemCurrentProbability, 27);
    EXPECT_EQ(items.at("C").itemCurrentProbability, 9);
    EXPECT_EQ(items.at("C").itemDeviation, -11);
}

// With the draw 0.3: over all three (30 of 100) it is A; between B and C (15 of 50) it is B.
TEST(SimpleSourceSpawnAITest, TheCandidatesFollowTheThreshold) {
    struct Case {
        int a, b, c;
        std::string expected;
    };
    NewSimpleSourceItemDataSO asset;
    FillBand(asset);
    for (const Case& k : {Case{52, 29, 19, "A"},  // nobody below, nobody above: all three
                          Case{60, 25, 15, "B"},  // -5 is not below -5; A above: B and C
                          Case{70, 20, 10, "B"}}) {
        SCOPED_TRACE(k.a);
        SimpleSourceSpawnAI ai;
        ASSERT_TRUE(ai.LoadData(Statistics(100, k.a, k.b, k.c), &asset, 1));
        Engine::ScriptedRandom random{0.3f};
        EXPECT_EQ(ai.GetRandomItem(false, random), k.expected);
        EXPECT_EQ(ai.Data().totalSpawnCount, 101);
    }
}

// A level outside the saved band rebuilds the statistics for the new band, the total carrying
// on: with 10 earlier draws every share is 0, so the items whose weight exceeds the threshold
// are the candidates at once.
TEST(SimpleSourceSpawnAITest, ANewBandStartsBalancedAfterTenDraws) {
    NewSimpleSourceItemDataSO asset;
    FillBand(asset);
    auto second = asset.itemProbabilityDatas.front();
    second.levelRange = {6, 10};
    second.itemInfos = {second.itemInfos[0], second.itemInfos[1]};
    second.itemInfos[0].itemId.stringId = "D";
    second.itemInfos[0].probability = 3;  // below the threshold: never a candidate
    second.itemInfos[1].itemId.stringId = "E";
    asset.itemProbabilityDatas.push_back(second);
    SimpleSourceSpawnAI ai;
    ASSERT_TRUE(ai.LoadData(Statistics(10, 7, 2, 1), &asset, 1));
    ai.UpdateLevel(7);
    EXPECT_EQ(ai.Data().totalSpawnCount, 10);
    EXPECT_EQ(ai.Data().itemDatas.size(), 2u);
    Engine::ScriptedRandom random{0.0f};
    EXPECT_EQ(ai.GetRandomItem(false, random), "E");
}

// {10 taps, 60 s}, {5 taps, 300 s}: the 10th tap starts 60 s, the 15th 300 s, the 25th 60 s.
TEST(SimpleSourceTimerTest, TheTableIsUsedInACycle) {
    SimpleSourceTimer timer;
    Orvyn::CoreGame::ItemTimerData first{10, 60, {}};
    Orvyn::CoreGame::ItemTimerData second{5, 300, {}};
    timer.Init({first, second}, 1);
    std::vector<std::pair<int, int>> started;
    int tap = 0;
    timer.onStartTimer = [&](std::int32_t seconds) { started.emplace_back(tap, seconds); };
    for (tap = 1; tap <= 30; ++tap) timer.OnItemSpawn();
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{10, 60}, {15, 300}, {25, 60}, {30, 300}}));
}

class NewSimpleSourceItemTest : public GeneratorFixture {
protected:
    NewSimpleSourceItem* Hive() const { return KindAt<NewSimpleSourceItem>(); }
    void Tap(NewSimpleSourceItem* hive, int n) {
        for (int i = 0; i < n; ++i) {
            random.PushFloat(0.0f);
            hive->OnPointerSecondClick();
        }
    }
};

// The 10th tap still produces its item and starts a 60 s cooldown; during it a tap produces
// nothing; it ends by itself, and the 15th tap starts 300 s with a skip step of 3 Gem.
TEST_F(NewSimpleSourceItemTest, TapsFollowTheCoolDownTable) {
    OpenBoard();
    NewSimpleSourceItem* hive = Place<NewSimpleSourceItem>("1_Hive");
    ASSERT_NE(hive, nullptr);
    Tap(hive, 10);
    EXPECT_EQ(CountOf("1_Pizza"), 10);
    EXPECT_FALSE(hive->GetCanSpawn());
    EXPECT_EQ(hive->TotalRemainSeconds(), 60);
    EXPECT_EQ(events->Count("Start 1_Hive"), 1);
    hive->OnPointerSecondClick();
    EXPECT_EQ(CountOf("1_Pizza"), 10);
    EXPECT_EQ(energy->energy, 90);

    PassSeconds(60);
    EXPECT_TRUE(hive->GetCanSpawn());
    EXPECT_EQ(events->Count("End 1_Hive"), 1);
    LetTheClockClose();
    Tap(hive, 5);
    EXPECT_EQ(hive->TotalRemainSeconds(), 300);
    EXPECT_EQ(hive->GetSkipCost().rewardId.stringId, "Gem");
    // 3 × ((300 − 1) / 60) + 1
    EXPECT_EQ(hive->GetSkipCost().quantity, 13);
}

// q × ((s − 1) / 60) + 1.
TEST_F(NewSimpleSourceItemTest, SkipPricesGrowByTheStepPerStartedMinute) {
    struct Case {
        int q, s, price;
    };
    for (const Case c : {Case{1, 1, 1}, Case{1, 60, 1}, Case{1, 61, 2}, Case{1, 0, 1}, Case{3, 61, 4}, Case{3, 121, 7}})
        EXPECT_EQ(NewSimpleSourceItem::GetCurrentSkipCost(c.q, 0, c.s), c.price) << c.q << " " << c.s;
}

// The advert of a 60 s cooldown at 30 % removes 18 s, uses one advert of the allowance and is
// kept through a killed process; without an advert left the button is not offered.
TEST_F(NewSimpleSourceItemTest, TheAdvertCutIsSavedAndUsesTheAllowance) {
    OpenBoard();
    NewSimpleSourceItem* hive = Place<NewSimpleSourceItem>("1_Hive");
    Tap(hive, 10);
    PassSeconds(10);
    adverts->allowance = 1;
    hive->OnAdButtonClick();
    EXPECT_EQ(adverts->watched, 1);
    EXPECT_EQ(hive->TotalRemainSeconds(), 32);

    KillAndReload();
    EXPECT_FALSE(Hive()->GetCanSpawn());
    EXPECT_EQ(Hive()->TotalRemainSeconds(), 32);
    PassSeconds(32);
    EXPECT_TRUE(Hive()->GetCanSpawn());
}

// The recharge panel offers the advert only while the allowance has one left, for the weighted
// generator as for the timed one.
TEST_F(NewSimpleSourceItemTest, TheAdvertIsOfferedOnlyWhileTheAllowanceLasts) {
    for (const int allowance : {0, 1}) {
        SCOPED_TRACE(allowance);
        TearDown();
        SetUp();
        withRechargePanel = true;
        OpenBoard();
        adverts->allowance = allowance;
        NewSimpleSourceItem* hive = Place<NewSimpleSourceItem>("1_Hive");
        Tap(hive, 10);
        ASSERT_TRUE(panel->IsShown());
        EXPECT_EQ(panel->_adButton->gameObject()->activeSelf(), allowance > 0);

        panel->HideView();
        auto* truck = Place<Orvyn::CoreGame::SimpleSourceItem>("1_Truck", 0, 0);
        for (int i = 0; i < 15; ++i) {
            const int left = truck->PlayerData().remainingSpawnItemCount - 1;
            if (left == 10 || left == 0) random.PushInt(left == 10 ? 5 : 10);
            random.PushFloat(0.0f);
            truck->OnPointerSecondClick();
        }
        ASSERT_TRUE(panel->IsShown());
        EXPECT_EQ(panel->_adButton->gameObject()->activeSelf(), allowance > 0);
    }
}

// A cooldown that ends by itself ends the cool-down tutorial with it, and only that one: the
// first-time tutorial running meanwhile is left alone.
TEST_F(NewSimpleSourceItemTest, ACooldownsEndStopsOnlyItsOwnTutorial) {
    OpenBoard();
    NewSimpleSourceItem* hive = Place<NewSimpleSourceItem>("1_Hive");
    Tap(hive, 10);
    tutorialRunning->ftue = true;
    PassSeconds(60);
    ASSERT_TRUE(hive->GetCanSpawn());
    EXPECT_TRUE(tutorialRunning->stopped.empty());
    LetTheClockClose();

    tutorialRunning->ftue = false;
    Tap(hive, 5);
    tutorialRunning->sourceCoolDown = true;
    PassSeconds(300);
    ASSERT_TRUE(hive->GetCanSpawn());
    EXPECT_EQ(tutorialRunning->stopped,
              (std::vector<Orvyn::CoreGame::TutorialType>{Orvyn::CoreGame::TutorialType::SourceCoolDown}));
}

// Killed during a cooldown and reopened later: the cooldown goes on from its saved start, or
// is over; the table and the statistics carry on.
TEST_F(NewSimpleSourceItemTest, AKilledProcessResumesTheCooldown) {
    for (const auto& [away, left] : std::vector<std::pair<int, int>>{{0, 60}, {30, 30}, {58, 2}, {59, 0}, {600, 0}}) {
        SCOPED_TRACE(away);
        TearDown();
        SetUp();
        OpenBoard();
        NewSimpleSourceItem* hive = Place<NewSimpleSourceItem>("1_Hive");
        Tap(hive, 10);
        AwaySeconds(away);
        KillAndReload();
        NewSimpleSourceItem* reloaded = Hive();
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(reloaded->GetCanSpawn(), left == 0);
        EXPECT_EQ(reloaded->TotalRemainSeconds(), left);
        EXPECT_EQ(reloaded->SpawnAI().Data().totalSpawnCount, 10);
        EXPECT_EQ(reloaded->CoolDownTimer().PlayerData().currentTimerIndex, 1);
    }
}

// Untouched for the reset gap, the hive is ready after loading with its table from the start.
TEST_F(NewSimpleSourceItemTest, ALongAbsenceStartsTheTableAgain) {
    OpenBoard();
    NewSimpleSourceItem* hive = Place<NewSimpleSourceItem>("1_Hive");
    Tap(hive, 12);
    AwaySeconds(3600);
    KillAndReload();
    EXPECT_TRUE(Hive()->GetCanSpawn());
    EXPECT_EQ(Hive()->CoolDownTimer().PlayerData().currentTimerIndex, 0);
    EXPECT_EQ(Hive()->CoolDownTimer().PlayerData().itemCount, 0);
}

// A saved timer of another version is started again from the asset; the next taps count.
TEST_F(NewSimpleSourceItemTest, ATimerOfAnotherVersionStartsAgainFromTheAsset) {
    OpenBoard();
    NewSimpleSourceItem* hive = Place<NewSimpleSourceItem>("1_Hive");
    Tap(hive, 3);
    std::string board = PersistedBoard();
    const std::string version = R"(1,\\\"itemCount)";
    ASSERT_NE(board.find(version), std::string::npos) << board;
    board.replace(board.find(version), version.size(), R"(7,\\\"itemCount)");
    TearDown();
    SetUp();
    OpenBoard(board);
    hive = Hive();
    ASSERT_NE(hive, nullptr);
    EXPECT_EQ(hive->CoolDownTimer().PlayerData().dataVersion, 1);
    Tap(hive, 10);
    EXPECT_FALSE(hive->GetCanSpawn());
}

// A level outside every band fails that one generator: its saved text stays as it was, the
// cells after it load, and a tap spends nothing until a band fits.
TEST_F(NewSimpleSourceItemTest, ALevelOutsideEveryBandFailsThatGeneratorOnly) {
    OpenBoard();
    NewSimpleSourceItem* hive = Place<NewSimpleSourceItem>("1_Hive", 0, 0);
    Tap(hive, 2);
    board->SpawnItemWithNoOrderSync("3_Pizza", At(8, 6));
    saved->SaveBoardData();
    const std::string savedHive = hive->GetData();
    const std::string persisted = PersistedBoard();
    TearDown();
    SetUp();
    Engine::LogCapture log;
    startLevel = 50;
    OpenBoard(persisted);
    EXPECT_TRUE(log.Contains("Probaility data can not found. 1_Hive level : 50", Engine::LogLevel::Error));
    hive = KindAt<NewSimpleSourceItem>(0, 0);
    ASSERT_NE(hive, nullptr);
    EXPECT_EQ(hive->GetData(), savedHive);
    EXPECT_EQ(IdAt(8, 6), "3_Pizza");
    const int pizzas = CountOf("1_Pizza") + CountOf("2_Pizza") + CountOf("3_Pizza");
    hive->OnPointerSecondClick();
    EXPECT_EQ(CountOf("1_Pizza") + CountOf("2_Pizza") + CountOf("3_Pizza"), pizzas);
    EXPECT_EQ(energy->energy, 100);
}

}  // namespace
