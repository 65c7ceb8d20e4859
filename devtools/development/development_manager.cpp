/*
 * Keeps one settings record in memory, mirrors it to a JSON file and holds the current build type
 * beside it. Waking registers the first instance and hands the game clock a switch object, then
 * loads the record and applies it to the log filter and the log viewer. A setter asks MayChange()
 * before it touches the record, then writes the whole file at once. When the registered instance
 * is destroyed, the registration and the clock's switch go with it.
 */
#include "devtools/development/development_manager.h"

#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "devtools/development/build_channel.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/culture/culture.h"
#include "engine/input/input.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::DevTools {

namespace {

// The slot is built on first use, so asking for the instance does not depend on the order in which
// globals are initialised.
Engine::Ref<DevelopmentManager>& InstanceRef() {
    static Engine::Ref<DevelopmentManager> instance;
    return instance;
}

// What the game clock holds: the registered instance's switch while it lives, off after.
class ClockSwitch final : public Foundation::IDevelopmentManager {
public:
    explicit ClockSwitch(Engine::Ref<DevelopmentManager> manager) : manager_(std::move(manager)) {}
    bool IsTimeForwardingEnabled() const override {
        // Resolved anew on each call, because the clock shares ownership of this switch and can
        // hold it longer than the manager lives.
        const DevelopmentManager* manager = manager_.get();
        return manager != nullptr && manager->IsTimeForwardingEnabled();
    }
    bool IsProductionBuild() const override {
        const DevelopmentManager* manager = manager_.get();
        // With the manager gone the answer is production, the restrictive side, just as time
        // forwarding then answers off.
        return manager == nullptr || manager->IsProductionBuild();
    }

private:
    Engine::Ref<DevelopmentManager> manager_;
};

// The record a file's text holds, or the reason it holds none.
std::optional<DevelopmentSettingsData> ParseSettings(const std::string& text, std::string& failure) {
    std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed) return std::nullopt;
    Engine::JsonDetail::Json document = std::move(*parsed);
    if (!document.is_object()) {
        failure = "the settings are not a JSON object";
        return std::nullopt;
    }
    DevelopmentSettingsData record;
    try {
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(document, record, context);
    } catch (const Engine::FullJsonDetail::ReadFailure& e) {
        failure = e.what();
        return std::nullopt;
    }
    // An integer outside the enumeration would otherwise flow on as a build type nothing knows.
    if (!IsKnownBuildType(record.selectedBuildType)) {
        failure = "selectedBuildType " + std::to_string(static_cast<int>(record.selectedBuildType)) + " is not a build type";
        return std::nullopt;
    }
    if (!IsKnownConfigType(record.configType)) {
        failure = "configType " + std::to_string(static_cast<int>(record.configType)) + " is not a config type";
        return std::nullopt;
    }
    return record;
}


}  // namespace

DevelopmentManager* DevelopmentManager::Instance() { return InstanceRef().get(); }

std::filesystem::path DevelopmentManager::SettingsPath() {
    return Engine::DataPath::Persistent() / std::string(kSettingsFileName);
}

void DevelopmentManager::Awake() {
    if (!InstanceRef()) {
        InstanceRef() = this;
        if (gameObject()) Engine::DontDestroyOnLoad(gameObject());
        _clockSwitch = std::make_shared<ClockSwitch>(Engine::Ref<DevelopmentManager>(this));
        Foundation::CustomeTimer::SetDevelopmentManager(_clockSwitch);
    }
    Initialize();
}

void DevelopmentManager::OnDestroy() {
    // A later instance that never registered leaves the registration and the clock alone when it
    // goes.
    if (!InstanceRef().Names(this)) return;
    InstanceRef().reset();
    // The clock is cleared only while it still holds this instance's switch; one installed since
    // then stays.
    if (Foundation::CustomeTimer::State().developmentManager == _clockSwitch)
        Foundation::CustomeTimer::SetDevelopmentManager(nullptr);
    _clockSwitch.reset();
}

