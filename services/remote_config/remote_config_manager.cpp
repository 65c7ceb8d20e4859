/*
 * Carries the start-up from registered defaults to values handed out, as a chain of callbacks:
 * SetDefaults leads to FetchDataAsync, then FetchComplete, SetData and ApplyUpdateConfiguration.
 * That last step gives the update configuration its value; the listed configurations wait until
 * FetchAndUpdateData is called. Remote keys depend on ConfigType, so Init settles it before
 * anything asks for a key. The continuation passed to Init sits in _onCompleteInit and is emptied
 * by whichever method runs it. Failures while a configuration takes its value are logged, reported
 * as non-fatal and answered with its default text.
 */
#include "services/remote_config/remote_config_manager.h"

#include <exception>
#include <set>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"

namespace Orvyn::RemoteServices {

namespace {

// There is no default label, so a compiler can warn when a new enumerator is left out. None and
// any value outside the enum end at the final return.
const char* ConfigTypeName(Foundation::ConfigType type) {
    switch (type) {
        case Foundation::ConfigType::QA: return "QA";
        case Foundation::ConfigType::Live: return "Live";
        case Foundation::ConfigType::None: break;
    }
    return "None";
}

// Without a crash service the report is dropped silently, which is why callers write their log
// line before calling this.
void ReportNonFatal(const std::exception& error) {
    if (auto crashes = Platform::Services::Crashes()) crashes->RecordException(error);
}

}  // namespace

// May return nullptr, and callers must allow for it: Init then takes Live as the environment, and
// LogString prints nothing.
Foundation::IDevelopmentManager* RemoteConfigManager::Development() const {
    return ml() ? FindOne<Foundation::IDevelopmentManager>() : nullptr;
}

void RemoteConfigManager::Init(std::function<void()> onCompleteInit) {
    Foundation::IDevelopmentManager* development = Development();
    ConfigType = development ? development->GetConfigType() : Foundation::ConfigType::Live;
    // Stored before any step that can lead to FetchAndUpdateData, because the path without a
    // service applies the update configuration before Init returns.
    _onCompleteInit = std::move(onCompleteInit);
    Engine::Log::Info(Engine::Culture::Format("Remote Config Type: {0}", ConfigTypeName(ConfigType)));

    std::optional<Defaults> defaults = GetDefaultValues();
    if (!defaults) return;  // no environment or a key twice: nothing to start with
    auto service = Platform::Services::RemoteConfig();
    if (!service) {
        // Nothing to fetch from: the defaults serve, as after a failed first fetch.
        Engine::Log::Warning("RemoteConfigManager: no remote configuration service; the defaults apply");
        // Leaves the same flags as a finished fetch, so readers of them need no separate case.
        // ValueOf finds no service either and answers with each configuration's default text.
        isRemoteDataFetched = true;
        remoteConfigFetchTaskStatus = RemoteConfigFetchTaskStatus::COMPLETED;
        ApplyUpdateConfiguration();
        return;
    }
    // The fetch starts from the callback, so the defaults are handed over before any remote value
    // is asked for. The callback's flag is ignored: the fetch goes ahead whichever way it reports.
    service->SetDefaults(*defaults, Engine::BindTo(this, [this](bool) { FetchDataAsync(); }));
}

std::optional<RemoteConfigManager::Defaults> RemoteConfigManager::GetDefaultValues() const {
    Defaults defaults;
    std::set<std::string> seen;
    // A key of two configurations would hand both one value meant for one of them: the map
    // refuses it, and the start goes no further.
    std::optional<std::string> duplicate;
    // Only the first repeated key is remembered for the log. With keys A, B, A, B the third insert
    // fails and sets duplicate to A; the fourth fails too but leaves it alone. The result is then
    // nullopt, not a list holding just A and B.
    auto add = [&](const Foundation::BaseConfig& config) {
        std::string key = config.GetRemoteId(ConfigType);
        if (!seen.insert(key).second) {
            if (!duplicate) duplicate = key;
            return;
        }
        defaults.emplace_back(std::move(key), config.defaultConfigString);
    };
    try {
        // The update configuration is added first although it is not in baseConfigList, so a
        // listed configuration that shares its key also counts as a duplicate. Empty references
        // are skipped.
        if (const Foundation::BaseConfig* update = applicationVersionUpdateRCConfig.get()) add(*update);
        for (const auto& config : baseConfigList)
            if (const Foundation::BaseConfig* live = config.get()) add(*live);
    } catch (const Foundation::RemoteConfigTypeNotSet& error) {
        Engine::Log::Error(std::string("RemoteConfigManager: ") + error.what());
        return std::nullopt;
    }
    if (duplicate) {
        Engine::Log::Error("RemoteConfigManager: the remote key " + *duplicate +
                           " belongs to two configurations; the defaults cannot be set and the start stops here");
        return std::nullopt;
    }
    return defaults;
}

void RemoteConfigManager::FetchDataAsync() {
    auto service = Platform::Services::RemoteConfig();
    if (!service) return;
    service->Fetch(Engine::TimeSpan::Zero(),
                   Engine::BindTo(this, [this](Platform::FetchTaskResult result) { FetchComplete(result); }));
}

// The task result only picks a log line; the service's own lastFetchStatus decides what follows.
// Each status handled here ends in SetData, so a failed or pending fetch still moves the start
// forward with whatever values the service can activate. isRemoteDataFetched therefore means that
// the fetch call has ended, not that it succeeded.
void RemoteConfigManager::FetchComplete(Platform::FetchTaskResult result) {
    isRemoteDataFetched = true;
    switch (result) {
        case Platform::FetchTaskResult::Canceled: Engine::Log::Info("Fetch canceled."); break;
        case Platform::FetchTaskResult::Faulted: Engine::Log::Info("Fetch encountered an error."); break;
        case Platform::FetchTaskResult::Completed: Engine::Log::Info("Fetch completed successfully!"); break;
    }
    auto service = Platform::Services::RemoteConfig();
    if (!service) return;
    const Platform::RemoteConfigInfo info = service->Info();
    switch (info.lastFetchStatus) {
        case Platform::LastFetchStatus::Success: SetData(); break;
        case Platform::LastFetchStatus::Failure:
            // ERROR, like PENDING below, is an interim state: the activation callback in SetData
            // replaces it with COMPLETED.
            remoteConfigFetchTaskStatus = RemoteConfigFetchTaskStatus::ERROR;
            SetData();
            if (info.lastFetchFailureReason == Platform::FetchFailureReason::Throttled)
                Engine::Log::Info("Fetch throttled until " + info.throttledEndTime.ToIsoString());
            else
                Engine::Log::Info("Fetch failed for unknown reason");
            break;
        case Platform::LastFetchStatus::Pending:
            remoteConfigFetchTaskStatus = RemoteConfigFetchTaskStatus::PENDING;
            SetData();
            Engine::Log::Info("Latest Fetch call still pending.");
            break;
        case Platform::LastFetchStatus::NoFetchYet:
            // A task that ended without a fetch behind it: what was active before serves.
            SetData();
            break;
    }
}

void RemoteConfigManager::SetData() {
    auto service = Platform::Services::RemoteConfig();
    if (!service) return;
    // The flag passed to the callback is ignored, so the update configuration is applied whatever
    // the activation reports. Values are read only from here on, since GetString should see the
    // activated set.
    service->Activate(Engine::BindTo(this, [this](bool) {
        remoteConfigFetchTaskStatus = RemoteConfigFetchTaskStatus::COMPLETED;
        ApplyUpdateConfiguration();
    }));
}

void RemoteConfigManager::ApplyUpdateConfiguration() {
    try {
        // Reading the value and the configuration's Init are both covered by this try. When there
        // is no update configuration, the whole hand-out and the continuation run inside it too; a
        // standard exception from the continuation is then logged here, and the fallback below
        // finds nothing to initialise.
        UpdateApplicationVersionAndData();
        return;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("RemoteConfigManager: applying the update configuration failed: ") + error.what());
        ReportNonFatal(error);
    }
    // The gate decides whether the start may go on; its default text is the last answer it
    // can give, else the start stays on the loading screen.
    if (Foundation::BaseConfig* update = applicationVersionUpdateRCConfig.get()) {
        try {
            update->Init(update->defaultConfigString);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("RemoteConfigManager: the update configuration's default failed too: ") +
                               error.what());
            ReportNonFatal(error);
        }
    }
}

