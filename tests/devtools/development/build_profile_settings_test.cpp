/*
 * Checks BuildProfileSettings through its static getters, its validation report, its effect on
 * scene objects and its log lines. MakeSettings picks the profile before the component wakes, so a
 * test sees the start-up behaviour of that profile rather than a later switch. SetProfile is used
 * where the switch itself is under test. The fixture's log capture runs for the whole of a test,
 * so a check that a line is absent covers everything done up to that point.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/development/build_profile_settings.h"
#include "devtools/development/i_remote_config_manager.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/custom_behaviour.h"
#include "support/engine_fixture.h"

using Engine::LogLevel;
using Orvyn::DevTools::BuildProfileSettings;
using Orvyn::DevTools::ConfigType;
using Profile = BuildProfileSettings::ProfileType;

namespace {

// Behaviours without members: the start test puts each on its own object and looks only at whether
// that object is still active. HomeScreen is the control, an object the Live profile must leave
// on.
struct QaUtilityPanel : Orvyn::KestrunFramework::CustomBehaviour {};
struct TempUIButtons : Orvyn::KestrunFramework::CustomBehaviour {};
struct HomeScreen : Orvyn::KestrunFramework::CustomBehaviour {};

// Counts its calls so that a repeated application shows up. The flag starts false, so finding it
// true proves that the value arrived.
struct ScriptedRemoteConfigManager : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::DevTools::IRemoteConfigManager {
    int calls = 0;
    bool analyticsRemoteConfig = false;
    void SetAnalyticsRemoteConfigEnabled(bool enabled) override {
        ++calls;
        analyticsRemoteConfig = enabled;
    }
};

struct BuildProfileTest : EngineTest {
    Engine::LogCapture log;

    static BuildProfileSettings* MakeSettings(Profile profile, const std::string& name = "Build Profile") {
        BuildProfileSettings* settings = nullptr;
        {
            // The component wakes when this scope closes, so the profile has to be assigned inside
            // it. The inner braces end before the return, and the caller gets a component that has
            // already woken.
            Engine::ConstructionScope scope;
            settings = Engine::GameObject::Create(name)->AddComponent<BuildProfileSettings>();
            settings->currentProfile = profile;
        }
        return settings;
    }
};

}  // namespace

TEST_F(BuildProfileTest, WithoutAnInstanceTheGettersAnswerTheStoreValues) {
    // The values below are the fallbacks only while no instance is registered, so the test stops
    // here if one is left over.
    ASSERT_EQ(BuildProfileSettings::Instance(), nullptr);
    EXPECT_TRUE(BuildProfileSettings::GetIsLiveBuild());
    EXPECT_EQ(BuildProfileSettings::GetAndroidVersion(), 118);
    EXPECT_EQ(BuildProfileSettings::GetIOSVersion(), 4);
    EXPECT_EQ(BuildProfileSettings::GetBundleVersion(), "1.0.0");
    EXPECT_EQ(BuildProfileSettings::GetRemoteConfigType(), ConfigType::Live);
    EXPECT_TRUE(BuildProfileSettings::GetAnalyticsRemoteConfigEnabled());
    EXPECT_TRUE(BuildProfileSettings::GetTutorialEnabled());
    EXPECT_FALSE(BuildProfileSettings::GetUtilityEnabled());
    EXPECT_FALSE(BuildProfileSettings::GetDevelopmentBuild());
    EXPECT_TRUE(BuildProfileSettings::GetGridLiveData());
    EXPECT_FALSE(BuildProfileSettings::GetCustomTimeActiveIOS());
    EXPECT_TRUE(BuildProfileSettings::GetCustomTimeActiveAndroid());
    // The getter without a platform agrees here with the Android value, not with the iOS one.
    EXPECT_TRUE(BuildProfileSettings::GetCustomTimeActive());

    // The returned pointer is not needed, because the static getters find the instance themselves.
    // Android drops from 118 to 117 and the config from Live to QA.
    MakeSettings(Profile::Development);
    EXPECT_EQ(BuildProfileSettings::GetAndroidVersion(), 117);
    EXPECT_EQ(BuildProfileSettings::GetRemoteConfigType(), ConfigType::QA);
    EXPECT_FALSE(BuildProfileSettings::GetCustomTimeActive());
}

TEST_F(BuildProfileTest, ValidationListsEveryFailedRuleOfTheLiveProfileInOrder) {
    BuildProfileSettings* settings = MakeSettings(Profile::Live);
    EXPECT_NE(settings->ValidateSettings().find(std::string("✅ ") + std::string(BuildProfileSettings::kAllValid)),
              std::string::npos);

    // Breaks three Live rules at once, 117 being odd where an even number is wanted. The iOS
    // version is left alone, so the report must not mention it.
    settings->utilityEnabled_Live = true;
    settings->androidVersion_Live = 117;
    settings->remoteConfigType_Live = ConfigType::QA;
    const std::string report = settings->ValidateSettings();
    const std::size_t utility = report.find("❌ Utility should be disabled");
    const std::size_t android = report.find("❌ Android version should be even");
    const std::size_t remote = report.find("❌ Remote Config should be LIVE");
    ASSERT_NE(utility, std::string::npos) << report;
    EXPECT_LT(utility, android);
    EXPECT_LT(android, remote);
    EXPECT_EQ(report.find("iOS version"), std::string::npos);
    EXPECT_EQ(report.find(BuildProfileSettings::kAllValid), std::string::npos);
    // rfind with position 0 can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(report.rfind("Profile Validation Report - Live", 0), 0u);

    // The three broken Live fields are still set, yet the Development report does not hold them
    // against the profile.
    settings->SetProfile(Profile::Development);
    EXPECT_NE(settings->ValidateSettings().find("Development mode - all settings are flexible"), std::string::npos);
    // Waking with the Live profile and validating it gave no warning; the warning belongs to the
    // switch made next.
    EXPECT_FALSE(log.Contains(BuildProfileSettings::kLiveProfileWarning));
    settings->SetProfile(Profile::Live);
    EXPECT_TRUE(log.Contains("Profile changed to: Live", LogLevel::Info));
    EXPECT_TRUE(log.Contains(BuildProfileSettings::kLiveProfileWarning, LogLevel::Warning));
}

TEST_F(BuildProfileTest, StartingAppliesTheProfileToTheLoadedScenes) {
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* buttons = nullptr;
    Engine::GameObject* home = nullptr;
    ScriptedRemoteConfigManager* remote = nullptr;
    {
        Engine::ConstructionScope scope;
        panel = Engine::GameObject::Create("panel");
        panel->AddComponent<QaUtilityPanel>();
        buttons = Engine::GameObject::Create("buttons");
        buttons->AddComponent<TempUIButtons>();
        home = Engine::GameObject::Create("home");
        home->AddComponent<HomeScreen>();
        remote = Engine::GameObject::Create("remote")->AddComponent<ScriptedRemoteConfigManager>();
    }
    // Created after the other objects, so they are already in the scene when the profile is
    // applied.
    MakeSettings(Profile::Live);
    Engine::StepFrames(30, 0.05);

    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(home->activeSelf());
    // Thirty frames have passed, but the remote config is told once and not on every frame.
    EXPECT_EQ(remote->calls, 1);
    EXPECT_TRUE(remote->analyticsRemoteConfig);
    EXPECT_TRUE(log.Contains("Remote Config Type should be set to: Live"));
    EXPECT_TRUE(log.Contains("Applied Live Profile Settings Successfully!"));
    EXPECT_TRUE(log.Contains("Version: Android 118, iOS 4"));
    EXPECT_TRUE(log.Contains("Profile Validation Report - Live"));
}

TEST_F(BuildProfileTest, ALaterInstanceRemovesItsOwnObject) {
    BuildProfileSettings* first = MakeSettings(Profile::Development, "first");
    BuildProfileSettings* second = MakeSettings(Profile::Live, "second");
    EXPECT_EQ(BuildProfileSettings::Instance(), first);
    EXPECT_EQ(Engine::SceneManager::GetKeptScene(), first->gameObject()->scene());
    // The second component may already be gone when MakeSettings returns, so the raw pointer is
    // not dereferenced. The handle reads false for a destroyed object, and no frame has to pass
    // first.
    Engine::Ref<BuildProfileSettings> handle(second);
    EXPECT_FALSE(handle);
}