void DevelopmentManager::Initialize() {
    // The frame rate itself is the executable's run option (TARGET_FRAME_RATE); the engine
    // keeps no global of its own for it.
    Engine::Input::SetMultiTouchEnabled(false);
    // Loading must come before the next two calls: the log filter reads isDebugEnabled from the
    // record, and the circle count follows the build type.
    LoadDevelopmentSettings();
    SetDebugfilterType();
    ApplyLogViewerCircles();
}

BuildType DevelopmentManager::DefaultBuildType() const {
    // Version 9999 gives Production and 10000 gives QA. Development is never a default; it has to
    // come from the file or from SwitchBuildType().
    return applicationVersion < kQaVersionThreshold ? BuildType::Production : BuildType::QA;
}

void DevelopmentManager::LoadDevelopmentSettings() {
    const std::filesystem::path path = SettingsPath();
    // A text the save writer still holds counts as the file.
    const bool saved = Engine::SaveWriter::PendingText(path) || Engine::Files::Exists(path);
    // The channel is tested before anything is read, so a file that says QA cannot change a
    // production build, and an existing file is left as it was.
    if (BuildChannelSetting::IsProduction()) {
        // The file is tester data; a store build takes nothing from it. It is still created
        // on the first start, as every build does, with the values in force.
        _currentRuntimeBuildType = BuildType::Production;
        _developmentSettingsData = DevelopmentSettingsData(BuildType::Production);
        if (!saved) SaveDevelopmentSettings();
        return;
    }

    if (!saved) {
        _currentRuntimeBuildType = DefaultBuildType();
        _developmentSettingsData = DevelopmentSettingsData(_currentRuntimeBuildType);
        SaveDevelopmentSettings();
        return;
    }

    // An unreadable file and a text that does not parse both end with an empty record and a filled
    // reason, so one branch below handles the two.
    std::string failure;
    std::optional<DevelopmentSettingsData> record;
    if (std::optional<std::string> text = Engine::SaveWriter::ReadText(path)) {
        record = ParseSettings(*text, failure);
    } else {
        failure = "the file " + path.string() + " cannot be read";
    }
    if (!record) {
        Engine::Log::Error(std::string(kLoadFailedPrefix) + failure);
        // The fallback lives in memory only. The bad file stays on disk until a setter or a build
        // type switch writes the record over it.
        _currentRuntimeBuildType = DefaultBuildType();
        _developmentSettingsData = DevelopmentSettingsData(_currentRuntimeBuildType);
        return;
    }

    // The whole record is taken first and the lock is then recomputed: a QA file with
    // isUtilityUnlocked false ends up unlocked, a Production one locked. The corrected value
    // reaches the file with the next save.
    _developmentSettingsData = *record;
    _currentRuntimeBuildType = record->selectedBuildType;
    // The panel's lock follows the build type at every start, whatever the file says.
    _developmentSettingsData.isUtilityUnlocked = record->selectedBuildType != BuildType::Production;
    Engine::Log::Info(Engine::Culture::Format(kRestoredMessage, BuildTypeName(_currentRuntimeBuildType)));
}

void DevelopmentManager::SaveDevelopmentSettings() {
    const std::string text = Engine::FullJson::ToJson(_developmentSettingsData, true);
    // The save writer can still be holding this text when the settings are loaded again, which is
    // why LoadDevelopmentSettings() asks for pending text before it looks for the file.
    if (!Engine::SaveWriter::Write(SettingsPath(), text))
        Engine::Log::Error(std::string(kSaveFailedPrefix) + "the file " + SettingsPath().string() + " cannot be written");
}

void DevelopmentManager::SetDebugfilterType() {
    // The log keeps its own level, so this has to run again after each change of isDebugEnabled.
    Engine::Log::SetMinimumLevel(_developmentSettingsData.isDebugEnabled ? Engine::LogLevel::Info : Engine::LogLevel::Error);
}

