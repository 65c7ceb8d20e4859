/*
 * Finds a pack's price by a linear search on packId; the result points into the asset's own list,
 * so changing that list can invalidate it.
 */
#include "features/collection/views/collection_pack_purchase_data_so.h"

#include <algorithm>

namespace Orvyn::Collections {

const CollectionPackPurchaseData* CollectionPackPurchaseDataSO::GetCollectionPackPurchaseData(
    const std::string& packId) const {
    const auto found = std::ranges::find(_collectionPackPurchaseDatas, packId, &CollectionPackPurchaseData::packId);
    return found == _collectionPackPurchaseDatas.end() ? nullptr : &*found;
}

}  // namespace Orvyn::Collections
