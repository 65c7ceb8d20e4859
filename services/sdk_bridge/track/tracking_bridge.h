#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"
#include "services/sdk_bridge/sdk_event.h"
#include "services/sdk_bridge/track/currency_info.h"
#include "services/sdk_bridge/track/puzzle_tracker.h"
#include "services/sdk_bridge/track/session_tracker.h"
#include "services/sdk_bridge/track/session_tracker_nsec.h"

namespace Orvyn::TessaraSdk::Track {

// Owns the live puzzle, session and N-second trackers, decides when a session ends, stamps
// finished records with the session counters and hands them in '^'-joined batches to the
// SDK's tracker controller. The counters and the live puzzle and session records survive
// restarts in the preferences store. Main thread only; the two events alone may be listened
// to from any thread.
class TrackingBridge {
public:
    // A pause at least this long ends the session at the next resume (or cold start).
    static constexpr std::int64_t kSessionGapSeconds = 1800;
    // A batch longer than this leaves at once instead of waiting for the next pause.
    static constexpr size_t kBatchFlushLength = 500;
    // The length reported for a window whose beginning was not measured.
    static constexpr std::int32_t kUnmeasuredWindowSeconds = 60;

    static constexpr const char* kLastCheckedDateKey = "TSSdk_lastCheckedDate";
    static constexpr const char* kSessionNumOfDayKey = "TSSdk_SessionNumOfDay";
    static constexpr const char* kSessionNumLifeTimeKey = "TSSdk_SessionNumLifeTime";
    static constexpr const char* kPuzzleTrackingNumInSessionKey = "TSSdk_PuzzleTrackingNumInSession";
    static constexpr const char* kAppStartTimeKey = "TSSdk_AppStartTime";
    static constexpr const char* kAppPauseTimeKey = "TSSdk_AppPauseTime";
    static constexpr const char* kLivePuzzleTrackingKey = "TSSdk_LivePuzzleTracking";
    static constexpr const char* kLiveSessionTrackingKey = "TSSdk_LiveSessionTracking";
    static constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";

    static TrackingBridge& Instance();  // Static: SDK reports and trackers are plain code.
    // A fresh bridge, not initialised (tests; a process has one run).
    static void ResetForTesting();
    static bool Initialized();

    void Initialize();
    void OnAppPause();
    void OnAppResume();
    void OnLevelStart(std::int32_t levelNumber);
    void OnLevelEnd(bool completed, std::int32_t timeInSeconds);
    void UpdateAndFireSessionNSecTracking(bool appPause);

    void SetExtraParameter(std::string_view key, std::int32_t value);
    void SetExtraParameter(std::string_view key, double value);
    void SetExtraParameter(std::string_view key, std::string_view value);
    void SetExtraParameter(std::string_view key, const CurrencyList& value);
    // Keeps a text from becoming a bool or a pointer overload.
    void SetExtraParameter(std::string_view key, const char* value) { SetExtraParameter(key, std::string_view(value)); }
    void SetExtraParameter(std::string_view key, const std::string& value) {
        SetExtraParameter(key, std::string_view(value));
    }

    void CollectTracking(std::string_view record, bool sendToNative);

    SdkEvent<> OnNewSessionStart;
    SdkEvent<> OnSessionNSecTrackingDataNeeded;

    // What the bridge holds, for the developer tools and tests.
    const PuzzleTracker* LivePuzzleTracker() const { return _livePuzzleTracker.get(); }
    const SessionTracker* LiveSessionTracker() const { return _liveSessionTracker.get(); }
    const SessionTrackerNSec* LiveSessionNSecTracker() const { return _liveSessionNSecTracker.get(); }
    const std::string& PendingTrackings() const { return _pendingTrackings; }
    std::int32_t PuzzleTrackingNumInSession() const { return _puzzleTrackingNumInSession; }
    std::int64_t AppStartTime() const { return _appStartTime; }
    std::int64_t AppPauseTime() const { return _appPauseTime; }
    std::int32_t SessionNumOfDay() const { return _sessionNumOfDay; }
    std::int32_t SessionNumLifeTime() const { return _sessionNumLifeTime; }
    Engine::DateTime LastCheckedDate() const { return _lastCheckedDate; }

private:
    TrackingBridge();

    void LoadLocal();
    void SaveLocal() const;
    void CheckAndCollectSessionTracking();
    void CreateNewSession(std::int64_t at);
    void SendPending();

    static std::unique_ptr<TrackingBridge>& Slot();
    static bool _initialized;

    std::unique_ptr<PuzzleTracker> _livePuzzleTracker;
    std::unique_ptr<SessionTracker> _liveSessionTracker;
    std::unique_ptr<SessionTrackerNSec> _liveSessionNSecTracker;
    std::string _pendingTrackings;
    std::int32_t _puzzleTrackingNumInSession = 0;
    std::int64_t _appStartTime = 0;
    std::int64_t _appPauseTime = -1;
    std::int32_t _sessionNumOfDay = 0;
    std::int32_t _sessionNumLifeTime = 0;
    Engine::DateTime _lastCheckedDate;
};

}  // namespace Orvyn::TessaraSdk::Track
