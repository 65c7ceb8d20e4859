// The analytics record's start, listeners, level timer and level completion, and the currency tracking
// tables, through the real reward store and task engine.

#include <gtest/gtest.h>

#include "analytics_data_scene.h"
#include "engine/loop/engine.h"

namespace {

using namespace AnalyticsDataScene;
using Orvyn::Analytics::CurrencyTrackingTable;
using Orvyn::Persistence::CurrencyEarnType;
using Orvyn::UI::ButtonName;

// Fixture that drives the reward store, the task engine and the trackers, then compares the record
// in memory with the text in the file. A test that wants to prove a write, or the lack of one,
// calls ForgetFile() first, so that Saved() speaks only of what happened since.
class AnalyticsRecordTest : public AnalyticsDataTest {
protected:
    void SetUp() override {
        AnalyticsDataTest::SetUp();
        // The board has to be stored before the handler starts, because the first fill takes the
        // empty cell count from it: the 20 given here returns as the start value of the CUSTOM
        // entry.
        SaveBoard(20, 10);
        StartHandler();
    }
    // The purchase table is left out because it follows other rules: it takes purchase earnings
    // and no spends. The pointers lead into the live record, so a loop over them sees the current
    // counts and they must not outlive that record.
    std::vector<CurrencyTrackingTable*> GameplayTables() {
        auto& sdk = Sdk();
        return {&sdk.levelCurrencyTracking, &sdk.orderCurrencyTracking, &sdk.sessionCurrencyTracking,
                &sdk.nSecCurrencyTracking};
    }
    // Goes through the task engine instead of calling a listener, so a listener registered twice
    // would raise the level score by two for a single merge.
    void Merge() { tasks->InvokeAction(Orvyn::Foundation::TaskID::Merge, 1); }
};

TEST_F(AnalyticsRecordTest, FirstLoadFillsEveryTableFromTheBalancesAndTheBoard) {
    const auto names = [](const std::vector<Orvyn::Analytics::CurrencyInfo>& list) {
        std::vector<std::string> out;
        for (const auto& info : list) out.push_back(info.CurrencyName);
        return out;
    };
    // The trackers read the entries in the order the tables were filled.
    EXPECT_EQ(names(tables->GetLevelCurrencyInfoList()),
              (std::vector<std::string>{"Energy", "Gem", "Leaf", "Coin", "BUBBLES-W2E", "BUBBLES-GEMS", "CUSTOM"}));
    // The purchase table gets just the four plain currencies; the two bubble entries and CUSTOM
    // bring the gameplay tables to seven.
    EXPECT_EQ(names(tables->GetIAPCurrencyInfoList()), (std::vector<std::string>{"Energy", "Gem", "Leaf", "Coin"}));
    const auto& coin = Sdk().sessionCurrencyTracking.at("Coin");
    // Quantities are kept as text. The fill puts the balance into both the start and the final
    // value, so an untouched currency reads the same in both.
    EXPECT_EQ(coin.StartValue, "250");
    EXPECT_EQ(coin.FinalValue, "250");
    // In the CUSTOM entry the columns hold empty cell counts: the lowest seen in StartValue and
    // the highest in FreeEarn. After a single reading both are 20.
    const auto& board = Sdk().nSecCurrencyTracking.at("CUSTOM");
    EXPECT_EQ(board.StartValue, "20");
    EXPECT_EQ(board.FreeEarn, "20");
    // The scene starts with 15 gems, and before any spend that balance is also the lowest count.
    EXPECT_EQ(Sdk().lowestGemCountByLevel, 15);
    // The fill writes the file by itself. The assertion ends the test here if it did not, before
    // SavedRecord() is asked for a text that is not there.
    ASSERT_TRUE(Saved());
    EXPECT_EQ(SavedRecord()["tessaraSDKPlayerData"]["levelCurrencyTracking"].size(), 7u);
}

TEST_F(AnalyticsRecordTest, ListenersCountSpendsEarnActionsAndStarsOnceEvenAfterASecondInit) {
    // Running Init again must not add the listeners a second time. If it did, the spend of 5
    // energy below would be tallied as 10 and the merge would score 2.
    keeper->Init();
    manager->SubtractRewardValue("Energy", 5, true);
    manager->SubtractRewardValue("Gem", 5, true);
    manager->AddRewardValue("Coin", 40, true, CurrencyEarnType::FreeEarn);
    manager->AddRewardValue("Leaf", 7, true, CurrencyEarnType::FreeEarn);
    auto& record = keeper->coreGameAnalyticsData;
    EXPECT_EQ(record.GetDayCurrencyQuantity("Energy"), 5);
    EXPECT_EQ(record.GetResourceEventCurrencyQuantity("Energy"), 5);
    EXPECT_EQ(record.GetLevelCurrencyQuantity("Gem"), 5);
    EXPECT_EQ(record.GetResourceEventCurrencyQuantity("Gem"), 0) << "only energy feeds the resource event";
    // Leaf earnings are counted by amount, so one reward of 7 gives 7, while the earn actions
    // further down are counted by call, so 40 coins give 1.
    EXPECT_EQ(Sdk().starEarnCountByLevel, 7);
    // The day map tallies spends. Leaf was only earned here, so it stays at 0.
    EXPECT_EQ(record.GetDayCurrencyQuantity("Leaf"), 0);
    EXPECT_EQ(Sdk().noOfEarnActionsInSession, 1) << "coins earned once; stars are no earn action";
    EXPECT_EQ(sdk->earnActions, 1);
    // The store's reports fill the tracking tables beside the listeners.
    for (CurrencyTrackingTable* table : GameplayTables()) {
        EXPECT_EQ(table->at("Energy").Spend, "5");
        EXPECT_EQ(table->at("Coin").FreeEarn, "40");
    }
    Merge();
    EXPECT_EQ(levelData->LevelScore(), 1) << "one merge listener";
}

TEST_F(AnalyticsRecordTest, ListenerEdgeCases) {
    // One row calls one listener with an old and a new balance. The lambdas capture nothing, so
    // they convert to the plain function pointer that the row stores.
    struct Case {
        const char* name;
        void (*listener)(Orvyn::Analytics::AnalyticsSpendTallies&, std::int32_t, std::int32_t);
        std::int32_t oldValue, newValue;
        bool saves;
        const char* currency;
        std::int32_t daySpend, resourceSpend;
    };
    // A spend is the old balance minus the new one when that is positive: energy from 10 to 5
    // tallies 5, while 10 to 12 tallies nothing. The energy listener returns without a write
    // unless the balance fell, whereas the coin listener saves even when 100 stays 100.
    const Case cases[] = {
        {"energy unchanged",
         [](Orvyn::Analytics::AnalyticsSpendTallies& h, std::int32_t o, std::int32_t n) { h.AddEnergyData(o, n); }, 10,
         10, false, "Energy", 0, 0},
        {"energy up",
         [](Orvyn::Analytics::AnalyticsSpendTallies& h, std::int32_t o, std::int32_t n) { h.AddEnergyData(o, n); }, 10,
         12, false, "Energy", 0, 0},
        {"energy down",
         [](Orvyn::Analytics::AnalyticsSpendTallies& h, std::int32_t o, std::int32_t n) { h.AddEnergyData(o, n); }, 10,
         5, true, "Energy", 5, 5},
        {"coins unchanged",
         [](Orvyn::Analytics::AnalyticsSpendTallies& h, std::int32_t o, std::int32_t n) { h.AddCoinsData(o, n); }, 100,
         100, true, "Coin", 0, 0},
        {"gems down",
         [](Orvyn::Analytics::AnalyticsSpendTallies& h, std::int32_t o, std::int32_t n) { h.AddGemsData(o, n); }, 50,
         30, true, "Gem", 20, 0},
        {"leaf down",
         [](Orvyn::Analytics::AnalyticsSpendTallies& h, std::int32_t o, std::int32_t n) { h.AddLeafData(o, n); }, 9, 4,
         true, "Leaf", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both maps are emptied so that a row's expected amounts stand alone; otherwise the third
        // energy row would depend on the rows before it. The file is forgotten last, so that
        // Saved() reports the listener's own write.
        keeper->coreGameAnalyticsData.ResetDayCurrencyData();
        keeper->coreGameAnalyticsData.ResetResourceEventCurrencyData();
        ForgetFile();
        c.listener(*tallies, c.oldValue, c.newValue);
        EXPECT_EQ(Saved(), c.saves);
        EXPECT_EQ(keeper->coreGameAnalyticsData.GetDayCurrencyQuantity(c.currency), c.daySpend);
        EXPECT_EQ(keeper->coreGameAnalyticsData.GetResourceEventCurrencyQuantity(c.currency), c.resourceSpend);
    }
    EXPECT_EQ(Sdk().noOfEarnActionsInSession, 0);
}

// Each lowest count is compared with the new balance 30, not with the old 50. A stored 0 counts as
// not yet set and takes 30, the session's 20 is already lower and stays, and 40 drops to 30.
TEST_F(AnalyticsRecordTest, AStoredZeroLowestGemCountGivesWayAndALowerOneStays) {
    Sdk().lowestGemCountByLevel = 0;
    Sdk().lowestGemCountBySession = 20;
    Sdk().lowestGemCountNsec = 40;
    tallies->AddGemsData(50, 30);
    EXPECT_EQ(Sdk().lowestGemCountByLevel, 30);
    EXPECT_EQ(Sdk().lowestGemCountBySession, 20);
    EXPECT_EQ(Sdk().lowestGemCountNsec, 30);
}

TEST_F(AnalyticsRecordTest, TheLevelTimerCountsInMemoryAndReachesTheFileAtPauseQuitAndBoardExit) {
    levelData->OnCoreGamePlayStart();
    // Forgetting the file after the board has opened leaves the timer as the only thing that could
    // write during the next twelve seconds.
    ForgetFile();
    PassSeconds(12);
    EXPECT_EQ(Sdk().levelCompleteTime, 12);
    EXPECT_FALSE(Saved()) << "a tick writes nothing";
    Engine::SendApplicationPause(true);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(SavedRecord()["tessaraSDKPlayerData"]["levelCompleteTime"], 12);
    // The pause is lifted before more time passes, so the next three seconds are counted on a
    // running game and add up to 15.
    Engine::SendApplicationPause(false);

    ForgetFile();
    PassSeconds(3);
    // Quitting flushes the time but does not stop the timer here: the two seconds that follow
    // still count, which is how the board exit arrives at 17.
    Engine::SendApplicationQuit();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(SavedRecord()["tessaraSDKPlayerData"]["levelCompleteTime"], 15);

    ForgetFile();
    PassSeconds(2);
    levelData->OnCoreGamePlayExit();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(SavedRecord()["tessaraSDKPlayerData"]["levelCompleteTime"], 17);
    EXPECT_FALSE(levelData->IsLevelTimerRunning());

    // The exit stopped the timer, so the five seconds leave 17 as it was, and the pause handler
    // has no running level to save.
    ForgetFile();
    PassSeconds(5);
    Engine::SendApplicationPause(true);
    EXPECT_EQ(Sdk().levelCompleteTime, 17) << "a closed board counts nothing";
    EXPECT_FALSE(Saved()) << "nor saves at a pause";
}

TEST_F(AnalyticsRecordTest, LevelCompletionScoresTheMergesAndStartsTheNextLevelFromZero) {
    keeper->Init();
    // Twelve merges serve two checks: the level score that the reset clears, and the Spend of the
    // CUSTOM entry, which the session table keeps as 12.
    for (int i = 0; i < 12; ++i) Merge();
    manager->SubtractRewardValue("Gem", 5, true);
    manager->AddRewardValue("Leaf", 3, true, CurrencyEarnType::FreeEarn);
    levelData->IncreaseRewardedAdCount();
    tables->BubbleItemSpawnWithGem(2);
    // The time and the popup count are set straight in the record, which spares the test from
    // running the timer for 42 seconds.
    Sdk().levelCompleteTime = 42;
    Sdk().autoOpenPopupCount = 2;

    // Time and score have to be taken before ResetLevelWiseData(), which sets both to 0.
    // SaveLevelTime() hands back the time.
    EXPECT_EQ(levelData->SaveLevelTime(), 42);
    EXPECT_EQ(levelData->LevelScore(), 12);
    // Clears the level's counters and refills the level and order tables from the current
    // balances. The session table and the session spends are left alone.
    levelData->ResetLevelWiseData();

    const auto& record = keeper->coreGameAnalyticsData;
    EXPECT_EQ(levelData->LevelScore(), 0);
    EXPECT_EQ(Sdk().levelCompleteTime, 0);
    EXPECT_EQ(Sdk().starEarnCountByLevel, 0);
    EXPECT_EQ(Sdk().autoOpenPopupCount, 0);
    // The reset does not go back to 0 or to the first balance: 15 gems minus the 5 spent gives 10,
    // which is also the new start value in the level table.
    EXPECT_EQ(Sdk().lowestGemCountByLevel, 10) << "the balance at the reset";
    EXPECT_EQ(record.levelWiseRewardedAdCount, 0);
    EXPECT_EQ(record.levelWiseBubbleItemData.bubbleItemSpawnWithGem, 0);
    EXPECT_EQ(record.GetLevelCurrencyQuantity("Gem"), 0);
    EXPECT_EQ(record.GetSessionCurrencyQuantity("Gem"), 5) << "the session keeps counting";
    EXPECT_EQ(Sdk().orderCurrencyTracking.at("CUSTOM").Spend, "0");
    EXPECT_EQ(Sdk().levelCurrencyTracking.at("Gem").StartValue, "10");
    EXPECT_EQ(Sdk().sessionCurrencyTracking.at("CUSTOM").Spend, "12");

    // Two completions in a row are two levels, with no guard against a repeat, and the count is
    // read from the file to show that completing a level also saves.
    levelData->OnLevelComplete();
    levelData->OnLevelComplete();
    EXPECT_EQ(SavedRecord()["tessaraSDKPlayerData"]["noOfLevelCompletedInSession"], 2);
}

TEST_F(AnalyticsRecordTest, ButtonClicksCountOnlyOnTheBoard) {
    // The play mode decides whether a click is counted. Off the board the handler leaves both the
    // map and the file untouched.
    playMode->onTheBoard = false;
    ForgetFile();
    window->OnButtonClick(ButtonName::Store);
    EXPECT_TRUE(Sdk().buttonClickTracking.empty());
    EXPECT_FALSE(Saved());
    playMode->onTheBoard = true;
    window->OnButtonClick(ButtonName::Store);
    window->OnButtonClick(ButtonName::Gem);
    window->OnButtonClick(ButtonName::Gem);
    // The text has eight fixed positions, with Store in the first and Gem in the last. Buttons
    // without a click still show 0, so the positions never shift.
    EXPECT_EQ(Sdk().GetButtonClickCount(), "1_0_0_0_0_0_0_2");
    EXPECT_TRUE(Saved());
}

TEST_F(AnalyticsRecordTest, LifetimeCountsLiveInTheVersionRecord) {
    // Whether the player pays is derived from the stored number of purchases, so the answer turns
    // true with the first one.
    EXPECT_FALSE(levelData->IsPayingUser());
    levelData->IncreaseIAPPurchaseCount();
    EXPECT_TRUE(levelData->IsPayingUser());
    EXPECT_EQ(lifetime->purchases, 1);
    levelData->IncreaseRewardedAdCount();
    levelData->IncreaseRewardedAdCount();
    // A watched ad raises two counters together: the total kept for the player's lifetime and the
    // level's own, which a level reset clears.
    EXPECT_EQ(levelData->GetTotalRewardedAdCount(), 2);
    EXPECT_EQ(levelData->LevelWiseRewardedAdCount(), 2);
}

// ---- Currency tracking tables ----

TEST_F(AnalyticsRecordTest, EarnsGoToTheColumnOfTheirTypeAndPurchasesOnlyToThePurchaseTable) {
    struct Case {
        const char* currency;
        std::int32_t amount;
        CurrencyEarnType type;
        const char* freeEarn;
        const char* earn;
        const char* purchaseEarn;
    };
    // Each row uses a currency of its own, so no counts have to be cleared between rows. IapEarn
    // reaches the purchase table and leaves the gameplay tables at 0, and the Test type fills no
    // column at all.
    const Case cases[] = {
        {"Coin", 50, CurrencyEarnType::FreeEarn, "50", "0", "0"},
        {"Gem", 100, CurrencyEarnType::IapEarn, "0", "0", "100"},
        {"Energy", 8, CurrencyEarnType::PaidEarn, "0", "8", "0"},
        {"Leaf", 9, CurrencyEarnType::Test, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        ForgetFile();
        manager->AddRewardValue(c.currency, c.amount, true, c.type);
        // The file is written for each of the four types, even for Test, which moves no column.
        EXPECT_TRUE(Saved());
        for (CurrencyTrackingTable* table : GameplayTables()) {
            EXPECT_EQ(table->at(c.currency).FreeEarn, c.freeEarn);
            EXPECT_EQ(table->at(c.currency).Earn, c.earn);
        }
        EXPECT_EQ(Sdk().iapCurrencyTracking.at(c.currency).Earn, c.purchaseEarn);
    }
    // The spend runs the other way round from a purchase: it reaches the four gameplay tables and
    // leaves the purchase table at 0.
    manager->SubtractRewardValue("Energy", 30, true);
    for (CurrencyTrackingTable* table : GameplayTables()) EXPECT_EQ(table->at("Energy").Spend, "30");
    EXPECT_EQ(Sdk().iapCurrencyTracking.at("Energy").Spend, "0");
}

TEST_F(AnalyticsRecordTest, EmptyCellsKeepTheirLowestAndHighestAndFinalisingLeavesTheBoardEntry) {
    // The entry starts from the 20 empty cells of SetUp. The 18 lowers StartValue, the 25 raises
    // FreeEarn, and the final 21 lies between them and changes neither.
    for (int empty : {18, 25, 21}) {
        SaveBoard(empty, 5);
        tables->UpdateEmptyCellTracking();
    }
    manager->SubtractRewardValue("Coin", 50, true);
    // Finalising copies the present balance into FinalValue, here 250 - 50 = 200 coins. The CUSTOM
    // entry has no balance and is passed over, so its final value remains 0.
    tables->UpdateLevelCurrencyFinalValues();
    const auto& level = Sdk().levelCurrencyTracking;
    EXPECT_EQ(level.at("CUSTOM").StartValue, "18");
    EXPECT_EQ(level.at("CUSTOM").FreeEarn, "25");
    EXPECT_EQ(level.at("CUSTOM").FinalValue, "0");
    EXPECT_EQ(level.at("Coin").FinalValue, "200");
    EXPECT_EQ(level.at("Coin").StartValue, "250");
    EXPECT_EQ(Sdk().sessionCurrencyTracking.at("Coin").FinalValue, "250") << "only the finalised table moves";
}

TEST_F(AnalyticsRecordTest, BubblesCountCreatedAndOpenedWithTheLowestTierOpened) {
    tables->BubbleItemSpawnWithGem(4);
    tables->BubbleItemSpawnWithAd(4);
    // The tiers come out of order so that the lowest one is neither the first nor the last to be
    // opened.
    for (int tier : {5, 3, 4}) tables->BubbleItemClaimWithAd(tier);
    for (CurrencyTrackingTable* table : GameplayTables()) {
        const auto& ad = table->at("BUBBLES-W2E");
        // One bubble was created, at tier 4. Three were opened, whose tiers add up to 5 + 3 + 4 =
        // 12, and the lowest of them is 3, so the number opened and the lowest tier happen to be
        // equal.
        EXPECT_EQ(ad.StartValue, "1");
        EXPECT_EQ(ad.Earn, "4");
        EXPECT_EQ(ad.FreeEarn, "3");
        EXPECT_EQ(ad.Spend, "12");
        EXPECT_EQ(ad.FinalValue, "3");
        EXPECT_EQ(table->at("BUBBLES-GEMS").StartValue, "1");
    }
    const auto bubbles = levelData->LevelBubbleCounters();
    EXPECT_EQ(bubbles.spawnedWithAd, 1);
    EXPECT_EQ(bubbles.claimedByAd, 3);
    EXPECT_EQ(bubbles.spawnedWithGem, 1);
    // One tier takes three characters and is joined by &, so 19 characters cover tiers 1 to 5.
    // Tier 4 shows one spawned and one claimed; tiers 3 and 5 were claimed without a spawn.
    EXPECT_EQ(Sdk().GetBubbleItemAdData().substr(0, 19), "0_0&0_0&0_1&1_1&0_1");
}

TEST_F(AnalyticsRecordTest, ATableWithoutItsBoardEntryIsRebuiltAtTheNextCellChange) {
    auto& level = Sdk().levelCurrencyTracking;
    level.at("Coin").Spend = "77";
    // A missing CUSTOM entry marks the table as incomplete. The next cell update refills the whole
    // table instead of adding the one entry, which is why the 77 set above is lost.
    level.erase("CUSTOM");
    tables->UpdateEmptyCellTracking();
    EXPECT_EQ(level.size(), 7u);
    EXPECT_EQ(level.at("Coin").Spend, "0") << "the old counts go with the rebuild";
    EXPECT_EQ(level.at("CUSTOM").StartValue, "20");
}

TEST_F(AnalyticsRecordTest, TheOrderTableSerialisesInFillOrderAfterAReset) {
    manager->SubtractRewardValue("Energy", 60, true);
    // The reset refills the order table from the balances: 100 energy minus 60 gives a start and
    // final value of 40, and the spend itself is gone.
    tables->ResetOrderCurrencyTracking();
    const std::string text = tables->GetSerializedOrderCurrencyInfo();
    // Entries are separated by @, so the first and the last piece are enough to show the order.
    // The start value follows the name and the final value comes last.
    EXPECT_EQ(text.substr(0, text.find('@')), "Energy_40_0_0_0_40");
    EXPECT_EQ(text.substr(text.rfind('@') + 1), "CUSTOM_20_20_0_0_0");
}

TEST_F(AnalyticsRecordTest, TheRecordComesBackAfterARestart) {
    keeper->Init();
    manager->SubtractRewardValue("Coin", 10, true);
    Merge();
    Sdk().levelCompleteTime = 33;
    // The time above was written straight into the memory, so it needs this explicit save to be in
    // the file when the second record loads.
    keeper->SaveData();

    Orvyn::Analytics::AnalyticsRecord* next = nullptr;
    {
        // The scope covers only the creation of the component and is closed before the record is
        // told to load.
        Engine::ConstructionScope scope;
        next = Engine::GameObject::Create("Next Run")->AddComponent<Orvyn::Analytics::AnalyticsRecord>();
    }
    next->LoadData();
    EXPECT_EQ(next->SdkData().levelCompleteTime, 33);
    EXPECT_EQ(next->SdkData().levelCurrencyTracking.at("CUSTOM").Spend, "1") << "the level's score";
    EXPECT_EQ(next->coreGameAnalyticsData.GetDayCurrencyQuantity("Coin"), 10);
    EXPECT_EQ(next->SdkData().levelCurrencyTracking.at("Coin").StartValue, "250") << "fill-time balances stay";
}

}  // namespace
