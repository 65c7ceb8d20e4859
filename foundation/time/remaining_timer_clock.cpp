#include "foundation/time/remaining_timer_clock.h"

#include <string>
#include <utility>

#include "engine/routine/routine.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"

namespace Orvyn::CoreGame {

using Foundation::CustomeTimer;

void RemainingTimerClock::SetEndTime(Engine::DateTime endTime, Action timerEndAction) {
    _endTime = endTime;
    _timerEndAction = std::move(timerEndAction);
    StartTimer();
}

void RemainingTimerClock::SetEndTime(double hours, Action timerEndAction) {
    _endTime = CustomeTimer::GetCurrentTime().Date().AddHours(hours);
    _timerEndAction = std::move(timerEndAction);
}

void RemainingTimerClock::SetEndTimeInSeconds(double totalSeconds, Action timerEndAction) {
    _endTime = CustomeTimer::GetCurrentTime().Date().AddSeconds(totalSeconds);
    _timerEndAction = std::move(timerEndAction);
}

void RemainingTimerClock::StartTimer() {
    if (_timerRoutine.IsRunning() || !gameObject()->activeInHierarchy()) {
        _isTimerDisable = true;
        return;
    }
    // The first step runs inside StartCoroutine; a countdown already over ends there, and its
    // action may have started the next one, whose handle must not be overwritten.
    Engine::Coroutine started = StartCoroutine(ShowRemainingTime());
    if (started.IsRunning()) _timerRoutine = std::move(started);
}

void RemainingTimerClock::StopTimer() {
    if (_timerRoutine) StopCoroutine(_timerRoutine);
    _timerRoutine = {};
}

void RemainingTimerClock::RestartTimer() {
    StopTimer();
    StartTimer();
}

void RemainingTimerClock::SetTimerEndText(std::string_view text) {
    if (Engine::LocalisedText* localize = _timerTextLocalize.get()) {
        localize->SetTerm(text);
        return;
    }
    WriteText(text);
}

void RemainingTimerClock::WriteText(std::string_view text) {
    if (Engine::Text* label = _timerText.get()) label->SetText(std::string(text));
}

Engine::Routine RemainingTimerClock::ShowRemainingTime() {
    // The end is a local time of the game clock, whose zone offset is fixed for the run: each
    // tick reads the UTC clock moved by that offset, which costs an idle frame nothing (the
    // local reading asks the preferences each time).
    const Engine::TimeSpan offset = CustomeTimer::GetCurrentTime() - CustomeTimer::GetCurrentUtcTime();
    while (true) {
        const Engine::DateTime now = CustomeTimer::GetCurrentUtcTime() + offset;
        if (now >= _endTime) break;
        WriteText(Utility::GetFormatTimeSpan(_endTime - now));
        co_await Engine::WaitForSeconds(1.0);
    }
    _timerRoutine = {};
    // One shot: taken out first, so the action may set a new countdown and action.
    Action action = std::move(_timerEndAction);
    _timerEndAction = nullptr;
    if (action) action();
}

void RemainingTimerClock::OnEnable() {
    if (_isTimerDisable && _endTime != Engine::DateTime::MinValue()) {
        _isTimerDisable = false;
        StartTimer();
    }
}

void RemainingTimerClock::OnDisable() {
    _isTimerDisable = true;
    StopTimer();
}

void RemainingTimerClock::OnApplicationFocus(bool focused) {
    if (!focused) {
        _isFromPause = true;
        StopTimer();
        return;
    }
    // A clock without a countdown would otherwise report its end on every return to the game.
    if (_isFromPause && _endTime != Engine::DateTime::MinValue()) StartTimer();
}

}  // namespace Orvyn::CoreGame
