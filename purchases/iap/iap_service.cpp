/*
 * Passes the start of the gaming services on to the platform's store, and reports a start that
 * throws through the error callback.
 */
#include "purchases/iap/iap_service.h"

#include <exception>

#include "engine/core/log.h"
#include "platform/services.h"
#include "platform/store/store_service.h"

namespace Orvyn::Plugins_InAppPurchase {

void IAPService::Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) {
    try {
        // onError is copied rather than moved, because the catch below still needs it.
        Platform::Services::Store()->InitializeGamingServices(k_Environment, std::move(onSuccess), onError);
    } catch (const std::exception& error) {
        // Calling an empty std::function would itself throw.
        if (onError) onError(error.what());
    }
}

void IAPService::Validate() {
    if (Platform::Services::Store()->GamingServices() == Platform::GamingServicesState::Uninitialized)
        Engine::Log::Error("IAPService: the gaming services are not initialized");
}

}  // namespace Orvyn::Plugins_InAppPurchase
