/*
 * Puts the super charge offer into the main scene. One handler service gets the component ids of
 * the two popups and the store products of the two offers, a configuration service gets its
 * shipped default, and the two popups are then built on the popup canvas. Nothing is passed from
 * the popups to the handler: it holds just their ids, so builder and handler have to agree on
 * those.
 */
#include "features/super_charge_offer/super_charge_offer_config.h"
#include "features/super_charge_offer/super_charge_offer_handler.h"
#include "features/super_charge_offer/super_charge_offer_prefabs.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using CommonPurchaseSystem::IAPPurchaseDataRef;
using Events::IAPOffer::SuperChargeOffer::SuperChargeOfferConfig;
using Events::IAPOffer::SuperChargeOffer::SuperChargeOfferHandler;
using Events::IAPOffer::SuperChargeOffer::SuperChargeOfferPrefabs;

// The remote configuration's default value: exactly the value the remote configuration would
// hand over.
constexpr const char* kSuperChargeDefaultAddress = "super_charge_offer/SuperChargeOfferConfig";
constexpr const char* kSuperChargeProduct = "mz.offer.supercharge";
constexpr const char* kUltraChargeProduct = "mz.offer.ultracharge";

}  // namespace

void AddSuperChargeOffer(MainSceneParts& parts) {
    auto* charge = Service<SuperChargeOfferHandler>(parts.services, "SuperChargeOfferHandler");
    // Taken from the class that also builds the popups below, so an id is changed in one place.
    charge->_superChargeOfferId = KestrunFramework::ComponentId(SuperChargeOfferPrefabs::kSuperChargeId);
    charge->_ultraChargeOfferId = KestrunFramework::ComponentId(SuperChargeOfferPrefabs::kUltraChargeId);
    // Each offer holds a reference made from its product id, which has to match the id the store
    // knows.
    charge->_superChargeIAPPurchaseDataSO = IAPPurchaseDataRef::OfProduct(kSuperChargeProduct);
    charge->_ultraChargeIAPPurchaseDataSO = IAPPurchaseDataRef::OfProduct(kUltraChargeProduct);
    // Found by the remote configuration manager with the other configurations of the scene.
    SetShippedDefault(*Service<SuperChargeOfferConfig>(parts.services, "SuperChargeOfferConfig"), kSuperChargeDefaultAddress);
    SuperChargeOfferPrefabs::BuildSuperChargePopup(parts.canvas);
    SuperChargeOfferPrefabs::BuildUltraChargePopup(parts.canvas);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
