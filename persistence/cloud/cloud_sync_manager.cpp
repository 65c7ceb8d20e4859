/*
 * Picks a sign-in path in Init, and the response to that sign-in comes back through
 * FetchPlayerData. From there the code either queues the player's choice or runs the deletion
 * check and starts the push loop. playerLocalData is a snapshot that must be refreshed before a
 * sign-in or a push, because the deletion check may push it as it stands. responseData has to
 * outlive the sign-in, since the player's choice reads it much later. The loading completion is
 * separate from all this and may run before the cloud has answered.
 */
#include "persistence/cloud/cloud_sync_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "persistence/cloud/i_login_manager.h"
#include "persistence/cloud/lifetime_counters.h"
#include "persistence/data/i_version_level_reward_handler.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Persistence {

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
// Stands in for the default record when no version handler is found in SaveCloudDataToLocal.
constexpr const char* kDefaultVersionRecord = R"({"lastBuildVersion":0})";
}  // namespace

// A device that has never stored a version reads as 0.
float CloudSyncManager::ServerDataVersionPref() { return Engine::PlayerPrefs::GetFloat(ServerDataVersionKey, 0.0f); }

void CloudSyncManager::SetServerDataVersionPref(float version) {
    Engine::PlayerPrefs::SetFloat(ServerDataVersionKey, version);
    Engine::PlayerPrefs::Save();
}

ICloudService* CloudSyncManager::CloudServices() const { return FindOne<ICloudService>(); }
ILoginManager* CloudSyncManager::LoginManager() const { return FindOne<ILoginManager>(); }
MainDataManager* CloudSyncManager::MainData() const { return FindOne<MainDataManager>(); }

// Without a sign-in manager the player counts as anonymous, so Init takes the device path.
bool CloudSyncManager::IsAnyAccountLogin() const {
    ILoginManager* login = LoginManager();
    return login && login->IsAnyAccountLogin();
}

bool CloudSyncManager::IsLogin() const {
    ICloudService* cloud = CloudServices();
    return cloud && cloud->IsLogin();
}

void CloudSyncManager::Awake() { FillCloudServer(); }

void CloudSyncManager::FillCloudServer() {
    if (ICloudService* cloud = CloudServices())
        cloud->Init();
    else
        Engine::Log::Warning("CloudSyncManager: no cloud service in the library; cloud sync does nothing");
}

// ---- Start ----

void CloudSyncManager::Init(Action onLoadComplete) {
    // The tutorial's later call brings no completion; one still owed must not be dropped, or
    // the loading bar would wait for ever.
    if (onLoadComplete || !_onLoadComplete) _onLoadComplete = std::move(onLoadComplete);
    // A fallback already running is left alone, so the limit counts from the first call: a second
    // Init after 1.5 seconds still completes about 0.5 seconds later, not after another 2.
    if (_onLoadComplete && !(_fallback && _fallback.IsRunning())) _fallback = StartCoroutine(LoadCompleteFallback());

    if (!IsSyncEnable()) {
        CompleteLoad();
        return;
    }
    // Checked before the tutorial, so a linked account signs in even while the tutorial is
    // unfinished.
    if (IsAnyAccountLogin()) {
        AutoLogin();
        return;
    }
    if (auto* tutorial = FindOne<ITutorialManager>()) {
        // The tutorial calls Init again when it completes.
        if (tutorial->canTutorialActive() && !tutorial->IsFTUECompleted()) return;
    }
    // Neither this path nor the tutorial's early return calls CompleteLoad. The loading bar is
    // released there by the fallback, whatever the sign-in result.
    LoginWithDeviceId(CustomLoginType, Engine::BindTo(this, [this](bool success) {
                          if (!success) return;
                          if (auto* mail = FindOne<IMailBoxManager>()) mail->OnCloudServiceInit();
                      }));
}

Engine::Routine CloudSyncManager::LoadCompleteFallback() {
    co_await Engine::WaitForSeconds(static_cast<double>(LoadCompleteFallbackSeconds));
    CompleteLoad();
}

void CloudSyncManager::CompleteLoad() {
    // The member is emptied before the call, so the completion runs once even if AutoLogin and the
    // fallback both get here. It may also call Init again without its new completion being wiped.
    // The explicit nullptr is needed because a moved-from std::function has an unspecified state.
    Action completion = std::move(_onLoadComplete);
    _onLoadComplete = nullptr;
    if (completion) completion();
}

