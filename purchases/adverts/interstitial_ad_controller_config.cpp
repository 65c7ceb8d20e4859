/*
 * Sets one id for both the remote value and the A/B test, with an empty JSON object as the
 * default, and answers each delivered value by counting and logging it, unparsed.
 */
#include "purchases/adverts/interstitial_ad_controller_config.h"

#include "engine/core/log.h"

namespace Orvyn {

InterstitialAdControllerConfig::InterstitialAdControllerConfig() {
    remoteConfingID = "InterstitialAdControllerConfig";
    ABTestId = "InterstitialAdControllerConfig";
    defaultConfigString = "{}";
}

void InterstitialAdControllerConfig::Init(const std::string& configString) {
    (void)configString;
    ++received_;
    Engine::Log::Info("[" + remoteConfingID +
                      "] value received and not used: the interstitial rules come from the SDK's runtime data");
}

}  // namespace Orvyn
