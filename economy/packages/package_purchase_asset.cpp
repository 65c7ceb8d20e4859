/*
 * Copies the package list out of the loaded asset into a new list object that the caller shares
 * and may keep without holding the asset.
 */
#include "economy/packages/package_purchase_asset.h"

#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame::Economy {

void PackagePurchaseAsset::Register() { Engine::DataAssets::Register<PackagePurchaseAsset>(); }

std::shared_ptr<PackagePurchaseDataSO> PackagePurchaseAsset::LoadShipped() {
    // Comes before the load, so a caller need not have registered the type first.
    Register();
    auto list = std::make_shared<PackagePurchaseDataSO>();
    if (Engine::Ref<PackagePurchaseAsset> asset = Engine::DataAssets::Load<PackagePurchaseAsset>(kAddress))
        list->normalPackagePurchaseDatas = asset->normalPackagePurchaseDatas;
    else
        Engine::Log::Error("PackagePurchaseAsset: no package list at \"" + std::string(kAddress) +
                           "\"; the shop sells no packages");
    // Not null even when the load failed, so callers need no check.
    return list;
}

}  // namespace Orvyn::CoreGame::Economy
