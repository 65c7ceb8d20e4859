/*
 * Answers sign-in requests from configured options. Each request settles its result and any state
 * change under the mutex during the call; only the callback is left to DeliverOnMainThread, with
 * the configured latency. A successful sign-in after Activate sets authenticated_, which the user
 * getters and server-side access depend on until SignOut clears it.
 */
#include "platform/accounts/local_game_services_sign_in.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/accounts/auth_code_exchange.h"

namespace Platform {

const char* SignInOutcomeName(SignInOutcome status) {
    switch (status) {
        case SignInOutcome::Success: return "Success";
        case SignInOutcome::Cancelled: return "Cancelled";
        case SignInOutcome::Failed: return "Failed";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Failed";
}

LocalGameServicesSignIn::LocalGameServicesSignIn(LocalGameServicesOptions options) : options_(std::move(options)) {}

// Leaves authenticated_ alone: a signed-in player takes on the new id, name and picture at once,
// while answers already handed to delivery keep their old outcome and latency.
void LocalGameServicesSignIn::SetOptions(LocalGameServicesOptions options) {
    std::lock_guard lock(mutex_);
    options_ = std::move(options);
}

LocalGameServicesOptions LocalGameServicesSignIn::Options() const {
    std::lock_guard lock(mutex_);
    return options_;
}

void LocalGameServicesSignIn::SignOut() {
    std::lock_guard lock(mutex_);
    authenticated_ = false;
}

void LocalGameServicesSignIn::Activate() {
    std::lock_guard lock(mutex_);
    activated_ = true;
}

bool LocalGameServicesSignIn::IsActivated() const {
    std::lock_guard lock(mutex_);
    return activated_;
}

bool LocalGameServicesSignIn::IsSignedIn() const {
    std::lock_guard lock(mutex_);
    return authenticated_;
}

void LocalGameServicesSignIn::SignIn(SignInOutcome outcome, const char* how, std::function<void(SignInOutcome)> onDone) {
    // Copied out under the lock so that delivery can run after its release: a callback may call
    // back into this object, and std::mutex must not be locked twice by one thread.
    Latency latency;
    {
        std::lock_guard lock(mutex_);
        latency = options_.latency;
        if (!activated_) {
            Engine::Log::Warning(std::string("Game services: ") + how + " sign-in before activation");
            outcome = SignInOutcome::Failed;
        }
        // Cancelled and Failed change nothing here, so a player signed in earlier stays signed in.
        if (outcome == SignInOutcome::Success) authenticated_ = true;
    }
    Engine::Log::Info(std::string("Game services: ") + how + " sign-in: " + SignInOutcomeName(outcome));
    DeliverOnMainThread(latency, [onDone = std::move(onDone), outcome]() {
        if (onDone) onDone(outcome);
    });
}

void LocalGameServicesSignIn::SignInSilently(std::function<void(SignInOutcome)> onDone) {
    SignIn(Options().silentOutcome, "silent", std::move(onDone));
}

void LocalGameServicesSignIn::SignInInteractively(std::function<void(SignInOutcome)> onDone) {
    SignIn(Options().interactiveOutcome, "interactive", std::move(onDone));
}

void LocalGameServicesSignIn::RequestServerSideAccess(bool /*forceRefreshToken*/,
                                                      std::function<void(std::string code)> onDone) {
    std::string code;
    Latency latency;
    {
        std::lock_guard lock(mutex_);
        latency = options_.latency;
        // The code is bound to the player id of this moment; a later SignOut or SetOptions does
        // not withdraw it.
        if (authenticated_ && options_.grantServerSideAccess)
            code = AuthCodeExchange::Issue(AuthCodeExchange::kGameServices, options_.playerId);
    }
    // An issued code starts with "4/", so an empty one can only mean refusal.
    if (code.empty()) Engine::Log::Warning("Game services: server-side access refused");
    DeliverOnMainThread(latency, [onDone = std::move(onDone), code = std::move(code)]() {
        if (onDone) onDone(code);
    });
}

std::string LocalGameServicesSignIn::UserId() const {
    std::lock_guard lock(mutex_);
    // The text is copied while the lock is held, so a later SetOptions cannot change what the
    // caller got.
    return authenticated_ ? options_.playerId : std::string();
}

std::string LocalGameServicesSignIn::UserDisplayName() const {
    std::lock_guard lock(mutex_);
    return authenticated_ ? options_.displayName : std::string();
}

std::string LocalGameServicesSignIn::UserImageUrl() const {
    std::lock_guard lock(mutex_);
    return authenticated_ ? options_.imageUrl : std::string();
}

}  // namespace Platform
