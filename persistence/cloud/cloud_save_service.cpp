/*
 * Signs the player in, compares the cloud's data version with the last one known here, and pushes
 * changed records back through a queue. A sign-in runs from LoginToCloud through one of the two
 * LoginWith methods to OnLoginDone, which stores the ids and passes the data to the
 * CloudSyncManager. A save runs from UpdateUserData through the queue to PushRoutine, which sends
 * batches and then drops what was written. Both paths share serverDataVersion, which Init has to
 * load before the first sign-in. Callbacks that touch the component are bound to it, while the
 * others hold only copies or shared state.
 */
#include "persistence/cloud/cloud_save_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/pseudonymous_id.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "engine/culture/culture.h"
#include "engine/prefs/preferences.h"
#include "engine/time/clock.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/cloud/cloud_sync_manager.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "persistence/cloud/i_login_manager.h"
#include "platform/cloud/cloud_service.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

namespace Orvyn::Persistence {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string FloatText(float value) { return Engine::Culture::FormatFloat(value); }

}  // namespace

// The outcome of one user-data write; it outlives the component, since the service may
// answer after the component is gone.
struct CloudSaveService::WriteState {
    // PushRoutine polls this once a frame, so the answer handlers set it last, after the fields
    // that describe the outcome.
    bool done = false;
    bool ok = false;
    // Filled only when ok is true; report is filled only on failure.
    std::uint32_t version = 0;
    std::string report;
};

std::string CloudSaveService::RetriesExhaustedMessage(std::int32_t attempts, const std::string& report) {
    return "Cloud data write failed after " + std::to_string(attempts) + " retries: " + report;
}

std::shared_ptr<Platform::CloudService> CloudSaveService::Service() const { return Platform::Services::Cloud(); }

ILoginManager* CloudSaveService::LoginManager() const { return FindOne<ILoginManager>(); }

// OnLoginDone takes the user data, its version and the account info from the payload requested
// here, so a sign-in needs no second read.
Platform::PlayerCombinedInfoRequest CloudSaveService::GetPlayerCombinedInfo() {
    Platform::PlayerCombinedInfoRequest request;
    request.getUserData = true;
    request.getPlayerProfile = true;
    request.getPlayerStatistics = true;
    request.playerStatisticNames = {};
    request.getTitleData = true;
    request.getUserAccountInfo = true;
    request.getUserVirtualCurrency = true;
    return request;
}

std::string CloudSaveService::GenerateDisplayName() {
    // The engine's source, so that a replayed session names its player as the recorded one.
    std::string name = "Player ";
    // Each pass turns a drawn number into its digit character by adding it to '0': a draw of 7
    // appends "7".
    for (int i = 0; i < 6; ++i) name += static_cast<char>('0' + Engine::Random::Range(0, 10));
    return name;
}

// Although const, the first call can write: an empty stored name is replaced by a generated one
// and the preferences are flushed at once, so that the next run finds the same name.
std::string CloudSaveService::DisplayName() const {
    std::string name = CloudDisplayName.Value();
    if (name.empty()) {
        name = GenerateDisplayName();
        CloudDisplayName.SetValue(name);
        Engine::PlayerPrefs::Save();
    }
    return name;
}

// The type is the one stored by the last sign-in. After ClearSavedPlayer it is empty, so the
// answer is false.
bool CloudSaveService::CanAutoDeleteCurrentAccount() const { return CloudLoginType.Value() == CUSTOM_LOGIN_TYPE; }

// Brings back the version stored by the last successful write. The first sign-in compares against
// it; with a stored 7, a cloud version of 12 and a tolerance of 2, the difference of 5 asks the
// player to choose.
void CloudSaveService::Init() { serverDataVersion = CloudSyncManager::ServerDataVersionPref(); }

// ---- Sign-in ----

void CloudSaveService::Login(const std::string& loginType, LoginDone onLoginDone, Action onAccountCreate,
                             std::int64_t dataVariation) {
    LoginToCloud(loginType, std::move(onLoginDone), std::move(onAccountCreate), dataVariation, false);
}

