// Wave rush's handler on a scripted clock: the windows of the periodic schedule and the unlock,
// the announcement and the invitation, a race joined, served on the board and decided only when
// the race screen reports both boats stopped; the bot's minutes; a win paid and the next race, a
// loss run again; the race limit and the joining time ending the window; a race that runs
// through a restart; a race that runs out with neither side finished; and the open order of a
// race the bot won leaving the board.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "wave_rush_scene.h"

namespace {

using namespace WaveRushScene;

class WaveRushHandlerTest : public WaveRushSceneTest {
protected:
    // Serves every remaining order of the race.
    void ServeAll() {
        while (orders->CurrentOrder()) ServeCurrentOrder();
    }
    // A new process on an empty data folder: the next case starts from a new install.
    void Wipe() {
        NewProcess();
        for (const auto& entry : std::filesystem::directory_iterator(dataPath.Path()))
            std::filesystem::remove_all(entry.path());
        Engine::PlayerPrefs::DeleteAll();
    }
    // A race joined at 17:30 on the window's second day, past the joining time when decided.
    void RaceDecidedAfterTheJoiningTime(bool won) {
        clock->SetDeviceUtc(At(2, 17, 30));
        Start();
        Join();
        if (won) ServeAll();
        Pass(46 * 60, 60);
        BoatsStop();
        EXPECT_EQ(handler->GetLatestPlayerRank(), won ? 1 : 2);
        CloseResult();
        EXPECT_EQ(queue->Names().front(), "end");
        EXPECT_TRUE(Saved()->isEventEnded);
        EXPECT_FALSE(handler->IsEventRunningRightNow());
    }
};

TEST_F(WaveRushHandlerTest, AStartInsideAWindowInvitesThePlayerAndSavesTheWindow) {
    Start();
    EXPECT_EQ(handler->EventStartTime(), At(1, 0));
    EXPECT_EQ(handler->EventEndTime(), At(3, 0));
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_EQ(queue->Names(), (std::vector<std::string>{"intro"}));
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->currentEventStartDate, At(1, 0));
    EXPECT_EQ(Saved()->currentEventEndDate, At(3, 0));
    EXPECT_EQ(Saved()->currentRaceIndex, -1);
    EXPECT_EQ(Saved()->maxRacePerEvent, 3);
    EXPECT_EQ(Saved()->botplayerProfileIndex, 1);
    EXPECT_EQ(handler->GetBotPlayerProfile().name, "Reef");
    // Without tutorial 43 to lead the way the intro opens itself, and the button shows.
    EXPECT_EQ(queue->Open(), "intro");
    EXPECT_TRUE(Journaled("show.intro"));
    EXPECT_TRUE(handler->IsEventButtonShown());
}

// The schedule's gap, the unlock by level and by calendar day, and the announcement hour with
// both bounds strict.
TEST_F(WaveRushHandlerTest, WindowsUnlocksAndTheAnnouncement) {
    struct Case {
        const char* what;
        Engine::DateTime now;
        std::int32_t level;
        std::int32_t day;
        std::int32_t unlockAtDay;
        bool running;
        std::vector<std::string> queued;
    };
    const std::vector<Case> cases = {
        {"inside the first window", At(2, 10), 10, 1, 0, true, {"intro"}},
        {"in the gap, before the announcement", At(3, 12), 10, 1, 0, false, {}},
        {"an hour before the next window: not yet", At(3, 23), 10, 1, 0, false, {}},
        {"in the announcement hour", At(3, 23, 30), 10, 1, 0, false, {"intro"}},
        {"at the next window's start", At(4, 0), 10, 1, 0, true, {"intro"}},
        {"below the unlock level", At(2, 10), 4, 1, 0, false, {}},
        {"unlockAtDay 2 on day 2", At(2, 10), 10, 2, 2, false, {}},
        {"unlockAtDay 2 on day 3", At(2, 10), 10, 3, 2, true, {"intro"}},
        {"inside the last six hours: no invitation", At(2, 19), 10, 1, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock->SetDeviceUtc(c.now);
        level = c.level;
        calendarDay = c.day;
        asset->unlockAtDay = c.unlockAtDay;
        Start();
        EXPECT_EQ(handler->IsEventRunningRightNow(), c.running);
        EXPECT_EQ(queue->Names(), c.queued);
        Wipe();
    }
}

TEST_F(WaveRushHandlerTest, ALockedEventIsTriedAgainOnLeavingTheBoard) {
    level = 4;
    Start();
    EXPECT_EQ(handler->SavedData(), nullptr);
    game->level = 5;
    handler->OnCoreGamePlayExit();
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_EQ(queue->Names(), (std::vector<std::string>{"intro"}));
    handler->OnCoreGamePlayExit();
    EXPECT_EQ(queue->Names().size(), 1u) << "once past the unlock, leaving the board does nothing";
}

// Race 1's bot at 5, 12, 30 and 45 minutes: 13 minutes in it has two; race 2's pairs 5, 40, 20,
// 45 count one at 25 minutes, as counting stops at 40. The routine catches up once a minute.
TEST_F(WaveRushHandlerTest, TheBotCountsItsLeadingMinimumTimes) {
    Start();
    std::vector<std::pair<std::int32_t, std::int32_t>> heard;
    int key = 0;
    handler->AddOnBotScoreUpdated(&key, [&](std::int32_t now, std::int32_t total) { heard.emplace_back(now, total); });
    handler->AddOnBotScoreUpdated(&key, [&](std::int32_t, std::int32_t) { ADD_FAILURE() << "added twice"; });
    Join();
    Pass(13 * 60, 10);
    EXPECT_EQ(RaceRecord().botOrderCompletedCount, 2);
    EXPECT_EQ(heard, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 4}, {2, 4}}));
    EXPECT_EQ(Saved()->currentEventData->botOrderCompletedCount, 2);

    handler->StartNextRace(false);
    EXPECT_EQ(handler->SavedData()->currentRaceIndex, 1);
    Pass(25 * 60, 10);
    EXPECT_EQ(RaceRecord().botOrderCompletedCount, 1);
    handler->RemoveOnBotScoreUpdated(&key);
}

