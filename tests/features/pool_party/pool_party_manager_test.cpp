// Pool party's manager on a scripted clock and scripted draws: a race joined, its field drawn,
// its seven milestone orders served in turn on the board, the shown bots shrinking, the winners
// sharing the prize; a time-up, the failed race dismissed and joined again; the window's end;
// a restart mid-race; the energy threshold of the popups; and a data asset that cannot draw a
// race.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "pool_party_scene.h"

namespace {

using namespace PoolPartyScene;

class PoolPartyManagerTest : public PoolPartySceneTest {
protected:
    std::size_t Queued(const std::string& line) const {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), line));
    }
    std::vector<std::size_t> BotsAfterEachServe(int serves, const std::vector<int>& removals) {
        std::vector<std::size_t> shown;
        for (int i = 0; i < serves; ++i) {
            ScriptRemovals(removals[static_cast<std::size_t>(i)]);
            ServeCurrentOrder();
            shown.push_back(Race().botDataList.size());
        }
        return shown;
    }
};

TEST_F(PoolPartyManagerTest, TheFirstEligibleStartOpensAWindowAndOffersTheRace) {
    Start();
    ASSERT_NE(manager->SavedData(), nullptr);
    EXPECT_EQ(manager->EventStartTime(), PoolPartyManager::CustomTime());
    EXPECT_EQ(manager->EventEndTime(), manager->EventStartTime().AddHours(24));
    EXPECT_TRUE(manager->IsEventRunning());
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    EXPECT_TRUE(manager->IsMapButtonShown());
    EXPECT_TRUE(manager->CanShowCoreIcon());
    EXPECT_FALSE(manager->IsRaceStarted());
    ASSERT_TRUE(Saved());
    EXPECT_TRUE(Saved()->isAvailableEventLogged);
    EXPECT_FALSE(Saved()->poolPartyRaceData.has_value());
}

TEST_F(PoolPartyManagerTest, BelowTheUnlockLevelNothingRunsUntilTheLevelIsReached) {
    level = 4;
    Start();
    EXPECT_EQ(manager->SavedData(), nullptr);
    EXPECT_FALSE(manager->IsMapButtonShown());
    game->level = 5;
    manager->OnLevelComplete(5);
    EXPECT_TRUE(manager->IsEventRunningRightNow());
}

// Gains never count; the popups wait until 10 energy have been spent since the start.
TEST_F(PoolPartyManagerTest, TheIntroWaitsForTheEnergyThreshold) {
    Start();
    EXPECT_TRUE(manager->HasWaitingPopups());
    Spend(4);
    rewards->AddRewardValue(Orvyn::Foundation::RewardData("Energy", 50), true);
    EXPECT_EQ(Queued("queue.add"), 0u);
    Spend(6);
    EXPECT_EQ(Queued("queue.add"), 1u);
    EXPECT_FALSE(manager->HasWaitingPopups());
    queue->Open();
    EXPECT_TRUE(Journaled("show.intro"));
}

// The field of the published example (20 winners, r = 1), the bots shown after each milestone,
// the orders one at a time on the board, and the prize split among the winners.
TEST_F(PoolPartyManagerTest, AScriptedRaceServedToTheEnd) {
    Start();
    ScriptJoin(20);
    manager->StartEvent();
    ASSERT_TRUE(manager->IsRaceStarted());
    EXPECT_EQ(Race().playerRemainingOnMilestone, (std::vector<std::int32_t>{100, 60, 40, 32, 28, 26, 25, 20}));
    ASSERT_EQ(Race().botDataList.size(), 17u);
    EXPECT_EQ(Race().botDataList[0].botProfileId, "Profile_1");
    EXPECT_EQ(Race().botDataList[16].botId, "16");
    EXPECT_EQ(Race().botDataList[16].botframeId, "ring");
    EXPECT_TRUE(Journaled("card.POOL_PARTY_ORDER_0"));
    EXPECT_EQ(Saved()->currentIterationRaceNumber, 1);
    EXPECT_EQ(snapshot->last, "1_Start_10_Null");
    EXPECT_EQ(orders->CurrentOrder()->orderData.customerType, Orvyn::CoreGame::CustomerType::PoolPartyGirl);

    ScriptRemovals(7);
    ServeCurrentOrder();
    EXPECT_EQ(manager->PlayerMilestoneIndex(), 1);
    EXPECT_EQ(manager->PlayersRemaining(), 60);
    EXPECT_EQ(Race().botDataList.size(), 10u);
    // The second order has its own 20 minutes; the race screen opens by itself after the first.
    EXPECT_DOUBLE_EQ(manager->GetCurrentOrderTimeInMinutes(), 20.0);
    EXPECT_TRUE(Journaled("card.POOL_PARTY_ORDER_1"));
    EXPECT_EQ(Queued("queue.add"), 1u);
    EXPECT_EQ(snapshot->last, "2_Start_20_Null");

    EXPECT_EQ(BotsAfterEachServe(5, {3, 1, 1, 0, 0}), (std::vector<std::size_t>{7, 6, 5, 5, 5}));
    EXPECT_FALSE(manager->IsRaceCompleted());
    const std::int32_t energyBefore = Balance("Energy");
    ServeCurrentOrder();
    EXPECT_TRUE(manager->IsRaceCompleted());
    EXPECT_EQ(manager->PlayerMilestoneIndex(), 7);
    EXPECT_EQ(Race().botDataList.size(), 5u) << "the seventh order shrinks nothing";
    EXPECT_EQ(manager->WinnerCount(), 20);
    EXPECT_EQ(Balance("Energy") - energyBefore, 25);
    EXPECT_EQ(Balance("Leaf"), 7);
    EXPECT_EQ(orders->CurrentOrder(), nullptr);
    EXPECT_FALSE(manager->IsMapButtonShown());
    EXPECT_FALSE(manager->CanShowCoreIcon());
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    EXPECT_EQ(snapshot->last.substr(0, 6), "7_End_");
    ASSERT_TRUE(Saved());
    EXPECT_TRUE(Saved()->poolPartyRaceData->isRaceCompleted);
}