void CloudSaveService::ExpressLogIn(std::int64_t dataVariation, Action onLoginDone) {
    ILoginManager* login = LoginManager();
    if (!login || !login->IsAnyAccountLogin()) {
        Engine::Log::Info("ExpressLogIn: no account is linked; nothing to do");
        return;
    }
    auto service = Service();
    ILoginClient* client = login->GetLoginClient();
    // An open session is left alone, so calling this again does not sign in twice.
    if (service && !service->HasSession() && client) {
        auto onSignedIn = Engine::BindTo(this, [this](bool success) {
            // Both sign-in paths run OnLoginDone before this callback, so the player ids are
            // already stored when the mail box starts.
            if (!success) return;
            if (auto* mail = FindOne<IMailBoxManager>()) mail->OnCloudServiceInit();
        });
        // There is no account-created callback here; the sign-in paths test it before calling, so
        // nullptr is allowed.
        LoginToCloud(client->LogInType().stringId, std::move(onSignedIn), nullptr, dataVariation, true);
    }
    if (onLoginDone) onLoginDone();
}

// Picks the sign-in path by the login type's text. The callbacks are moved only inside the branch
// that runs, so the last branch can still call onLoginDone.
void CloudSaveService::LoginToCloud(const std::string& loginType, LoginDone onLoginDone, Action onAccountCreate,
                                    std::int64_t dataVariation, bool isExpressLogin) {
    (void)isExpressLogin;
    Engine::Log::Info(loginType);
    if (loginType == gameServicesLoginId.stringId) {
        LoginWithGameServices(std::move(onLoginDone), std::move(onAccountCreate), dataVariation);
    } else if (loginType == CUSTOM_LOGIN_TYPE) {
        LoginWithCustomId(std::move(onLoginDone), std::move(onAccountCreate), dataVariation);
    } else {
        // Nothing would ever answer: the caller's connecting state must end.
        Engine::Log::Warning("CloudSaveService: no cloud sign-in for the login type \"" + loginType + "\"");
        if (onLoginDone) onLoginDone(false);
    }
}

void CloudSaveService::LoginWithCustomId(LoginDone onLoginDone, Action onAccountCreate, std::int64_t dataVariation) {
    auto service = Service();
    auto phone = Platform::Services::Phone();
    // Without a phone service the id stays empty, and the check below ends the sign-in with false,
    // because there would be nothing to key the anonymous account by.
    const std::string installId = phone ? phone->DeviceUniqueId() : std::string();
    if (!service || installId.empty()) {
        Engine::Log::Error("LoginWithCustomId: no cloud service or no install id; the sign-in is skipped");
        if (onLoginDone) onLoginDone(false);
        return;
    }
    Platform::LoginWithCustomIdRequest request;
    request.titleId = titleId;
    // An install id the cloud does not know yet gets an account in the same call; the result then
    // has newlyCreated set, which triggers onAccountCreate.
    request.createAccount = true;
    request.customId = installId;
    request.infoRequestParameters = GetPlayerCombinedInfo();
    auto onSignedIn =
        Engine::BindTo(this, [this, onLoginDone, onAccountCreate, dataVariation](const Platform::LoginResult& result) {
            // Comes before the caller's callbacks, so that they find the ids stored and the cloud
            // data already handed to the sync.
            OnLoginDone(result, CUSTOM_LOGIN_TYPE, dataVariation);
            Engine::Log::Info("LoginWithCustomId " + Engine::PseudonymousId(result.playerId));
            if (onLoginDone) onLoginDone(true);
            if (result.newlyCreated && onAccountCreate) onAccountCreate();
        });
    // The caller hears of the failure even when the service is gone.
    auto onFailed = [report = Engine::BindTo(this, &CloudSaveService::OnCloudError),
                     onLoginDone](const Platform::CloudError& error) mutable {
        // The bound part is skipped once the component is gone; the lines after it use only the
        // error and the copied callback.
        report(error);
        Engine::Log::Error(std::to_string(error.errorCode));
        if (onLoginDone) onLoginDone(false);
    };
    service->LoginWithCustomId(request, std::move(onSignedIn), std::move(onFailed));
}