// The player serves all four first: the race screen's report decides it; the first-rank
// rewards are paid and the next race of the table follows with the next race number.
TEST_F(WaveRushHandlerTest, AWonRaceIsDecidedWhenTheBoatsStopAndPaysItsFirstRank) {
    Start();
    Join();
    EXPECT_TRUE(Journaled("card.A1"));
    EXPECT_TRUE(Journaled("reset"));
    EXPECT_EQ(handler->CurrentRaceCount(), 1);
    EXPECT_EQ(handler->GetRemainingOrderCount(), 1);
    ServeCurrentOrder();
    EXPECT_EQ(RaceRecord().playerOrderCompletedCount, 1);
    EXPECT_TRUE(Journaled("show.race"));
    EXPECT_TRUE(Journaled("card.A2"));
    ServeAll();
    EXPECT_EQ(Balance("Leaf"), 4);
    EXPECT_EQ(orders->CurrentOrder(), nullptr);
    EXPECT_EQ(handler->GetLatestPlayerRank(), -1) << "nothing is decided before the boats stop";
    EXPECT_EQ(Balance("Coin"), 0);

    BoatsStop();
    EXPECT_EQ(handler->GetLatestPlayerRank(), 1);
    EXPECT_EQ(Balance("Coin"), 50);
    EXPECT_TRUE(Journaled("hide.race"));
    EXPECT_EQ(queue->Names().front(), "winner");
    EXPECT_FALSE(RaceRecord().HasJoinedTime());
    BoatsStop();
    EXPECT_EQ(Balance("Coin"), 50) << "a second report pays nothing more";
    EXPECT_EQ(handler->GetUpcomingRaceDisplayCount(), 2);

    queue->Open();
    EXPECT_TRUE(Journaled("show.winner"));
    CloseResult();
    EXPECT_TRUE(Journaled("show.next"));
    EXPECT_EQ(handler->CurrentRaceCount(), 2);
    EXPECT_EQ(handler->SavedData()->currentRaceIndex, 1);
    EXPECT_TRUE(RaceRecord().HasJoinedTime());
    EXPECT_TRUE(Journaled("card.B1"));
}

// A tie goes to the player.
TEST_F(WaveRushHandlerTest, BothAtFourOfFourIsAWin) {
    Start();
    Join();
    ServeAll();
    Pass(46 * 60, 30);
    EXPECT_EQ(RaceRecord().botOrderCompletedCount, 4);
    BoatsStop();
    EXPECT_EQ(handler->GetLatestPlayerRank(), 1);
    EXPECT_EQ(Balance("Coin"), 50);
}

