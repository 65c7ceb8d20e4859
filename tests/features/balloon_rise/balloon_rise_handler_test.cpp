// Balloon rise's week on a scripted clock (the window Monday 10:00 for 48 hours): joining when
// the start popup has been shown (again on a new calendar day), energy into balloons with the
// excess dropped, a full board's balloon in the reward stack, collected points paid by milestone
// in order (two at once in one payment), the top reached ending the event, the window running
// out with milestones left, the next window's record, and restarts mid-window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balloon_rise_scene.h"
#include "engine/core/log.h"

namespace BalloonRiseScene {
namespace {

TEST_F(BalloonRiseSceneTest, ThePlayerJoinsWhenTheStartPopupHasBeenShownAndAgainOnANewDay) {
    Start();
    EXPECT_EQ(handler->EventStartTime(), At(1, 10));
    EXPECT_EQ(handler->EventEndTime(), At(3, 10));
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_EQ(journal, (std::vector<std::string>{"popup.set", "queue.add BalloonRisePopup"}));
    EXPECT_FALSE(handler->IsUserParticipant()) << "joined before the popup was shown";
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->eventStartTime, At(1, 10));
    EXPECT_EQ(Saved()->eventDataId, std::optional<std::string>("Road1"));

    journal.clear();
    queue->Open();
    EXPECT_EQ(journal, (std::vector<std::string>{"popup.show", "analytics.started 10", "tutorial.24"}));
    EXPECT_TRUE(button->shown);
    EXPECT_TRUE(Saved()->isPlayerParticipated);

    // The same day, nothing waiting below the next milestone: a quiet resume.
    RestartAt(At(2, 18));
    EXPECT_EQ(journal, (std::vector<std::string>{"popup.set"}));
    EXPECT_TRUE(button->shown);
    // The first start of a new day opens the popup and joins again.
    RestartAt(At(3, 8), true);
    ASSERT_EQ(queue->queued.size(), 1u);
    queue->Open();
    EXPECT_TRUE(Journaled("analytics.started 10"));
}

TEST_F(BalloonRiseSceneTest, BelowTheUnlockLevelNothingRunsAndNoRecordIsWrittenUntilTheLevelIsReached) {
    level = 4;
    Start();
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_FALSE(Saved());
    // Reaching the unlock level starts it.
    game->level = 5;
    handler->OnLevelChange(5);
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_EQ(queue->queued.size(), 1u);
}

TEST_F(BalloonRiseSceneTest, EveryTenEnergyMakesABalloonTheExcessIsDroppedAndAFullBoardFilesItInTheStack) {
    onTheBoard = true;
    Start();
    Spend(4);
    EXPECT_EQ(Record().TaskPoint, 0) << "energy counted before joining";
    ASSERT_NO_FATAL_FAILURE(Join());
    ASSERT_TRUE(widget->shown) << "joining on the board shows the widget";
    Spend(4);
    Spend(4);
    EXPECT_EQ(Record().TaskPoint, 8);
    EXPECT_EQ(Saved()->TaskPoint, 8);
    // A spend that is no generator's tap counts but makes no balloon.
    Orvyn::Foundation::TaskEngine::Instance()->InvokeAction(Orvyn::Foundation::TaskID::ItemSpawnByEnergy, 4);
    EXPECT_EQ(Record().TaskPoint, 12);
    // The third tap: one balloon, and the 2 (here 6) energy over the threshold are gone.
    Spend(4);
    EXPECT_EQ(Record().TaskPoint, 0);
    EXPECT_EQ(Saved()->TaskPoint, 0);
    // No board to place it on: the balloon goes to the reward stack.
    EXPECT_EQ(Balance("1_Balloon"), 1);

    // Off the board the hook is gone.
    handler->OnCoreGamePlayExit();
    Spend(20);
    EXPECT_EQ(Record().TaskPoint, 0);
}

TEST_F(BalloonRiseSceneTest, PointsWaitForThePopupWhichPaysTheMilestonesReachedInOrder) {
    Start();
    ASSERT_NO_FATAL_FAILURE(Join());
    journal.clear();
    handler->OnCollectItem(3);
    EXPECT_EQ(Record().remainingPointToAdd, 3);
    EXPECT_EQ(Record().progressPoint, 0) << "points applied before the popup opened";
    EXPECT_EQ(Saved()->remainingPointToAdd, 3);
    // Below the first milestone the opening applies the points and pays nothing.
    popup->ShowView();
    popup->Close();
    EXPECT_EQ(Record().progressPoint, 3);
    EXPECT_EQ(Record().remainingPointToAdd, 0);
    EXPECT_EQ(Balance("Coin"), 0);

    // Ten more reach milestones 1 and 2 at once: one payment, merged by id, told one by one.
    journal.clear();
    handler->OnCollectItem(10);
    popup->ShowView();
    popup->Close();
    EXPECT_EQ(journal, (std::vector<std::string>{"popup.show", "popup.pay 1 2: Coin=80 Gem=5", "analytics.milestone 1 10",
                                                 "analytics.milestone 2 10"}));
    EXPECT_EQ(Balance("Coin"), 80);
    EXPECT_EQ(Balance("Gem"), 5);
    EXPECT_EQ(Saved()->lastClaimedMilestoneLevel, 2);
    EXPECT_EQ(Saved()->progressPoint, 13);
    EXPECT_FALSE(handler->IsEventEnd());

    // A restart mid-window rebuilds the same state, quietly.
    const std::string before = BalloonRiseDataManager::ToText(Record());
    RestartAt(At(2, 20));
    EXPECT_EQ(BalloonRiseDataManager::ToText(Record()), before);
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_TRUE(button->shown);

    // The last milestone's value exactly: the end popup is queued once, whatever comes after.
    journal.clear();
    handler->OnCollectItem(7);
    handler->OnCollectItem(4);
    EXPECT_EQ(queue->queued.size(), 1u);
    queue->Open();
    EXPECT_EQ(Balance("Energy"), 140);
    EXPECT_TRUE(Journaled("analytics.milestone 3 10"));
    EXPECT_TRUE(handler->IsEventEnd());
    EXPECT_TRUE(handler->IsAllMileStoneClaimed());
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_FALSE(button->shown);
    // Points past the top are applied without a cap; the claimed level stays the last.
    EXPECT_EQ(Saved()->progressPoint, 24);
    EXPECT_EQ(Saved()->lastClaimedMilestoneLevel, 3);
    // Closed before the window's end: the ended record stays and keeps the event quiet.
    popup->Close();
    RestartAt(At(3, 9));
    EXPECT_TRUE(Saved()->isEventEnd);
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_TRUE(queue->queued.empty());
}

TEST_F(BalloonRiseSceneTest, AWindowThatRanOutPaysWhatWasReachedEndsAndMakesWayForTheNextWindow) {
    Start();
    ASSERT_NO_FATAL_FAILURE(Join());
    handler->OnCollectItem(6);
    RestartAt(At(3, 11));
    // The joined window stands after its end: the end popup settles it.
    EXPECT_EQ(handler->EventEndTime(), At(3, 10));
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    ASSERT_EQ(queue->queued.size(), 1u);
    journal.clear();
    queue->Open();
    EXPECT_EQ(journal, (std::vector<std::string>{"popup.show end", "popup.pay 1: Coin=50", "analytics.milestone 1 10"}));
    EXPECT_TRUE(Saved()->isEventEnd);
    EXPECT_TRUE(Saved()->canReplaceEventItem) << "the leftovers wait for the next board start";
    // Hidden after the window: the record gives way to the next window's.
    popup->Close();
    EXPECT_TRUE(Journaled("popup.reset"));
    EXPECT_EQ(handler->EventStartTime(), At(8, 10));
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->eventStartTime, At(8, 10));
    EXPECT_FALSE(Saved()->isPlayerParticipated);
    EXPECT_EQ(Saved()->progressPoint, 0);
    EXPECT_TRUE(Saved()->canReplaceEventItem);
    EXPECT_EQ(Balance("Coin"), 50) << "paid twice";
}