void CloudSyncManager::AutoLogin() {
    ICloudService* cloud = CloudServices();
    if (!cloud) {
        CompleteLoad();
        return;
    }
    // The snapshot is taken before the sign-in because the response may lead straight to
    // CheckForDeleteAccount, which pushes it without reading the managers again.
    GetPlayerLocalData();
    cloud->ExpressLogIn(cloudDataSaveRemoteConfig.ignoreDataVariation, Engine::BindTo(this, [this] {
                            CompleteLoad();
                            // The service calls back without waiting for the sign-in, so the loop
                            // may find no login and end at once. CheckForDataUpdate starts it
                            // again once a response needs no choice.
                            StartPushLoop();
                        }));
}

// ---- Sign-in ----

void CloudSyncManager::Login(const std::string& logInType, LoginDone onLoginDone) {
    if (!IsSyncEnable()) return;
    ICloudService* cloud = CloudServices();
    if (!cloud) {
        if (onLoginDone) onLoginDone(false);
        return;
    }
    GetPlayerLocalData();
    cloud->Login(logInType, std::move(onLoginDone), Engine::BindTo(this, &CloudSyncManager::OnCreateNewAccount),
                 cloudDataSaveRemoteConfig.ignoreDataVariation);
}

void CloudSyncManager::LoginWithDeviceId(const std::string& logInType, LoginDone onLoginDone) {
    Login(logInType, std::move(onLoginDone));
}

void CloudSyncManager::LogOut() {
    // A linked account is left signed in and its push loop keeps running; only an anonymous
    // session gets past this line.
    if (IsAnyAccountLogin()) return;
    if (ICloudService* cloud = CloudServices()) cloud->Logout();
    StopPushLoop();
}

// ---- Data ----

void CloudSyncManager::GetPlayerLocalData() {
    if (MainDataManager* main = MainData())
        playerLocalData = main->GetLatestCloudSyncData();
    else
        Engine::Log::Warning("CloudSyncManager: no MainDataManager in the library; there is no local data to push");
}

void CloudSyncManager::SyncData() {
    GetPlayerLocalData();
    if (ICloudService* cloud = CloudServices()) cloud->UpdateUserData(playerLocalData, nullptr, nullptr);
    GameDataStorage::MarkDataSynced();
}

void CloudSyncManager::FetchPlayerData(const ResponseData& response) {
    Engine::Log::Info("FetchPlayerData");
    // Kept as a member because SaveCloudDataToLocal takes the cloud data from it after the player
    // has confirmed.
    responseData = response;
    CheckForDataUpdate();
}

void CloudSyncManager::CheckForDataUpdate() {
    Engine::Log::Info("CheckForDataUpdate");
    if (responseData.dataSyncNeed) {
        Engine::Log::Info("responseData.dataSyncNeed");
        auto* view = FindOne<IDataSyncView>();
        if (!view) {
            // Pushing now would overwrite the cloud copy the player has not chosen against.
            Engine::Log::Error("CloudSyncManager: no data sync view in the library; nothing is pushed in this run");
            return;
        }
        // Copied by value, since the popup may open long after this function has returned and
        // responseData may have been replaced by then.
        const CloudDataMap cloudCopy = responseData.data;
        // The view interface is not an engine object itself, hence the cast to hold it by handle.
        // The handle is resolved again when the popup's turn comes, and a view that is gone by
        // then is skipped.
        Engine::Ref<Engine::Object> viewHandle(dynamic_cast<Engine::Object*>(view));
        view->QueueNextAutoPopup(Engine::BindTo(this, [this, viewHandle, cloudCopy] {
            auto* shown = dynamic_cast<IDataSyncView*>(viewHandle.get());
            if (!shown) return;
            shown->Show(Engine::BindTo(this, &CloudSyncManager::SaveCloudDataToLocal),
                        Engine::BindTo(this, &CloudSyncManager::SaveLocalDataToServer), cloudCopy);
        }));
        return;
    }
    Engine::Log::Info("responseData.dataSyncNeed false");
    // The check comes first: it either deletes the anonymous player or pushes the snapshot at
    // once, while the loop's first push comes only after a full period.
    CheckForDeleteAccount();
    StartPushLoop();
}

