#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/cloud/i_login_manager.h"
#include "persistence/login/i_login_client.h"

namespace Orvyn::Persistence {

// Keeps the game's login clients, each filed under its login type. At start it initialises
// every client and tries each one's silent sign-in; the first answer lets the start-up go
// on to cloud sync, later answers only add their clients. Main thread only.
class LoginManager : public KestrunFramework::CustomBehaviour, public ILoginManager {
public:
    using Action = std::function<void()>;
    using LoginDone = std::function<void(bool)>;

    // The start-up completion, called once, after the first silent sign-in answers.
    virtual void Init(Action onSuccess);

    // The login clients of the component library, in the library's order.
    std::vector<Engine::Ref<ILoginClient>> GetAllLogins() const;
    bool IsValidLoginClient(const std::string& loginType) const;
    void Login(const std::string& loginType, LoginDone onLoginDone);
    bool IsLoggedIn(const std::string& loginType) const;
    void LogOut(const std::string& loginType);
    bool IsAnyAccountLogin() const override;
    // The client that logged in first, or nullptr.
    ILoginClient* GetLoginClient() const override;
    // The client of that login type, or nullptr.
    ILoginClient* GetLogin(const std::string& clientId) const override { return Find(clientId); }

    // The client of that login type as a T; nullptr when no client has the type, and an
    // error line when the client is not a T.
    template <class T>
    T* GetLogin(const std::string& clientId) const {
        ILoginClient* client = Find(clientId);
        if (!client) return nullptr;
        if (T* typed = dynamic_cast<T*>(client)) return typed;
        Engine::Log::Error("[LoginManager] GetLogin " + clientId + ": the client is not of the class asked for");
        return nullptr;
    }
    template <class T>
    T* GetLogin(const KestrunFramework::ComponentId& clientId) const {
        return GetLogin<T>(clientId.stringId);
    }

    // For tests and diagnostics.
    std::vector<Engine::Ref<ILoginClient>> LoggedInClients() const { return _loggedInClients; }
    bool IsStartUpCompletionPending() const { return static_cast<bool>(_onExpressLoginSuccess); }

private:
    void FillLoginLookup();
    void InitializeAllLogins();
    void TryBeginExpressLogin(size_t index);
    void BeginExpressLogin();
    void OnExpressLoginComplete(ILoginClient* client);
    void AddLoggedIn(ILoginClient* client);
    void CompleteStartUp();
    ILoginClient* Find(const std::string& loginType) const;

    // Look-up by login type; _clientOrder keeps the library's order for the start.
    std::map<std::string, Engine::Ref<ILoginClient>> _loginClients;
    std::vector<Engine::Ref<ILoginClient>> _clientOrder;
    std::vector<Engine::Ref<ILoginClient>> _loggedInClients;
    Action _onExpressLoginSuccess;
    bool _expressLoginBegun = false;
};

}  // namespace Orvyn::Persistence
