/*
 * Runs the account sign-in as a chain of callbacks. A button stores its client id in
 * _currentLoginClient and calls Login; the answer arrives in OnLoginDone, and a success goes on
 * through OnLoginSuccess to the cloud sign-in and OnCloudLoginDone. The connecting indicator is on
 * from Login until the chain ends, so every way out has to switch it off.
 */
#include "gameflow/login/login_popup.h"

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/time/custome_timer.h"
#include "persistence/login/i_cloud_sync_sign_in.h"
#include "persistence/login/login_manager.h"

namespace Orvyn::CoreGame {

namespace {

std::string LocalTimeText() { return Foundation::CustomeTimer::GetCurrentTime().ToIsoString(); }

}  // namespace

// Looked up at each use, and null without a library, so callers check the result.
Persistence::LoginManager* LoginPopup::GetLoginManager() const {
    return ml() ? FindOne<Persistence::LoginManager>() : nullptr;
}

Persistence::ICloudSyncSignIn* LoginPopup::GetCloudSync() const {
    return ml() ? FindOne<Persistence::ICloudSyncSignIn>() : nullptr;
}

void LoginPopup::ShowView() {
    BaseView::ShowView();
    SetButton();
}

// Without a manager the player counts as logged out, so the sign-in button is the one shown.
void LoginPopup::SetButton() {
    Persistence::LoginManager* manager = GetLoginManager();
    const bool loggedIn = manager && manager->IsLoggedIn(gameServicesId.stringId);
    if (gameServicesLoginButton) gameServicesLoginButton->SetActive(!loggedIn);
    if (gameServicesLogOutButton) gameServicesLogOutButton->SetActive(loggedIn);
}

void LoginPopup::OnGameServicesLoginButtonClicked() {
    HideView();
    _currentLoginClient = gameServicesId.stringId;
    Login();
}

void LoginPopup::OnSocialLoginButtonClicked() {
    _currentLoginClient = socialId.stringId;
    Login();
}

void LoginPopup::OnAppleLoginButtonClicked() {
    _currentLoginClient = appleId.stringId;
    Login();
}

void LoginPopup::OnGameServicesLogOutButtonClicked() {
    _currentLoginClient = gameServicesId.stringId;
    if (Persistence::LoginManager* manager = GetLoginManager()) manager->LogOut(_currentLoginClient);
    if (Persistence::ICloudSyncSignIn* cloud = GetCloudSync()) cloud->LogOut();
    SetButton();
}

// Takes no argument, so that the failure popup can call it again as the retry; the client is the
// one the last button stored.
void LoginPopup::Login() {
    SetConnecting(true);
    Engine::Log::Warning(kLoginLog + LocalTimeText());
    Persistence::LoginManager* manager = GetLoginManager();
    if (!manager) {
        Engine::Log::Warning("[LoginPopup] there is no sign-in manager; the sign-in fails");
        // Called directly, because no answer will come and the indicator set above must go off
        // again.
        OnLoginDone(false);
        return;
    }
    // Bound to this popup, so an answer that arrives after it is gone does not reach it.
    manager->Login(_currentLoginClient, Engine::BindTo(this, &LoginPopup::OnLoginDone));
}

// On success the indicator stays on, since the cloud step is still to come.
void LoginPopup::OnLoginDone(bool success) {
    Engine::Log::Warning(kLoginDoneLog + LocalTimeText());
    if (!success) {
        SetConnecting(false);
        ShowFailure();
        return;
    }
    OnLoginSuccess();
}

// Also hides the failure popup, which may still be open from an earlier attempt.
void LoginPopup::OnLoginSuccess() {
    SetButton();
    if (ml())
        if (auto* fail = FindOne<Persistence::ILoginFailPopUp>()) fail->HideView();
    Persistence::ICloudSyncSignIn* cloud = GetCloudSync();
    // Without cloud sync the cloud never answers; the account is linked all the same.
    if (!cloud || !cloud->IsSyncEnable()) {
        Engine::Log::Warning("[LoginPopup] cloud sync is off; the account is linked without a cloud sign-in");
        OnCloudLoginDone(true);
        return;
    }
    cloud->Login(_currentLoginClient, Engine::BindTo(this, &LoginPopup::OnCloudLoginDone));
}

void LoginPopup::OnCloudLoginDone(bool success) {
    SetConnecting(false);
    if (!success) {
        ShowFailure();
        return;
    }
    if (ml())
        if (auto* popup = FindOne<Persistence::ILoginSuccessPopUp>()) popup->ShowView();
}

// The retry starts at the platform sign-in even when only the cloud step failed.
void LoginPopup::ShowFailure() {
    auto* fail = ml() ? FindOne<Persistence::ILoginFailPopUp>() : nullptr;
    if (!fail) {
        Engine::Log::Warning("[LoginPopup] the sign-in failed and there is no failure popup to tell it");
        return;
    }
    fail->SetView(Engine::BindTo(this, &LoginPopup::Login));
}

void LoginPopup::SetConnecting(bool shown) {
    if (connecting) connecting->SetActive(shown);
}

}  // namespace Orvyn::CoreGame