TEST_F(PoolPartyManagerTest, APayingPlayersSeventhMilestoneAsksForTheLastGroup) {
    purchases = 1;
    Start();
    ScriptJoin(40);
    manager->StartEvent();
    ASSERT_TRUE(Race().isPayingUser);
    EXPECT_EQ(Race().playerRemainingOnMilestone.back(), 40);
    for (int served = 0; served < 6; ++served) {
        ScriptRemovals(17);
        ServeCurrentOrder();
    }
    ASSERT_EQ(manager->PlayerMilestoneIndex(), 6);
    EXPECT_EQ(orders->CurrentOrder()->orderData.itemIds.size(), 2u) << "the sixth group, {6, 6}";
    ServeCurrentOrder();
    EXPECT_TRUE(manager->IsRaceCompleted());
    EXPECT_EQ(Balance("Energy"), 100 + 500 / 40);
}

// An order's window never outlasts the event's: it ends one second before the window does.
TEST_F(PoolPartyManagerTest, ALateOrderEndsASecondBeforeTheWindow) {
    Start();
    Pass(23 * 3600 + 55 * 60);
    ScriptJoin(20);
    manager->StartEvent();
    const MilestoneData* milestone = manager->GetCurrentMilestoneData();
    ASSERT_NE(milestone, nullptr);
    EXPECT_EQ(milestone->endTime, manager->SavedData()->currentEventEndTime.AddSeconds(-1));
    EXPECT_NEAR(milestone->GetTimeGivenMinutes(), 5.0 - 1.0 / 60.0, 1e-9);
}

// The order runs out on the board: it leaves, the race screen's time-up shrinks the bots as if
// the milestone passed without the player, and dismissing the failure lets the player join
// again at once (the dismissal counts as the threshold's energy).
TEST_F(PoolPartyManagerTest, ATimeUpEndsTheRaceAndThePlayerMayJoinAgain) {
    Start();
    ScriptJoin(20);
    manager->StartEvent();
    const std::string orderId = orders->CurrentOrder()->OrderId();
    Pass(11 * 60);
    EXPECT_TRUE(manager->IsCurrentOrderTimedOut());
    EXPECT_FALSE(manager->CanShowOrder());
    EXPECT_EQ(manager->GetRemainingOrderCount(), 0);
    EXPECT_TRUE(manager->CanResetNSecEventData());
    int timedOut = 0;
    manager->onOrderTimedOut.Add(manager, [&timedOut] { ++timedOut; });
    orders->OnOrderTimeUp(orderId);
    orders->OnOrderTimeUp(orderId);
    EXPECT_EQ(timedOut, 1) << "an order the handler no longer holds changes nothing";
    EXPECT_EQ(orders->CurrentOrder(), nullptr);
    ScriptRemovals(7);
    manager->OnTimeUpShown();
    EXPECT_EQ(Race().botDataList.size(), 10u);

    manager->OnFailedRaceDismissed();
    EXPECT_FALSE(manager->IsRaceStarted());
    EXPECT_EQ(manager->EnergySpentOnSession(), 10);
    EXPECT_EQ(Queued("queue.add"), 1u) << "the intro is queued at once";
    ScriptJoin(20);
    manager->StartEvent();
    EXPECT_EQ(Saved()->currentIterationRaceNumber, 2);
}

