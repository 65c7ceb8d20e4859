#pragma once

#include <string>

#include "foundation/remote_config/base_config.h"
#include "purchases/adverts/banner_ad_config_data.h"

namespace Orvyn {

// When the banner advert may run, from remote configuration: the JSON text of a
// BannerAdConfigData, read with the engine's JSON utility. A value that does not read is
// logged and the component's default text applies in its place.
class BannerAdControllerConfig : public Foundation::BaseConfig {
public:
    BannerAdConfigData bannerAdConfigData;

    BannerAdControllerConfig();
    void Init(const std::string& configString) override;
    // The current banner table as JSON.
    std::string GetConfigString() const;
};

}  // namespace Orvyn
