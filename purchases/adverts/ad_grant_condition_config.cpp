/*
 * Reads the advert grant conditions over their default text and keeps the result in
 * adGrantConditionData. Init hands the reading and the range checks to ReadOverShippedDefault,
 * while the two editor methods convert between the data and the default text directly.
 */
#include "purchases/adverts/ad_grant_condition_config.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "foundation/remote_config/over_shipped_default.h"

namespace Orvyn {

AdGrantConditionConfig::AdGrantConditionConfig() {
    remoteConfingID = "AdGrantConditionConfig";
    ABTestId = "AdGrantConditionConfig";
    defaultConfigString = R"({"grantConditions":0,"adShownTime":0})";
}

void AdGrantConditionConfig::Init(const std::string& configString) {
    // Nothing acts on the conditions yet; they are still held to a sound range so that the
    // first reader meets no count of -1 or of 99 conditions.
    const auto check = [](AdGrantConditionData& data, const AdGrantConditionData& base,
                          const Foundation::ShippedDefaultChecks& checks) {
        // The base value is the default's own, so a grantConditions of 99, outside 0 to 10, gives
        // way to the default's 0, while an adShownTime of 30 lies within 0 to 60 and is kept.
        checks.KeepInRange(data.grantConditions, base.grantConditions, "grantConditions", kGrantConditionsRange);
        checks.KeepInRange(data.adShownTime, base.adShownTime, "adShownTime", kAdShownTimeRange);
    };
    const std::string prefix = "[" + remoteConfingID + "] ";
    std::optional<AdGrantConditionData> data =
        Foundation::ReadOverShippedDefault<AdGrantConditionData>(configString, defaultConfigString, prefix, check);
    // If no data comes back at all, the fields take the zeros of the struct.
    adGrantConditionData = data ? std::move(*data) : AdGrantConditionData{};
}

void AdGrantConditionConfig::GenerateJSON() {
    defaultConfigString = Engine::EngineJson::ToJson(adGrantConditionData);
    adGrantConditionData = AdGrantConditionData{};
    Engine::Log::Info(defaultConfigString);
}

// The range checks of Init are not applied here; if the text does not read, the present data
// stays.
void AdGrantConditionConfig::LoadFromJSON() {
    if (auto data = Engine::EngineJson::FromJson<AdGrantConditionData>(defaultConfigString))
        adGrantConditionData = std::move(*data);
    else
        Engine::Log::Error("[" + remoteConfingID + "] the default grant conditions cannot be read");
}

}  // namespace Orvyn
