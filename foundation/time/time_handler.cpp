#include "foundation/time/time_handler.h"

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/culture/culture.h"
#include "engine/time/clock.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Foundation {

Engine::DateTime TimeHandler::Today() { return CustomeTimer::GetCurrentTime().Date(); }

std::string TimeHandler::FormatDateText(Engine::DateTime date) { return Engine::Culture::FormatDate(date, "G"); }

std::optional<Engine::DateTime> TimeHandler::ParseDateText(std::string_view text) {
    return Engine::Culture::ParseDateExact(text, "G");
}

Engine::DateTime TimeHandler::ReadDate(const PersistantVariable<std::string>& variable, bool repair) {
    const std::string text = variable.Value();
    if (std::optional<Engine::DateTime> date = ParseDateText(text)) return *date;
    Engine::Log::Warning(Engine::Culture::Format(DamagedDateWarning, variable.Key(), text));
    const Engine::DateTime today = Today();
    if (repair) variable.SetValue(FormatDateText(today));
    return today;
}

void TimeHandler::Init() {
    if (gameStartTime.Value().empty()) gameStartTime.SetValue(FormatDateText(Today()));
    LastGameStartTime = ReadDate(gameStartTime, false);
    SetGameStartTime();
    StartDayChangeTimer();
}

void TimeHandler::SetGameStartTime() {
    const Engine::DateTime today = Today();
    const std::string todayText = FormatDateText(today);
    if (calendarDayGameStart.Value().empty()) {
        calendarDayGameStart.SetValue(todayText);
        installTime.SetValue(Engine::Culture::FormatInteger(Engine::Clocks::Device().UtcNow().ToUnixTimeSeconds()));
    }
    IsDayChanged = false;
    if (todayText != gameStartTime.Value()) {
        gameStartTime.SetValue(todayText);
        IsDayChanged = true;
    }
    const Engine::DateTime firstDay = ReadDate(calendarDayGameStart, true);
    CalendarDayCount = (today - firstDay).Days() + 1;
}

Engine::DateTime TimeHandler::GetSessionStartTime() const { return ReadDate(gameStartTime, false); }

std::int64_t TimeHandler::GetInstallTime() {
    const std::string text = installTime.Value();
    if (!text.empty()) {
        if (std::optional<std::int64_t> seconds = Engine::Culture::ParseInt64(text)) return *seconds;
        Engine::Log::Warning(Engine::Culture::Format(DamagedInstallTimeWarning, text));
    }
    const std::int64_t now = Engine::Clocks::Device().UtcNow().ToUnixTimeSeconds();
    installTime.SetValue(Engine::Culture::FormatInteger(now));
    return now;
}

std::string TimeHandler::FormatRemainingTimeString(double seconds) {
    return FormatRemainingTimeString(Engine::TimeSpan::FromSeconds(seconds));
}

std::string TimeHandler::FormatRemainingTimeString(Engine::TimeSpan remainingTime) {
    constexpr std::string_view pattern = "{0:00} : {1:00}";
    if (remainingTime.TotalDays() >= 1.0)
        return Engine::Culture::Format(pattern, remainingTime.Days(), remainingTime.Hours());
    if (remainingTime.TotalHours() < 1.0)
        return Engine::Culture::Format(pattern, remainingTime.Minutes(), remainingTime.Seconds());
    return Engine::Culture::Format(pattern, remainingTime.Hours(), remainingTime.Minutes());
}

double TimeHandler::GetTimeDifference(double difference) const {
    const double seconds = (GetSessionStartTime() - CustomeTimer::GetCurrentTime()).TotalSeconds();
    return seconds <= difference ? seconds : 0.0;
}

void TimeHandler::RaiseOnDayChange() {
    if (!onDayChanged.Empty()) onDayChanged.Invoke();
}

void TimeHandler::StartDayChangeTimer() {
    if (dayChangeRoutine_) StopCoroutine(dayChangeRoutine_);
    Engine::Coroutine started = StartCoroutine(DayChangeWatcher());
    if (started.IsRunning()) dayChangeRoutine_ = std::move(started);
}

Engine::Routine TimeHandler::DayChangeWatcher() {
    const Engine::DateTime target = Today().AddDays(1);
    // A clock pinned at the end of the calendar makes the next midnight "now" as well; a
    // watcher started by the previous one must still wait, or each would start the next
    // inside the same frame until the stack ran out.
    // The local time reads the stored time-zone offset, a preference parsed at every read; the
    // once-a-second check reads the UTC clock against the offset found at the start, and the
    // local time is read again only when that says the day is over.
    while ((target - CustomeTimer::GetCurrentTime()) > Engine::TimeSpan::Zero() ||
           Engine::Time::frameCount() == lastDayChangeFrame_) {
        const Engine::TimeSpan offset = CustomeTimer::GetCurrentTime() - CustomeTimer::GetCurrentUtcTime();
        const Engine::DateTime targetUtc = target - offset;
        do {
            co_await Engine::WaitForSeconds(1.0);
        } while ((targetUtc - CustomeTimer::GetCurrentUtcTime()) > Engine::TimeSpan::Zero());
    }
    lastDayChangeFrame_ = Engine::Time::frameCount();
    RaiseOnDayChange();
    // This watcher ends here; forget it so the next one does not stop it first.
    dayChangeRoutine_ = {};
    StartDayChangeTimer();
}

void TimeHandler::AdvanceSessionCounters() {
    if (IsDayChanged) {
        playerDayCount.SetValue(playerDayCount.Value() + 1);
        playerDaySessionCount.SetValue(0);
    }
    playerSessionCount.SetValue(playerSessionCount.Value() + 1);
    playerDaySessionCount.SetValue(playerDaySessionCount.Value() + 1);
}

}  // namespace Orvyn::Foundation
