#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "features/bonus_bank/bonus_bank_trade_data.h"

namespace Orvyn::Feature::BonusBank {

// The vault's tunables: the switch and unlock level, the free first vault and the paid ones
// in order (the last repeats), the toast's icon and the give-up confirmation's term. The
// remote configuration (BonusBankConfig) overwrites all but the icon, the products and the
// term at start-up.
class BonusBankDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "bonus_bank/BonusBankData";

    // A sprite id of the sprite catalogue.
    std::string taskIcon;
    bool isBonusBankEnabled = false;
    std::int32_t unlockLevel = 0;
    TradeData freeRewardData;
    std::vector<IAPTradeData> iapTradeData;
    std::string leaveConfirmationText;

    // The paid trade for the purchase count: the one at that index, else the last; none
    // without paid trades.
    const IAPTradeData* GetIapTradeData(std::int32_t purchaseCount) const;
    // Its product id; empty without one.
    std::string GetIapId(std::int32_t purchaseCount) const;
    // Its claim window in seconds; 0 without paid trades.
    std::int32_t GetClaimTimeInSeconds(std::int32_t purchaseCount) const;

    MZ_JSON_RECORD_INTRUSIVE(BonusBankDataSO, taskIcon, isBonusBankEnabled, unlockLevel, freeRewardData, iapTradeData,
                             leaveConfirmationText)

    static void RegisterType() { Engine::DataAssets::Register<BonusBankDataSO>(); }
};

}  // namespace Orvyn::Feature::BonusBank
