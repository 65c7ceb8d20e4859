#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::Feature::DiceRollEvent {

// One dice pack: its store product (whose id follows the shop's variant) and what it grants, in
// the order its panel shows them.
struct DiceRollIAPOfferConfig {
    CommonPurchaseSystem::IAPPurchaseDataRef purchaseData;
    std::vector<Foundation::RewardData> rewards;

    std::string ProductId() const { return purchaseData.PackId(); }
};
MZ_JSON_RECORD(DiceRollIAPOfferConfig, purchaseData, rewards)

// The dice packs sold when dice run out (assets/data/dice_roll/DiceRollIAPOfferData.json): three
// packs and the product that buys all three.
class DiceRollIAPOfferDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "dice_roll/DiceRollIAPOfferData";
    DiceRollIAPOfferConfig smallOffer;
    DiceRollIAPOfferConfig mediumOffer;
    DiceRollIAPOfferConfig largeOffer;
    CommonPurchaseSystem::IAPPurchaseDataRef allPurchaseData;

    const DiceRollIAPOfferConfig& SmallOffer() const { return smallOffer; }
    const DiceRollIAPOfferConfig& MediumOffer() const { return mediumOffer; }
    const DiceRollIAPOfferConfig& LargeOffer() const { return largeOffer; }
    const CommonPurchaseSystem::IAPPurchaseDataRef& AllPurchaseData() const { return allPurchaseData; }

    static void RegisterType();
};
MZ_JSON_RECORD(DiceRollIAPOfferDataSO, smallOffer, mediumOffer, largeOffer, allPurchaseData)

}  // namespace Orvyn::Feature::DiceRollEvent
