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
// empty record (the feature off); a row that is no object reads as an empty row; a field of a
// row or of one of its offers that does not fit keeps its default; an offer entry that is no
// object is left out; each is logged. A missing offers list is an empty one. A download offset
// out of its range keeps the shipped row's; an offer's values are held to their ranges where
// they meet its data asset (IAPOfferDataSO::UpdateOfferData).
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
    // The rows of the text; each fault logged when `log` is set (the shipped rows are read
    // quietly).
    static std::vector<IAPOffersConfigData> Parse(const std::string& text, bool& readable, bool log = true);
    // The download offsets held to their range: one out of it keeps the shipped row's.
    void CheckOffsets(std::vector<IAPOffersConfigData>& rows) const;
};

}  // namespace Orvyn::Feature::IAPOffer
