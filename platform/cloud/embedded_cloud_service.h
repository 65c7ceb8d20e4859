#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/cloud_account_store.h"
#include "platform/cloud/cloud_service.h"
#include "platform/cloud/result_delivery.h"

namespace Platform {

// Settings of the embedded cloud; the platform settings fill them.
struct EmbeddedCloudOptions {
    // Empty: DataPath::Persistent() / "cloud_accounts", looked up at each call.
    std::filesystem::path folder;
    // Empty: any title id is accepted; otherwise a sign-in for another title is refused.
    std::string titleId;
    Latency latency;
    // Every call fails with a connection error, as with the network down.
    bool unavailable = false;
    // The title data handed out with a sign-in that asks for it.
    std::map<std::string, std::string> titleData;
};

enum class CloudOperation {
    Any,
    LoginWithCustomId,
    LoginWithGameServices,
    GetUserData,
    UpdateUserData,
    GetObjects,
    SetObjects,
    UpdateDisplayName,
    GetAccountInfo,
    LinkGameServices,
    LinkSocialAccount,
    DeletePlayer,
};
inline constexpr size_t kCloudOperationCount = static_cast<size_t>(CloudOperation::DeletePlayer) + 1;

// The cloud save service on this machine: accounts kept as files in their own folder,
// apart from the local save, so deleting the local save and signing in again finds the
// account. Calls do their work at once (a call that fails changes nothing) and answer
// after the latency. Server auth codes and access tokens are redeemed through
// AuthCodeExchange. Nothing it logs names an account, token or code.
class EmbeddedCloudService final : public CloudService {
public:
    static constexpr const char* kFolderName = "cloud_accounts";

    explicit EmbeddedCloudService(EmbeddedCloudOptions options = {});

    void SetOptions(EmbeddedCloudOptions options);
    EmbeddedCloudOptions Options() const;
    void SetLatency(Latency latency);
    void SetUnavailable(bool unavailable);

    // The next `times` calls of the operation (of any operation for Any) fail with this
    // kind and change nothing. Failures queue up in the order injected.
    void InjectFailure(CloudOperation operation, CloudErrorKind kind, int times = 1);
    void ClearInjectedFailures();
    // Calls made so far, failed ones included (Any: all of them).
    int CallCount(CloudOperation operation) const;

    std::filesystem::path Folder() const;

    void LoginWithCustomId(const LoginWithCustomIdRequest& request, CloudSuccess<LoginResult> onSuccess,
                           CloudFailure onError) override;
    void LoginWithGameServices(const LoginWithGameServicesRequest& request, CloudSuccess<LoginResult> onSuccess,
                                 CloudFailure onError) override;
    void GetUserData(const GetUserDataRequest& request, CloudSuccess<GetUserDataResult> onSuccess,
                     CloudFailure onError) override;
    void UpdateUserData(const UpdateUserDataRequest& request, CloudSuccess<UpdateUserDataResult> onSuccess,
                        CloudFailure onError) override;
    void GetObjects(const GetObjectsRequest& request, CloudSuccess<GetObjectsResult> onSuccess,
                    CloudFailure onError) override;
    void SetObjects(const SetObjectsRequest& request, CloudSuccess<SetObjectsResult> onSuccess,
                    CloudFailure onError) override;
    void UpdateDisplayName(const UpdateDisplayNameRequest& request,
                                    CloudSuccess<UpdateDisplayNameResult> onSuccess, CloudFailure onError) override;
    void GetAccountInfo(const GetAccountInfoRequest& request, CloudSuccess<GetAccountInfoResult> onSuccess,
                        CloudFailure onError) override;
    void LinkGameServices(const LinkGameServicesRequest& request, CloudSuccess<LinkResult> onSuccess,
                            CloudFailure onError) override;
    void LinkSocialAccount(const LinkSocialAccountRequest& request, CloudSuccess<LinkResult> onSuccess,
                           CloudFailure onError) override;
    void DeletePlayer(const DeletePlayerRequest& request, CloudSuccess<DeletePlayerResult> onSuccess,
                      CloudFailure onError) override;
    bool HasSession() const override;
    void SignOut() override;

private:
    template <class Result>
    struct Outcome {
        std::optional<Result> result;
        std::optional<CloudError> error;
    };
    struct Session {
        std::string playerId;
        std::string entityId;
        // The signed-in player's account and the index as this run last read or wrote them: the
        // calls of a session (the display name, every push, a link) read the files once, at the
        // sign-in, which reads them afresh.
        CloudAccount account;
        CloudIndex index;
    };
    struct Injected {
        CloudOperation operation;
        CloudErrorKind kind;
    };
    enum class Identity { CustomId, GameServices, Social };

    template <class Result, class Work>
    void Run(CloudOperation operation, CloudSuccess<Result> onSuccess, CloudFailure onError, Work&& work);
    std::optional<CloudError> PrecheckLocked(CloudOperation operation);
    std::optional<CloudError> CheckTitleLocked(const std::string& titleId) const;

    CloudAccountStore StoreLocked() const;
    Outcome<LoginResult> SignInLocked(Identity identity, const std::string& subject, bool createAccount,
                                      const std::optional<PlayerCombinedInfoRequest>& info);
    Outcome<LinkResult> LinkLocked(Identity identity, const std::string& subject, bool forceLink);
    // The signed-in player's account, or the error to answer with.
    std::optional<CloudError> RequireSessionLocked(CloudAccount& account);
    // Saves through the store, and keeps the signed-in player's account for the session.
    bool SaveLocked(const CloudAccountStore& store, const CloudAccount& account);
    // The session's index, else the store's; saving keeps it for the session.
    CloudIndex IndexLocked(const CloudAccountStore& store) const;
    bool SaveIndexLocked(const CloudAccountStore& store, const CloudIndex& index);
    PlayerCombinedInfo CombinedInfoLocked(const CloudAccount& account, const PlayerCombinedInfoRequest& request) const;

    mutable std::mutex mutex_;
    EmbeddedCloudOptions options_;
    std::optional<Session> session_;
    // Sign-in times not yet in the player files, applied to every account read in this run.
    std::map<std::string, Engine::DateTime> unsavedLogins_;
    std::vector<Injected> injected_;
    std::array<int, kCloudOperationCount> calls_{};
    AnswersAfterWrites answers_;
};

}  // namespace Platform
