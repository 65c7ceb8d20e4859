#pragma once

#include <string>

#include "foundation/remote_config/base_config.h"
#include "foundation/remote_config/remote_value.h"
#include "purchases/adverts/banner_ad_config_data.h"

namespace Orvyn {

// When the banner advert may run, from remote configuration: the JSON text of a
// BannerAdConfigData, read over the component's default text: a field that does not read or is
// out of its range keeps the default's value, with one warning; a value that is no JSON object
// applies the default whole, with one error.
class BannerAdControllerConfig : public Foundation::BaseConfig {
public:
    // Past these the rule would hold banners back for good: a month of days, fifty levels or
    // fifty sessions.
    static constexpr Foundation::RemoteValueRange kShowAfterDayRange{0, 30};
    static constexpr Foundation::RemoteValueRange kLevelNumberRange{0, 50};
    static constexpr Foundation::RemoteValueRange kSessionNumberRange{0, 50};

    BannerAdConfigData bannerAdConfigData;

    BannerAdControllerConfig();
    void Init(const std::string& configString) override;
    // The current banner table as JSON.
    std::string GetConfigString() const;
};

}  // namespace Orvyn
