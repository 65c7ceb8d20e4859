#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/component_id.h"
#include "persistence/login/i_login_popups.h"
#include "ui/views/base_view.h"

namespace Orvyn::Persistence {
class LoginManager;
class ICloudSyncSignIn;
}  // namespace Orvyn::Persistence

namespace Orvyn::CoreGame {

// Where the player links the game-services account to the cloud save, or unlinks it. A
// link takes two steps, the platform's sign-in and then the cloud's; either failing shows
// the failure popup with a retry of both.
class LoginPopup : public UI::BaseView, public Persistence::ILoginPopup {
public:
    static constexpr const char* kLoginLog = "Login  ";
    static constexpr const char* kLoginDoneLog = "Login Done  ";

    // The login types of the three sign-in buttons; the game has no client for the third.
    KestrunFramework::ComponentId gameServicesId;
    KestrunFramework::ComponentId socialId;
    KestrunFramework::ComponentId appleId;
    // The connecting indicator; it lives outside the popup, which hides while linking.
    Engine::Ref<Engine::GameObject> connecting;
    Engine::Ref<Engine::GameObject> gameServicesLoginButton;
    Engine::Ref<Engine::GameObject> gameServicesLogOutButton;

    using BaseView::ShowView;
    void ShowView() override;
    // The game-services buttons: sign in while that client is logged out, sign out while it
    // is logged in.
    void SetButton();

    void OnGameServicesLoginButtonClicked();
    void OnSocialLoginButtonClicked();
    void OnAppleLoginButtonClicked();
    void OnGameServicesLogOutButtonClicked();
    void OnCloseButtonClicked() { HideView(); }
    // The back key leaves the popup open.
    void OnBack() override {}

    void Login();
    void OnLoginDone(bool success);
    void OnLoginSuccess();

    const std::string& currentLoginClient() const { return _currentLoginClient; }

private:
    void OnCloudLoginDone(bool success);
    void ShowFailure();
    void SetConnecting(bool shown);
    Persistence::LoginManager* GetLoginManager() const;
    Persistence::ICloudSyncSignIn* GetCloudSync() const;

    std::string _currentLoginClient;
};

}  // namespace Orvyn::CoreGame