// The bot finishes at 45 minutes while the player has served three: a loss, nothing paid; the
// fourth order leaves the board at the decision; the same race runs again with the same number.
TEST_F(WaveRushHandlerTest, ALossPaysNothingAndRunsTheSameRaceAgain) {
    Start();
    Join();
    for (int i = 0; i < 3; ++i) ServeCurrentOrder();
    int removed = 0;
    orders->onOrderRemoved.Add(handler, [&](const WaveRushOrder&) { ++removed; });
    Pass(46 * 60, 30);
    EXPECT_EQ(RaceRecord().botOrderCompletedCount, 4);
    ASSERT_NE(orders->CurrentOrder(), nullptr);
    EXPECT_EQ(handler->GetLatestPlayerRank(), -1);

    BoatsStop();
    EXPECT_EQ(handler->GetLatestPlayerRank(), 2);
    EXPECT_EQ(Balance("Coin"), 0);
    EXPECT_EQ(orders->CurrentOrder(), nullptr) << "the race's open order leaves when it is decided";
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(handler->GetUpcomingRaceDisplayCount(), 1);
    ASSERT_EQ(handler->GetCurrentRaceRankReward().size(), 1u);
    EXPECT_EQ(handler->GetCurrentRaceRankReward()[0].quantity, 1) << "the silver chest's";

    CloseResult();
    EXPECT_EQ(handler->CurrentRaceCount(), 1);
    EXPECT_EQ(handler->SavedData()->currentRaceIndex, 0);
    EXPECT_EQ(RaceRecord().playerOrderCompletedCount, 0);
    EXPECT_EQ(orders->CurrentOrder()->orderData.itemIds.front().stringId, "A1");
    EXPECT_EQ(Saved()->playerRankOnCurrentRace, (std::vector<std::int32_t>{2}));
}

// Three counted wins end the window; the losses between them do not count.
TEST_F(WaveRushHandlerTest, TheRaceLimitEndsTheWindowAfterItsLastWin) {
    Start();
    Join();
    const auto win = [&] {
        ServeAll();
        BoatsStop();
        CloseResult();
    };
    win();
    Pass(46 * 60, 60);
    BoatsStop();
    EXPECT_EQ(handler->GetLatestPlayerRank(), 2);
    CloseResult();
    win();
    EXPECT_EQ(handler->CurrentRaceCount(), 3);
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    win();
    EXPECT_TRUE(Journaled("show.end"));
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_FALSE(handler->IsEventButtonShown());
    EXPECT_TRUE(Saved()->isEventEnded);
    EXPECT_EQ(Saved()->playerRankOnCurrentRace, (std::vector<std::int32_t>{1, 2, 1, 1}));
    EXPECT_EQ(Balance("Coin"), 50 + 70 + 50);

    // The next window starts the state again and goes on from the table's next race.
    clock->SetDeviceUtc(At(4, 1));
    Restart();
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_FALSE(Saved()->isEventEnded);
    EXPECT_EQ(Saved()->currentRaceCount, 0);
    Join();
    EXPECT_EQ(handler->SavedData()->currentRaceIndex, 1);
}

// A race decided in the last six hours ends the window for the player, won or lost.
TEST_F(WaveRushHandlerTest, AWonRaceDecidedAfterTheJoiningTimeEndsTheWindow) { RaceDecidedAfterTheJoiningTime(true); }
TEST_F(WaveRushHandlerTest, ALostRaceDecidedAfterTheJoiningTimeEndsTheWindow) { RaceDecidedAfterTheJoiningTime(false); }

// Killed with three of four served and the bot at one: the start shows the fourth order, the
// race screen is queued for the counts not shown, and the bot's routine and the clock go on.
TEST_F(WaveRushHandlerTest, ARaceRunningThroughARestartResumes) {
    Start();
    Join();
    for (int i = 0; i < 3; ++i) ServeCurrentOrder();
    Pass(6 * 60, 30);
    Restart();
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_EQ(queue->Names(), (std::vector<std::string>{"race"}));
    EXPECT_TRUE(handler->IsBotScoreUpdaterRunning());
    EXPECT_TRUE(handler->IsRaceTimerRunning());
    orders->Init();
    ASSERT_NE(orders->CurrentOrder(), nullptr);
    EXPECT_EQ(orders->CurrentOrder()->orderData.itemIds.front().stringId, "A4");
    Pass(7 * 60, 30);
    EXPECT_EQ(RaceRecord().botOrderCompletedCount, 2);
    ServeCurrentOrder();
    BoatsStop();
    EXPECT_EQ(handler->GetLatestPlayerRank(), 1);

    // Killed after the decision, before the result closed: the result is owed at the start.
    Restart();
    EXPECT_EQ(queue->Names(), (std::vector<std::string>{"winner"}));
    queue->Open();
    CloseResult();
    EXPECT_EQ(handler->CurrentRaceCount(), 2);
}

