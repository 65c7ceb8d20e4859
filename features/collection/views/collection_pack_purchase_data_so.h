#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Collections {

// The price of one pack of the shop: a currency and its quantity.
struct CollectionPackPurchaseData {
    std::string packId;
    Foundation::RewardData purchaseCost;
};
MZ_JSON_RECORD(CollectionPackPurchaseData, packId, purchaseCost)

// The prices of the packs the shop sells.
class CollectionPackPurchaseDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "collection/CollectionPackPurchaseData";

    std::vector<CollectionPackPurchaseData> _collectionPackPurchaseDatas;

    // The first entry of the pack, or null.
    const CollectionPackPurchaseData* GetCollectionPackPurchaseData(const std::string& packId) const;

    MZ_JSON_RECORD_INTRUSIVE(CollectionPackPurchaseDataSO, _collectionPackPurchaseDatas)

    static void RegisterType() { Engine::DataAssets::Register<CollectionPackPurchaseDataSO>(); }
};

}  // namespace Orvyn::Collections
