// Hot plate's manager on scripted draws: the free entry by the reset hour, the three entries,
// the fish decision and counter, lifts, the pot's order, revives and their prices, payouts by
// entry, and the shared tracker's records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/time/custome_timer.h"
#include "persistence/storage/game_data_storage.h"
#include "tests/features/hot_plate/hot_plate_scene.h"

namespace {

using namespace HotPlateScene;

class HotPlateManagerTest : public HotPlateSceneTest {
protected:
    static Engine::DateTime Now() { return Orvyn::Foundation::CustomeTimer::GetCurrentTime(); }
    // The draws of a round-1 lift of a Normal round with the test asset's four plate sets: the
    // first set's pick, then the fish draw when one is asked, then the lifted reward's index.
    void ScriptNormalLift(int firstSet, std::optional<int> fishDraw, std::optional<int> liftedIndex) {
        draws.PushInt(firstSet);
        for (int i = 0; i < 3; ++i) draws.PushInt(0);
        if (fishDraw) draws.PushInt(*fishDraw);
        if (liftedIndex) draws.PushInt(*liftedIndex);
    }
};

TEST_F(HotPlateManagerTest, TheFirstStartOffersTheFreeRunAtOnceAndItsStartSetsTheNextResetHour) {
    Start();
    ASSERT_TRUE(Saved().has_value());
    EXPECT_TRUE(manager->IsFreeHotPlateAvailable());
    ASSERT_EQ(queue->queued.size(), 1u);
    queue->queued.front()();
    EXPECT_TRUE(Has("plates.show"));
    draws.PushInt(2);
    manager->StartNewFreeHotPlateGame();
    // Noon is past the reset hour of 6: tomorrow at 6.
    const Engine::DateTime expected = Now().Date().AddDays(1).AddHours(6);
    EXPECT_EQ(Saved()->nextFreeHotPlateAvailableTime, expected);
    EXPECT_FALSE(manager->IsFreeHotPlateAvailable());
    EXPECT_EQ(manager->CurrentData().fishCount, 2);
    EXPECT_EQ(manager->CurrentData().safeRoundCount, 0);
}

TEST_F(HotPlateManagerTest, BeforeTheResetHourTheNextFreeRunIsTodayAndTheTutorialComesOverTheScreen) {
    clock->SetDeviceUtc(At(3, 4));
    tutorialDone = false;
    Start();
    ASSERT_EQ(queue->queued.size(), 1u);
    queue->queued.front()();
    EXPECT_TRUE(Has("plates.show"));
    EXPECT_TRUE(Has("tutorial.25"));
    draws.PushInt(1);
    manager->StartNewFreeHotPlateGame();
    EXPECT_EQ(Saved()->nextFreeHotPlateAvailableTime, Now().Date().AddHours(6));
}

TEST_F(HotPlateManagerTest, BelowTheUnlockLevelTheButtonIsHiddenAndTheUnlockLevelRunsInit) {
    level = 4;
    Start();
    EXPECT_TRUE(Has("button.hide"));
    EXPECT_FALSE(Saved().has_value());
    game->level = 5;
    manager->OnLevelChange(5);
    EXPECT_TRUE(Has("button.show"));
    EXPECT_TRUE(Saved().has_value());
}

// Round 1 has two plates: probability 50 against a draw of 0 to 99.
TEST_F(HotPlateManagerTest, TheFishIsUnderTheLiftedPlateWhenTheProbabilityBeatsTheDraw) {
    for (const auto& [draw, fish] : {std::pair{49, true}, std::pair{50, false}}) {
        SCOPED_TRACE(draw);
        journal.clear();
        Start();
        draws.PushInt(2);
        manager->StartNewFreeHotPlateGame();
        ScriptNormalLift(0, draw, fish ? std::nullopt : std::optional<int>(0));
        manager->OnPlateClick(1);
        EXPECT_EQ(Has("gameover.show"), fish);
        EXPECT_EQ(Has("lose 1"), fish);
        EXPECT_EQ(Has("win 1"), !fish);
        NewProcess();
    }
}

TEST_F(HotPlateManagerTest, TheCounterAtItsMaximumForcesTheFishOnlyInNormalRounds) {
    Start();
    draws.PushInt(3);
    manager->StartNewFreeHotPlateGame();
    // No fish draw is asked: the counter forces it.
    ScriptNormalLift(0, std::nullopt, std::nullopt);
    manager->OnPlateClick(0);
    EXPECT_TRUE(manager->CanGiveFishInCurrentRound());
    EXPECT_EQ(draws.Remaining(), 0u);
    // Round 2 is Safe: at the maximum still no fish.
    manager->MutableCurrentData().roundNumber = 2;
    manager->MutableCurrentData().fishCount = 3;
    EXPECT_FALSE(manager->CanGiveFish());
}

TEST_F(HotPlateManagerTest, ATicketRunsSafeRoundsNeverHideTheFishAndItsCounterClimbsBack) {
    Start();
    draws.PushInt(3);
    manager->StartNewHotPlateUsingTicket();
    EXPECT_EQ(manager->CurrentData().safeRoundCount, 2);
    EXPECT_EQ(manager->CurrentData().fishCount, 1);
    manager->MutableCurrentData().fishCount = 3;
    EXPECT_FALSE(manager->CanGiveFish());
    manager->MutableCurrentData().roundNumber = 2;
    EXPECT_FALSE(manager->CanGiveFish());
    // The counter below 1 grows by one a round before the table's offsets apply.
    manager->MutableCurrentData().fishCount = -1;
    manager->UpdateFishOffset();
    EXPECT_EQ(manager->CurrentData().fishCount, 0);
    manager->MutableCurrentData().fishCount = 1;
    manager->MutableCurrentData().roundNumber = 4;
    manager->UpdateFishOffset();
    EXPECT_EQ(manager->CurrentData().fishCount, 2);
}

// A ticket run of all five rounds: Leaf, then Gem and Coin to the front, a second Leaf onto the
// first, the final Coin onto the Coin; the last round pays at once as paid earnings and the
// popup follows half a second later.
TEST_F(HotPlateManagerTest, ThePotKeepsCoinGemAndEnergyFirstAndTheLastRoundPaysAtOnce) {
    Start();
    draws.PushInt(1);  // fish counter 1 - 2 safe rounds = -1
    manager->StartNewHotPlateUsingTicket();
    ScriptNormalLift(1, std::nullopt, 0);  // round 1 (safe by the ticket): Leaf 1
    manager->OnPlateClick(0);
    ScriptNormalLift(0, std::nullopt, 1);  // round 2, Safe: Gem 1
    manager->OnPlateClick(2);
    for (int i = 0; i < 3; ++i) draws.PushInt(0);  // round 3, Lucky: Coin 100
    draws.PushInt(0);
    manager->OnPlateClick(1);
    ScriptNormalLift(1, 99, 3);  // round 4 (counter 2 of 3, 25 against 99): Leaf 4
    manager->OnPlateClick(3);
    EXPECT_EQ(Text(manager->CurrentData().rewardDataList), "Coin 100, Gem 1, Leaf 5");
    EXPECT_TRUE(Has("pot.new -1 Leaf 1"));
    EXPECT_TRUE(Has("pot.new 0 Gem 1"));
    EXPECT_TRUE(Has("pot.new 0 Coin 100"));
    EXPECT_TRUE(Has("pot.add 2 Leaf 5"));
    draws.PushInt(0);  // the final round's one reward
    const std::int32_t coins = Balance("Coin");
    manager->OnPlateClick(0);
    EXPECT_EQ(Balance("Coin"), coins + 600);
    EXPECT_EQ(Balance("Leaf"), 5);
    EXPECT_FALSE(manager->IsRunActive());
    EXPECT_EQ(earnings->earned.front(), "Coin 600 2");
    EXPECT_FALSE(Has("popup Coin 600, Gem 1, Leaf 5"));
    Pass(0.6, 0.1);
    EXPECT_TRUE(Has("plates.hide"));
    EXPECT_TRUE(Has("popup Coin 600, Gem 1, Leaf 5"));
    // A claim after the payment pays nothing more.
    manager->ClaimReward();
    EXPECT_EQ(Balance("Coin"), coins + 600);
}

TEST_F(HotPlateManagerTest, AFreeRunsClaimPaysFreeEarnings) {
    Start();
    draws.PushInt(1);
    manager->StartNewFreeHotPlateGame();
    ScriptNormalLift(0, 99, 0);  // Coin 10
    manager->OnPlateClick(0);
    manager->OnForfeitConfirmed();
    manager->ClaimReward();
    EXPECT_EQ(Balance("Coin"), 10);
    ASSERT_FALSE(earnings->earned.empty());
    EXPECT_EQ(earnings->earned.back(), "Coin 10 1");
    EXPECT_EQ(tracker->sent.back().roundOutcome, "forfeit");
    EXPECT_EQ(Text(tracker->sent.back().totalRewards), "Coin 10");
}

TEST_F(HotPlateManagerTest, TheGemRevivePriceClimbsTheLadderAndRepeatsItsLast) {
    Start();
    draws.PushInt(1);
    manager->StartNewFreeHotPlateGame();
    std::vector<std::int32_t> prices;
    for (int count = 0; count < 5; ++count) {
        manager->MutableCurrentData().gemReviveCount = count;
        prices.push_back(manager->GetGemRevivePrice());
    }
    EXPECT_EQ(prices, (std::vector<std::int32_t>{10, 20, 40, 40, 40}));
}

// The fish in round 1; a gem revive takes the fish plate out, the next lift of the round wins a
// reward of the same draw, and the round's win carries the gem flag.
TEST_F(HotPlateManagerTest, AfterARevivetheNextLiftWinsFromTheSameDraw) {
    Start();
    draws.PushInt(3);
    manager->StartNewFreeHotPlateGame();
    ScriptNormalLift(1, std::nullopt, std::nullopt);  // forced fish; Leaf 1, Gem 1, Energy 5, Leaf 3 drawn
    manager->OnPlateClick(0);
    ASSERT_TRUE(Has("gameover.show"));
    EXPECT_EQ(tracker->sent.size(), 1u);
    manager->ReviveUsingGem();
    EXPECT_TRUE(Has("gemspent 1 10"));
    EXPECT_TRUE(Has("remove 0"));
    EXPECT_EQ(manager->CurrentData().fishCount, 0);
    EXPECT_EQ(manager->GetGemRevivePrice(), 20);
    draws.PushInt(1);  // Gem 1 of the same four
    manager->OnPlateClick(1);
    EXPECT_TRUE(Has("rewards 1 Gem 1 | Leaf 1, Energy 5, Leaf 3"));
    EXPECT_TRUE(Has("win 1 gem"));
    EXPECT_EQ(Text(manager->CurrentData().rewardDataList), "Gem 1");
    // The won round's record: the revive's spend and the total.
    const HotPlateTracking& won = tracker->sent.back();
    EXPECT_EQ(won.roundOutcome, "win");
    EXPECT_EQ(won.roundReviveGemSpend, 10);
    EXPECT_EQ(won.totalGemSpent, 10);
    EXPECT_EQ(won.totalGemRevivals, 1);
    // Round 2 started with its flags cleared and the counter back from 0.
    EXPECT_EQ(manager->CurrentData().roundNumber, 2);
    EXPECT_EQ(manager->CurrentData().fishCount, 1);
}

TEST_F(HotPlateManagerTest, GivingUpAfterTheFishSendsFailAndPaysNothing) {
    Start();
    draws.PushInt(3);
    manager->StartNewHotPlateUsingGem();
    EXPECT_EQ(manager->CurrentData().safeRoundCount, 1);
    EXPECT_EQ(manager->CurrentData().fishCount, 2);
    // Round 1 is safe for the gem run; the counter 2 of 3 asks the draw in round 4 only.
    ScriptNormalLift(0, std::nullopt, 0);
    manager->OnPlateClick(0);
    ASSERT_EQ(Text(manager->CurrentData().rewardDataList), "Coin 10");
    manager->MutableCurrentData().fishCount = 3;
    manager->MutableCurrentData().roundNumber = 4;
    ScriptNormalLift(0, std::nullopt, std::nullopt);
    manager->OnPlateClick(0);
    ASSERT_TRUE(Has("gameover.show"));
    manager->OnFailConfirmationPopupOpened();
    manager->OnFailConfirmed();
    EXPECT_EQ(tracker->sent.back().roundOutcome, "fail");
    EXPECT_EQ(tracker->sent.back().roundFailConfirmationOpened, 1);
    manager->ClaimReward();
    EXPECT_EQ(Balance("Coin"), 0);
}

TEST_F(HotPlateManagerTest, TheEntryRecordHoldsTheBalancesAndTheMiniShopFieldsAreReset) {
    Start();
    manager->OnMiniShopOpened();
    manager->OnMiniShopPurchase("GemPack1");
    draws.PushInt(1);
    manager->StartNewHotPlateUsingTicket();
    ASSERT_FALSE(tracker->sent.empty());
    const HotPlateTracking& entry = tracker->sent.front();
    EXPECT_EQ(entry.entryType, HotPlateEntryType::Ticket);
    EXPECT_EQ(entry.ticketBalanceAtEntry, 3);
    EXPECT_EQ(entry.roundsAvailable, 5);
    EXPECT_EQ(entry.gemBalanceAtRoundStart, 100);
    EXPECT_EQ(entry.miniShopOpenCount, 1);
    EXPECT_EQ(entry.miniShopPurchaseID, "GemPack1");
    EXPECT_EQ(manager->Tracking().miniShopOpenCount, 0);
    EXPECT_EQ(manager->Tracking().roundIndex, 1);
    EXPECT_EQ(manager->Tracking().roundPlates, 2);
}

}  // namespace

namespace {

using namespace HotPlateScene;

TEST_F(HotPlateSceneTest, ASavedNextFreeTimeFarAheadIsToldAndSetToNow) {
    Start();
    NewProcess();
    ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
        HotPlateDataManager::kDataId, R"({"nextFreeHotPlateAvailableTime":"2027-03-09T06:00:00"})"));
    Orvyn::Persistence::GameDataStorage::Flush();
    Engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("\"nextFreeHotPlateAvailableTime\"", Engine::LogLevel::Error));
    EXPECT_TRUE(manager->IsFreeHotPlateAvailable());
    EXPECT_LT(Saved()->nextFreeHotPlateAvailableTime, Engine::DateTime(2027, 3, 4));
}

}  // namespace
