#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "features/iap_offer/iap_offer_player_data.h"
#include "persistence/storage/feature_record.h"

namespace Orvyn::Feature::IAPOffer {

// The saved offers' progress ("IAPOfferDataManager"), a component of the scene that the offer
// manager finds in the library; the legacy preference "IAPOfferPlayerData" is imported once.
class IAPOfferDataManager : public Persistence::FeatureRecord<IAPOfferPlayerData> {
public:
    static constexpr const char* kDataId = "IAPOfferDataManager";
    static constexpr const char* kLegacyPrefsKey = "IAPOfferPlayerData";

    IAPOfferDataManager() : FeatureRecord(kDataId, kLegacyPrefsKey, "IAPOffer") {}

protected:
    // A count below 0 would sell an offer past its purchase limits or open it more often than
    // allowed.
    void Repair(IAPOfferPlayerData& record) override {
        constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
        for (std::size_t i = 0; i < record.offerProgress.size(); ++i) {
            IAPOfferPlayerProgress& offer = record.offerProgress[i];
            const std::string at = "offerProgress[" + std::to_string(i) + "].";
            Clamp(at + "lastStartLevel", offer.lastStartLevel, 0, kMost);
            Clamp(at + "autoOpenCount", offer.autoOpenCount, 0, kMost);
            Clamp(at + "purchaseLimitDuration", offer.purchaseLimitDuration, 0, kMost);
            Clamp(at + "purchaseLimitGlobal", offer.purchaseLimitGlobal, 0, kMost);
        }
        for (std::size_t i = 0; i < record.unclaimedOfferRewards.size(); ++i)
            Clamp("unclaimedOfferRewards[" + std::to_string(i) + "].quantity",
                  record.unclaimedOfferRewards[i].quantity, 0, kMost);
    }
};

}  // namespace Orvyn::Feature::IAPOffer
