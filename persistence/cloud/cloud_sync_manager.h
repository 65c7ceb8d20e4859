#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/cloud/cloud_data_save_config.h"
#include "persistence/cloud/i_cloud_service.h"
#include "persistence/login/i_cloud_sync_sign_in.h"

namespace Orvyn::Persistence {

class ILoginManager;
class MainDataManager;

// Decides when the player's data goes to the cloud and when the cloud copy replaces the local
// one. At start it signs in (silently with a linked account, otherwise anonymously, but not
// before the first-time tutorial is done), compares the stored data version with the cloud's,
// asks the player to choose between the copies when they have drifted apart, pushes all
// cloud-synced data periodically, and deletes the cloud player of an anonymous device that
// never bought anything.
//
// Applying the cloud copy never lowers the lifetime counters of the version record (see
// LifetimeCounters): the deletion rule depends on the purchase count.
//
// The service, the sign-in manager, the data sync view, the mail box, the tutorial and the
// scene loader are found in the component library when needed.
class CloudSyncManager : public KestrunFramework::CustomBehaviour, public ICloudSyncSignIn {
public:
    using Action = std::function<void()>;
    using LoginDone = std::function<void(bool)>;

    static constexpr const char* ServerDataVersionKey = "ServerDataVersion";
    static constexpr const char* CustomLoginType = "CustomId";
    // The longest the loading bar waits for the cloud.
    static constexpr float LoadCompleteFallbackSeconds = 2.0f;

    // The data version stored on the device.
    static float ServerDataVersionPref();
    static void SetServerDataVersionPref(float version);

    // FillCloudServer and the service's Init.
    void Awake() override;

    // The start of cloud sync; the completion (possibly none) runs once, at the latest after
    // LoadCompleteFallbackSeconds. A call without a completion keeps one still owed.
    virtual void Init(Action onLoadComplete);

    bool IsSyncEnable() const override { return cloudDataSaveRemoteConfig.isEnable; }
    bool IsLogin() const;
    void Login(const std::string& logInType, LoginDone onLoginDone) override;
    void LoginWithDeviceId(const std::string& logInType, LoginDone onLoginDone);
    void LogOut() override;
    // Pushes the current local data.
    void SyncData();
    // After every sign-in.
    void FetchPlayerData(const ResponseData& response);
    void GetPlayerLocalData();
    void StartPushLoop();
    void StopPushLoop();
    bool IsPushLoopRunning() const { return _pushLoop && _pushLoop.IsRunning(); }
    void SetConfigData(const CloudDataSaveConfigData& data) { cloudDataSaveRemoteConfig = data; }
    const CloudDataSaveConfigData& ConfigData() const { return cloudDataSaveRemoteConfig; }
    void OnCreateNewAccount() {}

    // The two choices of the data sync view, after confirmation.
    void SaveCloudDataToLocal();
    void SaveLocalDataToServer();

    const ResponseData& LastResponse() const { return responseData; }
    const CloudDataMap& PlayerLocalData() const { return playerLocalData; }
    bool IsLoadCompletePending() const { return static_cast<bool>(_onLoadComplete); }

private:
    ICloudService* CloudServices() const;
    ILoginManager* LoginManager() const;
    MainDataManager* MainData() const;
    bool IsAnyAccountLogin() const;
    std::int32_t GetTotalIAPCount() const;
    std::optional<std::string> LocalVersionRecord() const;

    void FillCloudServer();
    void CompleteLoad();
    void AutoLogin();
    void CheckForDataUpdate();
    void CheckForDeleteAccount();

    Engine::Routine LoadCompleteFallback();
    Engine::Routine WaitAndUpdateData();

    CloudDataMap playerLocalData;
    CloudDataSaveConfigData cloudDataSaveRemoteConfig;
    ResponseData responseData;
    Engine::Coroutine _pushLoop;
    Engine::Coroutine _fallback;
    Action _onLoadComplete;
};

}  // namespace Orvyn::Persistence
