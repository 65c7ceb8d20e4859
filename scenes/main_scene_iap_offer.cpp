#include "engine/scene/game_object.h"
#include "features/iap_offer/base_trigger_so.h"
#include "features/iap_offer/iap_offer_config.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/iap_offer/iap_offer_loader.h"
#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/iap_offer_runtime_handler.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"
#include "ui/side_column/auto_scroll_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

using Feature::IAPOffer::IAPOfferConfig;
using Feature::IAPOffer::IAPOfferLoader;
using Feature::IAPOffer::IAPOfferManager;
using Feature::IAPOffer::IAPOfferRuntimeHandler;

void AddIAPOffers(MainSceneParts& parts) {
    Feature::IAPOffer::RegisterIAPOfferDataAssets();
    // Found by the remote configuration manager with the other configurations of the scene.
    // Its default value is the shipped text the remote configuration would hand over.
    auto* config = Service<IAPOfferConfig>(parts.services, "IAPOfferConfig");
    SetShippedDefault(*config, IAPOfferConfig::kDefaultConfigAddress, "the in-app offers are off");
    // The offers' saved progress, which MainDataManager loads at the start.
    Service<Feature::IAPOffer::IAPOfferDataManager>(parts.services, Feature::IAPOffer::IAPOfferDataManager::kDataId);
    auto* manager = Service<IAPOfferManager>(parts.services, "IAPOfferManager");
    // The loader and the timers sit on the manager's own object, as its editor references do.
    auto* loader = manager->gameObject()->AddComponent<IAPOfferLoader>();
    loader->id = KestrunFramework::ComponentId("IAPOfferLoader");
    auto* timers = manager->gameObject()->AddComponent<IAPOfferRuntimeHandler>();
    timers->id = KestrunFramework::ComponentId("IAPOfferRuntimeHandler");
    manager->_offerLoader = loader;
    manager->_runtimeHandler = timers;
    manager->popupParent = parts.canvas;
    auto* home = parts.homeView;
    UI::AutoScrollView* column = home ? home->leftAutoScrollView.get() : nullptr;
    // Without the home view's scrolling column the views' builder places a column of its own
    // (main_scene_iap_offer_views.cpp).
    if (column && column->ButtonParentTransform()) manager->iconParent = column->ButtonParentTransform();
}

}  // namespace Orvyn::CoreGame::MainSceneContent
