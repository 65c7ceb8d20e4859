// Dog rescue's week in its own scene: entering the event with its story, tokens filling goals
// (several at once, and with reached goals still owed), claims, the end flow once at an early
// completion and not again at the window's end, the reset, and a restart mid-window.

#include <algorithm>

#include "dog_rescue_scene.h"

using namespace DogRescueScene;

namespace {

class DogRescueEventHandlerTest : public DogRescueSceneTest {
protected:
    std::int32_t Count(const std::string& line) const {
        return static_cast<std::int32_t>(std::count(journal.begin(), journal.end(), line));
    }
};

// Tuesday noon inside Monday 10:00 + 48 h: the first record is announced and started, the play
// popup queued with the story, which plays picture, conversation and tutorial 21 in turn.
TEST_F(DogRescueEventHandlerTest, TheFirstWindowEntersThePlayerThroughTheStory) {
    Start();
    EXPECT_EQ(handler->EventStartTime(), At(1, 10));
    EXPECT_EQ(handler->EventEndTime(), At(3, 10));
    EXPECT_TRUE(handler->IsEventRunning());
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_TRUE(icon->shown);
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->isEventAnnounced);
    EXPECT_TRUE(saved->isEventStart);
    EXPECT_EQ(saved->EventRunCount, 1);
    EXPECT_EQ(saved->dataId, std::optional<std::string>("Set1"));
    EXPECT_EQ(saved->playerStartTime, At(2, 12));
    EXPECT_EQ(journal, (Journal{"analytics.eligible", "queue.add PlayPopup", "analytics.started 10"}));

    journal.clear();
    queue->OpenAll();
    // Without a tutorial to lead there, the play popup opens itself after the story.
    EXPECT_EQ(journal, (Journal{"picture dog_story", "conversation dog_start", "tutorial.21", "play.show"}));
    EXPECT_EQ(handler->OrderServeReward().size(), 1u);

    // The timer tells the time left once a second.
    std::vector<std::string> ticks;
    handler->onTimerTick.Add(handler, [&](const std::string& text) { ticks.push_back(text); });
    Pass(2.0, 0.5);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.back(), "21h 59m");
    EXPECT_EQ(handler->GetEndTimeString(), "21h 59m");
}

// A later record, or a player who did tutorial 21, meets the play popup itself.
TEST_F(DogRescueEventHandlerTest, WithTheTutorialDoneThePlayPopupOpensDirectly) {
    tutorialCompleted = true;
    Start();
    journal.clear();
    queue->OpenAll();
    EXPECT_EQ(journal, (Journal{"play.show"}));
}

// Below the unlock level nothing is announced; reaching it exactly during the window starts.
TEST_F(DogRescueEventHandlerTest, ReachingTheUnlockLevelStartsTheEvent) {
    level = 3;
    Start();
    EXPECT_FALSE(handler->IsEventRunning());
    EXPECT_FALSE(Record().isEventAnnounced);
    handler->OnLevelChange(4);
    EXPECT_FALSE(Record().isEventStart) << "passing a level below it does nothing";
    handler->OnLevelChange(5);
    EXPECT_TRUE(Record().isEventStart);
    EXPECT_TRUE(Record().isEventAnnounced);
    EXPECT_TRUE(icon->shown);
}

// Goals 10, 20, 30: 35 tokens at once reach two goals, which stay owed (the bar shows goal 1 full
// with Go) until one claim pays both, merged.
TEST_F(DogRescueEventHandlerTest, SeveralGoalsAtOnceStayOwedUntilOneClaimPaysThem) {
    tutorialCompleted = true;
    Start();
    journal.clear();
    Collect(35);
    EXPECT_EQ(Record().currentLevel, 2);
    EXPECT_EQ(Record().currentRewardIndex, 0);
    EXPECT_EQ(Record().actualProgress, 5);
    EXPECT_EQ(Record().remainToAddProgress, 0);
    EXPECT_EQ(Count("analytics.reached 1"), 1);
    EXPECT_EQ(Count("analytics.reached 2"), 1);
    EXPECT_TRUE(bar->go) << "the owed goal waits with its Go button";
    ASSERT_NE(handler->ShownGoal(), nullptr);
    EXPECT_EQ(handler->ShownGoal()->goalCount, 10);
    EXPECT_EQ(handler->BarProgress(), 10) << "an owed goal shows full";

    bool followed = false;
    handler->ClaimRemainingReward([&] { followed = true; });
    EXPECT_TRUE(followed);
    EXPECT_EQ(Balance("Coin"), 80);
    EXPECT_EQ(Balance("Gem"), 5);
    EXPECT_EQ(Record().currentRewardIndex, 2);
    EXPECT_TRUE(Journaled("analytics.earned Coin=80 Gem=5"));
    EXPECT_FALSE(bar->go);
    EXPECT_EQ(handler->ShownGoal()->goalCount, 30);
    EXPECT_EQ(handler->BarProgress(), 5);
    EXPECT_EQ(Saved()->currentRewardIndex, 2);

    journal.clear();
    handler->ClaimRemainingReward([&] { journal.push_back("followed"); });
    EXPECT_EQ(journal, (Journal{"followed"})) << "nothing owed: the follow-up at once";
}

