#pragma once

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
};

}  // namespace Orvyn::Feature::BonusBank
