#pragma once

#include <string>
#include <vector>

#include "features/iap_offer/iap_offers_config_data.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Feature::IAPOffer {

// The offers' remote configuration: a JSON array of A/B variant rows (keys matched without
// regard to case), of which the player's variant's row (else row 0) becomes configData. The
// offer manager reads it after Init and applies each offer's row to its downloaded data asset.
//
// Bad input costs only itself: a text that is no JSON array, or an empty array, leaves the
// empty record (the feature off), logged; a row that is no object or whose fields do not fit
// reads as an empty row (logged); a missing offers list is an empty one.
class IAPOfferConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "IAPOfferConfig";
    // The shipped default value (a data address), exactly as the remote configuration would
    // hand it over.
    static constexpr const char* kDefaultConfigAddress = "iap_offer/IAPOfferConfig";

    IAPOfferConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    // The chosen row; the empty record (feature off) until a row is chosen.
    IAPOffersConfigData configData;
    // Every row of the last value read.
    std::vector<IAPOffersConfigData> _configDataList;

    void Init(const std::string& configString) override;
    // "None", then each row's variant name in row order.
    std::vector<KestrunFramework::ComponentId> GetAllABTestTypes() const;
    // The first row named so, else row 0; null without rows.
    const IAPOffersConfigData* GetConfigData(const std::string& aBTestType) const;

private:
    static std::vector<IAPOffersConfigData> Parse(const std::string& text, bool& readable);
};

}  // namespace Orvyn::Feature::IAPOffer