// With a service present this calls GetRemoteId, which can throw RemoteConfigTypeNotSet, so
// callers need a handler. Without a service the key is never asked for and the default text is
// returned.
std::string RemoteConfigManager::ValueOf(const Foundation::BaseConfig& config) const {
    auto service = Platform::Services::RemoteConfig();
    return service ? service->GetString(config.GetRemoteId(ConfigType)) : config.defaultConfigString;
}

void RemoteConfigManager::UpdateApplicationVersionAndData() {
    Foundation::BaseConfig* update = applicationVersionUpdateRCConfig.get();
    if (!update) {
        // Without a gate nothing would ever ask for the other values: go on as an open gate.
        Engine::Log::Error("RemoteConfigManager: no application update configuration; handing out the values");
        FetchAndUpdateData();
        return;
    }
    update->Init(ValueOf(*update));
}

// Tries the value, then the default text, and swallows a standard exception from either. If a
// value "abc" makes Init throw, the error is logged and reported and Init runs a second time on
// the same object, so a component's Init has to cope with being called again after a partial
// attempt.
void RemoteConfigManager::InitGuarded(Foundation::BaseConfig& config, const std::string& key,
                                      const std::string& value) const {
    try {
        config.Init(value);
        return;
    } catch (const std::exception& error) {
        Engine::Log::Error("RemoteConfigManager: " + key + " could not take its value (" + error.what() +
                           "); its default applies");
        ReportNonFatal(error);
    }
    try {
        config.Init(config.defaultConfigString);
    } catch (const std::exception& error) {
        Engine::Log::Error("RemoteConfigManager: " + key + " could not take its default either (" + error.what() + ")");
        ReportNonFatal(error);
    }
}

