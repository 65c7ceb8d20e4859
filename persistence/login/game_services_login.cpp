/*
 * Signs the player in through the phone platform and keeps the resulting server auth code, display
 * name and picture address. Interactive and silent sign-in both end in RequestServerSideAccess,
 * the one place that sets LoggedIn, so a platform sign-in without a code still counts as logged
 * out. The stored display name decides whether a later start tries the silent way. Fetching the
 * picture is a separate step that needs the address a granted sign-in has stored.
 */
#include "persistence/login/game_services_login.h"

#include <utility>

#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "platform/accounts/game_services_sign_in.h"
#include "platform/http/http_client.h"
#include "platform/phone/link_policy.h"
#include "platform/services.h"

namespace Orvyn::Persistence {

namespace {

constexpr const char* kTag = "[GameServicesLogin] ";

}  // namespace

void GameServicesLogin::Init(InitDone onInitDone) {
    if (auto platform = Platform::Services::GameServices())
        platform->Activate();
    else
        Engine::Log::Warning(std::string(kTag) + "the platform has no game services; sign-in will fail");
    // Set even without a platform, so the manager still asks this client and gets a plain failure.
    // It has to precede the callback, because the manager may begin the silent sign-in inside it
    // and skips clients that are not initialised.
    _isInitialized = true;
    if (onInitDone) onInitDone();
}

void GameServicesLogin::Login(LoginDone onLogin) {
    auto platform = Platform::Services::GameServices();
    if (!platform) {
        _loginState = LoginState::LoggedOut;
        if (onLogin) onLogin(false);
        return;
    }
    platform->SignInInteractively(
        Engine::BindTo(this, [this, onLogin = std::move(onLogin)](Platform::SignInOutcome status) {
            if (status == Platform::SignInOutcome::Success) {
                // The platform's success is only half of the sign-in; onLogin is answered once the
                // code request ends.
                RequestServerSideAccess(onLogin);
                return;
            }
            Engine::Log::Info(std::string(kTag) + "sign-in ended with " + Platform::SignInOutcomeName(status));
            _loginState = LoginState::LoggedOut;
            if (onLogin) onLogin(false);
        }));
}

void GameServicesLogin::ExpressLogin(ExpressLoginDone onExpressLogin) {
    // The manager hears an answer even from a client that is gone by then: no client.
    auto signedIn = Engine::BindTo(this, [this](bool success) -> ILoginClient* { return success ? this : nullptr; });
    // Turns the yes or no of the shared code request into the client pointer or nullptr that the
    // manager expects.
    auto answer = [signedIn, onExpressLogin](bool success) mutable {
        if (onExpressLogin) onExpressLogin(signedIn(success));
    };
    auto platform = Platform::Services::GameServices();
    // An empty name means no sign-in is remembered, so the platform is not asked and the answer is
    // nullptr at once. Logout empties the name, which keeps the next start from signing the player
    // in again.
    if (GameServicesDisplayName.Value().empty() || !platform) {
        _loginState = LoginState::LoggedOut;
        answer(false);
        return;
    }
    // With a platform session already open, only the code is missing, so the silent sign-in is
    // skipped.
    if (platform->IsSignedIn()) {
        RequestServerSideAccess(answer);
        return;
    }
    platform->SignInSilently(Engine::BindTo(this, [this, answer](Platform::SignInOutcome status) mutable {
        if (status != Platform::SignInOutcome::Success) {
            _loginState = LoginState::LoggedOut;
            answer(false);
            return;
        }
        RequestServerSideAccess(answer);
    }));
}

void GameServicesLogin::RequestServerSideAccess(LoginDone onDone) {
    auto platform = Platform::Services::GameServices();
    if (!platform) {
        _loginState = LoginState::LoggedOut;
        if (onDone) onDone(false);
        return;
    }
    platform->RequestServerSideAccess(
        false, Engine::BindTo(this, [this, platform, onDone = std::move(onDone)](std::string code) {
            // An empty code is the platform's refusal. State, code and profile values are all set
            // before onDone runs, so the callback can already read GetAccessToken.
            const bool granted = !code.empty();
            if (granted) {
                _serverAuthCode = std::move(code);
                GameServicesDisplayName.SetValue(platform->UserDisplayName());
                ProfilePictureUrl.SetValue(platform->UserImageUrl());
                _loginState = LoginState::LoggedIn;
            } else {
                Engine::Log::Warning(std::string(kTag) + "the platform gave no server auth code");
                _loginState = LoginState::LoggedOut;
            }
            if (onDone) onDone(granted);
        }));
}

// Resets this client's own record only; no platform call is made here.
void GameServicesLogin::Logout() {
    _loginState = LoginState::LoggedOut;
    _serverAuthCode.clear();
    GameServicesDisplayName.SetValue("");
    ProfilePictureUrl.SetValue("");
}

// onFetched runs only once a new sprite exists. The failures handled here and in
// OnPictureDownloaded end with a log line and no callback, so a caller must not wait for an
// answer.
void GameServicesLogin::FetchProfilePic(PictureFetched onFetched) {
    const std::string url = ProfilePictureUrl.Value();
    if (url.empty()) {
        Engine::Log::Info(std::string(kTag) + "no profile picture to fetch");
        return;
    }
    const std::optional<std::string> scheme = Platform::LinkPolicy::Scheme(url);
    // An address without a scheme is refused as well as one with a scheme other than these two.
    if (!scheme || (*scheme != "https" && *scheme != "http")) {
        Engine::Log::Warning(std::string(kTag) + "the profile picture address is not a web address: " +
                             Platform::LinkPolicy::ForLog(url));
        return;
    }
    auto http = Platform::Services::Http();
    if (!http) {
        Engine::Log::Warning(std::string(kTag) + "no network client; the profile picture is not fetched");
        return;
    }
    http->DownloadImage(url, kPictureTimeoutSeconds,
                        Engine::BindTo(this, [this, url, onFetched = std::move(onFetched)](
                                                 const Platform::HttpResponse& response) {
                            if (!response.Succeeded()) {
                                Engine::Log::Warning(std::string(kTag) + "the profile picture download failed: " +
                                                     Platform::HttpOutcomeName(response.outcome) + " " + response.error);
                                return;
                            }
                            OnPictureDownloaded(url, response.body, onFetched);
                        }));
}

std::filesystem::path GameServicesLogin::PictureFile() const {
    // The name comes from the login type, not from the address, so each download replaces the file
    // of the one before.
    return Engine::DataPath::Persistent() / kPictureFolder / (Engine::Files::SanitizeFileName(id.stringId) + ".png");
}

void GameServicesLogin::OnPictureDownloaded(const std::string& url, const std::string& bytes,
                                            const PictureFetched& onFetched) {
    // The renderer draws pictures from files, so the download is kept as one; a picture it
    // cannot read leaves the previous one in place.
    const std::filesystem::path file = PictureFile();
    // The folder comes first; if it cannot be made, the write is not tried.
    if (!Engine::Files::CreateDirectories(file.parent_path()) || !Engine::Files::WriteAllText(file, bytes)) {
        Engine::Log::Warning(std::string(kTag) + "the profile picture could not be kept on disk");
        return;
    }
    std::unique_ptr<Engine::Sprite> sprite = Engine::detail::MakeImageSprite("ProfilePicture " + id.stringId, file);
    if (!sprite) {
        Engine::Log::Warning(std::string(kTag) + "the profile picture is not a picture the game can show: " +
                             Platform::LinkPolicy::ForLog(url));
        return;
    }
    sprite->SetPivot({0, 0});
    // The client owns the sprite, and this assignment destroys the previous one. Storing comes
    // before the callback, so ProPicSprite already returns the new picture inside it.
    _proPicSprite = std::move(sprite);
    if (onFetched) onFetched(Engine::Ref<Engine::Sprite>(_proPicSprite.get()));
}

}  // namespace Orvyn::Persistence
