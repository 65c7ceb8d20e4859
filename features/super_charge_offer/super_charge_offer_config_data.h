#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

// The super charge's remote value, one JSON object; keys are the field names. The energy of
// each pack is given for the control shop group and for "AB1", "AB2" and "AB3".
struct SuperChargeOfferConfigData {
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::int32_t energyCount = 0;
    std::int32_t energyCountForShopAB1 = 0;
    std::int32_t energyCountForShopAB2 = 0;
    std::int32_t energyCountForShopAB3 = 0;
    std::int32_t ultraChargeEnergyCount = 0;
    std::int32_t ultraChargeEnergyCountForShopAB1 = 0;
    std::int32_t ultraChargeEnergyCountForShopAB2 = 0;
    std::int32_t ultraChargeEnergyCountForShopAB3 = 0;

    // The pack's energy in the shop group: "AB1", "AB2" and "AB3" take their own amount, any
    // other name the plain one.
    std::int32_t EnergyCount(const std::string& shopConfigType) const {
        return ForShop(shopConfigType, energyCount, energyCountForShopAB1, energyCountForShopAB2,
                       energyCountForShopAB3);
    }
    std::int32_t UltraChargeEnergyCount(const std::string& shopConfigType) const {
        return ForShop(shopConfigType, ultraChargeEnergyCount, ultraChargeEnergyCountForShopAB1,
                       ultraChargeEnergyCountForShopAB2, ultraChargeEnergyCountForShopAB3);
    }

private:
    static std::int32_t ForShop(const std::string& shop, std::int32_t plain, std::int32_t ab1, std::int32_t ab2,
                                std::int32_t ab3) {
        if (shop == "AB1") return ab1;
        if (shop == "AB2") return ab2;
        if (shop == "AB3") return ab3;
        return plain;
    }
};
MZ_JSON_RECORD(SuperChargeOfferConfigData, isEnable, unlockLevel, energyCount, energyCountForShopAB1,
               energyCountForShopAB2, energyCountForShopAB3, ultraChargeEnergyCount, ultraChargeEnergyCountForShopAB1,
               ultraChargeEnergyCountForShopAB2, ultraChargeEnergyCountForShopAB3)

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
