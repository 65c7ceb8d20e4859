#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "persistence/login/i_login_client.h"

namespace Orvyn::Persistence {

// The phone platform's game-services sign-in. A successful sign-in yields a server auth
// code that the cloud save service accepts as proof of the account; the code lives in
// memory for this run only and is never stored or logged.
class GameServicesLogin : public KestrunFramework::CustomBehaviour, public ILoginClient {
public:
    static constexpr const char* kDisplayNameKey = "GameServicesDisplayName";
    static constexpr const char* kProfilePictureUrlKey = "GameServicesProfilePictureUrl";
    // Where downloaded pictures are kept, below the persistent data folder.
    static constexpr const char* kPictureFolder = "ProfilePictures";
    static constexpr int kPictureTimeoutSeconds = 20;

    // Non-empty: the player signed in on this device before, so a silent sign-in is tried.
    Foundation::PersistantVariable<std::string> GameServicesDisplayName{kDisplayNameKey, ""};
    Foundation::PersistantVariable<std::string> ProfilePictureUrl{kProfilePictureUrlKey, ""};

    const KestrunFramework::ComponentId& LogInType() const override { return id; }
    LoginState GetLoginState() const override { return _loginState; }
    void Init(InitDone onInitDone) override;
    void Login(LoginDone onLogin) override;
    void ExpressLogin(ExpressLoginDone onExpressLogin) override;
    void FetchProfilePic(PictureFetched onFetched) override;
    std::string GetAccessToken() const override { return _serverAuthCode; }
    void Logout() override;
    bool IsInitialized() const override { return _isInitialized; }

    // Asks the platform for a server auth code (without forcing a token refresh); a code
    // signs the client in, none signs it out. Answers whether a code came.
    void RequestServerSideAccess(LoginDone onDone);

    // The picture of the last successful download, or none.
    Engine::Ref<Engine::Sprite> ProPicSprite() const { return _proPicSprite ? Engine::Ref<Engine::Sprite>(_proPicSprite.get()) : nullptr; }

private:
    void OnPictureDownloaded(const std::string& url, const std::string& bytes, const PictureFetched& onFetched);
    std::filesystem::path PictureFile() const;

    LoginState _loginState = LoginState::LoggedOut;
    bool _isInitialized = false;
    std::string _serverAuthCode;
    std::unique_ptr<Engine::Sprite> _proPicSprite;
};

}  // namespace Orvyn::Persistence
