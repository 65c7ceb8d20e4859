#pragma once

#include <functional>
#include <string>

namespace Orvyn::Persistence {

// What the sign-in screens and the settings ask of cloud sync, which the cloud save
// component brings: whether sync is on, signing the cloud in with a login type, and
// signing it out when no account is linked any more.
class ICloudSyncSignIn {
public:
    virtual ~ICloudSyncSignIn() = default;
    virtual bool IsSyncEnable() const = 0;
    // The cloud save service signs in with the login type's proof; the completion hears
    // whether it did. Nothing happens while sync is off.
    virtual void Login(const std::string& logInType, std::function<void(bool)> onLoginDone) = 0;
    virtual void LogOut() = 0;
};

// What the player profile asks of the cloud save service: its player id, when signed in.
class ICloudSaveAccount {
public:
    virtual ~ICloudSaveAccount() = default;
    virtual bool IsLogin() const = 0;
    virtual std::string GetUserId() const = 0;
};

}  // namespace Orvyn::Persistence
