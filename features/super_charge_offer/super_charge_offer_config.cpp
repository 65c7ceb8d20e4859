#include "features/super_charge_offer/super_charge_offer_config.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "features/super_charge_offer/super_charge_offer_handler.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

namespace {

constexpr const char* kLog = "[SuperChargeOfferConfig] ";

void KeepIf(bool bad, std::int32_t& value, std::int32_t fallback, const char* field, const char* rule, bool log) {
    if (!bad) return;
    if (log)
        Engine::Log::Warning(std::string(kLog) + field + " is " + std::to_string(value) + " (" + rule +
                             "); the default " + std::to_string(fallback) + " is kept");
    value = fallback;
}

}  // namespace

std::optional<SuperChargeOfferConfigData> SuperChargeOfferConfig::Parse(const std::string& text,
                                                                        const SuperChargeOfferConfigData& base,
                                                                        bool log) const {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    SuperChargeOfferConfigData data = base;
    for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(*parsed, data, base)) {
        if (log)
            Engine::Log::Warning(std::string(kLog) + bad.field + " does not read (" + bad.reason +
                                 "); the default is kept");
    }
    KeepIf(data.unlockLevel < 0, data.unlockLevel, base.unlockLevel, "unlockLevel", "below 0", log);
    const std::pair<std::int32_t SuperChargeOfferConfigData::*, const char*> amounts[] = {
        {&SuperChargeOfferConfigData::energyCount, "energyCount"},
        {&SuperChargeOfferConfigData::energyCountForShopAB1, "energyCountForShopAB1"},
        {&SuperChargeOfferConfigData::energyCountForShopAB2, "energyCountForShopAB2"},
        {&SuperChargeOfferConfigData::energyCountForShopAB3, "energyCountForShopAB3"},
        {&SuperChargeOfferConfigData::ultraChargeEnergyCount, "ultraChargeEnergyCount"},
        {&SuperChargeOfferConfigData::ultraChargeEnergyCountForShopAB1, "ultraChargeEnergyCountForShopAB1"},
        {&SuperChargeOfferConfigData::ultraChargeEnergyCountForShopAB2, "ultraChargeEnergyCountForShopAB2"},
        {&SuperChargeOfferConfigData::ultraChargeEnergyCountForShopAB3, "ultraChargeEnergyCountForShopAB3"},
    };
    for (const auto& [member, name] : amounts)
        KeepIf(data.*member < 1, data.*member, base.*member, name, "below 1", log);
    return data;
}

void SuperChargeOfferConfig::Init(const std::string& configString) {
    // The shipped default is read quietly: it is the base every remote value falls back to.
    const std::optional<SuperChargeOfferConfigData> shipped = Parse(defaultConfigString, {}, false);
    std::optional<SuperChargeOfferConfigData> data;
    if (!Engine::JsonDetail::IsBlank(configString)) {
        data = Parse(configString, shipped.value_or(SuperChargeOfferConfigData{}), true);
        if (!data) Engine::Log::Error(std::string(kLog) + "the value cannot be read; the shipped default applies");
    }
    if (!data) data = shipped;
    if (!data) {
        Engine::Log::Error(std::string(kLog) + "no readable value or default; the super charge stays off");
        return;
    }
    configData = data;
    if (auto* handler = FindOne<SuperChargeOfferHandler>())
        handler->Init(*configData);
    else
        Engine::Log::Warning(std::string(kLog) + "no super charge handler in the scene to configure");
}

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
