#pragma once

#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/iap_offer/iap_offer_player_progress.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::IAPOffer {

// The saved progress of every offer ("IAPOfferDataManager") and the free-pack rewards owed
// after a full purchase and not claimed yet.
struct IAPOfferPlayerData {
    // One entry per offer id, created on first use and appended at the end.
    std::vector<IAPOfferPlayerProgress> offerProgress;
    std::vector<Foundation::RewardPlayerData> unclaimedOfferRewards;

    // The offer's entry, appended with its initial values when there is none. The reference
    // lives until the next entry is appended.
    IAPOfferPlayerProgress& GetOrCreateProgress(const std::string& offerId);
    // The offer's entry, or null; never appends.
    const IAPOfferPlayerProgress* FindProgress(const std::string& offerId) const;

    std::vector<Foundation::RewardData> GetAllUnclaimedRewards() const;
    void AddMissingRewards(const std::vector<Foundation::RewardData>& rewards);
    // Takes each reward's quantity off the owed entries of its id, from the last entry back.
    void RemoveMissingRewards(const std::vector<Foundation::RewardData>& rewards);
    void ClearMissingRewards() { unclaimedOfferRewards.clear(); }
    void ResetAllAutoOpenCounts();
};
MZ_JSON_RECORD(IAPOfferPlayerData, offerProgress, unclaimedOfferRewards)

}  // namespace Orvyn::Feature::IAPOffer
