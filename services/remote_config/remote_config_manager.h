#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/remote_services.h"
#include "devtools/development/i_remote_config_manager.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/remote_config/base_config.h"
#include "platform/remote_config/remote_config_service.h"

namespace Orvyn::RemoteServices {

enum class RemoteConfigFetchTaskStatus { NONE = 0, COMPLETED = 1, ERROR = 2, PENDING = 3 };

// Registers every configuration component's default, fetches the remote values without a
// cache, activates them whatever the fetch's outcome and hands them out: the update
// configuration first and alone (its gate decides whether the start goes on), then, when the
// gate calls FetchAndUpdateData, every listed component in list order, and the start-up's
// continuation once.
class RemoteConfigManager : public KestrunFramework::CustomBehaviour,
                            public CoreGame::IRemoteConfigManager,
                            public DevTools::IRemoteConfigManager {
public:
    using Defaults = Platform::RemoteConfigService::Defaults;

    Foundation::ConfigType ConfigType = Foundation::ConfigType::Live;
    bool isRemoteDataFetched = false;
    // ---- Editor data ----
    // The application update gate's configuration; not a member of baseConfigList.
    Engine::Ref<Foundation::BaseConfig> applicationVersionUpdateRCConfig;
    RemoteConfigFetchTaskStatus remoteConfigFetchTaskStatus = RemoteConfigFetchTaskStatus::NONE;
    bool isAnalyticsServiceRemoteConfigEnable = false;
    // Every other configuration, in the order they receive their values.
    std::vector<Engine::Ref<Foundation::BaseConfig>> baseConfigList;

    // Called by the remote services only; returns at once, the rest follows in later frames.
    void Init(std::function<void()> onCompleteInit);
    // Every listed configuration's value, then the continuation (once for the run).
    void FetchAndUpdateData() override;
    // The update configuration's value; nothing else.
    void UpdateApplicationVersionAndData();
    // Remote key to default text: the update configuration's, then the list's in order;
    // nullopt (logged) when the environment is None, which has no keys, or when two
    // configurations share a key (the line names it).
    std::optional<Defaults> GetDefaultValues() const;

    void LogString(const std::string& key, const std::string& data) const;
    // Waits, then runs and clears the continuation.
    Engine::Routine WaitAndCallAction(double waitTime);
    void PrintRemoteConfigString() const;

    void SetAnalyticsRemoteConfigEnabled(bool enabled) override { isAnalyticsServiceRemoteConfigEnable = enabled; }

private:
    void FetchDataAsync();
    void FetchComplete(Platform::FetchTaskResult result);
    void SetData();
    // The update configuration's value; a throw is logged, reported to the crash reporter and
    // followed by its default text.
    void ApplyUpdateConfiguration();
    // The active value of the component's key, else its default.
    std::string ValueOf(const Foundation::BaseConfig& config) const;
    // Init with the value; when that throws, logged and Init with the default text, so one
    // component cannot hold up the ones after it nor the start.
    void InitGuarded(Foundation::BaseConfig& config, const std::string& key, const std::string& value) const;
    Foundation::IDevelopmentManager* Development() const;

    std::function<void()> _onCompleteInit;
};

}  // namespace Orvyn::RemoteServices
