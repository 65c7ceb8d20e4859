/*
 * Feeds events to the puzzle, session, N-second and shared records and compares the text each one
 * turns into, down to the position of every field. Events arrive by key, and the key together with
 * the argument's type decides whether a value is set, added, counted or ignored. The texts are
 * colon-separated, so a field's place is its meaning and a moved field breaks both the reader and
 * these tests. The later tests queue shared records through the initialised tracker and check
 * which ones sampling lets through.
 */
#include <gtest/gtest.h>

#include "services/sdk_bridge/sdk_fixture.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/puzzle_tracker.h"
#include "services/sdk_bridge/track/session_tracker.h"
#include "services/sdk_bridge/track/session_tracker_nsec.h"
#include "services/sdk_bridge/track/shared_tracker.h"
#include "services/sdk_bridge/track/track_text.h"

namespace {

using namespace Orvyn::TessaraSdk;
using namespace Orvyn::TessaraSdk::Track;

class TrackerRecordsTest : public SdkTest {};

// Each entry is a name followed by five numbers. The info text joins those five with '_' and the
// entries with '@', while the earned text takes the third number of each, which gives "3@1" here.
const CurrencyList kCurrencies{{"Energy", "10", "2", "3", "4", "11"}, {"Gem", "5", "0", "1", "0", "6"}};

TEST_F(TrackerRecordsTest, AnUntouchedPuzzleRecordHasTheDocumentedText) {
    PuzzleTracker puzzle;
    // The three arguments come back in the same order just before the closing time, as 2:7:3. The
    // time 1704067200 is midnight UTC on 1 January 2024.
    puzzle.SetBaseParameters(2, 7, 3);
    EXPECT_EQ(puzzle.ToTrackingString(), "puzzle:0::0:::0::0:0:0:0:0:0:0:0:0::0:0:0:2:7:3:1704067200");
}

TEST_F(TrackerRecordsTest, CurrencyListsBuildNamesInfosAndEarnTexts) {
    SessionTracker session;
    session.HandleEvent("ts_event_game_currency_info", kCurrencies);
    session.HandleEvent("ts_event_iap_currencies_earned", kCurrencies);
    EXPECT_EQ(session._currenciesInGame, "Energy@Gem");
    EXPECT_EQ(session._currenciesInfo, "10_2_3_4_11@5_0_1_0_6");
    EXPECT_EQ(session._iapCurrenciesEarn, "3@1");

    // A rebuild replaces the earlier list; an empty list leaves empty texts.
    session.HandleEvent("ts_event_game_currency_info", CurrencyList{});
    EXPECT_EQ(session._currenciesInGame, "");
    EXPECT_EQ(session._currenciesInfo, "");

    PuzzleTracker puzzle;
    puzzle.HandleEvent("tp_event_game_currency_info", kCurrencies);
    puzzle.HandleEvent("ts_event_game_currency_info", CurrencyList{});  // another family's key
    EXPECT_EQ(puzzle._currenciesInfo, "10_2_3_4_11@5_0_1_0_6");
}

TEST_F(TrackerRecordsTest, KeysSetAddOrCountByTheirRuleAndIgnoreOtherOverloads) {
    SessionTrackerNSec window;
    SessionTracker session;
    // The same three calls with the value 5 separate the two rules: the window counts calls and
    // reaches 3, the session adds values and reaches 15.
    for (int i = 0; i < 3; ++i) {
        window.HandleEvent("tsNSec_event_ooc_view", 5);
        session.HandleEvent("ts_event_ooc_view", 5);
    }
    EXPECT_EQ(window._oocViewCount, 3);
    EXPECT_EQ(session._oocViewCount, 15);

    session.HandleEvent("ts_event_lowest_wallet_in_session", 40);
    session.HandleEvent("ts_event_lowest_wallet_in_session", 25);
    EXPECT_EQ(session._lowestWallet, 25);

    session.HandleEvent("ts_event_time_spent_on_puzzle", 12.0);  // an integer key sent as a float
    // The argument's type picks the overload, and a key known to the integer overload means
    // nothing to the text one. The total therefore stays at 15 instead of growing to 20.
    session.HandleEvent("ts_event_ooc_view", std::string_view("5"));
    EXPECT_EQ(session._timeSpentOnPuzzleScreen, 0);
    EXPECT_EQ(session._oocViewCount, 15);

    session.HandleEvent("ts_event_rv_rev_earned", 0.25);
    session.HandleEvent("ts_event_rv_rev_earned", 0.5);
    EXPECT_DOUBLE_EQ(session._rvRevenue, 0.75);
}

TEST_F(TrackerRecordsTest, StoredRecordsReadBackFieldForFieldAndShortOnesAreRefused) {
    SessionTracker session;
    session.HandleEvent("ts_event_session_time", 321);
    session.HandleEvent("ts_event_bn_rev_earned", 0.1);
    session.HandleEvent("ts_event_running_event_names", std::string_view("dice_slot"));
    session.HandleEvent("ts_event_game_currency_info", kCurrencies);
    session.SetBaseParameters(4, 9);
    const std::string text = session.ToTrackingString();
    EXPECT_EQ(text,
              "session:321:0:0:0.1:0:0:0:0:Energy@Gem:10_2_3_4_11@5_0_1_0_6:0:0:0::0:0::0:0:0:dice_slot:0:4:9:1704067200");
    SessionTracker restored;
    // Comparing the text again covers every field at once, including the 0.1, which must print the
    // same after being parsed.
    restored.FromTrackingString(text);
    EXPECT_EQ(restored.ToTrackingString(), text);

    PuzzleTracker puzzle;
    puzzle.HandleEvent("tp_event_puzzle_num", 12);
    puzzle.HandleEvent("tp_event_puzzle_drop_off", 1);
    const std::string full = puzzle.ToTrackingString();
    PuzzleTracker back;
    back.FromTrackingString(full);
    EXPECT_EQ(back.ToTrackingString(), full);

    // Cut to 23 fields, or of another kind: nothing is read.
    const std::string cut = full.substr(0, full.rfind(':'));
    // The first six characters are the word "puzzle"; replacing them leaves the field count right
    // and only the kind wrong, so each bad text fails for one reason.
    for (const std::string& bad : {cut, "session" + full.substr(6)}) {
        PuzzleTracker none;
        none.FromTrackingString(bad);
        EXPECT_EQ(none._puzzleNum, 0) << bad;
    }
    // Numbers that do not parse read as 0, the rest of the record still reads.
    PuzzleTracker lenient;
    // The lenient number rules apply inside a record too: "x1" reads as 0 and "1,200" as 1200. The
    // field count is still the full one, otherwise the whole record would be refused.
    lenient.FromTrackingString("puzzle:x1:main:1,200:::0::0:abc:0:0:0:0:0:0:0::0:0:0:1:1:1:5");
    EXPECT_EQ(lenient._puzzleNum, 0);
    EXPECT_EQ(lenient._puzzleType, "main");
    EXPECT_EQ(lenient._puzzleClearTime, 1200);
    EXPECT_EQ(lenient._timestampLocal, 5);
}

TEST_F(TrackerRecordsTest, TheNSecondRecordTakesTheSharedLayout) {
    SessionTrackerNSec window;
    window.HandleEvent("tsNSec_event_num_puzzles_cleared", 1);
    window.HandleEvent("tsNSec_event_num_puzzles_failed", 7);
    window.HandleEvent("tsNSec_event_s23", std::string_view("snap23"));
    window.HandleEvent("tsNSec_event_s40", std::string_view("snap40"));
    window.HandleEvent("tsNSec_event_s41", std::string_view("ignored"));
    window.HandleEvent("tsNSec_event_iap_rev_earned", 1.5);
    window.SetBaseParameters(2, 5, 60);
    const std::vector<std::string> parts = TrackText::SplitKeepEmpty(window.ToTrackingString(), ':');
    // Three leading parts (kind, parent, time), then forty texts, then ten numbers, 53 in all.
    // Text s sits at index 2 + s and number d at index 42 + d, so the fourth number is at 46. The
    // asserted size protects the indexing below.
    ASSERT_EQ(parts.size(), 3u + 40u + 10u);
    EXPECT_EQ(parts[0], "shared");
    EXPECT_EQ(parts[1], "sessionNSec");
    EXPECT_EQ(parts[2], "1704067200");
    const auto slot = [&parts](int s) { return parts[2 + static_cast<size_t>(s)]; };
    EXPECT_EQ(slot(2), "1");
    EXPECT_EQ(slot(3), "1");  // counted once per call, whatever the value
    EXPECT_EQ(slot(6), "1_1");
    EXPECT_EQ(slot(17), "60");
    EXPECT_EQ(slot(18), "2");
    EXPECT_EQ(slot(19), "5");
    EXPECT_EQ(slot(23), "snap23");
    EXPECT_EQ(slot(40), "snap40");
    EXPECT_EQ(parts[43 + 3], "1.5");  // D4
    for (size_t d = 5; d <= 10; ++d) EXPECT_EQ(parts[42 + d], "0");
}

class SharedTrackerTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        TsSdkTracker::Instance()->Initialise();
        // The ninth part, 40, is the user's own fraction, and the last part is the table of
        // fractions by record name. The fifth and seventh, 77 and 12, are what the shared record
        // later puts into its last two texts.
        SdkManager::Instance()->ApplyInitRecord("1|2|user|co|77|IN|12|330|40|order_complete=30:hot_plates=40");
    }
};

