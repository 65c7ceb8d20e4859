#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "features/diamond_dash_offer/diamond_dash_offer_config.h"
#include "features/diamond_dash_offer/diamond_dash_offer_handler.h"
#include "features/diamond_dash_offer/diamond_dash_offer_prefabs.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using CommonPurchaseSystem::IAPPurchaseDataRef;
using Events::IAPOffer::DiamondDashOffer::DiamondDashOfferConfig;
using Events::IAPOffer::DiamondDashOffer::DiamondDashOfferHandler;
using Events::IAPOffer::DiamondDashOffer::DiamondDashOfferPrefabs;

// The remote configuration's default value: exactly the value the remote configuration would
// hand over.
constexpr const char* kDiamondDashDefaultAddress = "diamond_dash_offer/DiamondDashOfferConfig";
constexpr const char* kDiamondDashSmallProduct = "mz.offer.diamonddash.small";
constexpr const char* kDiamondDashLargeProduct = "mz.offer.diamonddash.large";
constexpr const char* kDiamondDashLeaveTerm = "This offer will not come back today.";

void SetDefault(Foundation::BaseConfig& config, const char* address) {
    if (auto text = Engine::Files::ReadAllText(Engine::DataAssets::PathOf(address)))
        config.defaultConfigString = std::move(*text);
    else
        Engine::Log::Error(std::string("GameScenes: no default value of ") + config.remoteConfingID + " at \"" +
                           address + "\"");
}

}  // namespace

void AddDiamondDashOffer(MainSceneParts& parts) {
    auto* dash = Service<DiamondDashOfferHandler>(parts.services, "DiamondDashOfferHandler");
    dash->leaveConfirmationText = kDiamondDashLeaveTerm;
    dash->_packOne.IAPPurchaseDataSO = IAPPurchaseDataRef::OfProduct(kDiamondDashSmallProduct);
    dash->_packTwo.IAPPurchaseDataSO = IAPPurchaseDataRef::OfProduct(kDiamondDashLargeProduct);
    SetDefault(*Service<DiamondDashOfferConfig>(parts.services, "DiamondDashOfferConfig"), kDiamondDashDefaultAddress);
    DiamondDashOfferPrefabs::BuildView(parts.canvas);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
