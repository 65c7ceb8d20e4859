#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "persistence/cloud/i_cloud_service.h"
#include "persistence/cloud/server_save_queue_config.h"
#include "persistence/login/i_cloud_sync_sign_in.h"
#include "platform/cloud/cloud_types.h"

namespace Platform {
class CloudService;
}

namespace Orvyn::Persistence {

class ILoginManager;

// The game's only client of the cloud save and player account service (Platform::Services::
// Cloud()). It signs the player in, keeps the service's player id and data version, hands
// the cloud copy and the verdict whether the player must choose between copies to the cloud
// sync after every sign-in, writes the player's data back in batches of at most eight keys,
// offers the per-player entity objects of the mail box, and deletes anonymous players that
// are no longer wanted.
//
// The anonymous login is keyed by the platform's random install id, never by a hardware id,
// and the display name it publishes is a neutral generated one ("Player 123456"), kept on the
// device so it stays the same.
//
// Pushes run one at a time: a push asked for while one runs is folded into a second round
// that starts when the first ends, and each round sends a copy of the batch list, so keys
// queued meanwhile never disturb the batches being written. A failed write is retried after
// a short back-off that doubles with each retry.
//
// Main thread only; the service answers on the main thread.
class CloudSaveService : public KestrunFramework::CustomBehaviour, public ICloudService, public ICloudSaveAccount {
public:
    using ObjectsRead = std::function<void(const CloudDataMap&)>;
    using ObjectWritten = std::function<void(bool)>;

    static constexpr const char* CUSTOM_LOGIN_TYPE = "CustomId";
    static constexpr const char* CloudPlayerIdKey = "CloudPlayerId";
    static constexpr const char* PlayerTitleIdKey = "PlayerTitleId";
    static constexpr const char* CloudLoginTypeKey = "CloudLoginType";
    static constexpr const char* CloudDisplayNameKey = "CloudDisplayName";
    // Keys the service removes in one call.
    static constexpr size_t RemoveKeysPerCall = 10;
    static constexpr int RemoveKeyMaxAttempts = 3;

    // ---- Editor fields ----
    KestrunFramework::ComponentId gameServicesLoginId{"GameServicesLogin"};
    KestrunFramework::ComponentId socialLoginId{"SocialLogin"};
    std::string titleId = "MZ01";
    std::int32_t maxRetryAttempts = 3;
    // The pause before the first retry of a write; each later retry waits twice as long.
    float retryBackOffSeconds = 0.5f;
    // The pause before each batch of a push.
    float batchDelaySeconds = 1.0f;

    // ---- ICloudService ----
    float ServerDataVersion() const override { return serverDataVersion; }
    bool CanAutoDeleteCurrentAccount() const override;
    void Init() override;
    void ExpressLogIn(std::int64_t dataVariation, Action onLoginDone) override;
    std::string GetUserId() const override { return CloudPlayerId.Value(); }
    void Login(const std::string& loginType, LoginDone onLoginDone, Action onAccountCreate,
               std::int64_t dataVariation) override;
    void Logout() override;
    bool IsLogin() const override { return !CloudPlayerId.Value().empty(); }
    CloudDataMap GetUserData() const override;
    void UpdateUserData(const CloudDataMap& data, Action onSuccess, Action onFail) override;
    void DeleteAccount() override;

    // ---- The write queue ----
    void PackLocalSaveData(const CloudDataMap& data);
    // "" and "null" are not queued; a queued key is updated in its batch; otherwise the key
    // joins the last batch while it has room, else a new one.
    void AddToSaveQueue(const std::string& key, const std::string& value);
    // Starts a push, or folds the request into the running one.
    void UpdateCloudData();
    const std::vector<ServerSaveQueueConfig>& SaveQueue() const { return serverSaveQueueConfigs; }
    bool IsPushRunning() const { return _push && _push.IsRunning(); }
    std::int32_t CurrentRetryAttempt() const { return currentRetryAttempt; }

    // ---- Entity objects of the player's title entity ----
    virtual void GetTitlePlayerAccountObjectsData(ObjectsRead value);
    virtual void SetTitlePlayerAccountObjectsData(const std::string& objectName, const std::string& objectData,
                                                  ObjectWritten value, bool isDeletObject);

