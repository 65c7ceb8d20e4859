/*
 * Turns the remote JSON text into a checked configuration and passes it to the scene's handler.
 * Init reads the text over the shipped default, with CheckRanges as the callback that puts the
 * default's value back field by field. The result is stored first and then given to the handler,
 * which keeps its own copy.
 */
#include "features/super_charge_offer/super_charge_offer_config.h"

#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "features/super_charge_offer/super_charge_offer_handler.h"
#include "foundation/remote_config/over_shipped_default.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

namespace {

constexpr const char* kLog = "[SuperChargeOfferConfig] ";

void CheckRanges(SuperChargeOfferConfigData& data, const SuperChargeOfferConfigData& base,
                 const Foundation::ShippedDefaultChecks& checks) {
    // An unlock level of 0 passes: only negative values fall back to base.
    checks.KeepIf(data.unlockLevel < 0, data.unlockLevel, base.unlockLevel, "unlockLevel", "below 0");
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
    // Each member pointer reads the same field from data and from base, so an energyCount of 0
    // takes base.energyCount. An amount field missing from the table above would go unchecked.
    for (const auto& [member, name] : amounts)
        checks.KeepInRange(data.*member, base.*member, name, Foundation::kGrantedAmountRange);
}

}  // namespace

void SuperChargeOfferConfig::Init(const std::string& configString) {
    std::optional<SuperChargeOfferConfigData> data = Foundation::ReadOverShippedDefault<SuperChargeOfferConfigData>(
        configString, defaultConfigString, kLog, CheckRanges);
    // Returning here leaves configData and the handler as an earlier Init left them.
    if (!data) {
        Engine::Log::Error(std::string(kLog) + "no readable value or default; the super charge stays off");
        return;
    }
    configData = std::move(data);
    if (auto* handler = FindOne<SuperChargeOfferHandler>())
        handler->Init(*configData);
    else
        Engine::Log::Warning(std::string(kLog) + "no super charge handler in the scene to configure");
}

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
