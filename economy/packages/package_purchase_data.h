#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame::Economy {

// One board package the shop sells: the package item (also its reward id), how many may be
// bought a day, and the price.
struct PackagePurchaseData {
    KestrunFramework::ComponentId packageId;
    std::int32_t purchaseCount = 0;
    Foundation::RewardData purchasePrice;
};
MZ_JSON_RECORD(PackagePurchaseData, packageId, purchaseCount, purchasePrice)

// What one package sold today.
struct PackagePurchasePlayerData {
    std::string itemId;
    std::int32_t purchaseCount = 0;
};
MZ_JSON_RECORD(PackagePurchasePlayerData, itemId, purchaseCount)

struct PackagePurchaseDataSO {
    std::vector<PackagePurchaseData> normalPackagePurchaseDatas;

    const std::vector<PackagePurchaseData>& PackagePurchaseDatas() const { return normalPackagePurchaseDatas; }
    std::vector<PackagePurchaseData> GetAllPackagePurchaseDatas() const { return normalPackagePurchaseDatas; }
    // The packages, in asset order, whose item chain the content has unlocked at the level.
    // isVisible answers for one package id; without one nothing is visible.
    std::vector<PackagePurchaseData> GetVisiblePackagePurchaseDatas(
        std::int32_t currentLevel, const std::function<bool(const std::string&, std::int32_t)>& isVisible) const {
        std::vector<PackagePurchaseData> visible;
        if (!isVisible) return visible;
        for (const PackagePurchaseData& data : normalPackagePurchaseDatas)
            if (!data.packageId.stringId.empty() && isVisible(data.packageId.stringId, currentLevel)) visible.push_back(data);
        return visible;
    }
};

}  // namespace Orvyn::CoreGame::Economy
