/*
 * Holds the texts that name a value on its way to the live trackers, and the names of some shared
 * records. TrackingBridge offers each value to every live tracker, so the prefixes tp_event_,
 * ts_event_ and tsNSec_event_ are what keep the puzzle, session and N-second keys apart. The Apply
 * functions of tracker_keys.h compare whole texts and ignore a key outside their table, so a key
 * spelled by hand with one wrong letter loses its value without an error.
 */
#pragma once

#include <string_view>

namespace Orvyn::TessaraSdk::Track {

// Keys of the puzzle tracker. "Internal" keys are the SDK's own; the game sets the others.
struct PuzzleTrackerConstants {
    // The views point at string literals, which live as long as the program, so key tables can
    // hold them without copying. This key carries the level number, sent by OnLevelStart right
    // after the puzzle tracker is made.
    static constexpr std::string_view InternalTrackPuzzleEventPuzzleNum = "tp_event_puzzle_num";
    // Sent by OnLevelEnd with the level's time in seconds, before the record is turned into text.
    static constexpr std::string_view InternalTrackPuzzleEventPuzzleClearTime = "tp_event_puzzle_clear_time";
    static constexpr std::string_view TrackPuzzleEventPuzzleRetryCount = "tp_event_puzzle_retry_count";
    static constexpr std::string_view TrackPuzzleEventGameProgressionScore = "tp_event_game_progression_score";
    static constexpr std::string_view TrackPuzzleEventLifeUsedInPuzzle = "tp_event_life_used_in_puzzle";
    static constexpr std::string_view TrackPuzzleEventLowestWalletInPuzzle = "tp_event_lowest_wallet_in_puzzle";
    static constexpr std::string_view TrackPuzzleEventOocView = "tp_event_ooc_view";
    static constexpr std::string_view TrackPuzzleEventChokePoint1InPuzzle = "tp_event_choke_point1_in_puzzle";
    static constexpr std::string_view TrackPuzzleEventChokePoint2InPuzzle = "tp_event_choke_point2_in_puzzle";
    // Sent with 1 when a long pause ends the session while a puzzle record is live.
    static constexpr std::string_view InternalTrackPuzzleEventPuzzleDropOff = "tp_event_puzzle_drop_off";
    static constexpr std::string_view InternalTrackPuzzleEventRvViewed = "tp_event_rv_viewed";
    static constexpr std::string_view InternalTrackPuzzleEventBnViewed = "tp_event_bn_viewed";
    static constexpr std::string_view InternalTrackPuzzleEventRvRevenueEarned = "tp_event_rv_rev_earned";
    static constexpr std::string_view InternalTrackPuzzleEventBnRevenueEarned = "tp_event_bn_rev_earned";
    static constexpr std::string_view InternalTrackPuzzleEventIapRevenueEarned = "tp_event_iap_rev_earned";
    static constexpr std::string_view TrackPuzzleEventPuzzleType = "tp_event_puzzle_type";
    // Takes a text, not a number: OnLevelEnd sends "success" or "fail".
    static constexpr std::string_view InternalTrackPuzzleEventPuzzleClearStatus = "tp_event_puzzle_clear_status";
    static constexpr std::string_view TrackPuzzleEventPopupSurfacedOnPuzzle = "tp_event_popup_surfaced_on_puzzle";
    // The session and N-second sets have a game_currency_info key of their own, so a value meant
    // for all three records has to be sent under three keys.
    static constexpr std::string_view TrackPuzzleEventGameCurrencyInfo = "tp_event_game_currency_info";
};

// Keys of the session tracker, whose record runs from one long pause to the next and is restored
// after a restart, so these values can span several short pauses.
struct SessionTrackerConstants {
    // Sent at each app pause as the pause time minus the session's start, in seconds: a start at
    // 1000 and a pause at 1600 give 600.
    static constexpr std::string_view InternalTrackSessionEventSessionTime = "ts_event_session_time";
    static constexpr std::string_view TrackSessionEventStartWalletBalance = "ts_event_start_wallet_balance";
    static constexpr std::string_view TrackSessionEventEndWalletBalance = "ts_event_end_wallet_balance";
    static constexpr std::string_view TrackSessionEventLowestWalletInSession = "ts_event_lowest_wallet_in_session";
    static constexpr std::string_view TrackSessionEventTotalEarnActions = "ts_event_total_earn_actions";
    // The key text reads "elapsed", unlike the constant's name, and the text is what the trackers
    // are handed.
    static constexpr std::string_view TrackSessionEventLapsedDays = "ts_event_elapsed_days";
    static constexpr std::string_view TrackSessionEventTimeFromLastSession = "ts_event_time_from_last_session";
    static constexpr std::string_view TrackSessionEventTimeSpentOnPuzzle = "ts_event_time_spent_on_puzzle";
    // Sent with 1 by OnLevelEnd for completed levels only; a failed level is reported through the
    // N-second set instead.
    static constexpr std::string_view InternalTrackSessionEventPuzzleCleared = "ts_event_puzzle_cleared";
    static constexpr std::string_view TrackSessionEventOocView = "ts_event_ooc_view";
    static constexpr std::string_view InternalTrackSessionEventBnViewed = "ts_event_bn_viewed";
    // The session and N-second sets have it_viewed and it_rev_earned keys; the puzzle set has
    // neither.
    static constexpr std::string_view InternalTrackSessionEventItViewed = "ts_event_it_viewed";
    static constexpr std::string_view InternalTrackSessionEventRvViewed = "ts_event_rv_viewed";
    static constexpr std::string_view InternalTrackSessionEventBnRevenueEarned = "ts_event_bn_rev_earned";
    static constexpr std::string_view InternalTrackSessionEventItRevenueEarned = "ts_event_it_rev_earned";
    static constexpr std::string_view InternalTrackSessionEventRvRevenueEarned = "ts_event_rv_rev_earned";
    static constexpr std::string_view InternalTrackSessionEventIapRevenueEarned = "ts_event_iap_rev_earned";
    static constexpr std::string_view TrackSessionEventNumPuzzlesClearedAndFailed =
        "ts_event_num_puzzles_cleared_and_failed";
    static constexpr std::string_view TrackSessionEventRunningEventNames = "ts_event_running_event_names";
    static constexpr std::string_view TrackSessionEventGameCurrencyInfo = "ts_event_game_currency_info";
    static constexpr std::string_view TrackSessionEventIapCurrenciesEarned = "ts_event_iap_currencies_earned";
};

// Keys of the N-second tracker. The bridge replaces that tracker with a fresh one each time it
// fires, so these values describe one window and not the whole session.
struct SessionTrackerNSecConstants {
    // Ends in the same words as a session key, and the prefix alone tells the two apart.
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_LOWEST_WALLET_IN_SESSION =
        "tsNSec_event_lowest_wallet_in_session";
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_TIME_SPENT_ON_PUZZLE = "tsNSec_event_time_spent_on_puzzle";
    // Sent with 1 only when OnLevelStart makes a new puzzle record, so a level resumed after a
    // restart is not reported as started again.
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLES_START = "tsNSec_event_num_puzzles_start";
    // OnLevelEnd sends 1 under either this key or the failed one, even when no puzzle record is
    // live.
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLES_CLEARED =
        "tsNSec_event_num_puzzles_cleared";
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLES_FAILED =
        "tsNSec_event_num_puzzles_failed";
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_BN_VIEWED = "tsNSec_event_bn_viewed";
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_IT_VIEWED = "tsNSec_event_it_viewed";
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_RV_VIEWED = "tsNSec_event_rv_viewed";
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_OOC_VIEW = "tsNSec_event_ooc_view";
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_TOTAL_EARN_ACTIONS = "tsNSec_event_total_earn_actions";
    // The key text writes the name's short form out as "store_screen".
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_NUM_SS_VIEWS = "tsNSec_event_num_store_screen_views";
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_NUM_HOME_VIEWS = "tsNSec_event_num_home_screen_views";
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLE_VIEWS = "tsNSec_event_num_puzzle_screen_views";
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_NUM_POPUP_VIEWS = "tsNSec_event_num_popup_views";
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_BN_REVENUE_EARNED = "tsNSec_event_bn_rev_earned";
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_IT_REVENUE_EARNED = "tsNSec_event_it_rev_earned";
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_RV_REVENUE_EARNED = "tsNSec_event_rv_rev_earned";
    static constexpr std::string_view INTERNAL_TRACK_SESSION_EVENT_N_SEC_IAP_REVENUE_EARNED = "tsNSec_event_iap_rev_earned";
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_NUM_SUB_CLEARS_PUZZLE = "tsNSec_event_num_sub_clears_puzzle";
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_RUNNING_EVENT_NAMES = "tsNSec_event_running_event_names";
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_GAME_CURRENCY_INFO = "tsNSec_event_game_currency_info";
    // The snapshot slots "tsNSec_event_s23" to "tsNSec_event_s40" share this prefix.
    static constexpr std::string_view TRACK_SESSION_EVENT_N_SEC_SLOT_PREFIX = "tsNSec_event_s";
    // The slot number follows the prefix directly, so slot 23 is "tsNSec_event_s23". Both bounds
    // are included, which makes 40 - 23 + 1 = 18 slots.
    static constexpr int FirstSlot = 23;
    static constexpr int LastSlot = 40;
};

// Names of the shared records the main-content client sends.
struct TsSdkTrackConstants {
    // These carry no tracker prefix because they name whole records rather than values inside one.
    static constexpr std::string_view TrackFeature = "feature";
    static constexpr std::string_view TrackMainContent = "main_content";
    static constexpr std::string_view TrackMainContentGameFetch = "main_content_game_fetch";
};

}  // namespace Orvyn::TessaraSdk::Track
