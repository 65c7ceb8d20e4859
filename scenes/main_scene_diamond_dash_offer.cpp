/*
 * Adds the diamond dash offer to the scene: a handler holding two purchase packs, a configuration
 * with its shipped default value, and a view on the popup canvas. The handler and the
 * configuration are made with the scene, while the view is only a lazy slot whose prefab is built
 * when first looked up.
 */
#include "features/diamond_dash_offer/diamond_dash_offer_config.h"
#include "features/diamond_dash_offer/diamond_dash_offer_handler.h"
#include "features/diamond_dash_offer/diamond_dash_offer_prefabs.h"
#include "features/diamond_dash_offer/diamond_dash_offer_view.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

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

}  // namespace

void AddDiamondDashOffer(MainSceneParts& parts) {
    auto* dash = Service<DiamondDashOfferHandler>(parts.services, "DiamondDashOfferHandler");
    dash->leaveConfirmationText = kDiamondDashLeaveTerm;
    // Pack one takes the small product and pack two the large one, each referred to by its product
    // id.
    dash->_packOne.IAPPurchaseDataSO = IAPPurchaseDataRef::OfProduct(kDiamondDashSmallProduct);
    dash->_packTwo.IAPPurchaseDataSO = IAPPurchaseDataRef::OfProduct(kDiamondDashLargeProduct);
    SetShippedDefault(*Service<DiamondDashOfferConfig>(parts.services, "DiamondDashOfferConfig"), kDiamondDashDefaultAddress);
    // The builder can run long after this function has returned, so it captures nothing from parts
    // and works from the transform it is handed.
    UI::LazyView::Add<Events::IAPOffer::DiamondDashOffer::DiamondDashOfferView>(parts.canvas, "DiamondDashOfferView", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(DiamondDashOfferPrefabs::BuildView(c));
    });
}

}  // namespace Orvyn::CoreGame::MainSceneContent
