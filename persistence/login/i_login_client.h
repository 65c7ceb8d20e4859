#pragma once

#include <functional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "foundation/component/component_id.h"
#include "persistence/login/login_state.h"

namespace Orvyn::Persistence {

// One way of linking the game to an account. Each client is a scene component; its
// component identifier is its login type, under which the sign-in manager files it.
class ILoginClient {
public:
    using InitDone = std::function<void()>;
    using LoginDone = std::function<void(bool)>;
    // Answered with the client itself on success, with nullptr otherwise.
    using ExpressLoginDone = std::function<void(ILoginClient*)>;
    using PictureFetched = std::function<void(Engine::Ref<Engine::Sprite>)>;

    virtual ~ILoginClient() = default;

    virtual const KestrunFramework::ComponentId& LogInType() const = 0;
    virtual LoginState GetLoginState() const = 0;
    virtual void Init(InitDone onInitialized) = 0;
    // Interactive sign-in.
    virtual void Login(LoginDone onLogin) = 0;
    // Silent sign-in.
    virtual void ExpressLogin(ExpressLoginDone onExpressLogin) = 0;
    virtual void FetchProfilePic(PictureFetched onFetched) = 0;
    // What proves the account to the cloud save service; empty when there is nothing.
    virtual std::string GetAccessToken() const = 0;
    virtual void Logout() = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace Orvyn::Persistence