void CloudSaveService::LoginWithGameServices(LoginDone onLoginDone, Action onAccountCreate,
                                             std::int64_t dataVariation) {
    auto service = Service();
    ILoginManager* login = LoginManager();
    // The manager, the client and the code may each be missing. All three cases end as an empty
    // code, which one check below handles.
    ILoginClient* client = login ? login->GetLogin(gameServicesLoginId.stringId) : nullptr;
    // Used for this request only: never logged, never kept.
    std::string code = client ? client->GetAccessToken() : std::string();
    if (!service || code.empty()) {
        Engine::Log::Error("LoginWithGameServices: no cloud service or no server auth code; the sign-in is skipped");
        if (onLoginDone) onLoginDone(false);
        return;
    }
    Platform::LoginWithGameServicesRequest request;
    request.titleId = titleId;
    // Moved rather than copied, as the local variable is not needed again.
    request.serverAuthCode = std::move(code);
    request.createAccount = true;
    request.infoRequestParameters = GetPlayerCombinedInfo();
    // The handler captures this copy, so the stored login type is the one the request was made
    // for.
    const std::string loginType = gameServicesLoginId.stringId;
    auto onSignedIn = Engine::BindTo(
        this, [this, onLoginDone, onAccountCreate, dataVariation, loginType](const Platform::LoginResult& result) {
            OnLoginDone(result, loginType, dataVariation);
            if (onLoginDone) onLoginDone(true);
            if (result.newlyCreated && onAccountCreate) onAccountCreate();
        });
    // Built as in LoginWithCustomId: the log call depends on the component, the caller's callback
    // does not.
    auto onFailed = [report = Engine::BindTo(this, &CloudSaveService::OnCloudError),
                     onLoginDone](const Platform::CloudError& error) mutable {
        report(error);
        if (onLoginDone) onLoginDone(false);
    };
    service->LoginWithGameServices(request, std::move(onSignedIn), std::move(onFailed));
}

// Takes over the signed-in player. The old id, type and version are read before they are
// overwritten, because the orphan check and the version comparison need both the old and the new
// values.
void CloudSaveService::OnLoginDone(const Platform::LoginResult& result, const std::string& logInType,
                                   std::int64_t dataVariation) {
    const std::string savedId = CloudPlayerId.Value();
    const std::string savedType = CloudLoginType.Value();
    // False on a device without a saved player. With a saved "A", a result of "B" gives true and a
    // result of "A" gives false.
    const bool otherPlayer = !savedId.empty() && result.playerId != savedId;
    if (otherPlayer && result.newlyCreated)
        Engine::Log::Warning("CloudSaveService: the sign-in made a new cloud account although this device already had one");
    // A device that links an account leaves no orphaned anonymous player behind. Another
    // anonymous player is no link: it means the device's id changed, and the saved player
    // holds the progress that id used to find.
    if (otherPlayer && savedType == CUSTOM_LOGIN_TYPE) {
        if (logInType == CUSTOM_LOGIN_TYPE)
            Engine::Log::Warning("CloudSaveService: the device id signed in as another anonymous player; the earlier one is kept");
        else
            DeleteOldLoginAccount(savedId);
    }

    // From here on IsLogin answers by the new id, which the name update at the end relies on.
    CloudPlayerId.SetValue(result.playerId);
    CloudLoginType.SetValue(logInType);

    const bool noInfo = !result.infoResultPayload.has_value();
    // A missing payload is replaced by a default one, so the steps below need no second path.
    const Platform::PlayerCombinedInfo info = result.infoResultPayload.value_or(Platform::PlayerCombinedInfo{});
    playerTitleData = info.userData.value_or(Platform::UserDataMap{});
    PlayerTitleId.SetValue(result.entityToken.entity.id);
    // The device's local time stands in when the service sends no earlier login time.
    lastLoginTime = result.lastLoginTime.value_or(Engine::Clocks::Device().LocalNow());
    userAccountInfo = info.accountInfo;
    Engine::PlayerPrefs::Save();
    Engine::Log::Info(Engine::Culture::Format("InfoResultPayload {0} +++++++++ {1} ++++++{2}", TrueFalse(noInfo),
                                              Engine::PseudonymousId(CloudPlayerId.Value()),
                                              Engine::PseudonymousId(PlayerTitleId.Value())));

    // Has to be read before the next line replaces it. It comes from Init's preference, or from
    // the latest sign-in, fetch or write of this run.
    const float previous = serverDataVersion;
    serverDataVersion = static_cast<float>(info.userDataVersion);
    Engine::Log::Info("serverDataVersion old  " + FloatText(serverDataVersion));
    Engine::Log::Info(Engine::Culture::Format("serverDataVersion: {0}  , UserDataVersion : {1}", FloatText(previous),
                                              FloatText(serverDataVersion)));
    // Used for the log line only; MakeResponse works out the same difference again for the
    // decision.
    const float variation = std::fabs(previous - serverDataVersion);
    Engine::Log::Info("serverDataVariation : " + FloatText(variation) + " dataVariation " + std::to_string(dataVariation));

    // Built after playerTitleData, lastLoginTime and serverDataVersion are set, since it copies
    // all three into the response.
    const ResponseData response = MakeResponse(previous, dataVariation);
    if (auto* sync = FindOne<CloudSyncManager>())
        sync->FetchPlayerData(response);
    else
        Engine::Log::Warning("CloudSaveService: no CloudSyncManager in the library; the sign-in result is dropped");

    // Last, because it returns early unless the new player id is stored.
    UpdatePlayerNameInCloud();
}

