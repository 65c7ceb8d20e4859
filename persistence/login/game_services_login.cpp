#include "persistence/login/game_services_login.h"

#include <utility>

#include "engine/assets/sprites.h"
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
    Engine::Ref<GameServicesLogin> self(this);
    platform->SignInInteractively([self, onLogin = std::move(onLogin)](Platform::SignInOutcome status) {
        GameServicesLogin* login = self.get();
        if (!login) return;
        if (status == Platform::SignInOutcome::Success) {
            login->RequestServerSideAccess(onLogin);
            return;
        }
        Engine::Log::Info(std::string(kTag) + "sign-in ended with " + Platform::SignInOutcomeName(status));
        login->_loginState = LoginState::LoggedOut;
        if (onLogin) onLogin(false);
    });
}

void GameServicesLogin::ExpressLogin(ExpressLoginDone onExpressLogin) {
    auto answer = [self = Engine::Ref<GameServicesLogin>(this), onExpressLogin](bool success) {
        GameServicesLogin* login = self.get();
        if (onExpressLogin) onExpressLogin(success && login ? login : nullptr);
    };
    auto platform = Platform::Services::GameServices();
    if (GameServicesDisplayName.Value().empty() || !platform) {
        _loginState = LoginState::LoggedOut;
        answer(false);
        return;
    }
    if (platform->IsSignedIn()) {
        RequestServerSideAccess(answer);
        return;
    }
    Engine::Ref<GameServicesLogin> self(this);
    platform->SignInSilently([self, answer](Platform::SignInOutcome status) {
        GameServicesLogin* login = self.get();
        if (!login) return;
        if (status != Platform::SignInOutcome::Success) {
            login->_loginState = LoginState::LoggedOut;
            answer(false);
            return;
        }
        login->RequestServerSideAccess(answer);
    });
}

void GameServicesLogin::RequestServerSideAccess(LoginDone onDone) {
    auto platform = Platform::Services::GameServices();
    if (!platform) {
        _loginState = LoginState::LoggedOut;
        if (onDone) onDone(false);
        return;
    }
    Engine::Ref<GameServicesLogin> self(this);
    platform->RequestServerSideAccess(false, [self, platform, onDone = std::move(onDone)](std::string code) {
        GameServicesLogin* login = self.get();
        if (!login) return;
        const bool granted = !code.empty();
        if (granted) {
            login->_serverAuthCode = std::move(code);
            login->GameServicesDisplayName.SetValue(platform->UserDisplayName());
            login->ProfilePictureUrl.SetValue(platform->UserImageUrl());
            login->_loginState = LoginState::LoggedIn;
        } else {
            Engine::Log::Warning(std::string(kTag) + "the platform gave no server auth code");
            login->_loginState = LoginState::LoggedOut;
        }
        if (onDone) onDone(granted);
    });
}

void GameServicesLogin::Logout() {
    _loginState = LoginState::LoggedOut;
    _serverAuthCode.clear();
    GameServicesDisplayName.SetValue("");
    ProfilePictureUrl.SetValue("");
}

void GameServicesLogin::FetchProfilePic(PictureFetched onFetched) {
    const std::string url = ProfilePictureUrl.Value();
    if (url.empty()) {
        Engine::Log::Info(std::string(kTag) + "no profile picture to fetch");
        return;
    }
    const std::optional<std::string> scheme = Platform::LinkPolicy::Scheme(url);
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
    Engine::Ref<GameServicesLogin> self(this);
    http->DownloadImage(url, kPictureTimeoutSeconds,
                        [self, url, onFetched = std::move(onFetched)](const Platform::HttpResponse& response) {
                            GameServicesLogin* login = self.get();
                            if (!login) return;
                            if (!response.Succeeded()) {
                                Engine::Log::Warning(std::string(kTag) + "the profile picture download failed: " +
                                                     Platform::HttpOutcomeName(response.outcome) + " " + response.error);
                                return;
                            }
                            login->OnPictureDownloaded(url, response.body, onFetched);
                        });
}

std::filesystem::path GameServicesLogin::PictureFile() const {
    return Engine::DataPath::Persistent() / kPictureFolder / (Engine::Files::SanitizeFileName(id.stringId) + ".png");
}

void GameServicesLogin::OnPictureDownloaded(const std::string& url, const std::string& bytes,
                                            const PictureFetched& onFetched) {
    // The renderer draws pictures from files, so the download is kept as one; a picture it
    // cannot read leaves the previous one in place.
    const std::filesystem::path file = PictureFile();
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
    _proPicSprite = std::move(sprite);
    if (onFetched) onFetched(Engine::Ref<Engine::Sprite>(_proPicSprite.get()));
}

}  // namespace Orvyn::Persistence
