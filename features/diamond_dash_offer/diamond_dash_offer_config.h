#pragma once

#include <optional>
#include <string>

#include "features/diamond_dash_offer/diamond_dash_offer_config_data.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

// The diamond dash's remote configuration (not A/B tested): one JSON object handed to the
// handler of the scene, which then reads its saved record.
//
// Bad input costs only itself: a field that is missing or does not read, an unlock level below
// 0, a benefit percentage below 0 and a pack reward without an id or below 1 keep the shipped default's value, each
// logged; a text that is no JSON object applies the shipped default whole. With no default either, the handler gets
// nothing and the offer stays off.
class DiamondDashOfferConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "DiamondDashOfferConfig";

    DiamondDashOfferConfig() { remoteConfingID = kRemoteKey; }

    // The value as applied; none before Init or when neither it nor the default read.
    std::optional<DiamondDashOfferConfigData> configData;

    void Init(const std::string& configString) override;
};

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
