#pragma once

#include <string>

#include "persistence/login/i_login_client.h"

namespace Orvyn::Persistence {

// What the cloud save client and the cloud sync ask of the sign-in manager. The sign-in
// manager of the scene library implements it.
class ILoginManager {
public:
    virtual ~ILoginManager() = default;

    // Some login client is logged in (a linked account).
    virtual bool IsAnyAccountLogin() const = 0;
    // The client that logged in first, or nullptr.
    virtual ILoginClient* GetLoginClient() const = 0;
    // The client of that login type, or nullptr.
    virtual ILoginClient* GetLogin(const std::string& clientId) const = 0;
};

}  // namespace Orvyn::Persistence