// Goals of different sizes with one still owed: new tokens fill the goal being filled (5), not
// the owed one (50).
TEST_F(DogRescueEventHandlerTest, TokensFillTheGoalBeingFilledWhileAnEarlierOneIsOwed) {
    goals->eventGoalDatas = {Goal(50, {RewardData("Coin", 10)}), Goal(5, {RewardData("Coin", 10)}),
                             Goal(30, {RewardData("Coin", 10)})};
    tutorialCompleted = true;
    Start();
    Collect(50);
    ASSERT_EQ(Record().currentLevel, 1);
    Collect(20);
    EXPECT_EQ(Record().currentLevel, 2) << "the second goal (5) is reached";
    EXPECT_EQ(Record().actualProgress, 15);
    EXPECT_EQ(Record().currentRewardIndex, 0);
}

// The last goal reached on Tuesday ends the event at once (claim, close, conversation, end
// popup); the window's end on Wednesday only tells its end moment and stops tutorial 21.
TEST_F(DogRescueEventHandlerTest, AnEarlyCompletionEndsOnceAndTheWindowsEndDoesNotRepeatIt) {
    tutorialCompleted = true;
    Start();
    queue->OpenAll();
    Collect(60);
    EXPECT_TRUE(Record().isEventComplete);
    EXPECT_TRUE(Record().isEventEnded);
    EXPECT_TRUE(Record().canReplaceEventItem) << "leftover tokens wait for the next board start";
    EXPECT_EQ(Record().currentRewardIndex, 3);
    EXPECT_EQ(Balance("Coin"), 80);
    EXPECT_EQ(Balance("Energy"), 140);
    EXPECT_FALSE(icon->shown);
    EXPECT_FALSE(handler->IsEventStaredButNotEnded()) << "no more tokens with orders";
    journal.clear();
    queue->OpenAll();
    EXPECT_EQ(journal, (Journal{"conversation dog_end_complete", "end.show complete"}));

    int ends = 0;
    handler->onEventEnd.Add(handler, [&] { ++ends; });
    journal.clear();
    Pass(23 * 3600.0, 60.0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(handler->IsEventEndInThisSession());
    EXPECT_TRUE(Journaled("tutorial.stop.21"));
    EXPECT_FALSE(Journaled("queue.add EndPopup")) << "the end presentation is not shown again";
    EXPECT_TRUE(queue->queued.empty());

    // The end popup's close after the window's end: a new record, one run more, leftovers kept.
    handler->ResetEvent();
    EXPECT_EQ(Record().EventRunCount, 2);
    EXPECT_TRUE(Record().canReplaceEventItem);
    EXPECT_FALSE(Record().isEventStart);
    EXPECT_EQ(handler->EventStartTime(), At(8, 10));
    EXPECT_FALSE(handler->IsEventRunning());
}

// A window that runs out with the story still queued: the end flow runs (nothing owed, the
// missed conversation), and the story's turn only takes the play popup out of the queue.
TEST_F(DogRescueEventHandlerTest, TheWindowsEndCancelsAStoryStillWaitingInTheQueue) {
    Start();
    Collect(5);
    Pass(23 * 3600.0, 60.0);
    EXPECT_TRUE(Record().isEventEnded);
    EXPECT_FALSE(Record().isEventComplete);
    journal.clear();
    queue->OpenAll();
    EXPECT_EQ(journal, (Journal{"queue.destroyed PlayPopup", "conversation dog_end_missed", "end.show missed"}));

    // Closing the end popup before the window's end keeps the ended record (not reached here:
    // the window is over, so the reset replaces it).
    handler->ResetEvent();
    EXPECT_EQ(Record().EventRunCount, 2);
}

// Closing the end popup of an early completion before the window's end changes nothing.
TEST_F(DogRescueEventHandlerTest, ResetBeforeTheWindowsEndKeepsTheEndedRecord) {
    tutorialCompleted = true;
    Start();
    Collect(60);
    handler->ResetEvent();
    EXPECT_EQ(Record().EventRunCount, 1);
    EXPECT_TRUE(Record().isEventEnded);
}

// Killed on Tuesday with a goal owed and tokens pending in the next, started on Wednesday
// morning: the same window, the same record and goals, nothing queued again.
TEST_F(DogRescueEventHandlerTest, ARestartMidWindowRebuildsTheSameState) {
    tutorialCompleted = true;
    Start();
    queue->OpenAll();
    Collect(15);
    const DogRescueEventProgressData before = Record();
    RestartAt(At(3, 1));
    EXPECT_EQ(handler->EventStartTime(), At(1, 10));
    EXPECT_EQ(handler->EventEndTime(), At(3, 10));
    EXPECT_TRUE(handler->IsEventRunning());
    EXPECT_EQ(Engine::FullJson::ToJson(Record()), Engine::FullJson::ToJson(before));
    EXPECT_TRUE(handler->IsRewardRemaining());
    EXPECT_EQ(handler->BarProgress(), 10);
    EXPECT_TRUE(queue->queued.empty()) << "an entered record queues nothing at a restart on the same day";
    EXPECT_FALSE(Journaled("analytics.started 10"));
    EXPECT_TRUE(icon->shown);
}

// A record announced in last week's window gives way to a fresh one (leftovers kept, one run
// more) when the next window is computed; one never announced only takes the new start.
TEST_F(DogRescueEventHandlerTest, ANewWindowReplacesOnlyAnAnnouncedRecord) {
    level = 3;
    Start();
    EXPECT_FALSE(Record().isEventAnnounced);
    RestartAt(At(9, 12));
    EXPECT_EQ(Record().EventRunCount, 1);
    EXPECT_EQ(Record().eventStartTime, At(8, 10));

    game->level = 10;
    Restart();
    ASSERT_TRUE(Record().isEventStart);
    Collect(3);
    Pass(23 * 3600.0, 60.0);
    ASSERT_TRUE(Record().isEventEnded);
    RestartAt(At(16, 12));
    EXPECT_EQ(Record().EventRunCount, 2);
    EXPECT_TRUE(Record().canReplaceEventItem);
    EXPECT_EQ(Record().eventStartTime, At(15, 10));
    EXPECT_TRUE(Record().isEventStart) << "the new window enters the player again";
}

// Collections while the event does not run move nothing into the goals.
TEST_F(DogRescueEventHandlerTest, TokensWaitWhileTheEventDoesNotRun) {
    level = 3;
    Start();
    Collect(12);
    EXPECT_EQ(Record().currentLevel, 0);
    EXPECT_EQ(Record().actualProgress, 0);
}

// The deferred action runs once the screen is free (on the board: nothing above the board's own
// entry), 0.1 s after; a restart replaces the waiting one.
TEST_F(DogRescueEventHandlerTest, TheDeferredActionWaitsForAFreeScreen) {
    tutorialCompleted = true;
    Start();
    auto* popup = handler->FindOne<FakePlayPopup>();
    back->Add(popup);
    int ran = 0;
    handler->RestartDeferredAction([&] { ran += 1; });
    Frames(1.0, 0.05);
    EXPECT_EQ(ran, 0) << "a popup covers the map";
    handler->RestartDeferredAction([&] { ran += 10; });
    back->Remove(popup);
    Frames(0.5, 0.05);
    EXPECT_EQ(ran, 10) << "only the latest action runs";
    EXPECT_FALSE(handler->IsDeferredActionWaiting());

    game->onTheBoard = true;
    back->Add(popup);
    handler->RestartDeferredAction([&] { ran += 100; });
    Frames(0.5, 0.05);
    EXPECT_EQ(ran, 110) << "on the board one entry is the board's own";
}

TEST(DogRescueTokenValue, LevelOneTokensAreWorthTwoToTheLevelLessOne) {
    EXPECT_EQ(DogRescueEventHandler::GetT1ValueByLevel(0), 1);
    EXPECT_EQ(DogRescueEventHandler::GetT1ValueByLevel(1), 1);
    EXPECT_EQ(DogRescueEventHandler::GetT1ValueByLevel(2), 2);
    EXPECT_EQ(DogRescueEventHandler::GetT1ValueByLevel(3), 4);
    EXPECT_EQ(DogRescueEventHandler::GetT1ValueByLevel(30), 1 << 29);
    EXPECT_EQ(DogRescueEventHandler::GetT1ValueByLevel(31), 1 << 29) << "capped at level 30";
}

}  // namespace
