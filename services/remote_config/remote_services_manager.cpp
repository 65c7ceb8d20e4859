/*
 * Holds the start-up back until the remote services' dependencies are available, then starts
 * analytics, the crash reporter's user and the remote configuration in that order. Two strands
 * meet in the isInit flag: WaitForInit polls it once a frame, while CheckDependencies sets it from
 * a callback or, without a service, at once. The caller's continuation travels by move through
 * WaitForInit and Initialize to RemoteConfigManager, which runs it.
 */
#include "services/remote_config/remote_services_manager.h"

#include <exception>
#include <utility>

#include "engine/assets/pseudonymous_id.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/analytics/i_key_value_analytics_adapter.h"
#include "platform/analytics/analytics_services.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

namespace Orvyn::RemoteServices {

void RemoteServicesManager::Init(CoreGame::NeighbourAction onCompleteInit) {
    if (_started) {
        // A second start would fetch again and hand every value out twice.
        Engine::Log::Warning("RemoteServicesManager: already started; ignored");
        return;
    }
    _started = true;
    StartCoroutine(WaitForInit(std::move(onCompleteInit)));
    CheckDependencies();
}

void RemoteServicesManager::CheckDependencies() {
    auto service = Platform::Services::RemoteConfig();
    if (!service) {
        // An offline build without the service still starts, on the defaults.
        Engine::Log::Warning("RemoteServicesManager: no remote services; the start goes on without them");
        isInit = true;
        return;
    }
    try {
        service->CheckDependencies(Engine::BindTo(this, [this](Platform::DependencyStatus status) {
            // Holds the latest answer, so it changes with each retry. A status other than
            // Available leaves isInit false and queues another check: a first failure at 0 seconds
            // is followed by a new check about 5 seconds later, and so on until one succeeds.
            dependencyStatus = status;
            if (status == Platform::DependencyStatus::Available) {
                isInit = true;
                return;
            }
            Engine::Log::Error(std::string("Could not resolve all remote services dependencies: ") +
                               Platform::DependencyStatusName(status));
            StartCoroutine(RetryDependencies());
        }));
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(error.what()) + "Async taskPlayerData failed");
    }
}

Engine::Routine RemoteServicesManager::RetryDependencies() {
    co_await Engine::WaitForSecondsRealtime(kDependencyRetrySeconds);
    CheckDependencies();
}

Engine::Routine RemoteServicesManager::WaitForInit(CoreGame::NeighbourAction onCompleteInit) {
    while (!isInit) co_await Engine::NextFrame{};
    Initialize(std::move(onCompleteInit));
}

void RemoteServicesManager::Initialize(CoreGame::NeighbourAction onCompleteInit) {
    if (auto* adapter = FindOne<Foundation::IKeyValueAnalyticsAdapter>()) adapter->Init();
    // Both services are needed; if either is missing, the user id stays unset and the start goes
    // on. The crash reporter receives the result of PseudonymousId, not the device identifier
    // itself.
    if (auto crashes = Platform::Services::Crashes())
        if (auto phone = Platform::Services::Phone()) crashes->SetUserId(Engine::PseudonymousId(phone->DeviceUniqueId()));
    // The reference set in the editor wins; the search is only for when it is empty.
    RemoteConfigManager* manager = _remoteConfigManager.get();
    if (!manager) manager = FindOne<RemoteConfigManager>();
    if (!manager) {
        Engine::Log::Error("RemoteServicesManager: no RemoteConfigManager; the start cannot go on");
        return;
    }
    manager->Init(std::move(onCompleteInit));
}

}  // namespace Orvyn::RemoteServices