// Does nothing while no player is signed in. The answer handlers capture nothing, so they can run
// after the component is gone.
void CloudSaveService::UpdatePlayerNameInCloud() {
    auto service = Service();
    if (!IsLogin() || !service) return;
    Platform::UpdateDisplayNameRequest request;
    // May generate and save the name if this device has none yet.
    request.displayName = DisplayName();
    service->UpdateDisplayName(
        request,
        [](const Platform::UpdateDisplayNameResult& result) {
            Engine::Log::Info("The player's display name is now: " + result.displayName);
        },
        [](const Platform::CloudError& error) { Engine::Log::Info("<color=red>" + error.Report() + "</color>"); });
}

void CloudSaveService::OnCloudError(const Platform::CloudError& error) const { Engine::Log::Error(error.message); }

// Reduces each record to its value. The result is a copy of what the last sign-in or fetch
// brought, less any keys removed since, and not a new read from the cloud.
CloudDataMap CloudSaveService::GetUserData() const {
    CloudDataMap data;
    for (const auto& [key, record] : playerTitleData) data.insert_or_assign(key, record.value);
    return data;
}

// Forgets the player on this device but keeps the display name. Emptying the queue alone would not
// end a running push, because PushRoutine works on its own copy of the batches; hence the
// coroutines are stopped first and the handle is reset, so that IsPushRunning turns false.
void CloudSaveService::ClearSavedPlayer() {
    CloudPlayerId.SetValue(std::string());
    PlayerTitleId.SetValue(std::string());
    CloudLoginType.SetValue(std::string());
    Engine::PlayerPrefs::Save();
    StopAllCoroutines();
    _push = {};
    _pushRequested = false;
    serverSaveQueueConfigs.clear();
}

void CloudSaveService::Logout() {
    ClearSavedPlayer();
    // The session is closed after the push has been stopped, so no further batch is started
    // without a session.
    if (auto service = Service()) service->SignOut();
}

// ---- Deletion ----

void CloudSaveService::DeleteAccount() {
    if (!CanAutoDeleteCurrentAccount()) {
        Engine::Log::Info("DeleteAccount skipped: the login type is not CustomId");
        return;
    }
    // A copy, because ClearSavedPlayer empties the stored id and the requests below still need
    // this one.
    const std::string playerId = CloudPlayerId.Value();
    if (playerId.empty()) {
        Engine::Log::Info("DeleteAccount skipped: the player id is empty");
        return;
    }
    auto service = Service();
    if (!service) return;
    // The stored version is reset even when the service is gone by the time the cloud answers.
    auto forget = Engine::BindTo(this, [this] {
        serverDataVersion = 0.0f;
        ClearSavedPlayer();
        Engine::Log::Info(DeleteSucceededMessage);
    });
    // Looks the account up first and deletes it only when it is found. The handler holds the
    // service pointer, so the second call can be made even if nothing else keeps the service.
    // Local data is cleared only after the deletion succeeded; a failure leaves the player signed
    // in.
    service->GetAccountInfo(
        Platform::GetAccountInfoRequest{playerId},
        [forget, service, playerId](const Platform::GetAccountInfoResult&) {
            service->DeletePlayer(
                Platform::DeletePlayerRequest{playerId},
                [forget](const Platform::DeletePlayerResult&) mutable {
                    CloudSyncManager::SetServerDataVersionPref(0.0f);
                    forget();
                },
                [](const Platform::CloudError& error) { Engine::Log::Error(DeleteFailedMessage + error.Report()); });
        },
        [](const Platform::CloudError& error) {
            Engine::Log::Error("DeleteAccount: the account does not exist: " + error.Report());
        });
}

