/*
 * Keeps one shared settings component, answers static queries from it, and pushes the current
 * profile's values into the scenes. Awake claims the shared reference, Start then runs the apply
 * routine for the claimed instance alone, and OnDestroy gives the reference up. Applying finds
 * remote-config managers by interface and utility components by class name, in a walk over the
 * scenes' components. The report methods build their text line by line, log it and return it, and
 * change no setting.
 */
#include "devtools/development/build_profile_settings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "devtools/development/i_remote_config_manager.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/culture/culture.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"

namespace Orvyn::DevTools {

namespace {

using Engine::Culture;

// A function-local static is built on first use, so a static getter called early in start-up still
// finds a constructed, empty reference.
Engine::Ref<BuildProfileSettings>& InstanceRef() {
    static Engine::Ref<BuildProfileSettings> instance;
    return instance;
}

constexpr double kStepWait = 0.1;
constexpr double kValidationWait = 0.5;
constexpr std::string_view kRule = "----------------------------------------";

// Every component of the loaded scenes and of the kept scene, inactive ones too.
void ForEachSceneComponent(const std::function<void(Engine::Component&)>& visit) {
    // The scene list is gathered before any visit. The kept scene is added by hand because the
    // shared instance moves there through DontDestroyOnLoad; a null scene is skipped below.
    // Visitors run in the middle of the walk, so they should only read or collect, and make
    // changes afterwards.
    std::vector<Engine::Scene*> scenes;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) scenes.push_back(Engine::SceneManager::GetSceneAt(i));
    scenes.push_back(Engine::SceneManager::GetKeptScene());
    for (Engine::Scene* scene : scenes) {
        if (!scene) continue;
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            for (Engine::Component* component : root->GetComponentsInChildren<Engine::Component>(true)) visit(*component);
    }
}

// The class name alone, without namespaces or template arguments, as the type reports it.
std::string ShortTypeName(const Engine::Component& component) {
    // typeid on a reference to a polymorphic object gives the dynamic type, so a derived component
    // reports its own class and not Component.
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer that the caller owns, hence std::free as the
    // deleter. If it fails, the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template arguments must go before the namespaces. "a::Panel<b::Item>" becomes "a::Panel" and
    // then "Panel"; cutting at the last "::" first would leave "Item>".
    if (std::size_t angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (std::size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}


// The newline goes before a line and only when there is text already, so a report neither starts
// nor ends with a blank line.
void Line(std::string& text, const std::string& line) {
    if (!text.empty()) text += '\n';
    text += line;
}

}  // namespace

// The search covers calls made before any Awake has claimed the reference. Its result is not
// stored, so each such call walks the scenes again; claiming stays with Awake. The walk has no
// early exit, and the test on found is what keeps the first match.
BuildProfileSettings* BuildProfileSettings::Instance() {
    if (BuildProfileSettings* live = InstanceRef().get()) return live;
    BuildProfileSettings* found = nullptr;
    ForEachSceneComponent([&found](Engine::Component& component) {
        if (!found) found = dynamic_cast<BuildProfileSettings*>(&component);
    });
    return found;
}

// A second instance destroys its whole game object and returns before it touches the shared
// reference, so the first one stays in charge. Calling this again on the shared instance itself
// passes the test.
void BuildProfileSettings::Awake() {
    if (BuildProfileSettings* live = InstanceRef().get(); live != nullptr && live != this) {
        Engine::Destroy(gameObject());
        return;
    }
    InstanceRef() = this;
    Engine::DontDestroyOnLoad(gameObject());
}

void BuildProfileSettings::Start() {
    // Keeps a duplicate that still reaches Start from applying its own profile over the shared
    // one's.
    if (InstanceRef().Names(this)) StartCoroutine(ApplyCurrentProfile());
}

void BuildProfileSettings::OnDestroy() {
    // Only the holder clears the reference; a duplicate being destroyed must leave the live
    // instance registered.
    if (InstanceRef().Names(this)) InstanceRef().reset();
}

std::string_view BuildProfileSettings::ProfileName(ProfileType profile) {
    // Any value other than Live is named Development, in step with Live(), which picks the Dev set
    // for the same values. The view points at a literal, so callers may keep it.
    return profile == ProfileType::Live ? "Live" : "Development";
}

// This getter and those below share one pattern: the instance's current profile decides, and
// without an instance a constant repeats the header's Live default. Change both places together.
// An instance left at its defaults is on Development, so GetAndroidVersion gives 117 with it and
// 118 with none.
bool BuildProfileSettings::GetIsLiveBuild() {
    const BuildProfileSettings* s = Instance();
    return s ? s->IS_LIVE_BUILD() : true;
}
std::int32_t BuildProfileSettings::GetAndroidVersion() {
    const BuildProfileSettings* s = Instance();
    return s ? s->ANDROID_VERSION() : 118;
}
std::int32_t BuildProfileSettings::GetIOSVersion() {
    const BuildProfileSettings* s = Instance();
    return s ? s->IOS_VERSION() : 4;
}
std::string BuildProfileSettings::GetBundleVersion() {
    const BuildProfileSettings* s = Instance();
    // The explicit std::string makes both branches one type, and the result is a copy that
    // outlives the instance.
    return s ? s->BUNDLE_VERSION() : std::string("1.0.0");
}
ConfigType BuildProfileSettings::GetRemoteConfigType() {
    const BuildProfileSettings* s = Instance();
    return s ? s->REMOTE_CONFIG_TYPE() : ConfigType::Live;
}
bool BuildProfileSettings::GetAnalyticsRemoteConfigEnabled() {
    const BuildProfileSettings* s = Instance();
    return s ? s->ANALYTICS_REMOTE_CONFIG_ENABLED() : true;
}
bool BuildProfileSettings::GetTutorialEnabled() {
    const BuildProfileSettings* s = Instance();
    return s ? s->TUTORIAL_ENABLED() : true;
}
bool BuildProfileSettings::GetUtilityEnabled() {
    const BuildProfileSettings* s = Instance();
    return s ? s->UTILITY_ENABLED() : false;
}
bool BuildProfileSettings::GetDevelopmentBuild() {
    const BuildProfileSettings* s = Instance();
    return s ? s->DEVELOPMENT_BUILD() : false;
}
bool BuildProfileSettings::GetGridLiveData() {
    const BuildProfileSettings* s = Instance();
    return s ? s->GRID_LIVE_DATA() : true;
}
bool BuildProfileSettings::GetCustomTimeActiveIOS() {
    const BuildProfileSettings* s = Instance();
    return s ? s->IS_CUSTOME_TIME_ACTIVE_IOS() : false;
}
bool BuildProfileSettings::GetCustomTimeActiveAndroid() {
    const BuildProfileSettings* s = Instance();
    return s ? s->IS_CUSTOME_TIME_ACTIVE_ANDROID() : true;
}
bool BuildProfileSettings::GetCustomTimeActive() {
    const BuildProfileSettings* s = Instance();
    // The fallback is the Android store value, true, because IS_CUSTOME_TIME_ACTIVE forwards to
    // the Android one; the iOS store value is false.
    return s ? s->IS_CUSTOME_TIME_ACTIVE() : true;
}

// Runs as a coroutine with five waits of 0.1 seconds, about half a second in all, and the Live
// check adds another 0.5. Only the remote-config and utility steps change anything in the scenes;
// the others just log.
Engine::Routine BuildProfileSettings::ApplyCurrentProfile() {
    // This view is used again after the waits, which works because ProfileName returns literals.
    const std::string_view profile = ProfileName(currentProfile);
    Engine::Log::Info(Culture::Format("<color=yellow>🔄 Applying {0} Profile Settings...</color>", profile));
    Engine::Log::Info("Updating the build constants for this profile...");
    co_await Engine::WaitForSeconds(kStepWait);

    Engine::Log::Info("Applying the engine's build settings...");
    co_await Engine::WaitForSeconds(kStepWait);

    ConfigureRemoteConfig();
    co_await Engine::WaitForSeconds(kStepWait);

    ConfigureUtilities();
    co_await Engine::WaitForSeconds(kStepWait);

    Engine::Log::Info("🔄 Configuring Tutorial System...");
    co_await Engine::WaitForSeconds(kStepWait);

    Engine::Log::Info(Culture::Format("<color=green>✅ Applied {0} Profile Settings Successfully!</color>", profile));
    ShowSettingsSummary();
    if (currentProfile == ProfileType::Live) {
        co_await Engine::WaitForSeconds(kValidationWait);
        ValidateSettings();
    }
}

// The managers are collected before any is called, so whatever a setter does cannot disturb the
// walk. The analytics switch is really set on each manager found, whereas the config type is only
// logged. With no manager in the scenes, just the opening and closing lines appear.
void BuildProfileSettings::ConfigureRemoteConfig() const {
    Engine::Log::Info("🔄 Configuring Remote Config...");
    const bool enabled = ANALYTICS_REMOTE_CONFIG_ENABLED();
    std::vector<IRemoteConfigManager*> managers;
    ForEachSceneComponent([&managers](Engine::Component& component) {
        if (auto* manager = dynamic_cast<IRemoteConfigManager*>(&component)) managers.push_back(manager);
    });
    for (IRemoteConfigManager* manager : managers) {
        manager->SetAnalyticsRemoteConfigEnabled(enabled);
        Engine::Log::Info(Culture::Format("Analytics remote config set to {0}", enabled));
    }
    Engine::Log::Info(Culture::Format("Remote Config Type should be set to: {0}", ConfigTypeName(REMOTE_CONFIG_TYPE())));
}

void BuildProfileSettings::ConfigureUtilities() const {
    Engine::Log::Info("🔄 Configuring Utility Components...");
    const bool enabled = UTILITY_ENABLED();
    // Collected first: switching an object changes the hierarchy being walked.
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    ForEachSceneComponent([&objects](Engine::Component& component) {
        const std::string name = ShortTypeName(component);
        // The match is case-sensitive and looks at the bare class name, so a namespace containing
        // "Utility" does not count. An object with two matching components is listed twice, which
        // merely repeats the same SetActive.
        if (name.find("TempUI") != std::string::npos || name.find("Utility") != std::string::npos)
            objects.emplace_back(component.gameObject());
    });
    // Each reference is resolved again just before use, since switching an earlier object may have
    // affected a later one. The walk includes inactive objects, so a profile with utilities
    // enabled can switch hidden ones back on.
    for (const Engine::Ref<Engine::GameObject>& object : objects)
        if (Engine::GameObject* live = object.get()) live->SetActive(enabled);
}

std::string BuildProfileSettings::ValidateSettings() const {
    std::string report = Culture::Format("Profile Validation Report - {0}", ProfileName(currentProfile));
    Line(report, std::string(kRule));
    bool failed = false;
    if (currentProfile == ProfileType::Live) {
        // Records a failure and carries on, so one report lists every broken rule instead of
        // stopping at the first.
        auto check = [&](bool passed, std::string_view failure) {
            if (passed) return;
            failed = true;
            Line(report, "❌ " + std::string(failure));
        };
        check(IS_LIVE_BUILD(), "IS_LIVE_BUILD should be true");
        check(!DEVELOPMENT_BUILD(), "Development Build should be false");
        check(!UTILITY_ENABLED(), "Utility should be disabled");
        check(TUTORIAL_ENABLED(), "Tutorial should be enabled");
        // Store version numbers are even: the Live defaults 118 and 4 pass, while the Dev values
        // 117 and 3 would fail.
        check(ANDROID_VERSION() % 2 == 0, "Android version should be even");
        check(IOS_VERSION() % 2 == 0, "iOS version should be even");
        check(GRID_LIVE_DATA(), "Grid Live Data should be enabled");
        check(REMOTE_CONFIG_TYPE() == ConfigType::Live, "Remote Config should be LIVE");
        check(ANALYTICS_REMOTE_CONFIG_ENABLED(), "Analytics Remote Config should be enabled");
        check(!IS_CUSTOME_TIME_ACTIVE_IOS(), "Custom Time Active should be false for iOS Live");
        check(IS_CUSTOME_TIME_ACTIVE_ANDROID(), "Custom Time Active should be true for Android Live");
        if (!failed) Line(report, "✅ " + std::string(kAllValid));
    } else {
        Line(report, "Development mode - all settings are flexible");
        Line(report, "✅ All settings are valid");
    }
    // Development never sets failed, so its report is logged as information; only a Live set with
    // a broken rule becomes a warning.
    if (failed)
        Engine::Log::Warning(report);
    else
        Engine::Log::Info(report);
    return report;
}

// Shows a single custom-time value, the Android one, where the build report lists both platforms.
std::string BuildProfileSettings::ShowSettingsSummary() const {
    std::string summary = "Build Profile Summary";
    Line(summary, Culture::Format("Profile: {0}", ProfileName(currentProfile)));
    Line(summary, Culture::Format("Live Build: {0}", IS_LIVE_BUILD()));
    Line(summary, Culture::Format("Version: Android {0}, iOS {1}", ANDROID_VERSION(), IOS_VERSION()));
    Line(summary, Culture::Format("Remote Config: {0}", ConfigTypeName(REMOTE_CONFIG_TYPE())));
    Line(summary, Culture::Format("Tutorial: {0}, Utility: {1}", TUTORIAL_ENABLED(), UTILITY_ENABLED()));
    Line(summary, Culture::Format("Custom Time Active: {0}", IS_CUSTOME_TIME_ACTIVE()));
    Engine::Log::Info(summary);
    return summary;
}

std::string BuildProfileSettings::GenerateBuildReport() const {
    // The timestamp is the device's local time, so the text differs between runs even when the
    // settings do not.
    const Engine::DateTime now = Engine::Clocks::Device().LocalNow();
    std::string report = "Build Report";
    Line(report, Culture::Format("Profile: {0}", ProfileName(currentProfile)));
    Line(report, "Generated: " + Culture::FormatDate(now, "yyyy-MM-dd HH:mm:ss"));
    Line(report, Culture::Format("Live Build: {0}", IS_LIVE_BUILD()));
    Line(report, Culture::Format("Android Version: {0}", ANDROID_VERSION()));
    Line(report, Culture::Format("iOS Version: {0}", IOS_VERSION()));
    Line(report, Culture::Format("Bundle Version: {0}", BUNDLE_VERSION()));
    Line(report, Culture::Format("Remote Config Type: {0}", ConfigTypeName(REMOTE_CONFIG_TYPE())));
    Line(report, Culture::Format("Analytics Remote Config: {0}", ANALYTICS_REMOTE_CONFIG_ENABLED()));
    Line(report, Culture::Format("Tutorial: {0}", TUTORIAL_ENABLED()));
    Line(report, Culture::Format("Utility: {0}", UTILITY_ENABLED()));
    Line(report, Culture::Format("Development Build: {0}", DEVELOPMENT_BUILD()));
    Line(report, Culture::Format("Grid Live Data: {0}", GRID_LIVE_DATA()));
    Line(report, Culture::Format("Custom Time Active (iOS): {0}", IS_CUSTOME_TIME_ACTIVE_IOS()));
    Line(report, Culture::Format("Custom Time Active (Android): {0}", IS_CUSTOME_TIME_ACTIVE_ANDROID()));
    Engine::Log::Info(report);
    return report;
}

// The getters answer from the new set at once, but the scenes keep their switches until
// ApplyCurrentProfile runs again; this call only reports.
void BuildProfileSettings::SetProfile(ProfileType profile) {
    currentProfile = profile;
    OnProfileChanged();
}

void BuildProfileSettings::OnProfileChanged() const {
    Engine::Log::Info(Culture::Format("Profile changed to: {0}", ProfileName(currentProfile)));
    ShowSettingsSummary();
    if (currentProfile == ProfileType::Live) Engine::Log::Warning(kLiveProfileWarning);
}

}  // namespace Orvyn::DevTools
