#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/json/ordered_map.h"
#include "engine/time/date_time.h"

namespace Orvyn::Persistence {

// The player's data as the cloud keeps it: data manager id to that manager's cloud text.
using CloudDataMap = Engine::OrderedMap<std::string, std::string>;

// What the cloud save client hands the cloud sync after every sign-in.
struct ResponseData {
    // The version of the cloud copy.
    float serverDataVersion = 0.0f;
    // The player must choose between the local and the cloud copy.
    bool dataSyncNeed = false;
    CloudDataMap data;
    Engine::DateTime lastLoginTime;
};

// The cloud save service as the cloud sync drives it. One implementation, CloudSaveService,
// a component of the scene library.
class ICloudService {
public:
    using Action = std::function<void()>;
    using LoginDone = std::function<void(bool)>;

    virtual ~ICloudService() = default;

    // The data version of the player's cloud data as this client knows it.
    virtual float ServerDataVersion() const = 0;
    // Whether the saved player came from the anonymous login and may be deleted by itself.
    virtual bool CanAutoDeleteCurrentAccount() const = 0;
    virtual void Init() = 0;
    // The silent sign-in at start for a player with a linked account; calls onLoginDone at
    // once, without waiting for the service.
    virtual void ExpressLogIn(std::int64_t dataVariation, Action onLoginDone) = 0;
    virtual std::string GetUserId() const = 0;
    // dataVariation: the tolerance of data versions within which no choice is needed.
    virtual void Login(const std::string& loginType, LoginDone onLoginDone, Action onAccountCreate,
                       std::int64_t dataVariation) = 0;
    virtual void Logout() = 0;
    virtual bool IsLogin() const = 0;
    // The player's data as received at the last sign-in.
    virtual CloudDataMap GetUserData() const = 0;
    // Queues every entry and pushes the queue; does nothing while signed out. The callbacks
    // are not called (kept for the shape of the call).
    virtual void UpdateUserData(const CloudDataMap& data, Action onSuccess, Action onFail) = 0;
    // Deletes the saved player when it is an anonymous one.
    virtual void DeleteAccount() = 0;
};

}  // namespace Orvyn::Persistence
