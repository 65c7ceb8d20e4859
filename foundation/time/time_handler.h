#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::Foundation {

// The player's calendar, on local dates of the game clock truncated to midnight: the install
// time, the first day played, whether this run started on a new day, the calendar day count,
// and a game-wide event when local midnight passes while the game runs. Passing midnight
// changes nothing else: IsDayChanged, CalendarDayCount, the stored start date and the
// counters keep their values until the next start.
//
// The three counters are advanced once per start, after Init, by the time-based analytics
// (AdvanceSessionCounters holds the rule). One component of the main scene, found through
// the component library. Main thread only.
class TimeHandler : public KestrunFramework::CustomBehaviour {
public:
    using OnDayChanged = std::function<void()>;

    // Raised at each local midnight of the game clock while the component runs. Process-wide;
    // tests Clear() it.
    static inline Engine::OwnedSignal<TimeHandler> onDayChanged;

    // Number of later days on which the game was started (0 on the first day).
    PersistantVariable<std::int32_t> playerDayCount{"PlayerDayCount"};
    // Number of starts of the game.
    PersistantVariable<std::int32_t> playerSessionCount{"PlayerSessionCount"};
    // Number of starts on the current local day.
    PersistantVariable<std::int32_t> playerDaySessionCount{"PlayerDaySessionCount"};
    // Unix seconds (device clock, UTC) of the first start, as decimal text.
    PersistantVariable<std::string> installTime{"InstallTime"};
    // Local date of the latest start, as date text.
    PersistantVariable<std::string> gameStartTime{"GameStartTime"};
    // Local date of the first start, as date text.
    PersistantVariable<std::string> calendarDayGameStart{"DayCount"};

    // This run started on another local date than the previous run.
    bool IsDayChanged = false;
    // 1 on the first day, then whole days since the first day plus 1.
    int CalendarDayCount = 0;
    // The date of the previous run, read before Init replaced it (today on the first run).
    Engine::DateTime LastGameStartTime;

    bool IsFirstDay() const { return playerDayCount.Value() == 0; }

    // Once per start, before the managers that read IsDayChanged initialise.
    void Init();

    // The local date of the latest start (today, logged, when the stored text is damaged).
    Engine::DateTime GetSessionStartTime() const;
    // Unix seconds of the first start; filled with the device's current UTC time when empty
    // (or damaged, logged).
    std::int64_t GetInstallTime();
    // The first start of the day, once the start has been counted.
    bool IsThisFirstSession() const { return playerDaySessionCount.Value() == 1; }

    // "{0:00} : {1:00}": days and hours from one day up, minutes and seconds under one hour,
    // otherwise hours and minutes.
    static std::string FormatRemainingTimeString(double seconds);
    static std::string FormatRemainingTimeString(Engine::TimeSpan remainingTime);

    // Seconds from now to the latest start date (negative once that day has begun) when that
    // value is at most `difference`, else 0.
    double GetTimeDifference(double difference) const;

    static void RaiseOnDayChange();
    // (Re)starts the midnight watcher; a watcher already running is stopped first.
    void StartDayChangeTimer();

    // The counting of a start: on a new day the day counter rises and the day's sessions
    // start again; every start adds a session and a session of the day.
    void AdvanceSessionCounters();

    // The stored date text form and its reader.
    static std::string FormatDateText(Engine::DateTime date);
    static std::optional<Engine::DateTime> ParseDateText(std::string_view text);

    static constexpr std::string_view DamagedDateWarning =
        "[TimeHandler] Stored date of '{0}' is unreadable ({1}); using today";
    static constexpr std::string_view DamagedInstallTimeWarning =
        "[TimeHandler] Stored install time is unreadable ({0}); using the current time";

private:
    static Engine::DateTime Today();
    // The stored date, or today (logged, and written back) when the text does not parse.
    static Engine::DateTime ReadDate(const PersistantVariable<std::string>& variable, bool repair);
    void SetGameStartTime();
    Engine::Routine DayChangeWatcher();

    Engine::Coroutine dayChangeRoutine_;
    // The frame in which the last midnight was raised; none yet.
    std::int64_t lastDayChangeFrame_ = -1;
};

}  // namespace Orvyn::Foundation
