#pragma once

#include <cstdint>
#include <limits>

#include "features/bonus_bank/bonus_bank_player_data.h"
#include "persistence/storage/feature_record.h"

namespace Orvyn::Feature::BonusBank {

// The saved vault ("BonusBankDataManager"), a component of the scene that the handler finds
// in the library; the legacy preference "BonusBankPlayerData" is imported once. No record (or
// one that did not read) is none: the handler starts a new free vault.
class BonusBankDataManager : public Persistence::FeatureRecord<BonusBankPlayerData> {
public:
    static constexpr const char* kDataId = "BonusBankDataManager";
    static constexpr const char* kLegacyPrefsKey = "BonusBankPlayerData";

    BonusBankDataManager() : FeatureRecord(kDataId, kLegacyPrefsKey, "BonusBank") {}

protected:
    // The collected amount is what a claim pays: never beyond the vault's size, never below 0.
    void Repair(BonusBankPlayerData& record) override {
        constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
        Clamp("iapPurchaseCount", record.iapPurchaseCount, 0, kMost);
        Clamp("maxRewardCount", record.maxRewardCount, 0, kMost);
        Clamp("collectedRewardCount", record.collectedRewardCount, 0, record.maxRewardCount);
        Clamp("taskPlayerData.taskTotalProgress", record.taskPlayerData.taskTotalProgress, 0, kMost);
        Clamp("taskPlayerData.taskCurrentProgress", record.taskPlayerData.taskCurrentProgress, 0, kMost);
    }
};

}  // namespace Orvyn::Feature::BonusBank
