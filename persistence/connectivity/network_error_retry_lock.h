#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets/button.h"
#include "persistence/connectivity/i_network_error_popup.h"

namespace Orvyn::Persistence {

// The retry button of the network error popup. A press makes the button non-interactable,
// asks for a new check at once and keeps the button locked for the check's time-out plus
// one second of game time (6 s for a 5 s time-out), so the player cannot stack requests;
// presses meanwhile do nothing. The popup view owns one, binds it to itself (its routines
// carry the lock and stop with the view) and forwards its show and its button's clicks.
class NetworkErrorRetryLock {
public:
    NetworkErrorRetryLock();

    void Bind(Engine::Behaviour* host, Engine::Ref<Engine::Button> retryButton);

    // The popup is shown: the button is interactable and any lock of an earlier showing ends.
    void OnShown(NetworkErrorRetry retry);
    void OnRetryButtonClicked();

    bool IsLocked() const;
    Engine::Button* RetryButton() const;

    // The button-click sound of the sound handler.
    std::function<void()> playClickSound;

private:
    struct State {
        Engine::Ref<Engine::Behaviour> host;
        Engine::Ref<Engine::Button> button;
        NetworkErrorRetry retry;
        Engine::Coroutine buttonClickPreventCO;
        bool locked = false;
    };

    static Engine::Routine WaitForNextRequest(std::shared_ptr<State> state);
    static void Unlock(State& state);

    // Shared with the running lock routine, which may outlive a moved-from lock.
    std::shared_ptr<State> state_;
};

}  // namespace Orvyn::Persistence