// Removes the anonymous player that a linked account replaces. Unlike DeleteAccount it leaves the
// stored ids and the version alone, since OnLoginDone sets those for the new player.
void CloudSaveService::DeleteOldLoginAccount(const std::string& playerId) {
    auto service = Service();
    if (!service) return;
    // Publishes the display name again once the old player is deleted; OnLoginDone also sends it
    // without waiting for that.
    auto rename = Engine::BindTo(this, &CloudSaveService::UpdatePlayerNameInCloud);
    service->GetAccountInfo(
        Platform::GetAccountInfoRequest{playerId},
        [rename, service, playerId](const Platform::GetAccountInfoResult&) {
            service->DeletePlayer(
                Platform::DeletePlayerRequest{playerId},
                [rename](const Platform::DeletePlayerResult&) mutable { rename(); },
                [](const Platform::CloudError& error) { Engine::Log::Error(DeleteFailedMessage + error.Report()); });
        },
        [](const Platform::CloudError& error) {
            Engine::Log::Error("DeleteOldLoginAccount: the account does not exist: " + error.Report());
        });
}

// ---- The write queue ----

void CloudSaveService::UpdateUserData(const CloudDataMap& data, Action onSuccess, Action onFail) {
    (void)onSuccess;
    (void)onFail;
    // Without a signed-in player the data is not queued at all.
    if (!IsLogin()) return;
    PackLocalSaveData(data);
    // The queue may still hold batches from a push that failed, so this also sends those again,
    // even when the new data added nothing.
    if (!serverSaveQueueConfigs.empty()) UpdateCloudData();
}

void CloudSaveService::PackLocalSaveData(const CloudDataMap& data) {
    // Sizes only: the records are the player's whole save, far too much for a log line at every
    // push, and they hold the player's identifiers.
    std::size_t bytes = 0;
    // Counts the bytes of the values; the keys are not included.
    for (const auto& [key, value] : data) bytes += value.size();
    Engine::Log::Info("PackLocalSaveData: " + std::to_string(data.size()) + " records, " + std::to_string(bytes) +
                      " bytes");
    for (const auto& [key, value] : data) AddToSaveQueue(key, value);
}

void CloudSaveService::AddToSaveQueue(const std::string& key, const std::string& value) {
    if (value.empty() || value == "null") return;
    Engine::Log::Info("AddToSaveQueue " + key + ": " + std::to_string(value.size()) + " bytes");
    // Searches all batches, not just the last, so that a key is queued in one place only. A second
    // entry would leave two values for one key in the same push.
    for (ServerSaveQueueConfig& batch : serverSaveQueueConfigs) {
        if (batch.IsContainKey(key)) {
            batch.UpdateValue(key, value);
            return;
        }
    }
    // With the limit of eight keys a batch, 17 new keys fill batches of 8, 8 and 1.
    if (serverSaveQueueConfigs.empty() || !serverSaveQueueConfigs.back().CanAddInQueue())
        serverSaveQueueConfigs.emplace_back();
    serverSaveQueueConfigs.back().UpdateValue(key, value);
    // A refused key must not leave an empty batch behind.
    if (serverSaveQueueConfigs.back().data.empty()) serverSaveQueueConfigs.pop_back();
}

// A single flag remembers requests made during a push, so five of them lead to one further round
// and not five. That round reads the queue afresh and so picks up the latest values.
void CloudSaveService::UpdateCloudData() {
    if (IsPushRunning()) {
        _pushRequested = true;
        return;
    }
    _pushRequested = false;
    _push = StartCoroutine(PushRoutine());
}

// Starts one write and reports through state. The handlers capture state and not the component, so
// a late answer changes nothing but the shared record, which they keep alive.
void CloudSaveService::SendWrite(const CloudDataMap& data, const std::shared_ptr<WriteState>& state) {
    auto service = Service();
    if (!service) {
        // A missing service counts as a failed write, so PushRoutine waits and retries it like any
        // other failure.
        state->done = true;
        state->report = "no cloud service";
        return;
    }
    Platform::UpdateUserDataRequest request;
    request.data = data;
    request.permission = Platform::UserDataPermission::Private;
    service->UpdateUserData(
        request,
        [state](const Platform::UpdateUserDataResult& result) {
            state->ok = true;
            state->version = result.dataVersion;
            state->done = true;
        },
        [state](const Platform::CloudError& error) {
            state->report = error.Report();
            state->done = true;
        });
}

