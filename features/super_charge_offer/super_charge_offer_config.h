#pragma once

#include <optional>
#include <string>

#include "features/super_charge_offer/super_charge_offer_config_data.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

// The super charge's remote configuration (not A/B tested): one JSON object handed to the
// handler of the scene, which then reads its saved record.
//
// Bad input costs only itself: a field that is missing or does not read, an unlock level below
// 0 and an energy amount out of its range (1 to 100,000) keep the shipped default's value, each logged; a text that is
// no JSON object applies the shipped default whole. With no default either, the handler gets
// nothing and the offer stays off.
class SuperChargeOfferConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "SuperChargeOfferConfig";

    SuperChargeOfferConfig() { remoteConfingID = kRemoteKey; }

    // The value as applied; none before Init or when neither it nor the default read.
    std::optional<SuperChargeOfferConfigData> configData;

    void Init(const std::string& configString) override;
};

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
