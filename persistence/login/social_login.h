#pragma once

#include "foundation/component/custom_behaviour.h"
#include "persistence/login/i_login_client.h"

namespace Orvyn::Persistence {

// The social network's client. The game ships without that sign-in, so the client stays
// logged out, never counts as initialised and answers nothing: the sign-in manager treats
// its type as unknown and answers a sign-in with false at once.
class SocialLogin : public KestrunFramework::CustomBehaviour, public ILoginClient {
public:
    const KestrunFramework::ComponentId& LogInType() const override { return id; }
    LoginState GetLoginState() const override { return _loginState; }
    void Init(InitDone) override {}
    void Login(LoginDone) override {}
    void ExpressLogin(ExpressLoginDone) override {}
    void FetchProfilePic(PictureFetched) override {}
    std::string GetAccessToken() const override { return {}; }
    void Logout() override {}
    bool IsInitialized() const override { return false; }

private:
    LoginState _loginState = LoginState::LoggedOut;
};

// Kept for the social sign-in's callbacks; they have no behaviour in this game.
class SocialUIHandler {};

class GameServicesLoginSuccessHandler {
public:
    explicit GameServicesLoginSuccessHandler(SocialUIHandler* socialUIHandler) : _socialUIHandler(socialUIHandler) {}
    void OnGameServicesLoginSuccess(const std::string&) {}
    void OnGameServicesLoginFailed() {}
    SocialUIHandler* socialUIHandler() const { return _socialUIHandler; }

private:
    SocialUIHandler* _socialUIHandler = nullptr;
};

class GameServicesLogoutSuccessHandler {
public:
    explicit GameServicesLogoutSuccessHandler(SocialUIHandler*) {}
    void LogOut() {}
};

}  // namespace Orvyn::Persistence
