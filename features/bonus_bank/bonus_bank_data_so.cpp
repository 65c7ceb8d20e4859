/*
 * Looks up the vault's trade values by shop type and purchase count, with a fallback for a type or
 * count that has no entry of its own.
 */
#include "features/bonus_bank/bonus_bank_data_so.h"

#include <algorithm>

namespace Orvyn::Feature::BonusBank {

// The match is exact and case-sensitive; another type, such as CONTROL, gets the plain
// maxRewardCount.
std::int32_t TradeData::MaxRewardCount(const std::string& shopConfigType) const {
    if (shopConfigType == "AB1") return maxRewardCountShopAB1;
    if (shopConfigType == "AB2") return maxRewardCountShopAB2;
    if (shopConfigType == "AB3") return maxRewardCountShopAB3;
    return maxRewardCount;
}

const IAPTradeData* BonusBankDataSO::GetIapTradeData(std::int32_t purchaseCount) const {
    if (iapTradeData.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(iapTradeData.size()) - 1;
    // With 3 paid trades, counts 0, 1 and 2 pick their own trade, 7 picks index 2 and a negative
    // count picks index 0.
    return &iapTradeData[static_cast<std::size_t>(std::clamp(purchaseCount, 0, last))];
}

std::string BonusBankDataSO::GetIapId(std::int32_t purchaseCount) const {
    const IAPTradeData* trade = GetIapTradeData(purchaseCount);
    return trade ? trade->iAPPurchaseDataSO.PackId() : std::string();
}

std::int32_t BonusBankDataSO::GetClaimTimeInSeconds(std::int32_t purchaseCount) const {
    const IAPTradeData* trade = GetIapTradeData(purchaseCount);
    return trade ? trade->claimTimeInSeconds : 0;
}

}  // namespace Orvyn::Feature::BonusBank
