/*
 * Applies two remote values, each to its own record and then to a live component. Init parses the
 * text, replaces the record and passes the new settings on when the target is found; unreadable
 * text stops it before anything changes. GenerateJSON and LoadFromJSON move data between the
 * record and the default text only, without touching the target.
 */
#include "analytics/events/analytics_service_configs.h"

#include "devtools/development/i_remote_config_manager.h"
#include "engine/core/log.h"

namespace Orvyn::Analytics {

namespace {

const Foundation::JsonSerializationService& Json() { return Foundation::JsonSerializationService::Service(); }

}  // namespace

void AttributionRemoteConfig::Init(const std::string& configString) {
    auto parsed = Parse<Foundation::AttributionRemoteConfigData>(configString);
    if (!parsed) return;
    attributionRemoteConfigData = *parsed;
    // The record is already stored, so a missing adapter loses nothing here, but this method makes
    // no later attempt to deliver it.
    if (auto* adapter = FindOne<Foundation::AttributionAdapter>()) {
        adapter->SetConfigData(*parsed);
    } else {
        Engine::Log::Warning("AttributionRemoteConfig: no attribution adapter; its switches are kept here only");
    }
}

void AttributionRemoteConfig::GenerateJSON() {
    // With no record yet, a default-constructed one is written, so the text is replaced in either
    // case.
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
    if (auto* manager = FindOne<DevTools::IRemoteConfigManager>()) {
        manager->SetAnalyticsRemoteConfigEnabled(parsed->isEnable);
    } else {
        Engine::Log::Warning("AnalyticsServiceRemoteConfig: no remote-configuration manager; the switch is kept here only");
    }
}

void AnalyticsServiceRemoteConfig::GenerateJSON() {
    defaultConfigString = Json().Serialize(analyticsServiceRemoteConfigData.value_or(AnalyticsServiceRemoteConfigData{}));
    Engine::Log::Info(defaultConfigString);
}

}  // namespace Orvyn::Analytics