// Can run more than once: each call hands out the values again, but only the first finds a
// continuation to run.
void RemoteConfigManager::FetchAndUpdateData() {
    // A copy: a component's Init may change the scene.
    const std::vector<Engine::Ref<Foundation::BaseConfig>> configs = baseConfigList;
    for (const auto& ref : configs) {
        Foundation::BaseConfig* config = ref.get();
        // Checked on each turn, because an earlier component's Init may have removed this one; the
        // copied list holds references, not the components themselves.
        if (!config) continue;
        std::string key;
        std::string value;
        try {
            key = config->GetRemoteId(ConfigType);
            value = ValueOf(*config);
        } catch (const Foundation::RemoteConfigTypeNotSet& error) {
            Engine::Log::Error(std::string("RemoteConfigManager: ") + error.what());
            // With no environment there is no remote key, so the plain identifier stands in for
            // the log and the default text becomes the value. The component is still initialised.
            key = config->remoteConfingID;
            value = config->defaultConfigString;
        }
        InitGuarded(*config, key, value);
        LogString(key, value);
    }
    // The member is emptied before the call, so a continuation that leads back into this method
    // cannot start itself a second time. It runs after the loop, when each live component has been
    // through InitGuarded.
    if (auto action = std::exchange(_onCompleteInit, nullptr)) action();
}

void RemoteConfigManager::LogString(const std::string& key, const std::string& data) const {
    Foundation::IDevelopmentManager* development = Development();
    if (development && development->IsDebugEnabled()) Engine::Log::Info("<color=red>" + key + "</color> : " + data);
}

Engine::Routine RemoteConfigManager::WaitAndCallAction(double waitTime) {
    co_await Engine::WaitForSeconds(waitTime);
    // Shares the one stored continuation with FetchAndUpdateData: whichever gets here first runs
    // it, and the other finds it empty.
    if (auto action = std::exchange(_onCompleteInit, nullptr)) action();
}

// Reads the identifier field directly instead of calling GetRemoteId, so the output does not
// depend on ConfigType. The update configuration is not printed.
void RemoteConfigManager::PrintRemoteConfigString() const {
    std::string text;
    for (const auto& config : baseConfigList)
        if (const Foundation::BaseConfig* live = config.get()) text += live->remoteConfingID + "\n";
    Engine::Log::Info(text);
}

}  // namespace Orvyn::RemoteServices
