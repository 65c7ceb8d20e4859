#pragma once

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
};

}  // namespace Orvyn::Feature::IAPOffer
