/*
 * Runs the sign-in popups through their real buttons, against a local platform sign-in and a
 * scripted cloud. A click starts the platform step, which needs a few frames; its success starts
 * the cloud step, which waits until the test calls Answer. The connecting indicator spans both
 * steps, and the end of the chain opens the success or the failure popup. Preferences and platform
 * services are shared state, so each test starts and ends by clearing them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/login/game_login_manager.h"
#include "gameflow/login/login_fail_popup.h"
#include "gameflow/login/login_popup.h"
#include "gameflow/login/login_prefabs.h"
#include "gameflow/login/login_success_popup.h"
#include "persistence/login/game_services_login.h"
#include "persistence/login/i_cloud_sync_sign_in.h"
#include "persistence/login/social_login.h"
#include "platform/accounts/auth_code_exchange.h"
#include "platform/accounts/local_game_services_sign_in.h"
#include "platform/services.h"
#include "ui/views/view_scene.h"

using Orvyn::CoreGame::LoginFailPopUp;
using Orvyn::CoreGame::LoginPopup;
using Orvyn::CoreGame::LoginPrefabs;
using Orvyn::CoreGame::LoginSuccessPopUp;
using Platform::SignInOutcome;

namespace {

// Stands in for cloud sync: records the sign-ins and lets the test answer them.
class ScriptedCloudSync : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Persistence::ICloudSyncSignIn {
public:
    bool syncEnabled = true;
    std::vector<std::string> logins;
    int logOuts = 0;
    // The callback of the sign-in still waiting for an answer; a new Login replaces it.
    std::function<void(bool)> pending;

    bool IsSyncEnable() const override { return syncEnabled; }
    void Login(const std::string& logInType, std::function<void(bool)> onLoginDone) override {
        // With sync off the callback is dropped without being called, so a caller that waits for
        // it would wait for good.
        if (!syncEnabled) return;
        logins.push_back(logInType);
        pending = std::move(onLoginDone);
    }
    void LogOut() override { ++logOuts; }
    void Answer(bool success) {
        // Taken out and cleared before the call, because the callback may start another Login;
        // clearing afterwards would wipe that new callback.
        auto answer = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(answer);
        answer(success);
    }
};

// Holds the three popups and the services behind them. The pointers belong to the scene and are
// set anew by SetUp for each test.
class LoginPopupsTest : public ViewScene::ViewSceneTest {
protected:
    std::shared_ptr<Platform::LocalGameServicesSignIn> platform;
    Orvyn::CoreGame::GameLoginManager* manager = nullptr;
    ScriptedCloudSync* cloud = nullptr;
    Engine::GameObject* screens = nullptr;
    LoginPopup* popup = nullptr;
    LoginFailPopUp* fail = nullptr;
    LoginSuccessPopUp* success = nullptr;

    void SetUp() override {
        ViewSceneTest::SetUp();
        Engine::PlayerPrefs::Reload();
        // Wiped before the scene is built, so that no account linked by an earlier run is found
        // when the login components start.
        Engine::PlayerPrefs::DeleteAll();
        Platform::AuthCodeExchange::Clear();
        platform = std::make_shared<Platform::LocalGameServicesSignIn>();
        // Installed before the scene is built, so the login components meet this platform and not
        // the default one.
        Platform::Services::SetGameServices(platform);
        BuildScene([this] {
            auto* services = Engine::GameObject::Create("Accounts");
            manager = services->AddComponent<Orvyn::CoreGame::GameLoginManager>();
            services->AddComponent<Orvyn::Persistence::GameServicesLogin>()->id.stringId = LoginPrefabs::kGameServicesId;
            services->AddComponent<Orvyn::Persistence::SocialLogin>()->id.stringId = LoginPrefabs::kSocialId;
            cloud = services->AddComponent<ScriptedCloudSync>();
            screens = LoginPrefabs::Build(canvas->transform());
        });
        popup = screens->GetComponentInChildren<LoginPopup>(true);
        fail = screens->GetComponentInChildren<LoginFailPopUp>(true);
        success = screens->GetComponentInChildren<LoginSuccessPopUp>(true);
        manager->Init([] {});
        Frames(2);
    }
    void TearDown() override {
        Platform::Services::Reset();
        Engine::PlayerPrefs::DeleteAll();
        ViewSceneTest::TearDown();
    }

    // Presses the button directly and does not check that it is visible; use Shown for that. A
    // path that is not found fails the test but returns from this helper only.
    void Click(const std::string& path) {
        Engine::Transform* found = screens->transform()->Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->gameObject()->GetComponent<Engine::Button>()->Press();
    }
    // Looks at the whole chain of parents, so a button in a closed popup counts as hidden even if
    // its own switch is on.
    bool Shown(const std::string& path) const {
        Engine::Transform* found = screens->transform()->Find(path);
        return found && found->gameObject()->activeInHierarchy();
    }
    bool Connecting() const { return popup->connecting->activeSelf(); }
    // Sets how the next sign-in dialogue ends. The other options go back to their defaults with
    // each call.
    void Outcome(SignInOutcome interactive) {
        Platform::LocalGameServicesOptions options;
        options.interactiveOutcome = interactive;
        platform->SetOptions(options);
    }
};

}  // namespace

TEST_F(LoginPopupsTest, LinkingSignsInThePlatformThenTheCloudAndSwapsTheButtons) {
    popup->ShowView();
    EXPECT_TRUE(Shown("LoginPopup/Panel/GameServicesLoginButton"));
    EXPECT_FALSE(Shown("LoginPopup/Panel/GameServicesLogOutButton"));

    Engine::LogCapture log;
    Click("LoginPopup/Panel/GameServicesLoginButton");
    // The popup closes at the click, before any answer, and the connecting indicator takes its
    // place.
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(Connecting());
    EXPECT_TRUE(log.Contains(LoginPopup::kLoginLog, Engine::LogLevel::Warning));
    Frames(3);
    EXPECT_TRUE(log.Contains(LoginPopup::kLoginDoneLog, Engine::LogLevel::Warning));
    // The cloud is given the same id as the platform client, and only after the platform step has
    // succeeded.
    ASSERT_EQ(cloud->logins, std::vector<std::string>{LoginPrefabs::kGameServicesId});
    EXPECT_TRUE(Connecting()) << "the cloud has not answered yet";
    cloud->Answer(true);
    EXPECT_FALSE(Connecting());
    EXPECT_TRUE(success->IsActive());
    EXPECT_FALSE(fail->IsActive());

    Click("LoginSuccessPopUp/Panel/ContinueButton");
    EXPECT_FALSE(success->IsActive());
    // Showing the popup again is what brings the buttons in line with the account, now linked.
    popup->ShowView();
    EXPECT_FALSE(Shown("LoginPopup/Panel/GameServicesLoginButton"));
    EXPECT_TRUE(Shown("LoginPopup/Panel/GameServicesLogOutButton"));
}

TEST_F(LoginPopupsTest, ACancelledDialogueShowsTheFailureWhoseRetryStartsItAgain) {
    Outcome(SignInOutcome::Cancelled);
    popup->ShowView();
    Click("LoginPopup/Panel/GameServicesLoginButton");
    Frames(3);
    EXPECT_FALSE(Connecting());
    EXPECT_TRUE(fail->IsActive());
    // A cancelled platform step must end the chain before the cloud is asked.
    EXPECT_TRUE(cloud->logins.empty());

    Outcome(SignInOutcome::Success);
    Click("LoginFailPopUp/Panel/RetryButton");
    EXPECT_TRUE(fail->IsActive()) << "the failure stays through the retry";
    EXPECT_TRUE(Connecting());
    Frames(3);
    // The failure closes once the platform step succeeds, while the cloud's answer is still open.
    EXPECT_FALSE(fail->IsActive());
    cloud->Answer(true);
    EXPECT_TRUE(success->IsActive());
}

TEST_F(LoginPopupsTest, AFailedCloudSignInOffersARetryOfTheCloudStep) {
    popup->ShowView();
    Click("LoginPopup/Panel/GameServicesLoginButton");
    Frames(3);
    cloud->Answer(false);
    EXPECT_FALSE(Connecting());
    EXPECT_TRUE(fail->IsActive());
    EXPECT_FALSE(success->IsActive());

    // The platform account is linked already: the retry goes straight to the cloud.
    Click("LoginFailPopUp/Panel/RetryButton");
    // No frames run between the click and this check: with the platform step skipped, the second
    // cloud sign-in starts within the press.
    EXPECT_EQ(cloud->logins.size(), 2u);
    EXPECT_FALSE(fail->IsActive());
    cloud->Answer(true);
    EXPECT_TRUE(success->IsActive());
}

TEST_F(LoginPopupsTest, TheSocialButtonFailsAtOnceAndThePopupStays) {
    popup->ShowView();
    Click("LoginPopup/Panel/SocialLoginButton");
    EXPECT_TRUE(popup->IsActive());
    // Also without a frame in between, so the failure has to come from within the click.
    EXPECT_TRUE(fail->IsActive());
    EXPECT_FALSE(Connecting());
    // The chosen client is remembered although its sign-in failed.
    EXPECT_EQ(popup->currentLoginClient(), LoginPrefabs::kSocialId);
    EXPECT_TRUE(cloud->logins.empty());
}

TEST_F(LoginPopupsTest, SigningOutUnlinksTheClientAndTheCloud) {
    popup->ShowView();
    Click("LoginPopup/Panel/GameServicesLoginButton");
    Frames(3);
    cloud->Answer(true);
    // Signing in closed the popup, so it is opened again to reach the sign-out button.
    popup->ShowView();
    Click("LoginPopup/Panel/GameServicesLogOutButton");
    EXPECT_EQ(cloud->logOuts, 1);
    EXPECT_FALSE(manager->IsAnyAccountLogin());
    // The popup stays open through the sign-out, so its buttons must switch back without another
    // ShowView.
    EXPECT_TRUE(Shown("LoginPopup/Panel/GameServicesLoginButton"));
    EXPECT_FALSE(Shown("LoginPopup/Panel/GameServicesLogOutButton"));
}

TEST_F(LoginPopupsTest, WithSyncOffTheLinkEndsWithoutACloudSignIn) {
    cloud->syncEnabled = false;
    popup->ShowView();
    Click("LoginPopup/Panel/GameServicesLoginButton");
    Frames(3);
    EXPECT_FALSE(Connecting()) << "the connecting indicator must not wait for an answer that never comes";
    // The platform link alone counts as success when there is no cloud step to follow.
    EXPECT_TRUE(success->IsActive());
    EXPECT_TRUE(cloud->logins.empty());
}

TEST_F(LoginPopupsTest, TheStartUpFindsTheSignInManagerAsItsNeighbour) {
    auto* neighbour = Orvyn::KestrunFramework::CustomBehaviour::FindOneInLibrary<Orvyn::CoreGame::ILoginManager>();
    // The search returns the interface, so the manager is cast to it before the two pointers are
    // compared.
    ASSERT_EQ(neighbour, static_cast<Orvyn::CoreGame::ILoginManager*>(manager));
    int completions = 0;
    // SetUp has already called Init once; a second call must still run its own completion, and
    // just one time.
    neighbour->Init([&completions] { ++completions; });
    Frames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoginPopupsTest, TheBackKeyLeavesTheSignInPopupOpen) {
    popup->ShowView();
    PressBack();
    EXPECT_TRUE(popup->IsActive());
    // The close button does work, which shows that the popup ignored the back key and was not
    // simply stuck open.
    Click("LoginPopup/Panel/CloseButton");
    EXPECT_FALSE(popup->IsActive());
}
