#pragma once

#include <functional>
#include <string>

namespace Orvyn::Plugins_InAppPurchase {

// The platform's gaming services, which the store runs on.
class IAPService {
public:
    static constexpr const char* k_Environment = "production";

    // Starts them for the environment; one of the callbacks runs later (the error one with the
    // message, also when the start itself throws).
    static void Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError);
    // An error line when the gaming services are not initialised (nor on their way).
    static void Validate();
};

}  // namespace Orvyn::Plugins_InAppPurchase
