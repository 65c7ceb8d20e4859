#include "engine/assets/data_assets.h"
#include "purchases/iap/game_iap_handler.h"
#include "purchases/iap/iap_manager.h"
#include "purchases/iap/iap_owed_grant_data_manager.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "purchases/purchase_data/purchase_data_assets.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddPurchases(MainSceneParts& parts) {
    using CommonPurchaseSystem::PurchaseDataAssets;
    PurchaseDataAssets::Register();
    auto* store = Service<Plugins_InAppPurchase::IAPManager>(parts.services, "IAPManager");
    // Every store product the game sells, one asset each.
    store->products =
        Engine::DataAssets::LoadAll<CommonPurchaseSystem::IAPPurchaseDataSO>(PurchaseDataAssets::kStoreProductsFolder);
    Service<IAP::GameIAPHandler>(parts.services, "GameIAPHandler");
    Service<IAP::IAPOwedGrantDataManager>(parts.services, "IAPOwedGrantDataManager", IAP::IAPOwedGrantDataManager::kId);
    AddAdvertQuotas(parts);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