// Three nested loops: the outer one runs rounds, the middle one goes through the batches of a
// round, and the inner one tries a batch until it is written or its retries are used up. It
// suspends at each co_await, so the queue and _pushRequested can change in between.
Engine::Routine CloudSaveService::PushRoutine() {
    for (;;) {
        // The round works on a copy: keys queued meanwhile wait for the next round.
        const std::vector<ServerSaveQueueConfig> batches = serverSaveQueueConfigs;
        Engine::Log::Info(std::to_string(batches.size()));
        bool success = true;
        for (const ServerSaveQueueConfig& batch : batches) {
            // The copy was taken before this pause, so a value changed during it goes out in its
            // old form; RemoveWritten then keeps the new one queued.
            co_await Engine::WaitForSeconds(static_cast<double>(batchDelaySeconds));
            currentRetryAttempt = 0;
            Engine::Log::Info("ServerSaveQueueConfig " + std::to_string(batch.data.size()));
            for (;;) {
                // A new record for each attempt, as a used one already has done set and would end
                // the wait at once.
                auto state = std::make_shared<WriteState>();
                SendWrite(batch.data, state);
                while (!state->done) co_await Engine::NextFrame{};
                if (state->ok) {
                    // Done after each batch, not after the round, so that the version stays right
                    // for what was written even if a later batch fails.
                    PlayerDataUpdateSuccess(state->version);
                    break;
                }
                // The first try is not counted: with maxRetryAttempts at 3 a batch is sent up to
                // four times.
                if (currentRetryAttempt < maxRetryAttempts) {
                    ++currentRetryAttempt;
                    // The counter has just been raised, so the exponent starts at 0. With a
                    // back-off of 0.5 the pauses are 0.5, 1 and 2 seconds.
                    const double pause =
                        static_cast<double>(retryBackOffSeconds) * std::pow(2.0, currentRetryAttempt - 1);
                    co_await Engine::WaitForSeconds(pause);
                    continue;
                }
                Engine::Log::Error(RetriesExhaustedMessage(maxRetryAttempts, state->report));
                success = false;
                break;
            }
            // One batch that cannot be written ends the round; the batches after it are not tried.
            if (!success) break;
        }
        if (!success) {
            // The whole queue stays for the next push.
            _pushRequested = false;
            co_return;
        }
        // Has to come before the check below, which asks whether anything is left to send.
        RemoveWritten(batches);
        Engine::Log::Info(PushSucceededMessage);
        // A request is dropped when the queue is empty, because this round already wrote all it
        // asked for.
        if (!_pushRequested || serverSaveQueueConfigs.empty()) {
            _pushRequested = false;
            co_return;
        }
        // Cleared before the next round, so that only requests made during that round can cause
        // another.
        _pushRequested = false;
    }
}

// An entry counts as written only if both key and value match. If "gold" was sent as 5 and has
// become 6 since, it stays queued; if it is still 5, it goes.
void CloudSaveService::RemoveWritten(const std::vector<ServerSaveQueueConfig>& written) {
    CloudDataMap remaining;
    for (const ServerSaveQueueConfig& batch : serverSaveQueueConfigs) {
        for (const auto& [key, value] : batch.data) {
            bool sent = false;
            for (const ServerSaveQueueConfig& done : written) {
                auto it = done.data.find(key);
                if (it != done.data.end() && it->second == value) sent = true;
            }
            if (!sent) remaining.insert_or_assign(key, value);
        }
    }
    // The rest is packed anew instead of being erased in place, which closes the gaps: three keys
    // left in one batch and two in another end up together in one batch of five.
    serverSaveQueueConfigs.clear();
    for (const auto& [key, value] : remaining) {
        if (serverSaveQueueConfigs.empty() || !serverSaveQueueConfigs.back().CanAddInQueue())
            serverSaveQueueConfigs.emplace_back();
        serverSaveQueueConfigs.back().UpdateValue(key, value);
    }
}

void CloudSaveService::PlayerDataUpdateSuccess(std::uint32_t version) {
    // The preference carries the version to the next run, where Init reads it; the field below
    // serves the current one.
    CloudSyncManager::SetServerDataVersionPref(static_cast<float>(version));
    // The version this device wrote itself is no drift: a later sign-in of this run compares
    // against it, not against the version of the first sign-in.
    serverDataVersion = static_cast<float>(version);
}

