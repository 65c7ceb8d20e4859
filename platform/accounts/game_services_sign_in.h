#pragma once

#include <functional>
#include <string>

namespace Platform {

enum class SignInOutcome { Success, Cancelled, Failed };

const char* SignInOutcomeName(SignInOutcome status);

// The phone platform's game-services sign-in, with server-side access for the cloud save
// service. Call it on the main thread; answers arrive later on the main thread.
class GameServicesSignIn {
public:
    virtual ~GameServicesSignIn() = default;

    // Starts the platform's game services; the sign-ins below need it.
    virtual void Activate() = 0;
    virtual bool IsActivated() const = 0;

    // Silent sign-in: no dialogue; succeeds only for a player the platform already knows.
    virtual void SignInSilently(std::function<void(SignInOutcome)> onDone) = 0;
    // Interactive sign-in: the platform's dialogue, which the player may cancel.
    virtual void SignInInteractively(std::function<void(SignInOutcome)> onDone) = 0;
    virtual bool IsSignedIn() const = 0;

    // A one-time server auth code proving the signed-in player to the cloud save service;
    // empty when not signed in or when the platform refuses server-side access.
    virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string code)> onDone) = 0;

    // The signed-in player; empty texts when nobody is signed in.
    virtual std::string UserId() const = 0;
    virtual std::string UserDisplayName() const = 0;
    virtual std::string UserImageUrl() const = 0;
};

}  // namespace Platform
