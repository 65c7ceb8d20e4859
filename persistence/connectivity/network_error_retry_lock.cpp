#include "persistence/connectivity/network_error_retry_lock.h"

#include <utility>

#include "engine/core/log.h"

namespace Orvyn::Persistence {

NetworkErrorRetryLock::NetworkErrorRetryLock() : state_(std::make_shared<State>()) {}

void NetworkErrorRetryLock::Bind(Engine::Behaviour* host, Engine::Ref<Engine::Button> retryButton) {
    state_->host = Engine::Ref<Engine::Behaviour>(host);
    state_->button = std::move(retryButton);
}

void NetworkErrorRetryLock::OnShown(NetworkErrorRetry retry) {
    // A lock left running from an earlier showing would unlock this showing's button early.
    if (state_->buttonClickPreventCO && state_->host) state_->host->StopCoroutine(state_->buttonClickPreventCO);
    state_->retry = std::move(retry);
    Unlock(*state_);
}

void NetworkErrorRetryLock::OnRetryButtonClicked() {
    if (state_->button) state_->button->SetInteractable(false);
    if (playClickSound) playClickSound();
    if (state_->locked) return;
    state_->locked = true;
    if (!state_->host) {
        Engine::Log::Error("[NetworkErrorPopup] The retry button has no view to run its lock on; retrying without it");
        if (state_->retry.retry) state_->retry.retry();
        Unlock(*state_);
        return;
    }
    Engine::Coroutine routine = state_->host->StartCoroutine(WaitForNextRequest(state_));
    // The routine may have ended already, or not have started on an inactive view; either
    // way the button must not stay dead.
    if (routine && routine.IsRunning()) {
        state_->buttonClickPreventCO = routine;
    } else if (state_->locked) {
        Unlock(*state_);
    }
}

bool NetworkErrorRetryLock::IsLocked() const { return state_->locked; }

Engine::Button* NetworkErrorRetryLock::RetryButton() const { return state_->button.get(); }

Engine::Routine NetworkErrorRetryLock::WaitForNextRequest(std::shared_ptr<State> state) {
    // A copy: the retry may show the popup again, which replaces the stored one.
    std::function<void()> retry = state->retry.retry;
    const int lockSeconds = state->retry.lockSeconds;
    if (retry) retry();
    for (int counter = lockSeconds; counter >= 0; --counter) co_await Engine::WaitForSeconds(1.0);
    Unlock(*state);
}

void NetworkErrorRetryLock::Unlock(State& state) {
    if (state.button) state.button->SetInteractable(true);
    state.buttonClickPreventCO = {};
    state.locked = false;
}

}  // namespace Orvyn::Persistence