TEST_F(SharedTrackerTest, SamplingDropsRecordsWhoseTrackerFractionIsBelowTheUsers) {
    struct Case {
        const char* name;
        bool sent;
    };
    // A fraction equal to the user's passes: 30 is below 40 and drops the record, 40 is not below
    // 40 and sends it. A name missing from the table counts as 0 and is dropped.
    for (const Case& c : {Case{"order_complete", false}, Case{"hot_plates", true}, Case{"unlisted", false}}) {
        SharedTracker record;
        record.Parent = "game_features";
        // The first text is the name by which the fraction is looked up.
        record.S(1) = c.name;
        EXPECT_EQ(record.SendTracking(), c.sent) << c.name;
    }
    ASSERT_EQ(TsSdkTracker::Instance()->Trackings().size(), 1u);
    EXPECT_TRUE(TsSdkTracker::Instance()->Trackings()[0].starts_with("shared:game_features:1704067200:hot_plates:"));
}

TEST_F(SharedTrackerTest, SeparatorsAreCleanedAndTheLastTwoTextsAreTheSdks) {
    SharedTracker record;
    record.Parent = "game:features";  // the parent is the caller's and stays as it is
    record.S(1) = "hot_plates";
    // ':' parts the fields and '^' parts the records of a batch, so either one inside a text would
    // shift or split the record; both become '-'.
    record.S(2) = "a:b^c";
    record.S(39) = "caller";
    record.D(1) = 0.1;
    record.D(10) = 3;
    const std::string text = record.ToTrackingString();
    std::string expected = "shared:game:features:1704067200:hot_plates:a-b-c";
    // Texts 3 to 38 are unset, and each still adds its colon so that later fields keep their
    // places. Then 77 replaces the "caller" written to text 39, 12 fills text 40, and the ten
    // numbers follow.
    for (int i = 3; i <= 38; ++i) expected += ":";
    expected += ":77:12:0.1:0:0:0:0:0:0:0:0:3";
    EXPECT_EQ(text, expected);
}

}  // namespace
