#pragma once

#include <mutex>
#include <string>

#include "platform/accounts/game_services_sign_in.h"
#include "platform/cloud/result_delivery.h"

namespace Platform {

// Settings of the local stand-in; the platform settings fill them.
struct LocalGameServicesOptions {
    // The local test player. Its id is stable, so a cloud account linked to it is found
    // again after the local save is deleted.
    std::string playerId = "local-test-player";
    std::string displayName = "Test Player";
    std::string imageUrl;  // empty: the player has no picture
    // What the platform answers: the player cancelling the dialogue, a platform error...
    SignInOutcome interactiveOutcome = SignInOutcome::Success;
    SignInOutcome silentOutcome = SignInOutcome::Success;
    bool grantServerSideAccess = true;
    Latency latency;
};

// Signs in a local test player. Server auth codes come from AuthCodeExchange, which the
// embedded cloud redeems.
class LocalGameServicesSignIn final : public GameServicesSignIn {
public:
    explicit LocalGameServicesSignIn(LocalGameServicesOptions options = {});

    void SetOptions(LocalGameServicesOptions options);
    LocalGameServicesOptions Options() const;
    // The platform forgets its signed-in player (as after signing out in the system settings).
    void SignOut();

    void Activate() override;
    bool IsActivated() const override;
    void SignInSilently(std::function<void(SignInOutcome)> onDone) override;
    void SignInInteractively(std::function<void(SignInOutcome)> onDone) override;
    bool IsSignedIn() const override;
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string code)> onDone) override;
    std::string UserId() const override;
    std::string UserDisplayName() const override;
    std::string UserImageUrl() const override;

private:
    void SignIn(SignInOutcome outcome, const char* how, std::function<void(SignInOutcome)> onDone);

    mutable std::mutex mutex_;
    LocalGameServicesOptions options_;
    bool activated_ = false;
    bool authenticated_ = false;
};

}  // namespace Platform
