#pragma once

#include <memory>
#include <string>

#include "contracts/seams/settings_seams.h"
#include "engine/assets/data_assets.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/settings/credits_popup.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/settings/profile_edit_view.h"
#include "gameflow/settings/quit_game_popup.h"
#include "gameflow/settings/setting_popup.h"
#include "gameflow/settings/settings_prefabs.h"
#include "persistence/login/i_cloud_sync_sign_in.h"
#include "platform/phone/desktop_phone_services.h"
#include "platform/services.h"
#include "ui/views/view_scene.h"

namespace SettingsScene {

// Stands in for the cloud save: whether sync is on, and the account while signed in.
class ScriptedCloud : public Orvyn::KestrunFramework::CustomBehaviour,
                      public Orvyn::Persistence::ICloudSyncSignIn,
                      public Orvyn::Persistence::ICloudSaveAccount {
public:
    bool syncEnabled = true;
    // Empty means signed out. IsLogin is worked out from this id, so a test signs in by setting it
    // and the two answers cannot disagree.
    std::string accountId;

    bool IsSyncEnable() const override { return syncEnabled; }
    // Drops the callback without calling it and leaves accountId alone, so pressing sign-in never
    // completes a login here.
    void Login(const std::string&, std::function<void(bool)>) override {}
    void LogOut() override {}
    bool IsLogin() const override { return !accountId.empty(); }
    std::string GetUserId() const override { return accountId; }
};

class ScriptedCommunity : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ICommunityPopup {
public:
    bool allClaimed = false;
    // Counts the requests to open the popup; nothing is shown.
    int shows = 0;
    bool IsAllRewardClaim() const override { return allClaimed; }
    void ShowView() override { ++shows; }
};

// The main scene with the settings screens from their template and the sample content.
class SettingsSceneTest : public ViewScene::ViewSceneTest {
protected:
    std::shared_ptr<Platform::DesktopPhoneServices> phone;
    ScriptedCloud* cloud = nullptr;
    ScriptedCommunity* community = nullptr;
    Engine::GameObject* screens = nullptr;
    Orvyn::CoreGame::SettingPopup* settings = nullptr;
    Orvyn::CoreGame::PlayerProfileHandler* profile = nullptr;
    Orvyn::CoreGame::ProfileEditView* editor = nullptr;
    Orvyn::CoreGame::CreditsPopup* credits = nullptr;
    Orvyn::CoreGame::QuitGamePopup* quit = nullptr;

    void SetUp() override {
        ViewSceneTest::SetUp();
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        Platform::DesktopPhoneOptions options;
        options.versionText = "1.4.2";
        phone = std::make_shared<Platform::DesktopPhoneServices>(options);
        Platform::Services::SetPhone(phone);
    }
    void TearDown() override {
        Platform::Services::Reset();
        Engine::PlayerPrefs::DeleteAll();
        ViewSceneTest::TearDown();
    }

    // The scripted services are made before the screens, and the views are looked up only once the
    // whole scene is built.
    void Build() {
        BuildScene([this] {
            auto* services = Engine::GameObject::Create("CloudAndShell");
            cloud = services->AddComponent<ScriptedCloud>();
            community = services->AddComponent<ScriptedCommunity>();
            screens = Orvyn::CoreGame::SettingsPrefabs::Build(canvas->transform());
        });
        // The true argument includes inactive objects, so a popup that starts hidden is still
        // found.
        settings = screens->GetComponentInChildren<Orvyn::CoreGame::SettingPopup>(true);
        profile = screens->GetComponent<Orvyn::CoreGame::PlayerProfileHandler>();
        editor = screens->GetComponentInChildren<Orvyn::CoreGame::ProfileEditView>(true);
        credits = screens->GetComponentInChildren<Orvyn::CoreGame::CreditsPopup>(true);
        quit = screens->GetComponentInChildren<Orvyn::CoreGame::QuitGamePopup>(true);
    }

    // The path is relative to the root of the screens; null when no object is there.
    Engine::GameObject* At(const std::string& path) const {
        Engine::Transform* found = screens->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    void Click(const std::string& path) {
        Engine::GameObject* found = At(path);
        // A failed assertion leaves only this helper, so the calling test runs on after a missing
        // path.
        ASSERT_NE(found, nullptr) << path;
        found->GetComponent<Engine::Button>()->Press();
    }
    // An active object under an inactive parent counts as not shown, and so does a path that finds
    // nothing.
    bool Shown(const std::string& path) const {
        Engine::GameObject* found = At(path);
        return found && found->activeInHierarchy();
    }
};

}  // namespace SettingsScene
