/*
 * Loads the listed packages on first use and caches them in order, logging each bad address once.
 */
#include "board/items/data/package_category_data_so.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

const std::vector<Engine::Ref<PackageItemDataSO>>& PackageCategoryDataSO::PackageItemDatas() const {
    if (resolved_) return packages_;
    resolved_ = true;
    for (const PackageData& entry : packageItemDatas) {
        Engine::Ref<PackageItemDataSO> package = Engine::DataAssets::Load<PackageItemDataSO>(entry.packageItemDataSO);
        if (!package) {
            Engine::Log::Warning("PackageCategoryDataSO: " + categoryId.stringId + " lists \"" +
                                 entry.packageItemDataSO + "\", which is no package asset; left out of the list");
            continue;
        }
        // A skipped entry shifts the later ones, so an index here need not match packageItemDatas,
        // which holds the unlock levels.
        packages_.push_back(package);
    }
    return packages_;
}

}  // namespace Orvyn::CoreGame
