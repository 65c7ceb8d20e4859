#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::TileBreaker {

// One hammer pack: its store product and what it grants, by the shop's variant.
struct HammerPackData {
    std::vector<Foundation::RewardData> rewardDatas;
    // What the pack grants in the shop's variant "AB1".
    std::vector<Foundation::RewardData> rewardDatasShopAB1;
    std::string productId;

    // rewardDatasShopAB1 in the shop variant "AB1", rewardDatas in every other.
    const std::vector<Foundation::RewardData>& RewardDatas(const std::string& shopVariant) const {
        return shopVariant == "AB1" ? rewardDatasShopAB1 : rewardDatas;
    }
};
MZ_JSON_RECORD(HammerPackData, rewardDatas, rewardDatasShopAB1, productId)

// The hammer pack offer (assets/data/tile_breaker/HammerPackOfferData.json): three packs and a
// product that buys all three.
class HammerPackOfferDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "tile_breaker/HammerPackOfferData";
    HammerPackData smallHammerPackData;
    HammerPackData mediumHammerPackData;
    HammerPackData largeHammerPackData;
    std::string allPackProductId;

    static void RegisterType();
};
MZ_JSON_RECORD(HammerPackOfferDataSO, smallHammerPackData, mediumHammerPackData, largeHammerPackData, allPackProductId)

}  // namespace Orvyn::Feature::TileBreaker
