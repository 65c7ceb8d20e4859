/*
 * Registers the four concrete purchase data classes with the engine's data assets;
 * PurchaseDataRef::get runs it again before each load it makes, so one run can call it many times.
 */
#include "purchases/purchase_data/purchase_data_assets.h"

#include "engine/assets/data_assets.h"
#include "purchases/purchase_data/ad_purchase_data_so.h"
#include "purchases/purchase_data/currency_purchase_data_so.h"
#include "purchases/purchase_data/free_purchase_data_so.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"

namespace Orvyn::CommonPurchaseSystem {

void PurchaseDataAssets::Register() {
    Engine::DataAssets::Register<FreePurchaseDataSO>();
    Engine::DataAssets::Register<ADPurchaseDataSO>();
    Engine::DataAssets::Register<CurrencyPurchaseDataSO>();
    Engine::DataAssets::Register<IAPPurchaseDataSO>();
}

}  // namespace Orvyn::CommonPurchaseSystem
