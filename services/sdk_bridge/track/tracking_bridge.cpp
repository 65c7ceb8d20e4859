/*
 * Keeps the session clock and counters and turns play into records. Initialize restores the saved
 * state, then ends the old session if the last pause was long enough; before it runs,
 * SetExtraParameter and CollectTracking do nothing. SetExtraParameter offers each value to the
 * live puzzle, session and window trackers. A finished tracker's text joins the pending batch,
 * which leaves on request, when it outgrows its limit or at the next app pause. Pauses and level
 * ends write the state to preferences so that a restart can carry on.
 */
#include "services/sdk_bridge/track/tracking_bridge.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/prefs/preferences.h"
#include "engine/time/clock.h"
#include "services/sdk_bridge/periodic_repeater.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/track/tracker_constants.h"
#include "services/sdk_bridge/track/tracker_native_android.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"

namespace Orvyn::TessaraSdk::Track {

namespace {

// The device's local date without a time of day, so the daily session count turns over at local
// midnight.
Engine::DateTime Today() { return Engine::Clocks::Device().LocalNow().Date(); }

}  // namespace

// Lives outside the object, so ResetForTesting has to clear it along with the slot.
bool TrackingBridge::_initialized = false;

std::unique_ptr<TrackingBridge>& TrackingBridge::Slot() {
    static std::unique_ptr<TrackingBridge> instance;
    return instance;
}

TrackingBridge& TrackingBridge::Instance() {
    std::unique_ptr<TrackingBridge>& slot = Slot();
    // The constructor is private, which std::make_unique could not call.
    if (!slot) slot.reset(new TrackingBridge());
    return *slot;
}

void TrackingBridge::ResetForTesting() {
    Slot().reset();
    _initialized = false;
}

bool TrackingBridge::Initialized() { return _initialized; }

TrackingBridge::TrackingBridge() : _appStartTime(TrackText::NowSeconds()) {}

void TrackingBridge::Initialize() {
    if (_initialized) return;
    // Set before the steps below because the session check reaches SetExtraParameter and
    // CollectTracking, which return early while this is false.
    _initialized = true;
    // Looks the bridge up on each run instead of keeping a pointer, so the action stays valid
    // after ResetForTesting replaces the object.
    PeriodicRepeater::Instance().SetRepeatingAction(
        [] { TrackingBridge::Instance().UpdateAndFireSessionNSecTracking(false); });
    // Must come before the session check, which needs the stored pause time and live records.
    LoadLocal();
    CheckAndCollectSessionTracking();
    TsSdkTracker::Instance()->Initialise();
}

void TrackingBridge::LoadLocal() {
    using Engine::PlayerPrefs;
    _sessionNumOfDay = PlayerPrefs::GetInt(kSessionNumOfDayKey, 0);
    _sessionNumLifeTime = PlayerPrefs::GetInt(kSessionNumLifeTimeKey, 0);
    _puzzleTrackingNumInSession = PlayerPrefs::GetInt(kPuzzleTrackingNumInSessionKey, 0);

    if (PlayerPrefs::HasKey(kLastCheckedDateKey)) {
        if (auto date = Engine::Culture::ParseDateExact(PlayerPrefs::GetString(kLastCheckedDateKey), kDateFormat)) {
            _lastCheckedDate = *date;
        } else {
            _lastCheckedDate = Today();
            Engine::Log::Error("TessaraSDK: Kivra: TrackingBridge: Failed to parse TSSdk_lastCheckedDate, defaulting to today");
        }
    }
    // SaveLocal writes this key, so its presence marks an earlier run.
    if (PlayerPrefs::HasKey(kAppStartTimeKey)) {
        const std::string text = PlayerPrefs::GetString(kAppStartTimeKey);
        _appStartTime = text.empty() ? TrackText::NowSeconds() : TrackText::ParseLong(text);
    } else {
        // The first run: its session starts now, the first of the day and of the install.
        _lastCheckedDate = Today();
        // The date was just set to today, so CreateNewSession takes its same-day branch and raises
        // a stored-nothing count of 0 to 1.
        CreateNewSession(TrackText::NowSeconds());
    }
    if (PlayerPrefs::HasKey(kAppPauseTimeKey)) {
        const std::string text = PlayerPrefs::GetString(kAppPauseTimeKey);
        // An empty text counts as no pause, and -1 makes the session check return at once.
        _appPauseTime = text.empty() ? -1 : TrackText::ParseLong(text);
    }
    // Restoring the record lets a level under way continue it, since OnLevelStart leaves a live
    // puzzle tracker alone.
    if (const std::string puzzle = PlayerPrefs::GetString(kLivePuzzleTrackingKey); !puzzle.empty()) {
        _livePuzzleTracker = std::make_unique<PuzzleTracker>();
        _livePuzzleTracker->FromTrackingString(puzzle);
    }
    if (const std::string session = PlayerPrefs::GetString(kLiveSessionTrackingKey); !session.empty()) {
        _liveSessionTracker = std::make_unique<SessionTracker>();
        _liveSessionTracker->FromTrackingString(session);
    }
    // SaveLocal does not store the window, so each start begins with an empty one.
    _liveSessionNSecTracker = std::make_unique<SessionTrackerNSec>();
}

void TrackingBridge::SaveLocal() const {
    using Engine::PlayerPrefs;
    PlayerPrefs::SetString(kLastCheckedDateKey, Engine::Culture::FormatDate(_lastCheckedDate, kDateFormat));
    PlayerPrefs::SetInt(kSessionNumOfDayKey, _sessionNumOfDay);
    PlayerPrefs::SetInt(kSessionNumLifeTimeKey, _sessionNumLifeTime);
    PlayerPrefs::SetInt(kPuzzleTrackingNumInSessionKey, _puzzleTrackingNumInSession);
    PlayerPrefs::SetString(kAppStartTimeKey, std::to_string(_appStartTime));
    PlayerPrefs::SetString(kAppPauseTimeKey, std::to_string(_appPauseTime));
    // A missing tracker is stored as an empty text, which LoadLocal reads as none. This also
    // overwrites an older record that would otherwise come back after a restart.
    PlayerPrefs::SetString(kLivePuzzleTrackingKey, _livePuzzleTracker ? _livePuzzleTracker->ToTrackingString() : "");
    PlayerPrefs::SetString(kLiveSessionTrackingKey, _liveSessionTracker ? _liveSessionTracker->ToTrackingString() : "");
}

void TrackingBridge::CheckAndCollectSessionTracking() {
    // With a pause at 1000, a return at 2799 keeps the session and one at 2800 ends it.
    if (_appPauseTime == -1 || TrackText::NowSeconds() - _appPauseTime < kSessionGapSeconds) return;
    // The puzzle record stays live through the session change and goes out when its level ends.
    if (_livePuzzleTracker) SetExtraParameter(PuzzleTrackerConstants::InternalTrackPuzzleEventPuzzleDropOff, 1);
    // Must run before CreateNewSession replaces the tracker. The record already carries the old
    // session's counters, stamped in OnAppPause.
    if (_liveSessionTracker) CollectTracking(_liveSessionTracker->ToTrackingString(), false);
    CreateNewSession(TrackText::NowSeconds());
    // Stores the new session at once, so a restart does not collect the old one again.
    SaveLocal();
}

void TrackingBridge::CreateNewSession(std::int64_t at) {
    _liveSessionTracker = std::make_unique<SessionTracker>();
    _puzzleTrackingNumInSession = 0;
    _sessionNumLifeTime += 1;
    _appStartTime = at;
    _appPauseTime = -1;
    const Engine::DateTime today = Today();
    // Only a later date restarts the count: the first session of a new day is 1, the next 2. If
    // the device clock is set back, the count goes on and the stored date stays.
    if (today.Ticks() > _lastCheckedDate.Date().Ticks()) {
        _lastCheckedDate = today;
        _sessionNumOfDay = 1;
    } else {
        _sessionNumOfDay += 1;
    }
    // Raised last, so listeners find the new tracker and counters in place.
    OnNewSessionStart.Raise();
}

void TrackingBridge::OnAppPause() {
    _appPauseTime = TrackText::NowSeconds();
    if (!_initialized) return;
    // Stamped at the pause because the next resume or cold start may send this record without
    // setting the counters again.
    if (_liveSessionTracker) _liveSessionTracker->SetBaseParameters(_sessionNumOfDay, _sessionNumLifeTime);
    SetExtraParameter(SessionTrackerConstants::InternalTrackSessionEventSessionTime,
                      static_cast<std::int32_t>(_appPauseTime - _appStartTime));
    // Closes the window before saving and sending, so its record can leave with this pause's
    // batch.
    UpdateAndFireSessionNSecTracking(true);
    SaveLocal();
    if (!_pendingTrackings.empty()) SendPending();
}

void TrackingBridge::OnAppResume() {
    if (_initialized) CheckAndCollectSessionTracking();
}

void TrackingBridge::OnLevelStart(std::int32_t levelNumber) {
    // A level resumed after a restart keeps the record it had.
    if (!_initialized || _livePuzzleTracker) return;
    // Made before the values below are sent, as SetExtraParameter reaches only trackers that
    // exist.
    _livePuzzleTracker = std::make_unique<PuzzleTracker>();
    SetExtraParameter(PuzzleTrackerConstants::InternalTrackPuzzleEventPuzzleNum, levelNumber);
    SetExtraParameter(SessionTrackerNSecConstants::INTERNAL_TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLES_START, 1);
    SaveLocal();
}

void TrackingBridge::OnLevelEnd(bool completed, std::int32_t timeInSeconds) {
    if (!_initialized) return;
    if (_livePuzzleTracker) {
        // Counted before stamping, so the first finished puzzle of a session is number 1.
        _puzzleTrackingNumInSession += 1;
        _livePuzzleTracker->SetBaseParameters(_sessionNumOfDay, _sessionNumLifeTime, _puzzleTrackingNumInSession);
        SetExtraParameter(PuzzleTrackerConstants::InternalTrackPuzzleEventPuzzleClearTime, timeInSeconds);
        SetExtraParameter(PuzzleTrackerConstants::InternalTrackPuzzleEventPuzzleClearStatus,
                          completed ? std::string_view("success") : std::string_view("fail"));
        const std::string record = _livePuzzleTracker->ToTrackingString();
        // Dropped once its text is taken, so the values sent below reach only the session and
        // window trackers and the next OnLevelStart can make a new record.
        _livePuzzleTracker.reset();
        CollectTracking(record, false);
    }
    if (completed) {
        SetExtraParameter(SessionTrackerConstants::InternalTrackSessionEventPuzzleCleared, 1);
        SetExtraParameter(SessionTrackerNSecConstants::INTERNAL_TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLES_CLEARED, 1);
    } else {
        SetExtraParameter(SessionTrackerNSecConstants::INTERNAL_TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLES_FAILED, 1);
    }
    SaveLocal();
}

void TrackingBridge::UpdateAndFireSessionNSecTracking(bool appPause) {
    if (!_initialized) return;
    // Raised before the record is built, so listeners can still add their values to the closing
    // window.
    OnSessionNSecTrackingDataNeeded.Raise();
    const std::int64_t now = TrackText::NowSeconds();
    if (_liveSessionNSecTracker) {
        const std::int64_t startedAt = _liveSessionNSecTracker->LastTrackingAt;
        // A window begun at 1000 and closed at 1045 reports 45 seconds; a start of 0 means
        // unmeasured and reports the fixed length.
        const std::int32_t length =
            startedAt == 0 ? kUnmeasuredWindowSeconds : static_cast<std::int32_t>(now - startedAt);
        _liveSessionNSecTracker->SetBaseParameters(_sessionNumOfDay, _sessionNumLifeTime, length);
        CollectTracking(_liveSessionNSecTracker->ToTrackingString(), false);
    }
    _liveSessionNSecTracker = std::make_unique<SessionTrackerNSec>();
    // After a pause the start is left at 0, so time spent in the background is not counted as part
    // of the next window.
    _liveSessionNSecTracker->LastTrackingAt = appPause ? 0 : now;
}

// The four overloads differ only in value kind. Each skips trackers that do not exist, so a puzzle
// value sent between levels is not kept for the next puzzle.
void TrackingBridge::SetExtraParameter(std::string_view key, std::int32_t value) {
    if (!_initialized) return;
    if (_livePuzzleTracker) _livePuzzleTracker->HandleEvent(key, value);
    if (_liveSessionTracker) _liveSessionTracker->HandleEvent(key, value);
    if (_liveSessionNSecTracker) _liveSessionNSecTracker->HandleEvent(key, value);
}

void TrackingBridge::SetExtraParameter(std::string_view key, double value) {
    if (!_initialized) return;
    if (_livePuzzleTracker) _livePuzzleTracker->HandleEvent(key, value);
    if (_liveSessionTracker) _liveSessionTracker->HandleEvent(key, value);
    if (_liveSessionNSecTracker) _liveSessionNSecTracker->HandleEvent(key, value);
}

void TrackingBridge::SetExtraParameter(std::string_view key, std::string_view value) {
    if (!_initialized) return;
    if (_livePuzzleTracker) _livePuzzleTracker->HandleEvent(key, value);
    if (_liveSessionTracker) _liveSessionTracker->HandleEvent(key, value);
    if (_liveSessionNSecTracker) _liveSessionNSecTracker->HandleEvent(key, value);
}

void TrackingBridge::SetExtraParameter(std::string_view key, const CurrencyList& value) {
    if (!_initialized) return;
    if (_livePuzzleTracker) _livePuzzleTracker->HandleEvent(key, value);
    if (_liveSessionTracker) _liveSessionTracker->HandleEvent(key, value);
    if (_liveSessionNSecTracker) _liveSessionNSecTracker->HandleEvent(key, value);
}

void TrackingBridge::CollectTracking(std::string_view record, bool sendToNative) {
    if (!_initialized || record.empty()) return;
    // The separator goes only between records, so a batch never starts with '^'.
    if (!_pendingTrackings.empty()) _pendingTrackings += '^';
    _pendingTrackings += record;
    // The length includes separators: records of 300 and 200 characters make 501 and are sent,
    // while exactly 500 waits.
    if (sendToNative || _pendingTrackings.size() > kBatchFlushLength) SendPending();
}

void TrackingBridge::SendPending() {
    // Emptied whatever the outcome: a batch the controller refused is not sent again.
    const std::string batch = std::move(_pendingTrackings);
    // A moved-from string has unspecified content, so it is cleared before new records are added.
    _pendingTrackings.clear();
    TrackerNativeAndroid::Instance().SendPendingTrackingsToNative(batch);
}

}  // namespace Orvyn::TessaraSdk::Track