TEST_F(PoolPartyManagerTest, ATimeUpAfterTheFinishShrinksNothing) {
    Start();
    ScriptJoin(20);
    manager->StartEvent();
    for (int served = 0; served < 7; ++served) {
        ScriptRemovals(17);
        ServeCurrentOrder();
    }
    ASSERT_TRUE(manager->IsRaceCompleted());
    const std::size_t bots = Race().botDataList.size();
    manager->OnTimeUpShown();
    EXPECT_EQ(Race().botDataList.size(), bots);
    EXPECT_EQ(draws.Remaining(), 17u * 7 - (17 - 5)) << "no draw was taken";
}

// The game is killed between two milestones: the next start rebuilds the same race, and the
// board's handler shows its open order again.
TEST_F(PoolPartyManagerTest, ARestartMidRaceResumesTheSameRace) {
    asset->nonPayingUserWinnerRange = {50, 50};
    Start();
    ScriptJoin(50);
    manager->StartEvent();
    ScriptRemovals(17);
    ServeCurrentOrder();
    ScriptRemovals(17);
    ServeCurrentOrder();
    const PoolPartyRaceData before = Race();
    EXPECT_EQ(before.playerRemainingOnMilestone, (std::vector<std::int32_t>{100, 75, 63, 58, 55, 54, 53, 50}));
    Pass(60);
    Restart();
    ASSERT_TRUE(manager->IsRaceStarted());
    EXPECT_EQ(Race().currentMileStoneIndex, 2);
    EXPECT_EQ(Race().playerRemainingOnMilestone, before.playerRemainingOnMilestone);
    EXPECT_EQ(Race().botDataList, before.botDataList);
    EXPECT_EQ(Race().currentMilestoneData.endTime, before.currentMilestoneData.endTime);
    EXPECT_EQ(Race().currentMilestoneData.orderData.orderId, "POOL_PARTY_ORDER_2");
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    EXPECT_TRUE(manager->IsMapButtonShown());
    orders->Init();
    ASSERT_NE(orders->CurrentOrder(), nullptr);
    EXPECT_EQ(orders->CurrentOrder()->OrderId(), "POOL_PARTY_ORDER_2");
    EXPECT_EQ(orders->CurrentOrder()->endTime, before.currentMilestoneData.endTime);
    ServeCurrentOrder();
    EXPECT_EQ(manager->PlayerMilestoneIndex(), 3);
}

// A window that ended with an unfinished race shows the end view, which ends the event; the next
// window opens a period later.
TEST_F(PoolPartyManagerTest, TheWindowsEndShowsTheEndViewAndTheNextWindowFollows) {
    Start();
    ScriptJoin(20);
    manager->StartEvent();
    const Engine::DateTime firstStart = manager->EventStartTime();
    Pass(25 * 3600, 60.0);
    Restart();
    EXPECT_TRUE(manager->IsEventExpired());
    ASSERT_EQ(Queued("queue.add"), 1u);
    int ended = 0;
    manager->onEventEnded.Add(manager, [&ended] { ++ended; });
    queue->Open();
    EXPECT_TRUE(Journaled("show.end"));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(manager->IsRaceStarted());
    manager->OnEndViewHidden();
    EXPECT_EQ(manager->EventStartTime(), firstStart.AddHours(48));
    EXPECT_EQ(manager->SavedData()->currentEventStartTime, firstStart.AddHours(48));
    EXPECT_FALSE(manager->IsEventRunning());
    EXPECT_FALSE(manager->IsMapButtonShown());
    EXPECT_EQ(Saved()->currentIterationRaceNumber, 0);
}

// An hour before the next window the event is announced, once per window.
TEST_F(PoolPartyManagerTest, TheAnnouncementComesOncePerWindow) {
    Start();
    Pass(24 * 3600 + 23 * 3600 + 30 * 60, 60.0);
    Restart();
    EXPECT_TRUE(manager->CanAnnouncement());
    EXPECT_TRUE(manager->IsMapButtonShown());
    Spend(10);
    EXPECT_EQ(Queued("queue.add"), 1u);
    Restart();
    Spend(10);
    EXPECT_EQ(Queued("queue.add"), 0u);
    EXPECT_TRUE(Saved()->isEventAnnounced);
}

TEST_F(PoolPartyManagerTest, WithoutBotsTheEventStaysOffWithOneErrorLine) {
    for (const bool noProfiles : {true, false}) {
        asset = TestAsset();
        if (noProfiles)
            asset->botProfileIds.clear();
        else
            asset->botFrameDataList.clear();
        Engine::LogCapture log;
        Start();
        manager->Init();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("no bot profile ids or no bot frames", Engine::LogLevel::Error));
        EXPECT_EQ(manager->SavedData(), nullptr);
        EXPECT_FALSE(manager->IsEventRunning());
        NewProcess();
    }
}

}  // namespace