    // ---- Linking, reading, removing ----
    void LinkGameServicesAccount(Action onSuccess, Action onFailed);
    void LinkSocialAccount(Action onSuccess, Action onFailed);
    void FetchUserData();
    // Removes every key of the player's data but the excluded ones, ten at a time.
    void RemoveAllKey(Action onAllKeyRemoved, const std::vector<std::string>& excludedField);

    Engine::DateTime LastLoginTime() const { return lastLoginTime; }
    const std::optional<Platform::AccountInfo>& UserAccountInfo() const { return userAccountInfo; }
    std::string PlayerTitleIdValue() const { return PlayerTitleId.Value(); }
    std::string LoginType() const { return CloudLoginType.Value(); }
    // The neutral name this device publishes; made once and kept.
    std::string DisplayName() const;

    static Platform::PlayerCombinedInfoRequest GetPlayerCombinedInfo();
    // A fresh neutral display name.
    static std::string GenerateDisplayName();

    // Texts of the log lines, so tests compare them.
    static constexpr const char* PushSucceededMessage = "Data saved successfully";
    static constexpr const char* DeleteSucceededMessage = "DeletePlayer Success";
    static constexpr const char* DeleteFailedMessage = "DeletePlayer Failed ";
    static constexpr const char* ObjectsErrorMessage = "OnGetObjectsError  ";
    static std::string RetriesExhaustedMessage(std::int32_t attempts, const std::string& report);

private:
    struct WriteState;

    std::shared_ptr<Platform::CloudService> Service() const;
    ILoginManager* LoginManager() const;

    void LoginToCloud(const std::string& loginType, LoginDone onLoginDone, Action onAccountCreate,
                      std::int64_t dataVariation, bool isExpressLogin);
    void LoginWithCustomId(LoginDone onLoginDone, Action onAccountCreate, std::int64_t dataVariation);
    void LoginWithGameServices(LoginDone onLoginDone, Action onAccountCreate, std::int64_t dataVariation);
    void OnLoginDone(const Platform::LoginResult& result, const std::string& logInType, std::int64_t dataVariation);
    void GetDataSuccess(const Platform::GetUserDataResult& result, std::int64_t dataVariation);
    // The result handed to the cloud sync after a sign-in or a fetch: the player's data and
    // whether the versions differ by more than the tolerance (a version of 0 never asks).
    ResponseData MakeResponse(float previousVersion, std::int64_t dataVariation) const;
    void DeleteOldLoginAccount(const std::string& playerId);
    void UpdatePlayerNameInCloud();
    void PlayerDataUpdateSuccess(std::uint32_t version);
    void OnCloudError(const Platform::CloudError& error) const;
    void ClearSavedPlayer();
    void SendWrite(const CloudDataMap& data, const std::shared_ptr<WriteState>& state);
    // Drops the queued entries that a push has written, keeping those changed meanwhile.
    void RemoveWritten(const std::vector<ServerSaveQueueConfig>& written);
    void RemoveKeysRound(std::shared_ptr<Action> onAllKeyRemoved, std::vector<std::string> excludedField, int attempt);

    Engine::Routine PushRoutine();

    std::vector<ServerSaveQueueConfig> serverSaveQueueConfigs;
    Engine::DateTime lastLoginTime;
    Platform::UserDataMap playerTitleData;
    std::optional<Platform::AccountInfo> userAccountInfo;
    float serverDataVersion = 0.0f;
    std::int32_t currentRetryAttempt = 0;
    Engine::Coroutine _push;
    bool _pushRequested = false;

    Foundation::PersistantVariable<std::string> CloudPlayerId{CloudPlayerIdKey, std::string()};
    Foundation::PersistantVariable<std::string> PlayerTitleId{PlayerTitleIdKey, std::string()};
    Foundation::PersistantVariable<std::string> CloudLoginType{CloudLoginTypeKey, std::string()};
    Foundation::PersistantVariable<std::string> CloudDisplayName{CloudDisplayNameKey, std::string()};
};

}  // namespace Orvyn::Persistence
