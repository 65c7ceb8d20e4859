#pragma once

#include <string_view>

#include "foundation/analytics/i_key_value_analytics_adapter.h"
#include "foundation/component/custom_behaviour.h"
#include "platform/analytics/analytics_types.h"

namespace Orvyn::RemoteConfig {

// Turns the game's key-value events (a name and text pairs) into events of the remote
// services' key-value analytics service. The remote services start it (Init) once their
// dependencies are there; the analytics entry point sends every key-value event through it.
class KeyValueAnalyticsAdapter final : public KestrunFramework::CustomBehaviour,
                                       public Foundation::IKeyValueAnalyticsAdapter {
public:
    static constexpr const char* kGameStartEvent = "Game Start";
    static constexpr const char* kSignUpMethodProperty = "sign_up_method";
    static constexpr int kSessionTimeoutSeconds = 5 * 60;

    // Collection on, the sign-up method "Guest", a five-minute session timeout, then "Game Start".
    void Init();
    void LogGameStart();

    // With pairs (an empty map too) their list, without (nullptr) no parameter list at all.
    void Log_Event(std::string_view eventName, const Foundation::KeyValuePairs* keyValuePair) override;
    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, const Foundation::KeyValuePairs& keyValuePair);
    void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view value);
    void LogEvent(std::string_view eventName, std::string_view parameterName, int value);

    static Platform::AnalyticsParameters ConvertToArrayOfParameters(const Foundation::KeyValuePairs& keyValuePair);
};

}  // namespace Orvyn::RemoteConfig