// ---- Entity objects ----

void CloudSaveService::GetTitlePlayerAccountObjectsData(ObjectsRead value) {
    auto service = Service();
    if (CloudPlayerId.Value().empty() || !service) {
        Engine::Log::Error("GetTitlePlayerAccountObjectsData: the cloud player id is missing");
        // The caller gets an empty map here and after a service error, the same as for a player
        // without objects.
        if (value) value({});
        return;
    }
    Platform::GetObjectsRequest request;
    // The objects belong to the title entity, not to the player id checked above; OnLoginDone
    // stores both ids together.
    request.entity = Platform::EntityKey{PlayerTitleId.Value()};
    service->GetObjects(
        request,
        [value](const Platform::GetObjectsResult& result) {
            CloudDataMap objects;
            // Keeps only each object's data under its name. The handler captures just the caller's
            // function and so does not depend on the component.
            for (const auto& [name, object] : result.objects) objects.insert_or_assign(name, object.dataObject);
            if (value) value(objects);
        },
        [value](const Platform::CloudError& error) {
            Engine::Log::Error(ObjectsErrorMessage + error.Report());
            if (value) value({});
        });
}

void CloudSaveService::SetTitlePlayerAccountObjectsData(const std::string& objectName, const std::string& objectData,
                                                        ObjectWritten value, bool isDeletObject) {
    auto service = Service();
    if (CloudPlayerId.Value().empty() || !service) {
        Engine::Log::Error("SetTitlePlayerAccountObjectsData: the cloud player id is missing");
        return;
    }
    Platform::SetObjectsRequest request;
    request.entity = Platform::EntityKey{PlayerTitleId.Value()};
    Platform::SetObject object;
    object.objectName = objectName;
    // A deletion sends the name and the flag, and leaves the data unset.
    if (!isDeletObject) object.dataObject = objectData;
    object.deleteObject = isDeletObject;
    request.objects.push_back(std::move(object));
    service->SetObjects(
        request,
        [value, objectName, objectData](const Platform::SetObjectsResult&) {
            Engine::Log::Info("SetTitlePlayerAccountObjectsData " + objectName + ": " +
                              std::to_string(objectData.size()) + " bytes");
            if (value) value(true);
        },
        [value](const Platform::CloudError& error) {
            Engine::Log::Error(ObjectsErrorMessage + error.Report());
            if (value) value(false);
        });
}

// ---- Linking, reading, removing ----

void CloudSaveService::LinkGameServicesAccount(Action onSuccess, Action onFailed) {
    auto service = Service();
    ILoginManager* login = LoginManager();
    // A missing login manager and a missing client both give null, which ends in onFailed below.
    ILoginClient* client = login ? login->GetLogin(gameServicesLoginId.stringId) : nullptr;
    if (!service || !client) {
        if (onFailed) onFailed();
        return;
    }
    Platform::LinkGameServicesRequest request;
    request.serverAuthCode = client->GetAccessToken();
    request.forceLink = true;
    // The outcome goes only to the caller. The stored player id and login type stay as they are;
    // OnLoginDone is what sets them.
    service->LinkGameServices(
        request, [onSuccess](const Platform::LinkResult&) { if (onSuccess) onSuccess(); },
        [onFailed](const Platform::CloudError&) { if (onFailed) onFailed(); });
}

void CloudSaveService::LinkSocialAccount(Action onSuccess, Action onFailed) {
    auto service = Service();
    ILoginManager* login = LoginManager();
    // Same steps as for the game services, but with the social login's client and its access
    // token.
    ILoginClient* client = login ? login->GetLogin(socialLoginId.stringId) : nullptr;
    if (!service || !client) {
        if (onFailed) onFailed();
        return;
    }
    Platform::LinkSocialAccountRequest request;
    request.accessToken = client->GetAccessToken();
    request.forceLink = true;
    service->LinkSocialAccount(
        request, [onSuccess](const Platform::LinkResult&) { if (onSuccess) onSuccess(); },
        [onFailed](const Platform::CloudError&) { if (onFailed) onFailed(); });
}

