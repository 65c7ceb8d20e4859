#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "devtools/development/build_type.h"
#include "devtools/development/development_settings_data.h"
#include "devtools/development/i_log_viewer.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/development/i_development_manager.h"
#include "ui/effects/development_build.h"

namespace Orvyn::DevTools {

// The developer settings of the installed build: its build type, the remote-configuration
// environment and a few switches, kept in "DevelopmentSettings.json" in the data folder so
// that a tester's choices survive restarts. The rest of the game reads them through the
// component library (IDevelopmentManager, UI::IDevelopmentBuild) or Instance(); the game
// clock is handed the time-forwarding switch by the registered instance.
//
// Which values a run may take depends on the binary's channel (build_channel.h): a
// production build never reads the file and answers the production values; a development
// build follows the file, or on the first start the default of its ApplicationVersion.
//
// The first instance to wake becomes Instance and is kept across scene loads; a later one
// is neither registered nor destroyed, and still initialises itself from the file.
class DevelopmentManager : public KestrunFramework::CustomBehaviour,
                           public Foundation::IDevelopmentManager,
                           public UI::IDevelopmentBuild {
public:
    static constexpr int TARGET_FRAME_RATE = 144;
    static constexpr std::string_view kSettingsFileName = "DevelopmentSettings.json";
    // Builds numbered this or higher are QA builds by default.
    static constexpr std::int32_t kQaVersionThreshold = 10000;
    static constexpr int kProductionLogViewerCircles = 20;
    static constexpr int kDevelopmentLogViewerCircles = 3;

    // The log texts, byte for byte.
    static constexpr std::string_view kRestoredMessage = "Restored saved build type: {0}";
    static constexpr std::string_view kLoadFailedPrefix = "Failed to load development settings: ";
    static constexpr std::string_view kSaveFailedPrefix = "Failed to save development settings: ";

    // Editor values, set by the scene builder before the component wakes.
    std::int32_t applicationVersion = Foundation::kShippedApplicationVersion;

    // The registered instance, or nullptr.
    static DevelopmentManager* Instance();  // Static: the boot asks it before scenes have libraries.
    // "<data folder>/DevelopmentSettings.json".
    static std::filesystem::path SettingsPath();

    void Awake() override;
    void OnDestroy() override;

    // Start-up of every instance: frame rate and input mode, the settings, the log filter,
    // the log viewer's circle count.
    void Initialize();
    // Reads the file (see the class comment); a missing file is the first start and is
    // written at once, a bad one falls back to DefaultBuildType() without touching it.
    void LoadDevelopmentSettings();
    // Writes the record over the whole file; a failure is logged and changes nothing else.
    void SaveDevelopmentSettings();
    // Every message while debug is on, otherwise errors only.
    void SetDebugfilterType();
    // Replaces the whole record by the fresh one of the type and saves it; the caller
    // restarts the game. Refused in a production build.
    void SwitchBuildType(BuildType type);

    bool IsProductionBuild() const override { return _currentRuntimeBuildType == BuildType::Production; }
    BuildType CurrentBuildType() const { return _currentRuntimeBuildType; }
    BuildType DefaultBuildType() const;

    bool IsTutorialEnabled() const override { return true; }
    bool GetTutorialEnabled() const { return true; }
    // The board always starts from the live layout in this game.
    bool IsBlankGridEnabled() const override { return false; }
    bool GetBlankGridEnabled() const { return false; }

    // The saved switches; each setter writes the file at once (refused in a production build).
    bool IsTimeForwardingEnabled() const override { return _developmentSettingsData.isTimeForwardingEnabled; }
    void SetTimeForwardingEnabled(bool enabled);
    bool IsDebugEnabled() const override { return _developmentSettingsData.isDebugEnabled; }
    void SetDebugEnabled(bool enabled);
    bool IsUtilityUnlocked() const { return _developmentSettingsData.isUtilityUnlocked; }
    void SetUtilityUnlocked(bool unlocked);
    // Takes effect at the next start, when the remote configuration reads it.
    ConfigType GetConfigType() const override { return _developmentSettingsData.configType; }
    void SetConfigType(ConfigType type);
    bool IsBannerAdEnabled() const { return _developmentSettingsData.isBannerAdEnabled; }
    void SetBannerAdEnabled(bool enabled);

    int LogViewerCircles() const { return IsProductionBuild() ? kProductionLogViewerCircles : kDevelopmentLogViewerCircles; }
    std::int32_t ApplicationVersion() const override { return applicationVersion; }
    void SetApplicationVersion(std::int32_t version) { applicationVersion = version; }
    // The log viewer of the current scene library; nullptr without a library or a viewer.
    ILogViewer* LogViewer() const;

    const DevelopmentSettingsData& Settings() const { return _developmentSettingsData; }

    // UI::IDevelopmentBuild: the effects' developer shortcuts work outside production builds.
    bool IsDevelopmentBuild() const override { return !IsProductionBuild(); }

private:
    // False, with a warning naming the setting, when the binary is a production build.
    bool MayChange(std::string_view setting) const;
    void ApplyLogViewerCircles();

    DevelopmentSettingsData _developmentSettingsData;
    BuildType _currentRuntimeBuildType = BuildType::Production;
    // The game clock's view of the registered instance.
    std::shared_ptr<const Foundation::IDevelopmentManager> _clockSwitch;
};

}  // namespace Orvyn::DevTools