void DevelopmentManager::SwitchBuildType(BuildType type) {
    // Checked first because a cast integer can carry a value outside the list, and the record's
    // constructor would treat such a value as a non-production type.
    if (!IsKnownBuildType(type)) {
        Engine::Log::Error("SwitchBuildType: " + std::to_string(static_cast<int>(type)) + " is not a build type");
        return;
    }
    if (!MayChange("the build type")) return;
    _currentRuntimeBuildType = type;
    // Earlier single choices are dropped. For QA the record becomes config QA, debug and time
    // forwarding on, banners on and the utility panel locked; the next load then unlocks the
    // panel.
    _developmentSettingsData = DevelopmentSettingsData(type);
    // The filter changes before the summary is logged. A switch to QA therefore prints it even if
    // debug was off, while a switch to Production leaves that Info text below the minimum level.
    SetDebugfilterType();
    SaveDevelopmentSettings();
    ApplyLogViewerCircles();
    std::string message = Engine::Culture::Format("Build type changed to {0}:", BuildTypeName(type));
    message += '\n' + Engine::Culture::Format("- Config: {0}", ConfigTypeName(_developmentSettingsData.configType));
    message += '\n' + Engine::Culture::Format("- Debug: {0}", _developmentSettingsData.isDebugEnabled);
    message += '\n' +
               Engine::Culture::Format("- Time Forwarding: {0}", _developmentSettingsData.isTimeForwardingEnabled);
    message += '\n' + Engine::Culture::Format("- Log Viewer Circles: {0}", LogViewerCircles());
    Engine::Log::Info(message);
}

void DevelopmentManager::SetTimeForwardingEnabled(bool enabled) {
    if (!MayChange("time forwarding")) return;
    // No push to the clock is needed, since its switch asks the registered manager on each query.
    _developmentSettingsData.isTimeForwardingEnabled = enabled;
    SaveDevelopmentSettings();
}

void DevelopmentManager::SetDebugEnabled(bool enabled) {
    if (!MayChange("the debug log")) return;
    _developmentSettingsData.isDebugEnabled = enabled;
    SaveDevelopmentSettings();
    SetDebugfilterType();
}

void DevelopmentManager::SetUtilityUnlocked(bool unlocked) {
    if (!MayChange("the utility panel")) return;
    _developmentSettingsData.isUtilityUnlocked = unlocked;
    SaveDevelopmentSettings();
}

void DevelopmentManager::SetConfigType(ConfigType type) {
    if (!IsKnownConfigType(type)) {
        Engine::Log::Error("SetConfigType: " + std::to_string(static_cast<int>(type)) + " is not a config type");
        return;
    }
    if (!MayChange("the config type")) return;
    _developmentSettingsData.configType = type;
    SaveDevelopmentSettings();
}

void DevelopmentManager::SetBannerAdEnabled(bool enabled) {
    if (!MayChange("the banner switch")) return;
    _developmentSettingsData.isBannerAdEnabled = enabled;
    SaveDevelopmentSettings();
}

ILogViewer* DevelopmentManager::LogViewer() const { return ml() ? FindOne<ILogViewer>() : nullptr; }

bool DevelopmentManager::MayChange(std::string_view setting) const {
    // The test is on the binary's channel, not on the current build type, so a development build
    // that was switched to Production can still be switched back.
    if (!BuildChannelSetting::IsProduction()) return true;
    Engine::Log::Warning("A production build keeps its development settings; " + std::string(setting) + " stays as it is.");
    return false;
}

void DevelopmentManager::ApplyLogViewerCircles() {
    // Without a viewer the count is not queued; it is handed over at the next Initialize() or
    // build type switch.
    if (ILogViewer* viewer = LogViewer()) viewer->SetCircleCount(LogViewerCircles());
}

}  // namespace Orvyn::DevTools
