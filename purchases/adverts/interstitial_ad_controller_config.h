#pragma once

#include <string>

#include "foundation/remote_config/base_config.h"

namespace Orvyn {

// The interstitial key of remote configuration. The interstitial rules come from the SDK's
// runtime data alone (InterstitialAdSdkRuntimeConfig), so the value handed over at start-up is
// received and left unused: the interstitials never read it, whatever it holds.
class InterstitialAdControllerConfig : public Foundation::BaseConfig {
public:
    InterstitialAdControllerConfig();
    void Init(const std::string& configString) override;

    // How many values this run received (a diagnostic: none of them changes an advert).
    int ReceivedCount() const { return received_; }

private:
    int received_ = 0;
};

}  // namespace Orvyn
