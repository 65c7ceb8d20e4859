/*
 * Drives the tracking bridge through a player's day on a clock that the tests move: start, pause,
 * resume, restart, levels and reporting windows. The bridge keeps live session, window and puzzle
 * records, stores its state in the preferences so a later run can go on from it, and gathers
 * finished records in a pending batch joined by '^'. Initialize has to come first, because it
 * restores or opens the session and the other calls have next to no effect before it. The tests
 * read the pending batch to see what was finished, in which order, and with which session numbers.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preferences.h"
#include "services/sdk_bridge/sdk_fixture.h"
#include "services/sdk_bridge/track/track_text.h"

namespace {

using namespace Orvyn::TessaraSdk::Track;
using Engine::PlayerPrefs;

class TrackingBridgeTest : public SdkTest {
protected:
    int sessionStarts = 0;

    TrackingBridge& Bridge() { return TrackingBridge::Instance(); }
    TrackingBridge& Started() {
        // The listener is added before Initialize because the first session opens inside that
        // call; one added afterwards misses it.
        Bridge().OnNewSessionStart.Add([this] { ++sessionStarts; });
        Bridge().Initialize();
        return Bridge();
    }
    // The records handed over so far in this run, in order.
    std::vector<std::string> Pending() { return TrackText::SplitDropEmpty(Bridge().PendingTrackings(), '^'); }
};

TEST_F(TrackingBridgeTest, TheFirstRunOpensSessionOneOfDayOneInsideInitialize) {
    int heardLate = 0;
    TrackingBridge& bridge = Started();
    bridge.OnNewSessionStart.Add([&heardLate] { ++heardLate; });
    EXPECT_EQ(sessionStarts, 1);
    EXPECT_EQ(heardLate, 0);
    EXPECT_EQ(bridge.SessionNumOfDay(), 1);
    EXPECT_EQ(bridge.SessionNumLifeTime(), 1);
    EXPECT_EQ(bridge.AppStartTime(), kStart);
    ASSERT_NE(bridge.LiveSessionTracker(), nullptr);
    ASSERT_NE(bridge.LiveSessionNSecTracker(), nullptr);
    EXPECT_EQ(bridge.LivePuzzleTracker(), nullptr);
    EXPECT_TRUE(TsSdkTracker::Instance()->InitDone());
}

TEST_F(TrackingBridgeTest, NothingButThePauseStampHappensBeforeInitialize) {
    Bridge().SetExtraParameter("ts_event_ooc_view", 1);
    Bridge().OnLevelStart(3);
    Bridge().CollectTracking("puzzle:1", true);
    Bridge().OnAppPause();
    EXPECT_EQ(Bridge().AppPauseTime(), kStart);
    EXPECT_EQ(Bridge().LivePuzzleTracker(), nullptr);
    EXPECT_EQ(Bridge().PendingTrackings(), "");
    // The pause time is kept in memory only at this point; storing it before Initialize could
    // overwrite the state that the earlier run left for the restore.
    EXPECT_FALSE(PlayerPrefs::HasKey(TrackingBridge::kAppPauseTimeKey));
}

TEST_F(TrackingBridgeTest, APauseOfHalfAnHourEndsTheSessionAtTheResume) {
    struct Case {
        std::int64_t pause;
        bool newSession;
        std::int64_t days;  // local days between the pause and the resume
    };
    // The limit is inclusive: 1799 seconds keep the session and 1800 end it. Thirty hours also
    // cross into another day, so the number of the day starts again at 1 while the lifetime number
    // goes on to 2.
    for (const Case& c : {Case{1799, false, 0}, Case{1800, true, 0}, Case{30 * 3600, true, 1}}) {
        SCOPED_TRACE(c.pause);
        // Both the process state and the preferences are cleared, otherwise the session numbers of
        // one case would carry into the next.
        FreshProcess();
        PlayerPrefs::DeleteAll();
        clock->SetDeviceUtc(Engine::DateTime(2024, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc));
        sessionStarts = 0;
        TrackingBridge& bridge = Started();
        bridge.SetExtraParameter("ts_event_ooc_view", 2);
        Advance(100);
        bridge.OnAppPause();
        const std::vector<std::string> atPause = Pending();  // the window closed by the pause
        Advance(c.pause);
        bridge.OnAppResume();
        EXPECT_EQ(sessionStarts, c.newSession ? 2 : 1);
        EXPECT_EQ(bridge.SessionNumLifeTime(), c.newSession ? 2 : 1);
        EXPECT_EQ(bridge.SessionNumOfDay(), c.newSession && c.days == 0 ? 2 : 1);
        if (!c.newSession) {
            EXPECT_EQ(Pending(), atPause);
            EXPECT_EQ(bridge.AppPauseTime(), kStart + 100) << "the pause time stays for the next check";
            continue;
        }
        // The stored session record leaves with the time up to its last pause.
        const std::string collected = Pending().back();
        // The length 100 and the closing time both belong to the pause, so the time spent away is
        // not counted as play. The 2 is the parameter set before the pause, and 1:1 are the old
        // session's numbers, not those of the new one.
        EXPECT_EQ(collected, "session:100:0:0:0:0:0:0:0:::0:0:0::0:2::0:0:0::0:1:1:" + std::to_string(kStart + 100));
        EXPECT_EQ(bridge.AppStartTime(), kStart + 100 + c.pause);
        EXPECT_EQ(bridge.AppPauseTime(), -1);
        EXPECT_EQ(bridge.LiveSessionTracker()->_oocViewCount, 0);
    }
}

TEST_F(TrackingBridgeTest, ALevelLeftOpenAcrossARestartGetsOneDropOffAndTheNewSessionsNumbers) {
    TrackingBridge& bridge = Started();
    bridge.OnLevelStart(11);
    bridge.SetExtraParameter("tp_event_ooc_view", 1);
    Advance(60);
    bridge.OnAppPause();
    Restart();

    // Forty minutes are 2400 seconds, past the limit of 1800, so the restart opens a second
    // session while the stored level stays live.
    Advance(40 * 60);
    TrackingBridge& again = Started();
    ASSERT_NE(again.LivePuzzleTracker(), nullptr);
    EXPECT_EQ(again.LivePuzzleTracker()->_puzzleNum, 11);
    EXPECT_EQ(again.LivePuzzleTracker()->_oocViewCount, 1);
    // The level was left open once, so the restore adds one drop-off. The count travels with the
    // record and shows up again in field 15 below.
    EXPECT_EQ(again.LivePuzzleTracker()->_numDropOffFromPuzzle, 1);
    EXPECT_EQ(again.SessionNumLifeTime(), 2);

    again.OnLevelStart(12);  // the restored level goes on: no new record, no start counted
    EXPECT_EQ(again.LivePuzzleTracker()->_puzzleNum, 11);
    EXPECT_EQ(again.LiveSessionNSecTracker()->_numPuzzlesStart, 0);

    again.OnLevelEnd(true, 95);
    EXPECT_EQ(again.LivePuzzleTracker(), nullptr);
    const std::vector<std::string> records = Pending();
    ASSERT_EQ(records.size(), 2u);  // the old session, then the puzzle
    const std::vector<std::string> puzzle = TrackText::SplitKeepEmpty(records[1], ':');
    // The kind and 24 fields make 25 parts, so index 1 is the first field after the kind.
    ASSERT_EQ(puzzle.size(), 25u);
    EXPECT_EQ(puzzle[1], "11");
    EXPECT_EQ(puzzle[3], "95");
    EXPECT_EQ(puzzle[7], "success");
    EXPECT_EQ(puzzle[15], "1");
    EXPECT_EQ(puzzle[21], "2");  // second session of the day
    EXPECT_EQ(puzzle[22], "2");  // second of the install
    EXPECT_EQ(puzzle[23], "1");  // first puzzle record of the session
    EXPECT_EQ(again.LiveSessionTracker()->_numPuzzlesCleared, 1);
    EXPECT_EQ(again.LiveSessionNSecTracker()->_numPuzzlesCleared, 1);
}

TEST_F(TrackingBridgeTest, PuzzleParametersOutsideALevelAndFailedLevelsCountOnlyWhereTheyShould) {
    TrackingBridge& bridge = Started();
    bridge.SetExtraParameter("tp_event_ooc_view", 3);
    bridge.OnLevelEnd(false, 10);  // no live puzzle: only the window counts the failure
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(bridge.LiveSessionNSecTracker()->_numPuzzlesFailed, 1);
    EXPECT_EQ(bridge.LiveSessionTracker()->_numPuzzlesCleared, 0);
    bridge.OnLevelStart(4);
    // The 3 sent before the level had no live record to go to and was discarded; it is not held
    // back for the next level.
    EXPECT_EQ(bridge.LivePuzzleTracker()->_oocViewCount, 0);
    EXPECT_EQ(bridge.LiveSessionNSecTracker()->_numPuzzlesStart, 1);
}

TEST_F(TrackingBridgeTest, WindowsReportTheirLengthExceptTheFirstAfterAStartOrResume) {
    TrackingBridge& bridge = Started();
    int asked = 0;
    // Listeners add their values while the window is being closed, so "snap" lands in the window
    // that is about to be sent and not in the one after it.
    bridge.OnSessionNSecTrackingDataNeeded.Add([&] {
        ++asked;
        TrackingBridge::Instance().SetExtraParameter("tsNSec_event_s23", "snap");
    });
    // Text 17 of the shared layout holds the window's length; the two leading parts and the time
    // put it at index 2 + 17.
    const auto lengthOfLast = [this] { return TrackText::SplitKeepEmpty(Pending().back(), ':')[2 + 17]; };
    Advance(500);
    bridge.UpdateAndFireSessionNSecTracking(false);
    // Although 500 seconds have passed, the first window after a start reports the nominal 60. The
    // next one reports its true 61, and after the resume 45 seconds again read as 60.
    EXPECT_EQ(lengthOfLast(), "60");
    EXPECT_EQ(TrackText::SplitKeepEmpty(Pending().back(), ':')[2 + 23], "snap");
    Advance(61);
    bridge.UpdateAndFireSessionNSecTracking(false);
    EXPECT_EQ(lengthOfLast(), "61");
    bridge.OnAppPause();  // sends and empties the batch
    EXPECT_TRUE(Pending().empty());
    Advance(3000);
    bridge.OnAppResume();
    Advance(45);
    bridge.UpdateAndFireSessionNSecTracking(false);
    EXPECT_EQ(lengthOfLast(), "60");
    // Two updates, the window closed by the pause and the update after the resume each ask once.
    EXPECT_EQ(asked, 4);
}

TEST_F(TrackingBridgeTest, BatchesLeaveOncePastFiveHundredCharactersOrAtThePause) {
    TrackingBridge& bridge = Started();
    const std::string record150(150, 'a');
    // Three records hold 450 characters and stay under 500 even with separators; the fourth brings
    // the batch to at least 600 and it leaves at once.
    for (int i = 0; i < 3; ++i) bridge.CollectTracking(record150, false);
    EXPECT_EQ(Pending().size(), 3u);
    bridge.CollectTracking(record150, false);
    EXPECT_TRUE(Pending().empty());
    bridge.CollectTracking(std::string(600, 'b'), false);
    EXPECT_TRUE(Pending().empty());
    // An empty record is ignored, so the batch gains no stray separator.
    bridge.CollectTracking("", false);
    EXPECT_EQ(bridge.PendingTrackings(), "");
}

TEST_F(TrackingBridgeTest, TheSessionStateIsStoredAndAnUnreadableDateFallsBackToToday) {
    TrackingBridge& bridge = Started();
    bridge.OnLevelStart(2);
    EXPECT_EQ(PlayerPrefs::GetString(TrackingBridge::kLastCheckedDateKey), "2024-01-01 00:00:00");
    EXPECT_EQ(PlayerPrefs::GetString(TrackingBridge::kAppStartTimeKey), std::to_string(kStart));
    EXPECT_EQ(PlayerPrefs::GetString(TrackingBridge::kAppPauseTimeKey), "-1");
    EXPECT_TRUE(PlayerPrefs::GetString(TrackingBridge::kLivePuzzleTrackingKey).starts_with("puzzle:2:"));
    EXPECT_TRUE(PlayerPrefs::GetString(TrackingBridge::kLiveSessionTrackingKey).starts_with("session:"));

    PlayerPrefs::SetString(TrackingBridge::kLastCheckedDateKey, "01/01/2024");
    // A text entry stands where an integer is expected, so the number reads as 0. It stays 0 below
    // because no time passes and no new session opens to raise it.
    PlayerPrefs::SetString(TrackingBridge::kSessionNumOfDayKey, "x");  // not an integer entry: 0
    Restart();
    sessionStarts = 0;
    TrackingBridge& again = Started();
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: TrackingBridge: Failed to parse TSSdk_lastCheckedDate, defaulting to today",
                              Engine::LogLevel::Error));
    // Ticks are compared, so today means midnight of the day without any time of day.
    EXPECT_EQ(again.LastCheckedDate().Ticks(), Engine::DateTime(2024, 1, 1).Ticks());
    EXPECT_EQ(again.SessionNumOfDay(), 0);
    EXPECT_EQ(again.SessionNumLifeTime(), 1);
    EXPECT_EQ(sessionStarts, 0) << "a restart within the session is no new session";
}

}  // namespace
