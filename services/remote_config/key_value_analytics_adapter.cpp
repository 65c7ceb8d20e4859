/*
 * Passes game events to the platform's key-value analytics service, looking the service up again
 * for each call instead of keeping it. Init configures the service and then logs the first event.
 * The pointer-taking Log_Event picks one of the overloads, and the map overload turns its pairs
 * into a parameter list first.
 */
#include "services/remote_config/key_value_analytics_adapter.h"

#include "platform/analytics/analytics_services.h"
#include "platform/services.h"

namespace Orvyn::RemoteConfig {

using Platform::AnalyticsParameter;
using Platform::Services;

// Collection, the user property and the timeout are set before LogGameStart, so the first event
// goes out with them in place.
void KeyValueAnalyticsAdapter::Init() {
    auto service = Services::KeyValueAnalytics();
    service->SetAnalyticsCollectionEnabled(true);
    service->SetUserProperty(kSignUpMethodProperty, "Guest");
    service->SetSessionTimeoutSeconds(kSessionTimeoutSeconds);
    LogGameStart();
}

void KeyValueAnalyticsAdapter::LogGameStart() { LogEvent(kGameStartEvent); }

void KeyValueAnalyticsAdapter::Log_Event(std::string_view eventName, const Foundation::KeyValuePairs* keyValuePair) {
    if (keyValuePair) LogEvent(eventName, *keyValuePair);
    else LogEvent(eventName);
}

void KeyValueAnalyticsAdapter::LogEvent(std::string_view eventName) { Services::KeyValueAnalytics()->LogEvent(eventName); }

void KeyValueAnalyticsAdapter::LogEvent(std::string_view eventName, const Foundation::KeyValuePairs& keyValuePair) {
    Services::KeyValueAnalytics()->LogEvent(eventName, ConvertToArrayOfParameters(keyValuePair));
}

void KeyValueAnalyticsAdapter::LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) {
    Services::KeyValueAnalytics()->LogEvent(eventName,
                                            {AnalyticsParameter::Text(std::string(parameterName), std::string(value))});
}

void KeyValueAnalyticsAdapter::LogEvent(std::string_view eventName, std::string_view parameterName, int value) {
    Services::KeyValueAnalytics()->LogEvent(eventName, {AnalyticsParameter::Long(std::string(parameterName), value)});
}

// Every value becomes a Text parameter, even a numeric one: {"level": "12"} gives Text("level",
// "12"), while the int overload of LogEvent sends a Long. An empty map gives an empty list.
Platform::AnalyticsParameters KeyValueAnalyticsAdapter::ConvertToArrayOfParameters(const Foundation::KeyValuePairs& keyValuePair) {
    Platform::AnalyticsParameters parameters;
    parameters.reserve(keyValuePair.size());
    for (const auto& [name, value] : keyValuePair) parameters.push_back(AnalyticsParameter::Text(name, value));
    return parameters;
}

}  // namespace Orvyn::RemoteConfig
