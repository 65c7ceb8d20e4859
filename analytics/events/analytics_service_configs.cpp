#include "analytics/events/analytics_service_configs.h"

#include "engine/core/log.h"

namespace Orvyn::Analytics {

namespace {

const Foundation::JsonSerializationService& Json() { return Foundation::JsonSerializationService::Service(); }

}  // namespace

void AttributionRemoteConfig::Init(const std::string& configString) {
    auto parsed = Parse<Foundation::AttributionRemoteConfigData>(configString);
    if (!parsed) return;
    attributionRemoteConfigData = *parsed;
    if (auto* adapter = FindOne<Foundation::AttributionAdapter>()) {
        adapter->SetConfigData(*parsed);
    } else {
        Engine::Log::Warning("AttributionRemoteConfig: no attribution adapter; its switches are kept here only");
    }
}

void AttributionRemoteConfig::GenerateJSON() {
    defaultConfigString = Json().Serialize(attributionRemoteConfigData.value_or(Foundation::AttributionRemoteConfigData{}));
    Engine::Log::Info(defaultConfigString);
}

void AttributionRemoteConfig::LoadFromJSON() {
    if (auto parsed = Parse<Foundation::AttributionRemoteConfigData>(defaultConfigString))
        attributionRemoteConfigData = *parsed;
}

void AnalyticsServiceRemoteConfig::Init(const std::string& configString) {
    auto parsed = Parse<AnalyticsServiceRemoteConfigData>(configString);
    if (!parsed) return;
    analyticsServiceRemoteConfigData = *parsed;
    if (auto* manager = FindOne<IAnalyticsServiceRemoteConfigSwitch>())
        manager->SetAnalyticsServiceRemoteConfigEnable(parsed->isEnable);
}

void AnalyticsServiceRemoteConfig::GenerateJSON() {
    defaultConfigString = Json().Serialize(analyticsServiceRemoteConfigData.value_or(AnalyticsServiceRemoteConfigData{}));
    Engine::Log::Info(defaultConfigString);
}

}  // namespace Orvyn::Analytics
