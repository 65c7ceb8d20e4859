#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// A label that counts down to an end time once a second on the local game clock, in the
// Utility::GetFormatTimeSpan form, and runs its end action once when the time is up. The
// remaining time is always recomputed from the clock, so a pause, a disabled object or a
// lost focus loses nothing: the clock simply starts again.
class RemainingTimerClock : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Editor-set.
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::LocalisedText> _timerTextLocalize;  // optional

    // Sets the end and the action and starts the display.
    void SetEndTime(Engine::DateTime endTime, Action timerEndAction);
    // End = today's local midnight + hours; does not start the display.
    void SetEndTime(double hours, Action timerEndAction);
    // End = today's local midnight + totalSeconds; does not start the display.
    void SetEndTimeInSeconds(double totalSeconds, Action timerEndAction);

    // Starts the display, unless it runs already or the object is inactive: then it only
    // notes that a start is owed (kept until the component is enabled again).
    void StartTimer();
    void StopTimer();
    void RestartTimer();
    // No countdown is set any more.
    void ResetTimer() { _endTime = Engine::DateTime::MinValue(); }

    void ChangeTimerEndAction(Action action) { _timerEndAction = std::move(action); }
    void RemoveAction() { _timerEndAction = nullptr; }
    // The localisation term when there is a localisation component, else the label's text.
    void SetTimerEndText(std::string_view text);

    Engine::DateTime EndTime() const { return _endTime; }
    bool IsRunning() const { return _timerRoutine.IsRunning(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    Engine::Routine ShowRemainingTime();
    void WriteText(std::string_view text);

    Action _timerEndAction;
    Engine::DateTime _endTime;
    Engine::Coroutine _timerRoutine;
    bool _isTimerDisable = false;
    bool _isFromPause = false;
};

}  // namespace Orvyn::CoreGame
