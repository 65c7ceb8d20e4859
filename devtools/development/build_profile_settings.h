#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "devtools/development/build_type.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::DevTools {

// Two sets of build values, one for team builds and one for the store, with reports and
// checks over them. Nothing in the game reads these values; the component only logs them,
// validates the store set, and when it starts switches the scene's QA utilities and the
// remote-config managers' analytics switch to match the current profile. A scene need not
// hold one: the static getters then answer the store values.
//
// The first instance becomes the shared one and is kept across scene loads; a later one
// destroys its own scene object.
class BuildProfileSettings : public KestrunFramework::CustomBehaviour {
public:
    enum class ProfileType : std::int32_t { Development = 0, Live = 1 };

    ProfileType currentProfile = ProfileType::Development;

    bool isLiveBuild_Live = true;
    bool isLiveBuild_Dev = false;
    std::int32_t androidVersion_Live = 118;
    std::int32_t androidVersion_Dev = 117;
    std::int32_t iosVersion_Live = 4;
    std::int32_t iosVersion_Dev = 3;
    std::string bundleVersion_Live = "1.0.0";
    std::string bundleVersion_Dev = "0.9.0";
    ConfigType remoteConfigType_Live = ConfigType::Live;
    ConfigType remoteConfigType_Dev = ConfigType::QA;
    bool analyticsRemoteConfigEnabled_Live = true;
    bool analyticsRemoteConfigEnabled_Dev = false;
    bool tutorialEnabled_Live = true;
    bool tutorialEnabled_Dev = false;
    bool utilityEnabled_Live = false;
    bool utilityEnabled_Dev = true;
    bool developmentBuild_Live = false;
    bool developmentBuild_Dev = true;
    bool gridLiveData_Live = true;
    bool gridLiveData_Dev = false;
    bool customTimeActive_iOS_Live = false;
    bool customTimeActive_iOS_Dev = true;
    bool customTimeActive_Android_Live = true;
    bool customTimeActive_Android_Dev = false;

    // The shared instance: the first one created, or else the first found in the loaded
    // scenes; nullptr when there is none.
    static BuildProfileSettings* Instance();  // Static: read at start-up, with no library yet.

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The values of the current profile.
    bool IS_LIVE_BUILD() const { return Live() ? isLiveBuild_Live : isLiveBuild_Dev; }
    std::int32_t ANDROID_VERSION() const { return Live() ? androidVersion_Live : androidVersion_Dev; }
    std::int32_t IOS_VERSION() const { return Live() ? iosVersion_Live : iosVersion_Dev; }
    const std::string& BUNDLE_VERSION() const { return Live() ? bundleVersion_Live : bundleVersion_Dev; }
    ConfigType REMOTE_CONFIG_TYPE() const { return Live() ? remoteConfigType_Live : remoteConfigType_Dev; }
    bool ANALYTICS_REMOTE_CONFIG_ENABLED() const {
        return Live() ? analyticsRemoteConfigEnabled_Live : analyticsRemoteConfigEnabled_Dev;
    }
    bool TUTORIAL_ENABLED() const { return Live() ? tutorialEnabled_Live : tutorialEnabled_Dev; }
    bool UTILITY_ENABLED() const { return Live() ? utilityEnabled_Live : utilityEnabled_Dev; }
    bool DEVELOPMENT_BUILD() const { return Live() ? developmentBuild_Live : developmentBuild_Dev; }
    bool GRID_LIVE_DATA() const { return Live() ? gridLiveData_Live : gridLiveData_Dev; }
    bool IS_CUSTOME_TIME_ACTIVE_IOS() const { return Live() ? customTimeActive_iOS_Live : customTimeActive_iOS_Dev; }
    bool IS_CUSTOME_TIME_ACTIVE_ANDROID() const {
        return Live() ? customTimeActive_Android_Live : customTimeActive_Android_Dev;
    }
    // The running platform's value. The game's device side is the Android one.
    bool IS_CUSTOME_TIME_ACTIVE() const { return IS_CUSTOME_TIME_ACTIVE_ANDROID(); }

    // The shared instance's values; the store values without one.
    static bool GetIsLiveBuild();
    static std::int32_t GetAndroidVersion();
    static std::int32_t GetIOSVersion();
    static std::string GetBundleVersion();
    static ConfigType GetRemoteConfigType();
    static bool GetAnalyticsRemoteConfigEnabled();
    static bool GetTutorialEnabled();
    static bool GetUtilityEnabled();
    static bool GetDevelopmentBuild();
    static bool GetGridLiveData();
    static bool GetCustomTimeActiveIOS();
    static bool GetCustomTimeActiveAndroid();
    static bool GetCustomTimeActive();

    static std::string_view ProfileName(ProfileType profile);

    // Applies the profile to the loaded scenes over a few short waits (see the class comment).
    Engine::Routine ApplyCurrentProfile();
    // Each logs its report and returns its text.
    std::string ValidateSettings() const;
    std::string GenerateBuildReport() const;
    std::string ShowSettingsSummary() const;
    // Changes the profile as the editor would, then reports it.
    void SetProfile(ProfileType profile);
    void OnProfileChanged() const;

    // The texts a caller or test compares.
    static constexpr std::string_view kLiveProfileWarning = "LIVE PROFILE SELECTED - All settings are now LOCKED!";
    static constexpr std::string_view kAllValid = "All settings are valid for production!";

private:
    bool Live() const { return currentProfile == ProfileType::Live; }
    void ConfigureRemoteConfig() const;
    void ConfigureUtilities() const;
};

}  // namespace Orvyn::DevTools
