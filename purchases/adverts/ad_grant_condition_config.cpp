#include "purchases/adverts/ad_grant_condition_config.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"

namespace Orvyn {

AdGrantConditionConfig::AdGrantConditionConfig() {
    remoteConfingID = "AdGrantConditionConfig";
    ABTestId = "AdGrantConditionConfig";
    defaultConfigString = R"({"grantConditions":0,"adShownTime":0})";
}

void AdGrantConditionConfig::Init(const std::string& configString) {
    auto data = Engine::EngineJson::FromJson<AdGrantConditionData>(configString);
    if (!data) {
        Engine::Log::Error("[" + remoteConfingID + "] the grant conditions cannot be read; the default applies");
        data = Engine::EngineJson::FromJson<AdGrantConditionData>(defaultConfigString);
    }
    adGrantConditionData = data ? std::move(*data) : AdGrantConditionData{};
}

void AdGrantConditionConfig::GenerateJSON() {
    defaultConfigString = Engine::EngineJson::ToJson(adGrantConditionData);
    adGrantConditionData = AdGrantConditionData{};
    Engine::Log::Info(defaultConfigString);
}

void AdGrantConditionConfig::LoadFromJSON() {
    if (auto data = Engine::EngineJson::FromJson<AdGrantConditionData>(defaultConfigString))
        adGrantConditionData = std::move(*data);
    else
        Engine::Log::Error("[" + remoteConfingID + "] the default grant conditions cannot be read");
}

}  // namespace Orvyn
