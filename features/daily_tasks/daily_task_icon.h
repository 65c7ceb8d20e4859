#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::Feature::DailyTask {

// The daily tasks' own entry on the map: shown while the tasks run (a star pass runs), with a
// dot while a task waits for its claim; a tap opens the daily task popup. The manager refreshes
// it when its day set or a task's state changes, and it refreshes itself when the map shows.
class DailyTaskIcon : public KestrunFramework::CustomBehaviour {
public:
    // Set in the editor: the face that shows and hides, and its dot.
    Engine::Ref<Engine::GameObject> _button;
    Engine::Ref<Engine::GameObject> notificationIcon;
    // Not driven by code.
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;

    void OnButtonClick();
    void ShowButton();
    void HideButton();
    void ShowNotificationIcon();
    void HideNotificationIcon();
    // Shown while the tasks run; the dot while a task waits for its claim.
    void Refresh();

    bool IsShown() const;
    bool IsNotificationShown() const;

    void OnEnable() override;
};

}  // namespace Orvyn::Feature::DailyTask