void CloudSaveService::FetchUserData() {
    auto service = Service();
    if (!service) return;
    Platform::GetUserDataRequest request;
    request.playerId = CloudPlayerId.Value();
    service->GetUserData(
        request,
        [fetched = Engine::BindTo(this, &CloudSaveService::GetDataSuccess)](
            const Platform::GetUserDataResult& result) mutable {
            Engine::Log::Info("Success Fetching : ");
            // A tolerance of 0: after a fetch, a step from version 7 to 8 is already enough to ask
            // for a choice.
            fetched(result, 0);
        },
        [report = Engine::BindTo(this, &CloudSaveService::OnCloudError)](const Platform::CloudError& error) mutable {
            Engine::Log::Info("error Fetching : ");
            report(error);
        });
}

void CloudSaveService::GetDataSuccess(const Platform::GetUserDataResult& result, std::int64_t dataVariation) {
    // Saved before the fields are replaced, because MakeResponse compares it with the new
    // serverDataVersion. The last login time in the response is still that of the sign-in.
    const float previous = serverDataVersion;
    playerTitleData = result.data;
    serverDataVersion = static_cast<float>(result.dataVersion);
    if (auto* sync = FindOne<CloudSyncManager>()) sync->FetchPlayerData(MakeResponse(previous, dataVariation));
}

// With a tolerance of 2, going from 7 to 10 differs by 3 and asks, while going from 7 to 9 differs
// by 2 and does not. Going from 7 to 0 never asks.
ResponseData CloudSaveService::MakeResponse(float previousVersion, std::int64_t dataVariation) const {
    ResponseData response;
    response.data = GetUserData();
    // A received version of 0: the player never wrote data, so there is nothing to choose.
    response.dataSyncNeed = std::fabs(previousVersion - serverDataVersion) > static_cast<float>(dataVariation) &&
                            serverDataVersion != 0.0f;
    response.lastLoginTime = lastLoginTime;
    response.serverDataVersion = serverDataVersion;
    return response;
}

void CloudSaveService::RemoveAllKey(Action onAllKeyRemoved, const std::vector<std::string>& excludedField) {
    // The callback is put in shared storage so that all rounds and their handlers pass on the same
    // one.
    RemoveKeysRound(std::make_shared<Action>(std::move(onAllKeyRemoved)), excludedField, 0);
}

// Removes one group of keys and calls itself again from the answer handler. With 25 removable keys
// the calls carry 10, 10 and 5 keys; a fourth round finds none left and runs the callback.
void CloudSaveService::RemoveKeysRound(std::shared_ptr<Action> onAllKeyRemoved, std::vector<std::string> excludedField,
                                       int attempt) {
    std::vector<std::string> keys;
    for (const auto& [key, record] : playerTitleData) {
        if (std::find(excludedField.begin(), excludedField.end(), key) != excludedField.end()) continue;
        keys.push_back(key);
        if (keys.size() == RemoveKeysPerCall) break;
    }
    auto service = Service();
    if (keys.empty() || !service) {
        if (*onAllKeyRemoved) (*onAllKeyRemoved)();
        return;
    }
    Platform::UpdateUserDataRequest request;
    request.keysToRemove = keys;
    auto onRemoved =
        Engine::BindTo(this, [this, keys, onAllKeyRemoved, excludedField](const Platform::UpdateUserDataResult&) {
            // The keys leave the local copy only after the service has confirmed. This also moves
            // the chain forward, since the next round would otherwise collect the same keys again.
            for (const std::string& key : keys) playerTitleData.erase(key);
            // The attempt count starts anew for each group, so earlier failures do not use up the
            // tries of later keys.
            RemoveKeysRound(onAllKeyRemoved, excludedField, 0);
        });
    auto onFailed =
        Engine::BindTo(this, [this, onAllKeyRemoved, excludedField, attempt](const Platform::CloudError& error) {
            // Attempts count from 0, so with a maximum of 3 the calls numbered 0, 1 and 2 are made
            // and the third failure ends the chain.
            if (attempt + 1 >= RemoveKeyMaxAttempts) {
                Engine::Log::Error("RemoveAllKey: giving up after " + std::to_string(RemoveKeyMaxAttempts) +
                                   " attempts: " + error.Report());
                return;
            }
            // A failure erased nothing, so the next attempt collects its keys from playerTitleData
            // again.
            RemoveKeysRound(onAllKeyRemoved, excludedField, attempt + 1);
        });
    service->UpdateUserData(request, std::move(onRemoved), std::move(onFailed));
}

}  // namespace Orvyn::Persistence