TEST_F(BalloonRiseSceneTest, ARecordOfAnEarlierWindowIsReplacedAndASetThatIsGoneGivesTheDefault) {
    // Never joined, a week on: the next Init makes the record of the new window.
    Start();
    RestartAt(At(9, 12));
    EXPECT_EQ(Saved()->eventStartTime, At(8, 10));
    ASSERT_NO_FATAL_FAILURE(Join());
    handler->OnCollectItem(1);

    // A joined record naming a set the data no longer holds plays the default set.
    auto other = std::make_shared<BalloonRiseMilestoneDataSO>();
    other->mileStoneDataList = road->mileStoneDataList;
    other->baseDataConditions = road->baseDataConditions;
    other->dataId = "Road2";
    asset->milestoneSets = {Engine::Ref<BalloonRiseMilestoneDataSO>(other.get())};
    RestartAt(At(9, 13));
    EXPECT_EQ(handler->CurrentBalloonRiseMilestoneDataSO(), road.get());
    EXPECT_EQ(Saved()->eventDataId, std::optional<std::string>("Road1"));
    EXPECT_EQ(Saved()->remainingPointToAdd, 1);
}

TEST_F(BalloonRiseSceneTest, AKillBetweenTheRecordAndThePaymentNeverPaysTwice) {
    Start();
    ASSERT_NO_FATAL_FAILURE(Join());
    handler->OnCollectItem(5);
    // The record is written before the rewards: what is saved already counts the payment.
    handler->GiveReward({RewardData("Coin", 50)});
    ASSERT_EQ(Saved()->lastClaimedMilestoneLevel, 1);
    EXPECT_EQ(Saved()->remainingPointToAdd, 0);
    RestartAt(At(2, 13));
    popup->ShowView();
    EXPECT_EQ(Balance("Coin"), 50);
}

}  // namespace
}  // namespace BalloonRiseScene
