/*
 * Copies reward lists into a pack and resolves the pack's purchase data address anew on each
 * request, keeping no reference of its own.
 */
#include "purchases/buy_one_get_one/buy_one_get_one_offer_pack_data.h"

#include "engine/assets/data_assets.h"

namespace Orvyn::Events::IAPOffer::BuyOneGetOneOffer {

void BuyOneGetOneOfferPackData::SetReward(const std::vector<Foundation::RewardPlayerData>& rewards) {
    rewardDatas.clear();
    rewardDatas.reserve(rewards.size());
    for (const Foundation::RewardPlayerData& reward : rewards) rewardDatas.emplace_back(reward);
}

Engine::Ref<CommonPurchaseSystem::BasePurchaseDataSO> BuyOneGetOneOfferPackData::PurchaseData() const {
    // An unnamed address returns before the asset store is asked, so it causes no log there.
    if (basePurchaseDataSO.empty()) return {};
    return Engine::DataAssets::Load<CommonPurchaseSystem::BasePurchaseDataSO>(basePurchaseDataSO);
}

}  // namespace Orvyn::Events::IAPOffer::BuyOneGetOneOffer
