/*
 * Gives the record parts their shared way to the analytics record and to the reward store's
 * balances. The record and the store are looked up again at each call, so a part keeps no pointer
 * to either.
 */
#include "analytics/data/analytics_record_part.h"

#include "analytics/data/analytics_record.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Analytics {

AnalyticsRecord* AnalyticsRecordPart::Record() const { return Require<AnalyticsRecord>(); }

CoreGameAnalyticsData& AnalyticsRecordPart::Data() {
    AnalyticsRecord* record = Record();
    // Both overloads fall back to the same _detached, so what a part counts without a keeper can
    // still be read back by it.
    return record ? record->coreGameAnalyticsData : _detached;
}

const CoreGameAnalyticsData& AnalyticsRecordPart::Data() const {
    const AnalyticsRecord* record = Record();
    return record ? record->coreGameAnalyticsData : _detached;
}

void AnalyticsRecordPart::SaveData() {
    if (AnalyticsRecord* record = Record()) record->SaveData();
}

std::int32_t AnalyticsRecordPart::CurrentBalance(const std::string& currencyId) const {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    return rewards ? rewards->GetRewardValue(currencyId) : 0;
}

bool AnalyticsRecordPart::IsCurrencyOrEnergy(const std::string& id) const {
    const auto* rewards = FindOne<Persistence::RewardDataManager>();
    return rewards && rewards->IsItCurrencyOrEnergy(id);
}

}  // namespace Orvyn::Analytics
