#pragma once

#include <string>
#include <vector>

#include "board/items/data/category_data_so.h"
#include "board/items/data/package_item_data_so.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// One package of a package list and the level from which it is offered. The package asset is
// named by its data address ("board/items/package/1_package"), as a chain names its items.
struct PackageData {
    std::string packageItemDataSO;
    std::int32_t unlockAtLevel = 0;
};
MZ_JSON_RECORD(PackageData, packageItemDataSO, unlockAtLevel)

// A list of packages, each with its unlock level: the package kind's counterpart of a chain.
class PackageCategoryDataSO : public BaseCategoryDataSO {
public:
    std::vector<PackageData> packageItemDatas;

    bool HoldsItems() const override { return false; }

    // The listed package assets in their order; an address that names no package asset is
    // logged and left out.
    const std::vector<Engine::Ref<PackageItemDataSO>>& PackageItemDatas() const;

private:
    mutable bool resolved_ = false;
    mutable std::vector<Engine::Ref<PackageItemDataSO>> packages_;
};
MZ_JSON_RECORD_DERIVED(PackageCategoryDataSO, BaseCategoryDataSO, packageItemDatas)

}  // namespace Orvyn::CoreGame
