// The advert quotas' part of the main scene: the advert controller and its remote
// configurations, whose default values (the editor data of each) are the shipped files under
// assets/data/purchases/adverts/, one per remote key, each exactly the value the remote
// configuration would hand over.

#include <string>

#include "purchases/adverts/ad_controller.h"
#include "purchases/adverts/ad_controller_config.h"
#include "purchases/adverts/ad_grant_condition_config.h"
#include "purchases/adverts/banner_ad_controller_config.h"
#include "purchases/adverts/interstitial_ad_controller_config.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

constexpr const char* kDefaultsFolder = "purchases/adverts/";

// The configuration with its shipped default value; without the file it keeps the built-in
// one, which offers no advert.
template <class T>
void AddConfig(MainSceneParts& parts, const char* name) {
    auto* config = Service<T>(parts.services, name);
    SetShippedDefault(*config, std::string(kDefaultsFolder) + config->remoteConfingID);
}

}  // namespace

void AddAdvertQuotas(MainSceneParts& parts) {
    AddConfig<NonPayingUserAdControllerConfig>(parts, "NonPayingUserAdControllerConfig");
    AddConfig<PayingUserAdControllerConfig>(parts, "PayingUserAdControllerConfig");
    AddConfig<BannerAdControllerConfig>(parts, "BannerAdControllerConfig");
    AddConfig<AdGrantConditionConfig>(parts, "AdGrantConditionConfig");
    AddConfig<InterstitialAdControllerConfig>(parts, "InterstitialAdControllerConfig");
    Service<AdController>(parts.services, "AdController");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
