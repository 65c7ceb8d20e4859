#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/iap_offer/offer_config_data.h"
#include "foundation/component/component_id.h"

namespace Orvyn::Feature::IAPOffer {

// One A/B variant row of the offers' remote configuration. The default record (no row chosen)
// leaves the whole feature switched off.
struct IAPOffersConfigData {
    // The variant's name ("CONTROL", "AB1", ...), plain text on the wire.
    std::string ABTestType;
    // The master switch of every offer.
    bool isEnable = false;
    // An offer is downloaded this many core levels before its unlock level...
    std::int32_t levelDownloadOffset = 0;
    // ...or this many days before its unlock day.
    std::int32_t dayDownloadOffset = 0;
    std::vector<OfferConfigData> offers;

    KestrunFramework::ComponentId aBTestType() const { return KestrunFramework::ComponentId(ABTestType); }

    // The first row of the offer; null when there is none.
    const OfferConfigData* FindOfferConfigData(const std::string& offerId) const;
    // The same as a copy: false (and `config` untouched) when there is none.
    bool TryGetOfferConfigData(const std::string& offerId, OfferConfigData& config) const;
};
MZ_JSON_RECORD(IAPOffersConfigData, ABTestType, isEnable, levelDownloadOffset, dayDownloadOffset, offers)

}  // namespace Orvyn::Feature::IAPOffer