// The live manager is preferred because its counters can be newer than the stored file. Storage
// serves when the data manager, its entry or the entry's pointer is missing.
std::optional<std::string> CloudSyncManager::LocalVersionRecord() const {
    if (MainDataManager* main = MainData()) {
        const auto& managers = main->managerDict();
        if (auto it = managers.find(LifetimeCounters::VersionDataManagerId); it != managers.end()) {
            if (IGameDataManager* manager = it->second.get()) return manager->GetSaveData();
        }
    }
    return GameDataStorage::LoadData(LifetimeCounters::VersionDataManagerId);
}

std::int32_t CloudSyncManager::GetTotalIAPCount() const {
    if (auto* analytics = FindOne<IAnalyticsIapCount>()) return analytics->GetTotalIAPCount();
    return LifetimeCounters::PurchaseCount(LocalVersionRecord());
}

// Deletion needs all three conditions: no linked account, a purchase count of 0 and the service's
// consent. With one purchase, or with an account linked, the same call pushes playerLocalData
// instead, so callers must have filled it first.
void CloudSyncManager::CheckForDeleteAccount() {
    Engine::Log::Info("CheckForDeleteAccount");
    const bool anyLogin = IsAnyAccountLogin();
    const std::int32_t purchases = GetTotalIAPCount();
    Engine::Log::Info(std::string("LoginManager.IsAnyAccountLogin ") + TrueFalse(anyLogin));
    Engine::Log::Info("AnalyticsDataHandler.GetTotalIAPCount() " + std::to_string(purchases));
    ICloudService* cloud = CloudServices();
    if (!cloud) return;
    if (!anyLogin && purchases == 0 && cloud->CanAutoDeleteCurrentAccount())
        cloud->DeleteAccount();
    else
        cloud->UpdateUserData(playerLocalData, nullptr, nullptr);
}

// ---- The player's choice ----

void CloudSyncManager::SaveCloudDataToLocal() {
    ICloudService* cloud = CloudServices();
    MainDataManager* main = MainData();
    // Both are checked before anything is written, so a failure here leaves the stored version and
    // the local data as they were.
    if (!cloud || !main) {
        Engine::Log::Error("CloudSyncManager: the cloud copy cannot be applied without the service and the data manager");
        return;
    }
    SetServerDataVersionPref(cloud->ServerDataVersion());
    std::string defaultRecord = kDefaultVersionRecord;
    if (auto* version = FindOne<IVersionLevelRewardHandler>()) defaultRecord = version->GetDefaultData();
    // The local version record is read while the arguments are built, before SetCloudData replaces
    // the local data; afterwards the device's own counters could no longer be compared.
    main->SetCloudData(LifetimeCounters::KeepLocalCounters(responseData.data, LocalVersionRecord(), defaultRecord));
    if (auto* loader = FindOne<ISceneLoader>())
        loader->RestartGame();
    else
        Engine::Log::Error("CloudSyncManager: no scene loader in the library; the cloud copy loads at the next start");
}

void CloudSyncManager::SaveLocalDataToServer() {
    responseData.dataSyncNeed = false;
    // SyncData refreshes the snapshot first, so a push from the deletion check that follows sends
    // current data too.
    SyncData();
    CheckForDeleteAccount();
}

// ---- The push loop ----

void CloudSyncManager::StartPushLoop() {
    // Stopping the old loop first keeps at most one running, however many sign-ins call this.
    StopPushLoop();
    _pushLoop = StartCoroutine(WaitAndUpdateData());
}

void CloudSyncManager::StopPushLoop() {
    if (_pushLoop) StopCoroutine(_pushLoop);
    // The handle is cleared so that IsPushLoopRunning reports false at once.
    _pushLoop = {};
}

// The login is tested only on entry. Later passes rely on LogOut stopping the loop and on
// UpdateUserData doing nothing while signed out.
Engine::Routine CloudSyncManager::WaitAndUpdateData() {
    if (!IsLogin()) co_return;
    for (;;) {
        // A period of 0 or less from the configuration would push every frame.
        const double period = std::max<double>(1.0, cloudDataSaveRemoteConfig.repeatSaveTimeInSeconds);
        // The period is worked out anew on each pass, so new configuration applies from the next
        // wait: a setting of 0 waits 1 second, a setting of 30 waits 30.
        co_await Engine::WaitForSeconds(period);
        SyncData();
    }
}

}  // namespace Orvyn::Persistence
