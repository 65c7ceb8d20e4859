#include "persistence/login/login_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_to.h"

namespace Orvyn::Persistence {

namespace {

const std::string& TypeOf(const ILoginClient& client) { return client.LogInType().stringId; }

}  // namespace

void LoginManager::Init(Action onSuccess) {
    _onExpressLoginSuccess = std::move(onSuccess);
    _expressLoginBegun = false;
    FillLoginLookup();
    InitializeAllLogins();
}

std::vector<Engine::Ref<ILoginClient>> LoginManager::GetAllLogins() const {
    std::vector<Engine::Ref<ILoginClient>> clients;
    for (const auto& client : FindAll<ILoginClient>())
        if (client) clients.push_back(client);
    return clients;
}

void LoginManager::FillLoginLookup() {
    _loginClients.clear();
    _clientOrder.clear();
    for (const auto& client : GetAllLogins()) {
        const std::string& type = TypeOf(*client);
        if (_loginClients.count(type) != 0) {
            Engine::Log::Warning("[LoginManager] a second login client of type " + type + " is ignored");
            continue;
        }
        _loginClients.emplace(type, client);
        _clientOrder.push_back(client);
    }
}

void LoginManager::InitializeAllLogins() {
    const std::vector<Engine::Ref<ILoginClient>> clients = _clientOrder;
    // A client's Init may destroy this manager; the fallback below runs only while it lives.
    auto beginWithoutLastClient = Engine::BindTo(this, [this, hasClients = !clients.empty()] {
        if (_expressLoginBegun) return;
        // The social client never answers Init, so this is every start's road, not a fault.
        if (hasClients)
            Engine::Log::Info("[LoginManager] the last login client did not finish Init; the silent sign-in begins without it");
        BeginExpressLogin();
    });
    for (size_t index = 0; index < clients.size(); ++index) {
        ILoginClient* client = clients[index].get();
        if (!client) continue;
        client->Init(Engine::BindTo(this, [this, index] { TryBeginExpressLogin(index); }));
    }
    // The silent sign-in waits for the last client's Init. A client that never answers
    // Init (the social stub does not) would hold the start-up for ever when it is last, or
    // when it is alone; the clients answer Init at once, so by now it is clear.
    beginWithoutLastClient();
}

void LoginManager::TryBeginExpressLogin(size_t index) {
    if (_clientOrder.size() == index + 1) BeginExpressLogin();
}

void LoginManager::BeginExpressLogin() {
    if (_expressLoginBegun) return;
    _expressLoginBegun = true;
    size_t asked = 0;
    const std::vector<Engine::Ref<ILoginClient>> clients = _clientOrder;
    for (const auto& handle : clients) {
        ILoginClient* client = handle.get();
        // A client that is not initialised cannot sign in and would never answer.
        if (!client || !client->IsInitialized()) continue;
        ++asked;
        client->ExpressLogin(Engine::BindTo(this, &LoginManager::OnExpressLoginComplete));
    }
    if (asked == 0) {
        Engine::Log::Info("[LoginManager] no login client can sign in silently; the start-up goes on");
        CompleteStartUp();
    }
}

void LoginManager::OnExpressLoginComplete(ILoginClient* client) {
    if (client) AddLoggedIn(client);
    CompleteStartUp();
}

void LoginManager::CompleteStartUp() {
    if (!_onExpressLoginSuccess) return;
    Action completion = std::move(_onExpressLoginSuccess);
    _onExpressLoginSuccess = nullptr;
    completion();
}

void LoginManager::AddLoggedIn(ILoginClient* client) {
    const bool known = std::any_of(_loggedInClients.begin(), _loggedInClients.end(),
                                   [client](const auto& entry) { return entry.get() == client; });
    if (!known) _loggedInClients.emplace_back(client);
}

ILoginClient* LoginManager::Find(const std::string& loginType) const {
    auto it = _loginClients.find(loginType);
    return it == _loginClients.end() ? nullptr : it->second.get();
}

bool LoginManager::IsValidLoginClient(const std::string& loginType) const {
    if (loginType.empty()) return false;
    ILoginClient* client = Find(loginType);
    return client && client->IsInitialized();
}

void LoginManager::Login(const std::string& loginType, LoginDone onLoginDone) {
    if (!IsValidLoginClient(loginType)) {
        if (onLoginDone) onLoginDone(false);
        return;
    }
    ILoginClient* client = Find(loginType);
    if (client->GetLoginState() == LoginState::LoggedIn) {
        if (onLoginDone) onLoginDone(true);
        return;
    }
    Engine::Ref<ILoginClient> handle(client);
    auto addLoggedIn = Engine::BindTo(this, &LoginManager::AddLoggedIn);
    // The caller hears the outcome even when the manager or the client is gone by then.
    client->Login([addLoggedIn, handle, onLoginDone = std::move(onLoginDone)](bool success) mutable {
        if (success && handle) addLoggedIn(handle.get());
        if (onLoginDone) onLoginDone(success);
    });
}

bool LoginManager::IsLoggedIn(const std::string& loginType) const {
    return IsValidLoginClient(loginType) && Find(loginType)->GetLoginState() == LoginState::LoggedIn;
}

void LoginManager::LogOut(const std::string& loginType) {
    if (!IsValidLoginClient(loginType)) return;
    ILoginClient* client = Find(loginType);
    client->Logout();
    std::erase_if(_loggedInClients, [client](const auto& entry) { return !entry || entry.get() == client; });
}

bool LoginManager::IsAnyAccountLogin() const {
    return std::any_of(_loggedInClients.begin(), _loggedInClients.end(), [](const auto& entry) { return bool(entry); });
}

ILoginClient* LoginManager::GetLoginClient() const {
    for (const auto& entry : _loggedInClients)
        if (ILoginClient* client = entry.get()) return client;
    return nullptr;
}

}  // namespace Orvyn::Persistence