// A race whose hour runs out with neither side finished is recorded as a loss before the result
// shows, so the result and the next step act on its own rank; its open order leaves the board.
TEST_F(WaveRushHandlerTest, ARaceThatRunsOutUnfinishedIsALoss) {
    asset->waveRushRaceDataList[0].botOrderCompleteTimeRange[3].x = 90.0f;
    Start();
    Join();
    ServeCurrentOrder();
    BoatsStop();
    Pass(61 * 60, 30);
    EXPECT_FALSE(handler->IsRaceTimerRunning());
    EXPECT_EQ(handler->GetLatestPlayerRank(), -1) << "the counts are not all shown yet";
    EXPECT_EQ(queue->Names().back(), "race");
    BoatsStop();
    EXPECT_EQ(handler->GetLatestPlayerRank(), 2);
    EXPECT_EQ(RaceRecord().botOrderCompletedCount, 3);
    EXPECT_EQ(orders->CurrentOrder(), nullptr);
    CloseResult();
    EXPECT_EQ(handler->CurrentRaceCount(), 1);
    EXPECT_TRUE(RaceRecord().HasJoinedTime());
}

// The same race, killed before it ran out and started after its end with every count shown:
// the loss is recorded at the start, before the result is queued.
TEST_F(WaveRushHandlerTest, ARaceThatRanOutWhileTheGameWasClosedIsALossAtTheStart) {
    asset->waveRushRaceDataList[0].botOrderCompleteTimeRange[3].x = 90.0f;
    Start();
    Join();
    Pass(31 * 60, 60);
    BoatsStop();
    clock->SetDeviceUtc(clock->UtcNow().AddMinutes(40));
    Restart();
    EXPECT_EQ(handler->GetLatestPlayerRank(), 2);
    EXPECT_EQ(queue->Names().front(), "winner");
}

// A race still running when its window ends counts as run out at the next start: the boats
// catch up, the race is a loss and the window is over.
TEST_F(WaveRushHandlerTest, ARaceRunningPastItsWindowsEndIsDecidedAtTheNextStart) {
    asset->raceDuration = 10.0f;
    asset->minimumRemainingTimeToJoinEvent = 0.0f;
    asset->waveRushRaceDataList[0].botOrderCompleteTimeRange[3].x = 300.0f;
    clock->SetDeviceUtc(At(2, 23));
    Start();
    Join();
    clock->SetDeviceUtc(At(3, 1));
    Restart();
    EXPECT_EQ(queue->Names(), (std::vector<std::string>{"race"}));
    EXPECT_EQ(RaceRecord().botOrderCompletedCount, 3);
    BoatsStop();
    EXPECT_EQ(handler->GetLatestPlayerRank(), 2);
    CloseResult();
    EXPECT_EQ(queue->Names().front(), "end");
    EXPECT_TRUE(Saved()->isEventEnded);
}

// Without views a race that runs out with every count shown is decided by the race timer
// itself, and past the joining time the window ends there, stopping that very timer.
TEST_F(WaveRushHandlerTest, WithoutViewsARaceThatRunsOutPastTheJoiningTimeEndsTheWindow) {
    withViews = false;
    asset->waveRushRaceDataList[0].botOrderCompleteTimeRange[3].x = 90.0f;
    clock->SetDeviceUtc(At(2, 17, 30));
    Start();
    Join();
    ServeCurrentOrder();
    Pass(31 * 60, 60);
    BoatsStop();
    Pass(30 * 60, 10);
    EXPECT_EQ(handler->GetLatestPlayerRank(), 2);
    EXPECT_TRUE(Saved()->isEventEnded);
    EXPECT_FALSE(handler->IsRaceTimerRunning());
    EXPECT_FALSE(handler->IsBotScoreUpdaterRunning());
    EXPECT_EQ(orders->CurrentOrder(), nullptr);
}

// A reference date the parser does not take is no schedule: one warning, nothing runs.
TEST_F(WaveRushHandlerTest, AReferenceDateThatDoesNotParseIsNoSchedule) {
    asset->referenceDate = "the first of March";
    Engine::LogCapture capture;
    Start();
    handler->Init();
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_EQ(handler->EventStartTime(), Engine::DateTime::MinValue());
    EXPECT_TRUE(queue->Names().empty());
    std::size_t warnings = 0;
    for (const auto& entry : capture.Entries())
        if (entry.level == Engine::LogLevel::Warning && entry.message.find("referenceDate") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1u);
}

}  // namespace
