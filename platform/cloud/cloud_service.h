#pragma once

#include <functional>

#include "platform/cloud/cloud_types.h"

namespace Platform {

template <class Result>
using CloudSuccess = std::function<void(const Result&)>;
using CloudFailure = std::function<void(const CloudError&)>;

// The cloud save and player account service. Call it on the main thread; exactly one of
// the two callbacks runs later, on the main thread, from the frame loop (never inside the
// call). Either callback may be empty. Like the service's own client, it keeps the session
// of the last successful sign-in: every call but the two sign-ins needs one.
class CloudService {
public:
    virtual ~CloudService() = default;

    virtual void LoginWithCustomId(const LoginWithCustomIdRequest& request, CloudSuccess<LoginResult> onSuccess,
                                   CloudFailure onError) = 0;
    virtual void LoginWithGameServices(const LoginWithGameServicesRequest& request,
                                         CloudSuccess<LoginResult> onSuccess, CloudFailure onError) = 0;

    virtual void GetUserData(const GetUserDataRequest& request, CloudSuccess<GetUserDataResult> onSuccess,
                             CloudFailure onError) = 0;
    // Writes and removes keys in one step; the player's data version grows by one.
    virtual void UpdateUserData(const UpdateUserDataRequest& request, CloudSuccess<UpdateUserDataResult> onSuccess,
                                CloudFailure onError) = 0;

    virtual void GetObjects(const GetObjectsRequest& request, CloudSuccess<GetObjectsResult> onSuccess,
                            CloudFailure onError) = 0;
    virtual void SetObjects(const SetObjectsRequest& request, CloudSuccess<SetObjectsResult> onSuccess,
                            CloudFailure onError) = 0;

    virtual void UpdateDisplayName(const UpdateDisplayNameRequest& request,
                                            CloudSuccess<UpdateDisplayNameResult> onSuccess,
                                            CloudFailure onError) = 0;
    virtual void GetAccountInfo(const GetAccountInfoRequest& request, CloudSuccess<GetAccountInfoResult> onSuccess,
                                CloudFailure onError) = 0;

    virtual void LinkGameServices(const LinkGameServicesRequest& request, CloudSuccess<LinkResult> onSuccess,
                                    CloudFailure onError) = 0;
    virtual void LinkSocialAccount(const LinkSocialAccountRequest& request, CloudSuccess<LinkResult> onSuccess,
                                   CloudFailure onError) = 0;

    // The title's deletion operation, run on the service side. Deleting the signed-in
    // player also ends the session.
    virtual void DeletePlayer(const DeletePlayerRequest& request, CloudSuccess<DeletePlayerResult> onSuccess,
                              CloudFailure onError) = 0;

    // True after a successful sign-in in this run, until SignOut.
    virtual bool HasSession() const = 0;
    virtual void SignOut() = 0;
};

}  // namespace Platform
